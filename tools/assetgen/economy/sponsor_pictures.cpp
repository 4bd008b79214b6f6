// The sponsor screen's pictures: sponsorit/ with the logos, the fuel gauge
// full and empty, and the nitrous bottles.
#include <string>

#include "common/assetgen.h"
#include "common/paint.h"
#include "common/picture_groups.h"
#include "economy/sponsor_art.h"

namespace assetgen {

bool MakeSponsorPictures(const std::filesystem::path& dir) {
    using namespace art::sponsor;
    const std::filesystem::path logoDir = dir / "sponsorit";
    if (!MakeFolder(logoDir)) return false;
    bool ok = true;
    for (int i = 1; i <= kLogoCount; ++i)
        ok = paint::Save(Logo(i), logoDir / ("logo" + std::to_string(i) + ".png")) && ok;
    ok = paint::Save(FuelGauge(true), dir / "tankki.png") && ok;
    ok = paint::Save(FuelGauge(false), dir / "tankki_tyhja.png") && ok;
    ok = paint::Save(NitrousRack(), dir / "nos.png") && ok;
    return ok;
}

}  // namespace assetgen
