// The paint shop's order book: one row per dealer car, in the dealer's order.
#include "cars/car_looks.h"

#include <algorithm>
#include <iterator>

#include "cars/car_catalogue.h"

namespace assetgen::art::cars {
namespace {

// The extras column below uses this name for the kChrome bit. The two are the same value, so any
// row marked kChromeLook tests true for kChrome. Each row of kLooks fills CarLook in declaration
// order: Key, Body, Paint and Accent as 0xRRGGBB, Options as OR'ed Option bits, Wheels, Number,
// Length and WheelSize. For example, "Picture57" is a Saloon90 with kRace, which expands to kWing,
// kLivery, kNumber, kSplitter and kSkirts. It has race number 5, is drawn at 96% of the style's
// normal length, and has wheels at 106% of their normal size. A Number of 0 means no roundel
// number.
constexpr std::uint32_t kChromeLook = kChrome;

// Key, body style, paint, accent, extras, rims, race number, length %, wheel size %.
constexpr CarLook kLooks[] = {
    {"Picture42", Style::KeiPickup, 0xeeeee6, 0x2a5cb0, kSideStripe, Rim::Steel, 0, 100, 100},
    {"Picture71", Style::SmallBox70, 0xe6c84a, 0x3a3a3a, kChromeLook | kRoofRack, Rim::Steel, 0, 100, 100},
    {"Picture2", Style::SmallSaloon70, 0x8aa7b5, 0xd0d0d0, kChromeLook, Rim::Hubcap, 0, 98, 100},
    {"Picture3", Style::Beetle, 0x79acd6, 0xf0f0e8, kChromeLook, Rim::Hubcap, 0, 100, 100},
    {"Picture40", Style::SmallHatch70, 0xe0661c, 0x222222, kChromeLook, Rim::Steel, 0, 96, 100},
    {"Picture89", Style::Mini, 0x1e5c34, 0xf2f2ea, kTwoTone | kChromeLook, Rim::Steel, 0, 100, 100},
    {"Picture96", Style::RoundTiny, 0xa9d6c2, 0xf0f0e8, kChromeLook, Rim::Hubcap, 0, 100, 100},
    {"Picture5", Style::SmallSaloon70, 0xcf9f22, 0x2a2a2a, kChromeLook, Rim::Steel, 0, 94, 96},
    {"Picture4", Style::RoundFastback, 0x8c1d22, 0xe8e8e0, kChromeLook, Rim::Hubcap, 0, 100, 100},
    {"Picture102", Style::SmallSaloon70, 0x7b5433, 0xd9b36c, kChromeLook | kSideStripe, Rim::Hubcap, 0, 100, 100},
    {"Picture6", Style::SmallSaloon70, 0x86ad3e, 0x1c1c1c, kChromeLook, Rim::Steel, 0, 97, 100},
    {"Picture7", Style::SmallSaloon70, 0xd9c9a0, 0x8a2020, kChromeLook, Rim::Hubcap, 0, 103, 100},
    {"Picture8", Style::Hatch, 0x9aa6b6, 0x303030, 0, Rim::Steel, 0, 96, 100},
    {"Mopoauto", Style::Microcar, 0xd22e2e, 0xf0f0f0, 0, Rim::Steel, 0, 100, 100},
    {"Picture1", Style::Hatch, 0x2f6fd2, 0x202020, 0, Rim::Turbine, 0, 94, 100},
    {"Picture60", Style::SmallSaloon70, 0x2a7b78, 0x1a1a1a, kChromeLook | kVinylTop, Rim::Hubcap, 0, 104, 100},
    {"Picture83", Style::Hatch, 0x6c2b40, 0xc8c8c0, kChromeLook, Rim::Steel, 0, 98, 100},
    {"Picture37", Style::SmallSaloon70, 0xd4482b, 0x151515, kChromeLook | kRocker, Rim::Steel, 0, 105, 100},
    {"Picture44", Style::SmallSaloon70, 0xf2f0e6, 0x1f3c8c, kChromeLook | kSideStripe, Rim::Steel, 0, 96, 100},
    {"Picture93", Style::Hatch90, 0x3e9fd2, 0x202020, 0, Rim::Turbine, 0, 96, 100},
    {"Mopo", Style::Motorbike, 0xc81e1e, 0xe0e0e0, 0, Rim::Wire, 0, 100, 100},
    {"Picture80", Style::Coupe, 0x3d5fa8, 0xe0e0e0, kChromeLook, Rim::Steel, 0, 98, 100},
    {"Picture10", Style::Hatch, 0x5a7d3a, 0x202020, 0, Rim::Steel, 0, 95, 100},
    {"Picture9", Style::Saloon, 0x5b5f66, 0x202020, 0, Rim::Turbine, 0, 100, 100},
    {"Murre", Style::Mower, 0x2f7d32, 0xf2c418, 0, Rim::Painted, 0, 100, 100},
    {"Picture11", Style::Saloon, 0x3a4f7a, 0x202020, 0, Rim::Turbine, 0, 95, 100},
    {"Picture99", Style::Saloon, 0x1b1c20, 0x808890, 0, Rim::Alloy, 0, 100, 100},
    {"Picture43", Style::CarPickup, 0x4a8ec0, 0x202020, 0, Rim::Steel, 0, 100, 100},
    {"Picture81", Style::Pickup, 0x8fae9a, 0x2a2a2a, kChromeLook, Rim::Steel, 0, 94, 96},
    {"Picture90", Style::Classic60, 0xb3202a, 0xf0efe8, kChromeLook | kTwoTone, Rim::Hubcap, 0, 100, 100},
    {"Picture12", Style::Saloon, 0x8c2a24, 0x202020, kChromeLook, Rim::Steel, 0, 105, 100},
    {"Picture76", Style::Pickup, 0xc2362c, 0xf0f0f0, 0, Rim::Steel, 0, 98, 100},
    {"Picture98", Style::Coupe, 0xf2f2f2, 0x1a1a1a, kTwoToneLow, Rim::Alloy, 0, 94, 100},
    {"Picture97", Style::Hatch, 0x2a2e35, 0xd0202a, kSideStripe, Rim::Alloy, 0, 90, 100},
    {"Picture100", Style::Saloon, 0xbfa77a, 0x202020, 0, Rim::Turbine, 0, 100, 100},
    {"Picture14", Style::Hatch, 0xf2f2ee, 0x1b4fa8, kSpoiler | kSideStripe | kSkirts, Rim::Mesh, 0, 100, 104},
    {"Picture95", Style::Saloon, 0xa7adb3, 0x202020, 0, Rim::Mesh, 0, 94, 100},
    {"Picture82", Style::Saloon, 0x6b8fb5, 0x202020, 0, Rim::Steel, 0, 97, 100},
    {"Picture13", Style::Van, 0x1c2a4a, 0xf08a1a, kSideStripe | kRocker, Rim::Slot, 0, 100, 100},
    {"Picture46", Style::Saloon, 0x1c2b4a, 0x202020, 0, Rim::Mesh, 0, 108, 100},
    {"Picture50", Style::Jeep, 0x57662e, 0x202020, kSpare, Rim::Black, 0, 100, 100},
    {"Picture94", Style::Saloon90, 0x2e7d4f, 0x202020, 0, Rim::Alloy, 0, 100, 100},
    {"Picture15", Style::BigSaloon, 0xe8dfc0, 0x202020, kChromeLook, Rim::Hubcap, 0, 100, 100},
    {"Picture21", Style::Pickup, 0x2f6b52, 0xf0f0ea, kChromeLook | kTwoTone, Rim::Slot, 0, 106, 104},
    {"Picture22", Style::Lorry, 0xd52b1e, 0xf2f2f2, kChromeLook, Rim::Steel, 0, 100, 100},
    {"Picture48", Style::Suv, 0x5f7f96, 0x202020, kRoofRack, Rim::Turbine, 0, 100, 100},
    {"Picture78", Style::RetroCruiser, 0x6a1428, 0x202020, kChromeLook, Rim::Alloy, 0, 100, 100},
    {"Picture86", Style::Saloon, 0xc4161c, 0x202020, 0, Rim::Turbine, 0, 96, 100},
    {"Picture87", Style::Hatch, 0xd02a26, 0x141414, kSpoiler | kRocker, Rim::Alloy, 0, 90, 100},
    {"Picture16", Style::HotRod, 0x1a1a1e, 0xf08a1a, kFlames, Rim::Wire, 0, 100, 100},
    {"Picture49", Style::LeadSled, 0x4a1d5a, 0xf0f0f0, kChromeLook | kWhitewalls, Rim::Hubcap, 0, 100, 100},
    {"Picture17", Style::LandYacht, 0xb08a3a, 0x1a1a1a, kChromeLook | kVinylTop, Rim::Hubcap, 0, 100, 100},
    {"Picture18", Style::Coupe, 0x0e5a6e, 0x202020, 0, Rim::Alloy, 0, 100, 100},
    {"Picture19", Style::Coupe, 0xf2c318, 0x141414, kTopStripes | kSpoiler, Rim::Mesh, 0, 102, 100},
    {"Picture20", Style::Hatch, 0xe8e8e4, 0xd01c24, kSpoiler | kRocker | kSkirts, Rim::Mesh, 0, 98, 104},
    {"Picture33", Style::Saloon90, 0x1b1f26, 0xf2b01a, kLightBar | kSideStripe | kRocker, Rim::Steel, 0, 100, 100},
    {"Picture55", Style::CoupeUtility, 0xcf8a2a, 0x141414, kTopStripes, Rim::Slot, 0, 100, 100},
    {"Picture61", Style::Saloon90, 0x2b6ea8, 0x202020, 0, Rim::Alloy, 0, 98, 100},
    {"Picture63", Style::Estate, 0x9c6b30, 0x202020, kRoofRack | kChromeLook, Rim::Steel, 0, 100, 100},
    {"Picture77", Style::Saloon90, 0x9d2235, 0x202020, kSpoiler, Rim::Turbine, 0, 104, 100},
    {"Picture101", Style::Roadster, 0xb02b1f, 0xf0f0f0, kTopStripes | kChromeLook, Rim::Slot, 0, 112, 104},
    {"Picture53", Style::Classic50, 0x7fc8c0, 0xf2efe2, kChromeLook | kTwoToneLow | kWhitewalls, Rim::Hubcap, 0, 100, 100},
    {"Picture92", Style::Hatch90, 0xb0b6bc, 0x202020, 0, Rim::Alloy, 0, 98, 100},
    {"Picture23", Style::Saloon, 0xf0f0ea, 0x1b5fbf, kSideStripe | kSpoiler | kFlares | kSkirts, Rim::Mesh, 0, 94, 106},
    {"Picture64", Style::Saloon, 0x2b3138, 0x202020, kSpoiler | kSkirts, Rim::Alloy, 0, 96, 104},
    {"Picture24", Style::MuscleFastback, 0xc41e1e, 0x202020, kSpoiler, Rim::Alloy, 0, 98, 100},
    {"Picture39", Style::Coupe, 0xd13b1e, 0xf0f0f0, kSideStripe | kSpoiler | kRocker, Rim::Alloy, 0, 100, 104},
    {"Picture45", Style::Classic50, 0xd63a3a, 0xf2efe2, kChromeLook | kTwoTone | kWhitewalls, Rim::Hubcap, 0, 94, 100},
    {"Picture54", Style::Muscle, 0x8b1a2b, 0x141414, kTopStripes | kChromeLook | kScoop, Rim::Slot, 0, 100, 104},
    {"Picture56", Style::Muscle, 0xf0561f, 0x141414, kSideStripe | kChromeLook | kScoop | kRake, Rim::Dish, 0, 98, 104},
    {"Picture25", Style::MuscleFastback, 0x264d34, 0xe8e8e0, kChromeLook, Rim::Slot, 0, 98, 100},
    {"Picture41", Style::MuscleFastback, 0x151515, 0xd4a630, kSpoiler | kScoop | kSideStripe, Rim::Gold, 0, 104, 104},
    {"Picture47", Style::EggMpv, 0xb6d22f, 0x202020, 0, Rim::Alloy, 0, 100, 100},
    {"Picture52", Style::Roadster, 0xa21a1c, 0x202020, kChromeLook, Rim::Alloy, 0, 92, 100},
    {"Picture57", Style::Saloon90, 0xe8e8e8, 0xd01f2e, kRace, Rim::Black, 5, 96, 106},
    {"Picture58", Style::Hatch90, 0xf2f2f0, 0x1b3f9c, kRace, Rim::Mesh, 2, 92, 106},
    {"Picture59", Style::Saloon90, 0x1f3b9e, 0xf2c31b, kRace, Rim::Gold, 8, 96, 106},
    {"Picture66", Style::Muscle, 0x6b2ba0, 0x141414, kTopStripes | kScoop | kChromeLook | kRake, Rim::Slot, 0, 104, 104},
    {"Picture26", Style::Saloon90, 0x284e6e, 0x202020, 0, Rim::Alloy, 0, 102, 100},
    {"Picture38", Style::Roadster, 0x9da7b0, 0x202020, kSoftTop, Rim::Alloy, 0, 96, 100},
    {"Picture85", Style::Roadster, 0x0f3a2a, 0x202020, kChromeLook, Rim::Wire, 0, 116, 100},
    {"Traktori", Style::Tractor, 0xc8321c, 0xe8e2cc, 0, Rim::Painted, 0, 100, 100},
    {"Picture30", Style::Coupe, 0x3a4b5c, 0x202020, kTint, Rim::Alloy, 0, 106, 108},
    {"Picture27", Style::Roadster, 0x2a3a64, 0x202020, 0, Rim::Alloy, 0, 94, 100},
    {"Picture28", Style::Porsche911, 0xf0d31a, 0x202020, kSpoiler, Rim::Alloy, 0, 100, 100},
    {"Picture91", Style::MuscleFastback, 0xf3f3f0, 0x1a3d9a, kTopStripes | kRocker | kScoop | kChromeLook, Rim::Slot, 0, 104, 104},
    {"Picture84", Style::Coupe, 0xf0f0f0, 0xd42020, kRace | kFlares, Rim::Black, 23, 100, 108},
    {"Picture29", Style::Supercar, 0xd01818, 0x202020, 0, Rim::Alloy, 0, 96, 100},
    {"Picture32", Style::FunnyCar, 0x1f5fd0, 0xf08a1a, kFlames | kBlower | kChute, Rim::Black, 0, 100, 100},
    {"Picture34", Style::FunnyCar, 0xe1261c, 0xf2f2f2, kLivery | kBlower | kChute | kNumber, Rim::Black, 10, 100, 100},
    {"Picture35", Style::Saloon90, 0x1d4ea0, 0xf2f2f2, kRace | kFlares, Rim::Black, 14, 104, 108},
    {"Picture74", Style::Beetle, 0xf36a1a, 0x141414, kWing | kNumber | kCheckers | kFlares | kRake, Rim::Black, 7, 100, 110},
    {"Picture75", Style::Concept, 0xc8ccd4, 0x2ad0e0, kTint, Rim::Turbine, 0, 100, 100},
    {"Picture31", Style::FrontGT, 0x1d4bb0, 0xf2f2f2, kTopStripes | kSideExhaust, Rim::Alloy, 0, 104, 104},
    {"Picture62", Style::Saloon, 0x1a1a1a, 0x2ec24a, kRace | kFlares, Rim::Black, 31, 100, 108},
    {"Picture79", Style::Supercar, 0xf29d12, 0x202020, kWing | kWedge, Rim::Alloy, 0, 108, 104},
    {"Picture51", Style::Supercar, 0xf37b1f, 0x2a2a2a, kTint | kBubble, Rim::Turbine, 0, 102, 104},
    {"Picture65", Style::FunnyCar, 0xc0c4c8, 0xf2c418, kLivery | kBlower | kChute | kBubble, Rim::Black, 0, 86, 100},
    {"Picture67", Style::FunnyCar, 0xf5b814, 0x141414, kTopStripes | kBlower | kChute | kNumber, Rim::Black, 66, 100, 100},
    {"Picture72", Style::FunnyCar, 0x1e6e3c, 0xf2f2f2, kTopStripes | kBlower | kChute | kRocker, Rim::Black, 0, 104, 100},
    {"Picture73", Style::FunnyCar, 0x6b2aa0, 0xf2f2f2, kCheckers | kBlower | kChute | kNumber, Rim::Black, 73, 100, 100},
    {"Picture88", Style::FunnyCar, 0x0f0f12, 0xe8401a, kFlames | kBlower | kChute, Rim::Black, 0, 102, 100},
    {"Picture36", Style::Dragster, 0xd82020, 0xf2f2f2, 0, Rim::Black, 1, 100, 100},
    {"Picture68", Style::Dragster, 0x2060d8, 0xf2f2f2, 0, Rim::Black, 2, 100, 100},
    {"Picture69", Style::Dragster, 0xf0c020, 0x141414, 0, Rim::Black, 3, 100, 100},
    {"Picture70", Style::Dragster, 0x1c1c1c, 0xff7a1a, kFlames, Rim::Black, 4, 100, 100},
};

// The table and the catalogue are kept in step only by count. Adding or removing a row without
// changing kirivo::kCatalogueSize stops the build. A row with a misspelt or repeated key still
// compiles, and it only shows up when FindLook returns nullptr for the real key or returns the
// first of two rows. Rows are matched by key, not by position, so the order here affects lookups
// only through which duplicate comes first.
static_assert(std::size(kLooks) == kirivo::kCatalogueSize, "every dealer car needs a look");

}  // namespace

// Returns a pointer into the constant table, so it stays valid for the whole run and must never be
// freed or written through. Callers must handle nullptr for any key that has no row. Keys compare
// by exact string_view equality, so case and spelling must match. For example, "Traktori" finds
// the Tractor row with Rim::Painted and Paint 0xc8321c, while "traktori" finds nothing.
const CarLook* FindLook(std::string_view key) {
    // A plain linear scan from the first row with no index. On a miss it walks the whole table. If
    // two rows share a key, the earlier row always wins and the later one can never be reached.
    const auto* it = std::find_if(std::begin(kLooks), std::end(kLooks), [&](const CarLook& l) { return l.Key == key; });
    // std::find_if yields the one-past-the-end pointer on a miss. It is turned into nullptr here
    // because the caller would otherwise get an address that must not be dereferenced.
    return it == std::end(kLooks) ? nullptr : it;
}

}  // namespace assetgen::art::cars
