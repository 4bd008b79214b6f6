// The hub's fuel and tyre gauges.
#include "hub/car_gauges.h"

#include <algorithm>

#include "cars/parts_catalogue.h"
#include "common/rounding.h"
#include "economy/sponsors.h"
#include "racing/long_race.h"

namespace kirivo {
namespace {

// Below a quarter of a tank the lamp comes on: a long race or two can drink that.
constexpr double kLowFuel = 0.25;
// A tyre whose life the catalogue does not know is measured against the longest-lived tyres.
constexpr int kLongestTyreLife = 21;

std::string Races(int n) { return std::to_string(n) + (n == 1 ? " kisan" : " kisaa"); }

}  // namespace

GaugeReading FuelGauge(const CareerState& career) {
    const double empty = road::kTankEmpty;
    const double fuel = std::clamp(empty - static_cast<double>(career.TankRoom), 0.0, empty);
    GaugeReading reading;
    reading.Fraction = fuel / empty;
    const auto litres = Floor(fuel / kLitre);
    const auto percent = Floor(reading.Fraction * 100);
    reading.Tooltip = "Bensaa jäljellä: " + std::to_string(litres) + " litraa (" + std::to_string(percent) + " %)";
    if (fuel <= 0) {
        reading.Warning = true;
        reading.Tooltip += "\nTankki on tyhjä: et pääse kisoihin ennen kuin tankkaat.";
    } else if (reading.Fraction < kLowFuel) {
        reading.Warning = true;
        reading.Tooltip += "\nBensa on vähissä, tankkaa ennen seuraavaa kisaa.";
    }
    return reading;
}

GaugeReading TyreGauge(const CareerState& career) {
    GaugeReading reading;
    const std::string& tyre = career.Part(PartKind::Tyre);
    if (!career.HasCar() || tyre.empty()) {
        reading.Tooltip = "Renkaiden kunto: autossa ei ole renkaita";
        return reading;
    }
    const TyreFigures* figures = TyreFiguresOf(tyre);
    const double life = std::max<double>(figures ? figures->Life : kLongestTyreLife, career.TyreWear);
    reading.Fraction = std::clamp(static_cast<double>(career.TyreWear) / life, 0.0, 1.0);
    // Every race takes one off before it starts, and the tyres burst in the
    // race that leaves less than one.
    const auto safeRaces = Floor(career.TyreWear) - 1;
    if (safeRaces < 1) {
        reading.Warning = true;
        reading.Tooltip = "Renkaiden kunto: loppuun ajetut!\nSeuraavassa kisassa ne räjähtävät, vaihda renkaat.";
        return reading;
    }
    reading.Tooltip = "Renkaiden kunto: kestävät vielä " + Races(static_cast<int>(safeRaces));
    // The calculation takes grip off tyres worn below three.
    if (career.TyreWear < 3) {
        reading.Warning = true;
        reading.Tooltip += "\nKuluneet renkaat heikentävät pitoa.";
    }
    return reading;
}

}  // namespace kirivo
