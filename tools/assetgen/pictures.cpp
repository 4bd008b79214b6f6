// Draws the game's pictures into kuvat/: hub, garage, menu buttons, trophies,
// the dealer's cars, the race screens and the tuning screens.
#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "assetgen.h"
#include "cars/car_catalogue.h"
#include "hub/hub_menu.h"
#include "paint_common.h"
#include "pictures_art.h"
#include "pictures_cars.h"
#include "pictures_screens.h"
#include "pictures_tuning_common.h"
#include "ui/cars/dealer_layout.h"

namespace assetgen {

namespace {

// Pairs an output file name with the trophy drawn into it.
struct TrophyName {
    const char* file;
    art::Trophy kind;
};

// Shelf order of the trophies.
constexpr TrophyName kTrophies[] = {
    {"smpokaali.png", art::Trophy::QuarterMile},    {"tpokaali.png", art::Trophy::Kilometre},
    {"topfuelpokaali.png", art::Trophy::TopFuel},   {"cuppokaali.png", art::Trophy::Cup},
    {"Pikkupokaali.png", art::Trophy::SmallCar},    {"Historicpokaali.png", art::Trophy::Historic},
    {"Takapokaali.png", art::Trophy::RearDrive},    {"Etupokaali.png", art::Trophy::FrontDrive},
    {"Tunepokaali.png", art::Trophy::NoTurbo},      {"MMPokaali.png", art::Trophy::World},
};

// The quarter-mile screen, its strips and dashboard, the points tables, the
// cars seen from above and the sponsors' stickers.
bool MakeRacePictures(const std::filesystem::path& dir) {
    // These subfolders of dir are created before any picture is saved; if either cannot be made,
    // the function returns false at once and saves nothing.
    const std::filesystem::path topDir = dir / "autot" / "ylhaalta", stickerDir = dir / "tarrat";
    for (const auto& d : {topDir, stickerDir}) {
        std::error_code ec;
        std::filesystem::create_directories(d, ec);
        if (ec) {
            std::fprintf(stderr, "kansiota %s ei voi tehdä: %s\n", d.string().c_str(), ec.message().c_str());
            return false;
        }
    }
    // Every save is written as Save(...) && ok, so Save runs first and each picture is still
    // attempted after an earlier failure; ok ends up false if any save failed.
    bool ok = true;
    for (int grade = 1; grade <= 6; ++grade)
        ok = paint::Save(art::StripBackground(grade), dir / ("tietausta_" + std::to_string(grade) + ".jpg")) && ok;
    ok = paint::Save(art::RaceScreenBackground(), dir / "tie.jpg") && ok;
    ok = paint::Save(art::PointsTableBackground(), dir / "taulukko.jpg") && ok;

    ok = paint::Save(art::StartLampPicture(art::StartLamp::Off), dir / "musta.png") && ok;
    ok = paint::Save(art::StartLampPicture(art::StartLamp::Red), dir / "punanen.png") && ok;
    ok = paint::Save(art::StartLampPicture(art::StartLamp::Green), dir / "vihree.png") && ok;
    ok = paint::Save(art::LightTreeHousing(), dir / "taulu.png") && ok;

    ok = paint::Save(art::HarePicture(false), dir / "Jänis1.png") && ok;
    ok = paint::Save(art::HarePicture(true), dir / "Jänis2.png") && ok;
    ok = paint::Save(art::OilSpill(), dir / "läikkä.png") && ok;
    ok = paint::Save(art::DebrisPicture(), dir / "Palaset.png") && ok;
    ok = paint::Save(art::LoosePipe(), dir / "Putki.png") && ok;

    ok = paint::Save(art::RevCounterDial(), dir / "analogi.png") && ok;
    ok = paint::Save(art::DigitalGaugeHousing(), dir / "digitaali.png") && ok;
    ok = paint::Save(art::DigitalGaugeBar(), dir / "digitaali_palkki.png") && ok;
    ok = paint::Save(art::GaugeCluster(), dir / "Mittaristo.png") && ok;
    ok = paint::Save(art::NitrousBar(), dir / "Kaasua.png") && ok;
    ok = paint::Save(art::FuzzyDice(), dir / "Nopat.png") && ok;
    ok = paint::Save(art::SteeringWheel(), dir / "ratti1.png") && ok;

    // Saves one top view for each catalogue car, named after its Key.
    for (const kirivo::CarModel& car : kirivo::Catalogue())
        ok = paint::Save(art::CarTopView(car.Key), topDir / (std::string(car.Key) + ".png")) && ok;
    // Adds one more top view under the key "Oma", besides the catalogue cars.
    ok = paint::Save(art::CarTopView("Oma"), topDir / "Oma.png") && ok;

    // Stickers are numbered from 1 through kStickerCount inclusive: tarra1.png, tarra2.png and so
    // on.
    for (int i = 1; i <= art::kStickerCount; ++i)
        ok = paint::Save(art::SponsorSticker(i), stickerDir / ("tarra" + std::to_string(i) + ".png")) && ok;
    return ok;
}

// Pairs an output file name with the part kind drawn into it.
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

// The parts shop, the adjustments screen with the chassis side view, and the
// workshop panel.
bool MakeTuningPictures(const std::filesystem::path& dir) {
    // Both subfolders must exist before any save; if creating one fails, nothing in this function
    // is saved.
    const std::filesystem::path partDir = dir / "osat", chassisDir = dir / "alusta";
    for (const auto& d : {partDir, chassisDir}) {
        std::error_code ec;
        std::filesystem::create_directories(d, ec);
        if (ec) {
            std::fprintf(stderr, "kansiota %s ei voi tehdä: %s\n", d.string().c_str(), ec.message().c_str());
            return false;
        }
    }
    bool ok = paint::Save(art::PartsShopBackground(), dir / "tekniikka.jpg");
    // Part pictures go into osat/ with the file names from kPartPictures.
    for (const auto& part : kPartPictures) ok = paint::Save(art::PartPicture(part.kind), partDir / part.file) && ok;
    ok = paint::Save(art::AdjustmentsBackground(), dir / "säädöt.jpg") && ok;
    ok = paint::Save(art::WorkshopBackground(), dir / "konehuone.jpg") && ok;

    // Side-view pieces come in pairs: an odd number is the mask, the next even one the picture.
    const art::RimStyle rims[] = {art::RimStyle::Alloy, art::RimStyle::Steel, art::RimStyle::Carbon};
    // The position in rims fixes the file numbers: Alloy gives Alusta1 (mask) and Alusta2, Steel
    // gives 3 and 4, and Carbon gives 5 and 6.
    for (int i = 0; i < 3; ++i) {
        const QImage wheels = art::WheelPairPicture(rims[i]);
        // The mask is made from the same image that is saved next, so the two always line up.
        ok = paint::Save(art::tuning::MaskOf(wheels), chassisDir / ("Alusta" + std::to_string(2 * i + 1) + ".png")) && ok;
        ok = paint::Save(wheels, chassisDir / ("Alusta" + std::to_string(2 * i + 2) + ".png")) && ok;
    }
    // The same numbering applies here: Level gives Kori1 and Kori2, NoseDown gives 3 and 4, and
    // NoseUp gives 5 and 6.
    const art::BodyPose poses[] = {art::BodyPose::Level, art::BodyPose::NoseDown, art::BodyPose::NoseUp};
    for (int i = 0; i < 3; ++i) {
        const QImage body = art::BodyPicture(poses[i]);
        ok = paint::Save(art::tuning::MaskOf(body), chassisDir / ("Kori" + std::to_string(2 * i + 1) + ".png")) && ok;
        ok = paint::Save(body, chassisDir / ("Kori" + std::to_string(2 * i + 2) + ".png")) && ok;
    }
    // Softness 1 to 3 gives Paine1.png to Paine3.png.
    for (int softness = 1; softness <= 3; ++softness)
        ok = paint::Save(art::TyrePressurePicture(softness), chassisDir / ("Paine" + std::to_string(softness) + ".png")) && ok;
    return ok;
}

}  // namespace

// Fills gameDir/kuvat. It returns false early only when kuvat or the thumbnail folder cannot be
// created; otherwise it attempts every picture, including those from the four helper functions,
// and returns false if any save failed or a car had no look.
bool MakePictures(const std::filesystem::path& gameDir) {
    const std::filesystem::path dir = gameDir / "kuvat";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "kansiota %s ei voi tehdä: %s\n", dir.string().c_str(), ec.message().c_str());
        return false;
    }

    bool ok = paint::Save(art::HubBackground(), dir / "tausta.jpg");
    ok = paint::Save(art::GarageBackground(), dir / "tallitausta.jpg") && ok;

    // Each hub button gets two pictures, stem + "1.png" drawn with false and stem + "2.png" drawn
    // with true.
    for (int i = 0; i < kirivo::kHubMenuButtonCount; ++i) {
        const auto& b = kirivo::kHubButtons[static_cast<std::size_t>(i)];
        // The caption is passed with its explicit length, so it does not need a null terminator.
        const QString label = QString::fromUtf8(b.Caption.data(), static_cast<qsizetype>(b.Caption.size()));
        const std::string stem(b.Picture);
        ok = paint::Save(art::MenuButton(label, false), dir / (stem + "1.png")) && ok;
        ok = paint::Save(art::MenuButton(label, true), dir / (stem + "2.png")) && ok;
    }
    ok = paint::Save(art::CardButton(QStringLiteral("Koronkiskuri"), false), dir / "Visa1.png") && ok;
    ok = paint::Save(art::CardButton(QStringLiteral("Koronkiskuri"), true), dir / "Visa2.png") && ok;

    for (const auto& t : kTrophies) ok = paint::Save(art::TrophyPicture(t.kind), dir / t.file) && ok;

    // The "no picture" stand-in: nothing at all, at the size of a car picture.
    ok = paint::Save(paint::Canvas(240, 110), dir / "tyhjä.png") && ok;

    // The dealer's cars: the showroom side view and the lot's thumbnail of each.
    const std::filesystem::path carDir = dir / "autot", thumbDir = carDir / "pienet";
    // Also creates autot/ as the parent of pienet/. If this fails, the function returns before the
    // car, race, tuning, career and backdrop pictures are made.
    std::filesystem::create_directories(thumbDir, ec);
    if (ec) {
        std::fprintf(stderr, "kansiota %s ei voi tehdä: %s\n", thumbDir.string().c_str(), ec.message().c_str());
        return false;
    }
    for (const kirivo::CarModel& car : kirivo::Catalogue()) {
        const std::string key(car.Key);
        // A catalogue car without a look is reported and marks the run as failed. It gets neither
        // picture, but the loop goes on with the other cars.
        if (art::cars::FindLook(car.Key) == nullptr) {
            std::fprintf(stderr, "autolle %s ei ole kuvausta\n", key.c_str());
            ok = false;
            continue;
        }
        ok = paint::Save(art::CarPicture(car.Key, QSize(240, 110)), carDir / (key + ".png")) && ok;
        // The thumbnail is drawn at the dealer layout's kCarPicture size, so it matches the slot
        // that layout gives it.
        ok = paint::Save(art::CarPicture(car.Key, kirivo::ui::dealer_layout::kCarPicture), thumbDir / (key + ".png")) && ok;
    }
    ok = paint::Save(art::DealerBackground(), dir / "asfaltti.jpg") && ok;
    // Each helper runs even if earlier saves failed, because its call comes before && ok.
    ok = MakeRacePictures(dir) && ok;
    ok = MakeTuningPictures(dir) && ok;
    ok = MakeCareerScreenPictures(dir) && ok;
    ok = MakeBackdropPictures(dir) && ok;
    return ok;
}

}  // namespace assetgen
