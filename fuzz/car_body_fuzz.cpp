// A painted car body (a BMP file of the save folder) chosen on the hub's
// picture panel and put on the car, as "Avaa .bmp tiedosto" does it.
//
// A picture that reads becomes the preview and then the car's look, its size
// within what the game takes and every pixel the file's; the plain 24- and
// 32-bit files paint programs write are read pixel for pixel. A file that is
// no such picture is refused with the panel's message, and the old preview
// and the car's look stay. The game's own BMP of the picture ("Tee .bpm
// tiedosto") reads back with its opaque pixels as they were.
#include <bit>
#include <cstdint>
#include <string>

#include "common/bmp_picture.h"
#include "harness.h"
#include "hub/car_picture_files.h"

namespace kirivo::fuzz {
namespace {

constexpr char kFileName[] = "Fuzz.bmp";
constexpr char kEarlierFile[] = "Aiempi.bmp";

std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

bool Contiguous(std::uint32_t mask) {
    if (mask == 0) return true;
    const std::uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

// The plainest BMP of all, read by the book: the 40-byte header, 24 or 32
// bits a pixel, no compression. No value when the file is not of this kind;
// a picture, or "refused", when it is.
struct PlainReading {
    bool Plain = false;
    std::optional<Picture> Image;
};

PlainReading ReadPlainBmp(std::string_view b) {
    PlainReading r;
    if (b.size() < 54 || b.substr(0, 2) != "BM" || Le(b, 14, 4) != 40 || Le(b, 30, 4) != 0) return r;
    const std::uint32_t bits = Le(b, 28, 2);
    if (bits != 24 && bits != 32) return r;
    r.Plain = true;
    const std::int64_t width = static_cast<std::int32_t>(Le(b, 18, 4));
    std::int64_t height = static_cast<std::int32_t>(Le(b, 22, 4));
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width < 1 || width > kMaxBmpSide || height < 1 || height > kMaxBmpSide) return r;
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t start = Le(b, 10, 4);
    if (start + rowBytes * static_cast<std::uint64_t>(height) > b.size()) return r;
    Picture p;
    p.Width = static_cast<int>(width);
    p.Height = static_cast<int>(height);
    p.Pixels.resize(static_cast<std::size_t>(width * height));
    for (int row = 0; row < p.Height; ++row) {
        const int y = topDown ? row : p.Height - 1 - row;
        for (int x = 0; x < p.Width; ++x) {
            const std::size_t at =
                start + rowBytes * static_cast<std::uint64_t>(row) + static_cast<std::size_t>(x) * (bits / 8);
            p.At(x, y) = 0xFF000000u | Le(b, at, 3);
        }
    }
    r.Image = std::move(p);
    return r;
}

// Colour masks that are not one unbroken run of bits give no colour at all.
bool BrokenMasks(std::string_view b) {
    if (b.size() < 54 || b.substr(0, 2) != "BM") return false;
    const std::uint32_t header = Le(b, 14, 4);
    const std::uint32_t compression = Le(b, 30, 4);
    const std::uint32_t bits = Le(b, 28, 2);
    if (header < 40 || (compression != 3 && compression != 6) || (bits != 16 && bits != 32)) return false;
    // The masks follow the short header, or are the longer header's own.
    const std::size_t wanted = compression == 6 ? 4 : 3;
    const std::size_t held = header == 40 ? wanted : header >= 56 ? 4 : header >= 52 ? 3 : 0;
    for (std::size_t i = 0; i < held; ++i) {
        const std::size_t at = 54 + 4 * i;
        if (at + 4 <= b.size() && !Contiguous(Le(b, at, 4))) return true;
    }
    return false;
}

// A small body of the game's own, chosen first so a refusal has a preview to keep.
Picture EarlierBody() {
    Picture p;
    p.Width = 6;
    p.Height = 3;
    p.Pixels.assign(18, 0);
    for (int x = 1; x < 5; ++x) p.At(x, 1) = 0xFFC03020;
    return p;
}

int FuzzCarBody(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzGame g;
    Game& game = g.game;
    g.StartCareerInProgress(true);
    WriteFile(g.SaveDir() / kEarlierFile, EncodeBmp(EarlierBody()));
    WriteFile(g.SaveDir() / kFileName, bytes);
    CarPictureFiles& panel = game.CarPictureFiles();
    panel.Open();
    panel.Choose(kEarlierFile);
    panel.PutOnCar();
    const auto earlier = panel.State().Preview;
    Expect(earlier != nullptr && panel.HubPicture() == earlier.get(), "the game's own small body does not read");
    g.host.Messages.clear();

    panel.Choose(kFileName);
    const auto chosen = panel.State().Preview;
    const bool read = chosen != earlier;
    const PlainReading plain = ReadPlainBmp(bytes);

    if (!read) {
        Expect(!(plain.Plain && plain.Image), "a plain BMP was refused");
        Expect(g.host.Messages == std::vector<std::string>{UnreadableBmpMessage(kFileName)},
               "a refused picture got no message, or another: " + g.host.Transcript());
        Expect(panel.State().NameBox == kEarlierFile && panel.HubPicture() == earlier.get(),
               "a refused picture changed the chosen one or the car");
        NoteOutcome(Outcome::Refused);
        return 0;
    }
    Expect(chosen != nullptr && g.host.Messages.empty(), "a picture read with a message: " + g.host.Transcript());
    Expect(!plain.Plain || plain.Image, "a broken plain BMP was read");
    Expect(!BrokenMasks(bytes), "a BMP with broken colour masks was read");
    const Picture& image = chosen->Image;
    Expect(image.Width >= 1 && image.Width <= kMaxBmpSide && image.Height >= 1 && image.Height <= kMaxBmpSide &&
               image.Pixels.size() == static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height),
           "the picture's size is out of range");
    // The panel shows the file's picture with its background made see-through.
    auto decoded = DecodeBmp(bytes);
    Expect(decoded.has_value(), "the panel read a file the decoder refuses");
    if (plain.Image) Expect(*decoded == *plain.Image, "a plain BMP's pixels are not the file's");
    ClearBackground(*decoded);
    Expect(*decoded == image, "the preview is not the file's picture");
    NoteOutcome(Outcome::Applied);

    panel.PutOnCar();
    Expect(panel.HubPicture() == chosen.get(), "the chosen picture did not go on the car");

    // "Tee .bpm tiedosto": the game's BMP of the picture keeps its opaque pixels.
    panel.SetName("Takaisin");
    panel.MakeBmpFile(image);
    const auto written = ReadFile(g.SaveDir() / "Takaisin.bmp");
    Expect(written.has_value(), "the picture could not be written: " + g.host.Transcript());
    const auto back = DecodeBmp(*written);
    Expect(back && back->Width == image.Width && back->Height == image.Height, "the game's own BMP does not read back");
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
        const std::uint32_t px = image.Pixels[i];
        if ((px >> 24) != 0xFF) continue;
        const std::uint32_t want = px == kBmpBackground ? px ^ 0x010000 : px;
        Expect(back->Pixels[i] == want, "an opaque pixel changed in the game's own BMP");
    }
    panel.Choose("Takaisin.bmp");
    Expect(panel.State().NameBox == "Takaisin.bmp", "the game's own BMP is refused: " + g.host.Transcript());
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("car_body", ::kirivo::fuzz::InputKind::Picture, ::kirivo::fuzz::FuzzCarBody)
