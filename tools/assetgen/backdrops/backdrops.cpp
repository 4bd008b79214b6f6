// The backgrounds of the world tour, sponsor, magazine and betting screens.
#include "common/paint.h"
#include "backdrops/backdrop_art.h"
#include "backdrops/magazine_art.h"
#include "common/picture_groups.h"

namespace assetgen {

// Writes every backdrop below `dir` and returns true only when every save and helper succeeded.
bool MakeBackdropPictures(const std::filesystem::path& dir) {
    using namespace art::backdrop;
    bool ok = paint::Save(WorldTour(), dir / "maailma.jpg", 92);
    // `&& ok` sits after the call, so a failure never short-circuits the rest. For example, if
    // maailma.jpg fails, ok stays false but spontausta.jpg and the others are still written.
    ok = paint::Save(SponsorWall(), dir / "spontausta.jpg", 92) && ok;
    ok = paint::Save(Magazine(), dir / "lehti.jpg", 92) && ok;
    ok = MakeMagazinePictures(dir) && ok;
    ok = paint::Save(BettingVelvet(), dir / "punatausta.jpg", 92) && ok;
    ok = paint::Save(BettingCoupon(), dir / "veikkaus.jpg", 92) && ok;
    ok = paint::Save(BettingSettlement(), dir / "veikkaus_tulos.jpg", 92) && ok;
    ok = paint::Save(BracketBoard(), dir / "cup.jpg", 92) && ok;
    ok = paint::Save(ClassHall(), dir / "osa.jpg", 92) && ok;
    ok = MakeFlagPictures(dir) && ok;
    return ok;
}

}  // namespace assetgen
