// Draws the game's pictures into kuvat/: the hub, the garage, the menu
// buttons, the trophies and the dealer's cars here, and the race, tuning,
// career and backdrop groups through their own writers.
#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>

#include "career/car_editor_art.h"
#include "career/career_art.h"
#include "cars/car_art.h"
#include "cars/car_catalogue.h"
#include "cars/car_looks.h"
#include "common/assetgen.h"
#include "common/paint.h"
#include "common/picture_groups.h"
#include "hub/hub_menu.h"
#include "ui/cars/dealer_layout.h"

namespace assetgen {

namespace {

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

}  // namespace

bool MakePictures(const std::filesystem::path& gameDir) {
    const std::filesystem::path dir = gameDir / "kuvat";
    if (!MakeFolder(dir)) return false;

    bool ok = paint::Save(art::HubBackground(), dir / "tausta.jpg");
    ok = paint::Save(art::GarageBackground(), dir / "tallitausta.jpg") && ok;
    ok = paint::Save(art::LoanSharkBackground(), dir / "kiskuri.jpg", 92) && ok;

    for (int i = 0; i < kirivo::kHubMenuButtonCount; ++i) {
        const auto& b = kirivo::kHubButtons[static_cast<std::size_t>(i)];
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
    if (!MakeFolder(thumbDir)) return false;
    for (const kirivo::CarModel& car : kirivo::Catalogue()) {
        const std::string key(car.Key);
        if (art::cars::FindLook(car.Key) == nullptr) {
            std::fprintf(stderr, "autolle %s ei ole kuvausta\n", key.c_str());
            ok = false;
            continue;
        }
        ok = paint::Save(art::CarPicture(car.Key, QSize(240, 110)), carDir / (key + ".png")) && ok;
        ok = paint::Save(art::CarPicture(car.Key, kirivo::ui::dealer_layout::kCarPicture), thumbDir / (key + ".png")) && ok;
    }
    ok = paint::Save(art::DealerBackground(), dir / "asfaltti.jpg") && ok;
    ok = art::MakeCarEditorPictures(dir) && ok;
    ok = MakeRacePictures(dir) && ok;
    ok = MakeTuningPictures(dir) && ok;
    ok = MakeCareerScreenPictures(dir) && ok;
    ok = MakeBackdropPictures(dir) && ok;
    ok = MakeSponsorPictures(dir) && ok;
    ok = MakeHubGaugePictures(dir) && ok;
    ok = MakeIntroPictures(gameDir / "anim") && ok;
    return ok;
}

}  // namespace assetgen
