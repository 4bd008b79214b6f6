#pragma once
// The dealer's 106 cars: what each costs, weighs and comes with, when it is
// offered, what the dealer gives for it back, and which upgrades the parts
// shop carries for it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cars/car_id.h"

namespace kirivo {


// How a car comes into the dealer's window.
enum class CarOffer : std::uint8_t {
    Always,    // every year
    FromYear,  // once the career's year reaches FromYear
    Unlock,    // trophies, the TopFuel class or a finished career
    Cheat,     // only through a word in the name field
};

struct CarModel {
    std::string_view Key;   // the car's place on the dealer page ("Picture42", "Mopo" …)
    std::string_view Name;  // shown while the pointer is over the car
    int Price;
    int Weight;
    CarOffer Offer;
    int FromYear;    // for CarOffer::FromYear
    bool EndOfGame;  // also offered once the game is won
    // Stock parts written on purchase.
    std::string_view Engine;
    std::string_view FuelSystem;
    std::string_view Gearbox;
    std::string_view Rims;
    std::string_view Head;
    std::string_view Intake;
    std::string_view ExhaustManifold;
    std::string_view ExhaustPipe;
    std::string_view Turbo;
    // P: propshaft and locking differential jobs; A: rear axle fitted;
    // L: rear-axle list of the parts shop; W: turbo wastegate job.
    std::string_view Flags;
    std::string_view TradeInLabel;
    int TradeInBase;
    // Upgrade lists in the catalogue's short notation (see ExpandUpgrades).
    std::string_view UpgradeEngines;
    std::string_view UpgradeHeads;
    std::string_view UpgradeFuelSystems;
    std::string_view UpgradeGearboxes;
    std::string_view UpgradeTurbos;
    int UpgradeCoolers;

    bool HasFlag(char flag) const { return Flags.find(flag) != std::string_view::npos; }
};

std::span<const CarModel> Catalogue();
inline bool IsCatalogueCar(CarId id) {
    return static_cast<int>(id) >= 0 && static_cast<int>(id) < kCatalogueSize;
}
const CarModel& CarModelOf(CarId id);  // only for catalogue cars
// "Picture42" → its row; "Oma" → CarId::Own; anything else → CarId::None.
CarId FindCarByKey(std::string_view key);
// The dealer key of a car: "Oma" for the own car, empty for none.
std::string_view CarKeyOf(CarId id);

// The six lists of upgrades the parts shop offers for a car.
struct UpgradeLists {
    std::vector<std::string> Engines;
    std::vector<std::string> Heads;
    std::vector<std::string> FuelSystems;
    std::vector<std::string> Gearboxes;
    std::vector<std::string> Turbos;
    std::vector<std::string> Coolers;
    bool operator==(const UpgradeLists&) const = default;
};

// The master orders the lists are filled in.
std::span<const std::string_view> MasterEngines();
std::span<const std::string_view> MasterFuelSystems();
std::span<const std::string_view> MasterGearboxes();
std::span<const std::string_view> MasterTurbos();
std::span<const std::string_view> MasterCoolers();

// Engines: "a…b" runs over the master engine order, items are separated by
// commas. Heads: "vakio kansi" then the valve counts listed. Fuel systems,
// gearboxes, turbos: master numbers and "a–b" ranges. Coolers: the first n.
// Every list comes out in its master order.
UpgradeLists ExpandUpgrades(const CarModel& car);
std::vector<std::string> ExpandEngines(std::string_view notation);
std::vector<std::string> ExpandHeads(std::string_view notation);
std::vector<std::string> ExpandNumbered(std::string_view notation, std::span<const std::string_view> master);

// The own edited car's lists from its six star ratings ("*" … "*****"; any
// other text counts as five stars).
struct OwnCarRatings {
    std::string Engine = "*";
    std::string Head = "*";
    std::string FuelSystem = "*";
    std::string Gearbox = "*";
    std::string Turbo = "*";
    std::string Cooler = "*";
};
UpgradeLists OwnCarUpgrades(const OwnCarRatings& ratings);
int StarCount(std::string_view rating);

}  // namespace kirivo
