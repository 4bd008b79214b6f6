#include "racing/launch_checks.h"

#include <array>
#include <string>

#include "common/decimal.h"

namespace kirivo {
namespace {

// The head must suit the engine: cylinders → the two heads that fit.
struct HeadFit {
    int Cylinders;
    std::string_view Heads[2];
};
constexpr std::array<HeadFit, 6> kHeadFits = {{
    {4, {"8-venttiilinen", "16-v twincam"}},
    {5, {"10-venttiilinen", "20-v twincam"}},
    {6, {"12-venttiilinen", "24-v twincam"}},
    {8, {"16-v twincam", "32-v twincam"}},
    {10, {"20-v twincam", "40-v twincam"}},
    {12, {"24-v twincam", "48-v twincam"}},
}};

bool HeadFitsEngine(const std::string& cylinders, const std::string& head) {
    if (head == "vakio kansi") return true;
    const auto n = ParseDecimal(cylinders);
    if (!n) return false;
    for (const auto& fit : kHeadFits)
        if (fit.Cylinders == *n && (head == fit.Heads[0] || head == fit.Heads[1])) return true;
    return false;
}

}  // namespace

std::optional<std::string_view> MissingPartRefusal(const CareerState& c) {
    const auto missing = [&](PartKind kind) { return c.Part(kind).empty(); };
    if (missing(PartKind::Engine)) return "Sinulla ei ole moottoria..";
    if (missing(PartKind::Head)) return "Sinulla ei ole kantta..";
    if (missing(PartKind::FinalDrive) && c.FinalDriveListOpen) return "Peräsi on viallinen..";
    if (missing(PartKind::Gearbox)) return "Ei sinulla ole laatikkoa..";
    if (missing(PartKind::Rim)) return "Ei sinulla ole edes renkaita!!";
    if (missing(PartKind::Cam)) return "Mihis se nokka-akseli on unohtunu??";
    if (missing(PartKind::Carburettor)) return "Se on ikävä ajaa ilman kaasutinta..";
    if (missing(PartKind::ExhaustManifold) && !missing(PartKind::Turbo))
        return "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!";
    if (missing(PartKind::Tyre)) return "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!";
    return std::nullopt;
}

std::optional<std::string_view> MismatchRefusal(const CareerState& c) {
    // The intake must suit the fuel system, and the head the engine.
    const std::string& intake = c.Part(PartKind::Intake);
    const bool turbo = !c.Part(PartKind::Turbo).empty();
    if (intake == "vakio imusarja" && c.FuelSystem != "vakio")
        return "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva.";
    if (intake == "imusarja tuplille" && c.FuelSystem != "tuplat")
        return "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva.";
    if (intake == "turbon imusarja" && !turbo)
        return "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä.";
    if (intake == "ruiskun imusarja" && c.FuelSystem != "ruisku")
        return "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä.";
    if (intake == "ruiskuturbon imusarja" && c.FuelSystem != "ruisku" && !turbo)
        return "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva.";
    if (!HeadFitsEngine(c.Cylinders, c.Part(PartKind::Head))) return "Kantesi ei täsmää moottoriin, vaihda kansi..";
    return std::nullopt;
}

}  // namespace kirivo
