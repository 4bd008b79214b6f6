#pragma once
// The sponsors' brands as the game's pictures show them: the bonnet stickers
// and the sponsor board's logos share the names, shapes and colours.
#include <QColor>

namespace assetgen::art {

enum class BrandShape { Oval, Rect, Round, Pill, Shield, Banner, Slant, Hexagon, Badge };

struct SponsorBrand {
    const char* big;    // the name, or its first line
    const char* small;  // a second, smaller line; empty for none
    bool smallFirst;    // the small line is a kicker above the name, not a tag below it
    BrandShape shape;
    QRgb back, back2, text, trim;
    bool serif, italic;
};

inline constexpr int kSponsorBrandCount = 26;

// One row per sponsor, in the sponsors' order: name, second line, which line
// comes first, shape, ground top and bottom, letters, trim, serif, italic.
inline constexpr SponsorBrand kSponsorBrands[kSponsorBrandCount] = {
    {"Esso", "", false, BrandShape::Oval, 0x1b3f8c, 0x0e2458, 0xffffff, 0xd8261c, false, true},
    {"NESTE", "", false, BrandShape::Shield, 0x2a8a3e, 0x145224, 0xffffff, 0xf5c518, false, false},
    {"Tikkurila", "", false, BrandShape::Round, 0xf4f2ea, 0xcfcabb, 0x1c3470, 0x1c3470, false, false},
    {"Finnair", "", false, BrandShape::Round, 0xffffff, 0xdfe6f0, 0x0a3a8a, 0x3a7ad8, false, false},
    {"SONY", "", false, BrandShape::Rect, 0x1a1a1c, 0x050506, 0xf2f2f2, 0x8a8e96, false, false},
    {"DEFA", "", false, BrandShape::Slant, 0xf5c518, 0xd89a0c, 0x141414, 0x141414, false, true},
    {"VEGA", "CERWIN", true, BrandShape::Badge, 0x141416, 0x050506, 0xf04a1c, 0xf2f2f2, false, true},
    {"Hi-Fi", "CLUBI", false, BrandShape::Pill, 0x6a2a9a, 0x3a1260, 0xffffff, 0xf5a623, false, true},
    {"PIONEER", "", false, BrandShape::Rect, 0x2a2c32, 0x101114, 0xffffff, 0xd8261c, true, false},
    {"V8", "MAGAZINE", false, BrandShape::Round, 0xf4f4f0, 0xd0d0c8, 0xc81e1e, 0x141414, false, true},
    {"NOKIA", "", false, BrandShape::Round, 0x1048b0, 0x082a70, 0xffffff, 0x9ac0ff, false, false},
    {"Valvoline", "", false, BrandShape::Shield, 0xffffff, 0xd8dde6, 0x143a8c, 0xd8261c, false, true},
    {"L&M", "", false, BrandShape::Rect, 0xd8261c, 0x9a140e, 0xffffff, 0xf2e8c8, true, false},
    {"KOFF", "", false, BrandShape::Oval, 0x1e5a34, 0x0c3018, 0xf5c74a, 0xf5c74a, true, false},
    {"elf", "", false, BrandShape::Hexagon, 0x1a4ab8, 0x0a2470, 0xffffff, 0xe8412c, false, true},
    {"JBL", "", false, BrandShape::Rect, 0xff7a10, 0xd0500a, 0x141414, 0x141414, false, false},
    {"CHAMPION", "", false, BrandShape::Badge, 0xd8261c, 0x8a1008, 0xffffff, 0x141414, false, false},
    {"OLVI", "CXX", false, BrandShape::Oval, 0x14285a, 0x08142e, 0xf0c040, 0xf0c040, true, false},
    {"OSASET", "", false, BrandShape::Round, 0xf5a623, 0xc87a10, 0x141414, 0x3a2a10, false, false},
    {"CAMEL", "", false, BrandShape::Rect, 0xe8c878, 0xc8a050, 0x4a2a10, 0x4a2a10, true, false},
    {"N.B.K", "", false, BrandShape::Hexagon, 0xc8ccd4, 0x8a909c, 0x141414, 0x3a3e48, false, false},
    {"Taffel", "", false, BrandShape::Oval, 0xd8261c, 0x901008, 0xffe040, 0xffe040, false, true},
    {"West", "", false, BrandShape::Slant, 0xffffff, 0xdadde2, 0xd8261c, 0x5a5e68, false, false},
    {"Marlboro", "", false, BrandShape::Rect, 0x141416, 0x050506, 0xffffff, 0xd8261c, true, false},
    {"Carlsberg", "BEER", false, BrandShape::Round, 0x1e7a3a, 0x0e4a20, 0xffffff, 0xe8e0c8, true, true},
    {"MESTARI", "", false, BrandShape::Badge, 0x18191c, 0x050506, 0xf5a623, 0xf5a623, false, false},
};

}  // namespace assetgen::art
