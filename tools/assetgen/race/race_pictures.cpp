// Writes the race's pictures: the quarter-mile screen, its strips and
// dashboard, the points tables, the cars seen from above and the sponsors'
// stickers.
#include <string>

#include "cars/car_art.h"
#include "cars/car_catalogue.h"
#include "common/assetgen.h"
#include "common/paint.h"
#include "common/picture_groups.h"
#include "race/race_art.h"
#include "race/long_road_art.h"
#include "race/slip_art.h"

namespace assetgen {

// Each image is saved with `Save(...) && ok`. The save stays on the left of `&&`, so it still runs
// after an earlier failure. That way every picture is attempted, and the function returns false if
// any save failed.
bool MakeRacePictures(const std::filesystem::path& dir) {
    const std::filesystem::path topDir = dir / "autot" / "ylhaalta", stickerDir = dir / "tarrat";
    // If either folder cannot be made, the function returns false before any image is written.
    if (!MakeFolder(topDir) || !MakeFolder(stickerDir)) return false;
    bool ok = true;
    // Six strip backgrounds, tietausta_1.jpg to tietausta_6.jpg, one for each grade from 1 to 6.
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
    ok = paint::Save(art::SlipPaper(), dir / "aikakortti.png") && ok;

    // Each catalogue entry gets a top view named after its Key. "Oma" is added after the loop,
    // separate from the catalogue entries.
    for (const kirivo::CarModel& car : kirivo::Catalogue())
        ok = paint::Save(art::CarTopView(car.Key), topDir / (std::string(car.Key) + ".png")) && ok;
    ok = paint::Save(art::CarTopView("Oma"), topDir / "Oma.png") && ok;

    // Sticker numbers start at 1, so the files run tarra1.png to tarra<kStickerCount>.png.
    for (int i = 1; i <= art::kStickerCount; ++i)
        ok = paint::Save(art::SponsorSticker(i), stickerDir / ("tarra" + std::to_string(i) + ".png")) && ok;

    // The 1000 m race: the road's nine frames, the board and the screen around them.
    const std::filesystem::path longDir = dir / "pitka";
    // This early return drops the result of the saves above. The files already written stay on
    // disk.
    if (!MakeFolder(longDir)) return false;
    // The nine road frames are saved as t1.jpg to t9.jpg.
    for (int frame = 1; frame <= 9; ++frame)
        ok = paint::Save(art::LongRoadFrame(frame), longDir / ("t" + std::to_string(frame) + ".jpg")) && ok;
    ok = paint::Save(art::AdvertBoardPicture(), longDir / "mainos.png") && ok;
    ok = paint::Save(art::LongRaceBackground(), longDir / "tausta.jpg") && ok;
    return ok;
}

}  // namespace assetgen
