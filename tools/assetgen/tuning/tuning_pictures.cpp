// Writes the tuning pictures: the parts shop with its category pictures, the
// adjustments screen with the chassis side view, and the workshop panel.
#include <string>

#include "common/assetgen.h"
#include "common/paint.h"
#include "common/picture_groups.h"
#include "tuning/tuning_art.h"

namespace assetgen {

namespace {

struct PartPictureName {
    const char* file;
    art::PartKind kind;
};

// The parts shop's category pictures, in shop order.
constexpr PartPictureName kPartPictures[] = {
    {"Moottorik.png", art::PartKind::Engine},     {"Kansik.png", art::PartKind::Head},
    {"Nokkak.png", art::PartKind::Camshaft},      {"Kaasarik.png", art::PartKind::Carburettor},
    {"Lootak.png", art::PartKind::Gearbox},       {"Peräk.png", art::PartKind::RearAxle},
    {"Turbok.png", art::PartKind::Turbo},         {"Coolerk.png", art::PartKind::Intercooler},
    {"Pakosarjak.png", art::PartKind::Headers},   {"Putkik.png", art::PartKind::Exhaust},
    {"Vanteetk.png", art::PartKind::Rim},         {"Kumetk.png", art::PartKind::Tyre},
    {"Imusarjak.png", art::PartKind::Intake},     {"Alustak.png", art::PartKind::Suspension},
};

}  // namespace

bool MakeTuningPictures(const std::filesystem::path& dir) {
    const std::filesystem::path partDir = dir / "osat", chassisDir = dir / "alusta";
    if (!MakeFolder(partDir) || !MakeFolder(chassisDir)) return false;
    bool ok = paint::Save(art::PartsShopBackground(), dir / "tekniikka.jpg");
    for (const auto& part : kPartPictures) ok = paint::Save(art::PartPicture(part.kind), partDir / part.file) && ok;
    ok = paint::Save(art::AdjustmentsBackground(), dir / "säädöt.jpg") && ok;
    ok = paint::Save(art::WorkshopBackground(), dir / "konehuone.jpg") && ok;

    // Side-view pieces come in pairs: an odd number is the mask, the next even one the picture.
    const art::RimStyle rims[] = {art::RimStyle::Alloy, art::RimStyle::Steel, art::RimStyle::Carbon};
    for (int i = 0; i < 3; ++i) {
        const QImage wheels = art::WheelPairPicture(rims[i]);
        ok = paint::Save(art::tuning::MaskOf(wheels), chassisDir / ("Alusta" + std::to_string(2 * i + 1) + ".png")) && ok;
        ok = paint::Save(wheels, chassisDir / ("Alusta" + std::to_string(2 * i + 2) + ".png")) && ok;
    }
    const art::BodyPose poses[] = {art::BodyPose::Level, art::BodyPose::NoseDown, art::BodyPose::NoseUp};
    for (int i = 0; i < 3; ++i) {
        const QImage body = art::BodyPicture(poses[i]);
        ok = paint::Save(art::tuning::MaskOf(body), chassisDir / ("Kori" + std::to_string(2 * i + 1) + ".png")) && ok;
        ok = paint::Save(body, chassisDir / ("Kori" + std::to_string(2 * i + 2) + ".png")) && ok;
    }
    for (int softness = 1; softness <= 3; ++softness)
        ok = paint::Save(art::TyrePressurePicture(softness), chassisDir / ("Paine" + std::to_string(softness) + ".png")) && ok;
    return ok;
}

}  // namespace assetgen
