#pragma once
// Pictures the player paints for his own car travel as BMP files, the one
// format every paint program opens and saves. Reading and writing them here,
// in plain C++, lets the rules check a file, refuse a bad one and write a new
// one safely without the window layer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirivo {

// A picture as the rules hold it: rows from the top, each pixel 0xAARRGGBB
// (straight, not premultiplied alpha).
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    std::uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    bool operator==(const Picture&) const = default;
};

// Written files stand the car on this colour, the usual "see-through" colour
// of hand-painted sprites, so the body can be told from its background when
// the file comes back.
inline constexpr std::uint32_t kBmpBackground = 0xFFFF00FF;

// Nothing the player paints for a car is near this size; a bigger file is not
// one of his pictures, and reading it whole would only hold the window up.
inline constexpr std::size_t kMaxBmpFileBytes = 32u * 1024 * 1024;
inline constexpr int kMaxBmpSide = 4096;

// The BMP file of a picture: 24 bits a pixel, rows from the bottom, as paint
// programs write them. Fully see-through pixels become kBmpBackground; the
// half see-through edge of the body is laid over the game's dark panel colour.
std::string EncodeBmp(const Picture& picture);

// A picture from the bytes of a BMP file: the uncompressed kinds with 1, 4, 8,
// 16, 24 or 32 bits a pixel (with a palette or colour masks, each mask one
// run of bits), rows stored either way up. No value for anything else, or for
// a file cut short.
std::optional<Picture> DecodeBmp(std::string_view bytes);

// A painted body as the game shows it: the background made see-through. The
// background is the colour of the top left corner: the game's own
// kBmpBackground wherever it is, any other colour (a white sheet, say) where
// it reaches from the edges, so the same colour inside the body stays. A
// picture that carries its own transparency is left as it is.
void ClearBackground(Picture& picture);

// Reads a car body from a BMP file: DecodeBmp, then ClearBackground. No value
// when the file cannot be read, is too large or is no BMP the game can read.
std::optional<Picture> ReadCarBody(const std::filesystem::path& path);

}  // namespace kirivo
