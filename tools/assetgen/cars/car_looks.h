#pragma once
// How each car of the dealer looks: its body style, paint and extras. The
// painters in this folder turn one of these rows into a side view or a view
// from above.
#include <cstdint>
#include <string_view>

namespace assetgen::art::cars {

// Body styles. Most share one parametric outline painter; the machines that
// are not cars at all (bike, mower, tractor, dragster, lorry, hot rod) have
// painters of their own.
enum class Style : std::uint8_t {
    SmallSaloon70,  // upright three-box from the seventies, thin pillars
    SmallHatch70,   // little two-box with a sloping hatch
    SmallBox70,     // tall, upright little five-door
    Mini,           // tiny box with the wheels at the corners
    RoundTiny,      // rear-engined fifties baby saloon
    Beetle,
    RoundFastback,  // sixties Swedish teardrop
    Hatch,          // eighties hatchback
    Hatch90,        // rounder nineties hatchback
    Saloon,         // eighties three-box
    Saloon90,       // rounder nineties three-box
    BigSaloon,      // long chrome-bumpered executive
    Estate,
    Coupe,          // long bonnet, short roof, notch or liftback
    Classic60,      // rounded early-sixties saloon
    Classic50,      // long, finned, two-tone American
    LeadSled,       // chopped late-forties coupé with skirts
    LandYacht,      // seventies American with a vinyl roof
    Muscle,         // notchback muscle car
    MuscleFastback,
    Pickup,
    KeiPickup,      // cab-over mini truck
    CarPickup,      // small car-based pick-up
    CoupeUtility,   // long, low, car-based pick-up
    Van,
    Jeep,
    Suv,
    Roadster,
    Supercar,       // mid-engined wedge
    FrontGT,        // long bonnet, cabin far back
    Porsche911,
    Concept,
    EggMpv,
    RetroCruiser,
    Microcar,
    FunnyCar,
    Dragster,
    Lorry,
    HotRod,
    Motorbike,
    Mower,
    Tractor,
};

// Wheel faces.
enum class Rim : std::uint8_t {
    Steel,      // silver-painted steel with a small cap
    Painted,    // steel in the accent colour
    Hubcap,     // full chrome cap
    Alloy,      // five spokes
    Mesh,       // cross-spoke mesh
    Slot,       // chrome slotted mag
    Wire,       // laced spokes
    Gold,       // gold multi-spoke rally rim
    Black,      // black race rim
    Turbine,    // flat disc with round holes
    Dish,       // polished deep dish
};

// Extras, combined as bits.
enum Option : std::uint32_t {
    kSpoiler = 1u << 0,     // lip or ducktail on the boot
    kWing = 1u << 1,        // race wing on struts
    kScoop = 1u << 2,       // bonnet scoop
    kBlower = 1u << 3,      // supercharger and injector hat through the bonnet
    kTopStripes = 1u << 4,  // racing stripes over the top
    kSideStripe = 1u << 5,  // pinstripe along the shoulder
    kRocker = 1u << 6,      // broad band along the sill
    kLivery = 1u << 7,      // diagonal race livery
    kFlames = 1u << 8,
    kNumber = 1u << 9,      // race number roundel on the door
    kVinylTop = 1u << 10,
    kTwoTone = 1u << 11,    // roof in the accent colour
    kTwoToneLow = 1u << 12, // side panel in the accent colour
    kLightBar = 1u << 13,
    kRoofRack = 1u << 14,
    kSpare = 1u << 15,      // spare wheel on the tail
    kFlares = 1u << 16,     // box-flared arches
    kSkirts = 1u << 17,     // side skirts
    kSplitter = 1u << 18,
    kWhitewalls = 1u << 19,
    kRake = 1u << 20,       // tail up, nose down
    kSideExhaust = 1u << 21,
    kChrome = 1u << 22,     // chrome bumpers and trim
    kTint = 1u << 23,       // dark glass
    kSoftTop = 1u << 24,    // roadster with its hood up
    kChute = 1u << 25,      // drag parachute pack
    kCheckers = 1u << 26,   // chequered band
    kWedge = 1u << 27,      // supercar: sharper wedge, nose on the ground
    kBubble = 1u << 28,     // supercar: long glass canopy
};

// The touring and rally kit.
inline constexpr std::uint32_t kRace = kWing | kLivery | kNumber | kSplitter | kSkirts;

struct CarLook {
    std::string_view Key;
    Style Body;
    std::uint32_t Paint;   // 0xRRGGBB
    std::uint32_t Accent;  // stripes, second tone, livery
    std::uint32_t Options;
    Rim Wheels;
    int Number;  // race number, 0 for none
    int Length;  // percent of the style's normal length
    int WheelSize;  // percent of the style's normal wheel
};

// The row for a dealer key, or nullptr.
const CarLook* FindLook(std::string_view key);

}  // namespace assetgen::art::cars
