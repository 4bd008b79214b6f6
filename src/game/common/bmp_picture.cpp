/*
 * Reads and writes the BMP pictures of player-painted car bodies, turning bytes into a
 * top-row-first Picture of 0xAARRGGBB pixels and back. DecodeBmp reads the file header, then
 * either the 12-byte core header or an info header of 40 bytes or more, gathers a palette or
 * colour masks, and checks every read against the byte count before it builds the pixels.
 * EncodeBmp writes 24-bit bottom-up rows, putting kBmpBackground under nearly see-through pixels,
 * and ClearBackground makes that colour see-through again when the file is read back. ReadCarBody
 * chains a size check, DecodeBmp and ClearBackground.
 */
#include "common/bmp_picture.h"

#include <bit>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kirivo {
namespace {

// Sizes in bytes of the file header and of the two header kinds DecodeBmp accepts.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kCoreHeaderBytes = 12;
// How a BMP says its pixels are stored.
constexpr std::uint32_t kPlainRgb = 0;
// Compression codes for masked pixels: red, green and blue masks only, or an alpha mask as well.
constexpr std::uint32_t kColourMasks = 3;
constexpr std::uint32_t kColourMasksWithAlpha = 6;
// 72 dots an inch, in dots a metre, as paint programs write it.
constexpr std::uint32_t kDotsPerMetre = 2835;
// The game's dark panel colour, under the soft edge of a written body.
constexpr std::uint32_t kEdgeUnderlay = 0x1e2430;
// A pixel this see-through is background in a written file.
constexpr int kSeeThrough = 8;

// Little-endian reads at byte offset `at`; they do no bounds check of their own, so callers
// compare offsets with the size first.
std::uint32_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
// Reinterpreting the bits lets a negative height (rows stored top first) come through.
std::int32_t S32(std::string_view b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

// Little-endian writes, appended to `out`, the order every BMP field uses.
void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// One colour of a masked pixel, widened to eight bits.
struct Channel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    int Bits = 0;

    // Shift is the lowest set bit and Bits the mask's width: the 5-5-5 green mask 0x03e0 gives
    // Shift 5, Bits 5.
    explicit Channel(std::uint32_t mask) : Mask(mask) {
        if (mask == 0) return;
        Shift = std::countr_zero(mask);
        Bits = std::popcount(mask);
    }
    bool Used() const { return Mask != 0; }
    std::uint32_t Take(std::uint32_t pixel) const {
        if (!Used()) return 0;
        const std::uint32_t v = (pixel & Mask) >> Shift;
        // A field wider than eight bits keeps its top eight; a narrower one is scaled to 0..255
        // with rounding, so a 5-bit 31 gives (31*255+15)/31 = 255 and 16 gives 4095/31 = 132.
        if (Bits >= 8) return v >> (Bits - 8);
        const std::uint32_t top = (1u << Bits) - 1;
        return (v * 255 + top / 2) / top;
    }
};

// A colour mask is one unbroken run of bits; one with a gap would spill its
// colour into the others, and is no colour at all.
bool OneRunOfBits(std::uint32_t mask) {
    if (mask == 0) return true;
    // Shifting out the trailing zeros leaves the run; run+1 shares no bit with it only when it is
    // all ones: 0x1f & 0x20 = 0, but the gapped 0x1d & 0x1e = 0x1c.
    const std::uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace

std::string EncodeBmp(const Picture& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, stored as 16.
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelStart = kFileHeaderBytes + kInfoHeaderBytes;
    std::string out;
    out.reserve(pixelStart + static_cast<std::size_t>(rowBytes) * height);
    out += "BM";
    // File size, then four reserved bytes, then the offset of the pixels.
    Put32(out, pixelStart + rowBytes * height);
    Put32(out, 0);
    Put32(out, pixelStart);
    Put32(out, kInfoHeaderBytes);
    Put32(out, width);
    Put32(out, height);  // positive: the bottom row first
    Put16(out, 1);       // planes
    Put16(out, 24);      // bits a pixel
    Put32(out, kPlainRgb);
    Put32(out, rowBytes * height);
    Put32(out, kDotsPerMetre);
    Put32(out, kDotsPerMetre);
    Put32(out, 0);  // no palette
    Put32(out, 0);
    // Rows go out from the bottom, matching the positive height written above.
    for (int y = picture.Height - 1; y >= 0; --y) {
        std::size_t written = 0;
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint32_t px = picture.At(x, y);
            const std::uint32_t a = px >> 24;
            std::uint32_t rgb;
            // Pixels below kSeeThrough alpha become the background, so ClearBackground takes them
            // out again on reading.
            if (a < kSeeThrough) {
                rgb = kBmpBackground & 0xffffff;
            } else {
                rgb = 0;
                for (int shift : {16, 8, 0}) {
                    const std::uint32_t c = (px >> shift) & 0xff, under = (kEdgeUnderlay >> shift) & 0xff;
                    // Each channel is blended over kEdgeUnderlay with rounding; at a = 255 it
                    // comes out unchanged, and at a = 128 a blue of 255 over the underlay's 0x30
                    // gives (32640+6096+127)/255 = 152.
                    rgb |= ((c * a + under * (255 - a) + 127) / 255) << shift;
                }
                // The body itself never takes the background's colour, or it would vanish with it.
                if (rgb == (kBmpBackground & 0xffffff)) rgb ^= 0x010000;
            }
            // BMP stores each pixel blue, green, red.
            out += static_cast<char>(rgb & 0xff);
            out += static_cast<char>((rgb >> 8) & 0xff);
            out += static_cast<char>((rgb >> 16) & 0xff);
            written += 3;
        }
        // Zero padding up to the row's four-byte boundary.
        out.append(rowBytes - written, '\0');
    }
    return out;
}

std::optional<Picture> DecodeBmp(std::string_view bytes) {
    // At least the file header and the smallest header kind, so offsets 10 and 14 can be read.
    if (bytes.size() < kFileHeaderBytes + kCoreHeaderBytes || bytes.substr(0, 2) != "BM") return std::nullopt;
    // Held in 64 bits so that the offset plus the pixel area cannot overflow in the bound check.
    const std::uint64_t pixelStart = U32(bytes, 10);
    const std::uint32_t headerBytes = U32(bytes, 14);
    const std::size_t header = kFileHeaderBytes;
    std::int64_t width = 0, height = 0;
    std::uint32_t bitCount = 0, compression = kPlainRgb, paletteUsed = 0;
    std::size_t paletteStart = 0, paletteEntryBytes = 4;
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    // The core header has 16-bit unsigned sides and three-byte palette entries with no padding
    // byte.
    if (headerBytes == kCoreHeaderBytes) {
        width = U16(bytes, header + 4);
        height = U16(bytes, header + 6);
        bitCount = U16(bytes, header + 10);
        paletteStart = header + kCoreHeaderBytes;
        paletteEntryBytes = 3;
    } else if (headerBytes >= kInfoHeaderBytes && header + headerBytes <= bytes.size()) {
        width = S32(bytes, header + 4);
        height = S32(bytes, header + 8);
        bitCount = U16(bytes, header + 14);
        compression = U32(bytes, header + 16);
        paletteUsed = U32(bytes, header + 32);
        paletteStart = header + headerBytes;
        // The colour masks follow a short header, or are part of a longer one.
        const std::size_t maskCount = compression == kColourMasksWithAlpha ? 4 : 3;
        std::size_t maskStart = header + kInfoHeaderBytes;
        // After a bare 40-byte header the masks sit between the header and the palette, so the
        // palette moves on 12 or 16 bytes.
        if (headerBytes == kInfoHeaderBytes && (compression == kColourMasks || compression == kColourMasksWithAlpha))
            paletteStart += 4 * maskCount;
        // Longer headers carry the masks in their own fields from offset 40: three from 52 bytes,
        // four from 56.
        const std::size_t masksInHeader = headerBytes >= 56 ? 4 : headerBytes >= 52 ? 3 : 0;
        // After the short header the masks are there only when the pixels are masked.
        const bool maskedPixels = compression == kColourMasks || compression == kColourMasksWithAlpha;
        const std::size_t masksHeld = headerBytes == kInfoHeaderBytes ? (maskedPixels ? maskCount : 0) : masksInHeader;
        if (maskStart + 4 * masksHeld > bytes.size()) return std::nullopt;
        for (std::size_t i = 0; i < masksHeld; ++i) masks[i] = U32(bytes, maskStart + 4 * i);
    } else {
        return std::nullopt;
    }

    // A negative height means the rows are stored top first.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide) return std::nullopt;
    const bool masked = compression == kColourMasks || compression == kColourMasksWithAlpha;
    // Only plain pixels, or masked pixels of 16 or 32 bits, are read.
    if (compression != kPlainRgb && !(masked && (bitCount == 16 || bitCount == 32))) return std::nullopt;

    std::vector<std::uint32_t> palette;
    if (bitCount == 1 || bitCount == 4 || bitCount == 8) {
        const std::uint32_t full = 1u << bitCount;
        // A palette count of zero, or more than the depth allows, means the full palette: 256
        // entries at 8 bits.
        const std::uint32_t count = paletteUsed == 0 || paletteUsed > full ? full : paletteUsed;
        if (paletteStart + static_cast<std::uint64_t>(count) * paletteEntryBytes > bytes.size()) return std::nullopt;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = paletteStart + i * paletteEntryBytes;
            // Palette entries are stored blue, green, red.
            palette.push_back(Argb(255, static_cast<unsigned char>(bytes[at + 2]),
                                   static_cast<unsigned char>(bytes[at + 1]), static_cast<unsigned char>(bytes[at])));
        }
        // A pixel past a short palette shows black, as paint programs show it.
        palette.resize(full, Argb(255, 0, 0, 0));
    } else if (bitCount == 16) {
        if (!masked) {
            // Plain 16-bit pixels are 5-5-5 with the top bit unused and no alpha.
            masks[0] = 0x7c00, masks[1] = 0x03e0, masks[2] = 0x001f, masks[3] = 0;
        }
    } else if (bitCount == 32) {
        if (!masked) {
            masks[0] = 0x00ff0000, masks[1] = 0x0000ff00, masks[2] = 0x000000ff, masks[3] = 0;
        }
    } else if (bitCount != 24) {
        return std::nullopt;
    }
    if (bitCount == 16 || bitCount == 32)
        for (std::uint32_t mask : masks)
            if (!OneRunOfBits(mask)) return std::nullopt;
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);

    // Stored rows are padded to whole 32-bit words: 10 pixels at 4 bits make 40 bits, two words, 8
    // bytes.
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
    // The whole pixel area must lie within the bytes, so no pixel read below can run past the end.
    if (pixelStart + rowBytes * static_cast<std::uint64_t>(height) > bytes.size()) return std::nullopt;

    Picture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Pixels.resize(static_cast<std::size_t>(width * height));
    bool anyAlpha = false;
    for (int row = 0; row < picture.Height; ++row) {
        // Stored row `row` is the picture's row `y`, turned over when the rows come bottom first.
        const int y = topDown ? row : picture.Height - 1 - row;
        const std::string_view line = bytes.substr(pixelStart + rowBytes * row, rowBytes);
        for (int x = 0; x < picture.Width; ++x) {
            std::uint32_t px = 0;
            switch (bitCount) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
                    const auto byte = static_cast<unsigned char>(line[bit / 8]);
                    // Pixels are packed from the high bit: at 4 bits, x = 0 takes the high nibble
                    // (shift 4) and x = 1 the low one (shift 0).
                    const unsigned index = (byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
                    // The index is below `full`, and the palette was filled out to `full`, so a
                    // short palette cannot be overrun.
                    px = palette[index];
                    break;
                }
                case 24: {
                    const std::size_t at = static_cast<std::size_t>(x) * 3;
                    px = Argb(255, static_cast<unsigned char>(line[at + 2]), static_cast<unsigned char>(line[at + 1]),
                              static_cast<unsigned char>(line[at]));
                    break;
                }
                default: {
                    const auto at = static_cast<std::size_t>(x) * (bitCount / 8);
                    const std::uint32_t raw = bitCount == 16 ? U16(line, at) : U32(line, at);
                    // With no alpha mask the pixel is opaque.
                    const std::uint32_t a = alpha.Used() ? alpha.Take(raw) : 255;
                    anyAlpha = anyAlpha || (alpha.Used() && a != 0);
                    px = Argb(a, red.Take(raw), green.Take(raw), blue.Take(raw));
                    break;
                }
            }
            picture.At(x, y) = px;
        }
    }
    // An alpha channel left all zero is a writer that never filled it in: the picture is opaque.
    if (alpha.Used() && !anyAlpha)
        for (auto& px : picture.Pixels) px |= 0xff000000;
    return picture;
}

void ClearBackground(Picture& picture) {
    if (picture.Pixels.empty()) return;
    // Any pixel that is not fully opaque means the picture carries its own transparency, and
    // nothing is cleared.
    for (std::uint32_t px : picture.Pixels)
        if ((px >> 24) != 255) return;
    const std::uint32_t background = picture.At(0, 0);
    // The game's own see-through colour is background wherever it is, also
    // where the body closes round it (between the wheels, over the shadow).
    if (background == kBmpBackground) {
        // Every pixel is opaque here, so a whole-value match with kBmpBackground is a match of its
        // colour.
        for (auto& px : picture.Pixels)
            if (px == kBmpBackground) px = 0;
        return;
    }
    // Flood fill with a stack of pixel indices rather than recursion, so a large picture cannot
    // run the call stack out.
    std::vector<std::size_t> reach;
    auto visit = [&](int x, int y) {
        std::uint32_t& px = picture.At(x, y);
        if (px != background) return;
        px = 0;  // see-through; it no longer matches, so it is taken once
        reach.push_back(static_cast<std::size_t>(y) * picture.Width + x);
    };
    // Seeds are taken from all four edges, so background reaching in from any side is cleared.
    for (int x = 0; x < picture.Width; ++x) {
        visit(x, 0);
        visit(x, picture.Height - 1);
    }
    for (int y = 0; y < picture.Height; ++y) {
        visit(0, y);
        visit(picture.Width - 1, y);
    }
    // Only the four direct neighbours are followed, so background joined to the edge only by a
    // corner stays.
    while (!reach.empty()) {
        const std::size_t at = reach.back();
        reach.pop_back();
        const int x = static_cast<int>(at % picture.Width), y = static_cast<int>(at / picture.Width);
        if (x > 0) visit(x - 1, y);
        if (x + 1 < picture.Width) visit(x + 1, y);
        if (y > 0) visit(x, y - 1);
        if (y + 1 < picture.Height) visit(x, y + 1);
    }
}

std::optional<Picture> ReadCarBody(const std::filesystem::path& path) {
    std::error_code ec;
    // Only a regular file is read, and its size is checked before a byte is loaded.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxBmpFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    auto picture = DecodeBmp(bytes);
    // The background is cleared only on a picture that decoded.
    if (picture) ClearBackground(*picture);
    return picture;
}

}  // namespace kirivo
