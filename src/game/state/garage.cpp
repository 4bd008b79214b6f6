// The garage: a parked car is a file of its own in the save folder. Parking
// writes the file whole before the car leaves the career; driving out reads
// it whole before the car comes back.
#include "state/garage.h"

#include <system_error>

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "common/asset_path.h"
#include "common/host.h"
#include "common/text_code_page.h"
#include "game.h"
#include "shell/game_sound.h"
#include "state/game_files.h"
#include "state/garage_file.h"

namespace kirivo {
namespace {

// Plain lines as the game's files hold them: Windows-1252, CR LF.
std::string PlainFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
    return bytes;
}

}  // namespace

void Garage::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    ctx_.RequestRecalculation();
    // The championship trophies come out when the panel opens; the class and
    // world trophies are put up where they are won.
    for (Trophy t : {Trophy::smpokaali, Trophy::topfuelpokaali, Trophy::tpokaali, Trophy::cuppokaali})
        if (ctx_.Career.Trophies[t].Won) ctx_.Career.Trophies[t].OnShelf = true;
    RefreshList();
    ctx_.Screens.Show(Screen::Talli2);
}

void Garage::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Talli2);
}

void Garage::RefreshList() {
    state_.Files.clear();
    paths_.clear();
    for (auto& file : ctx_.Files.SavedFiles(".tal")) {
        state_.Files.push_back(std::move(file.Name));
        paths_.push_back(std::move(file.Path));
    }
}

std::filesystem::path Garage::PathOf(const std::string& fileName) const {
    for (std::size_t i = 0; i < state_.Files.size(); ++i)
        if (state_.Files[i] == fileName) return paths_[i];
    return ctx_.Files.SavePath(fileName);
}

void Garage::Choose(const std::string& fileName) { state_.Chosen = fileName; }

void Garage::DriveIn() {
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;
    ctx_.Sound.PlayEffect(kClick);
    if (!c.HasCar()) {
        ctx_.Host.Message("Ei ole mitään mitä ajaa!");
        return;
    }
    RefreshList();
    // Two models share a name, and a model can be parked twice: each car gets a file of its own.
    const std::string fileName = FreeGarageFileName(GarageStemOfCar(c.Car), state_.Files);
    if (!WriteFileAtomically(ctx_.Files.SavePath(fileName), PlainFileBytes(GarageLines(c)))) {
        ctx_.Host.Message("Autoa ei voitu ajaa talliin: tiedostoa " + fileName +
                          " ei voitu kirjoittaa. Auto jäi käyttöösi.");
        return;
    }
    ClearParkedCar(c);
    game.Dealer().ForgetCar();
    game.Adjustments().ResetClearanceSliders();
    game.Adjustments().RandomiseIgnition();
    ctx_.RequestRecalculation();
    ctx_.Host.Message("Auto ajettu talliin");
    RefreshList();
}

void Garage::DriveOut() {
    Game& game = ctx_.Game;
    ctx_.Sound.PlayEffect(kClick);
    if (ctx_.Career.HasCar()) {
        ctx_.Host.Message("Aja ensin käytössä oleva autosi talliin..");
        return;
    }
    if (state_.Chosen.empty()) {
        ctx_.Host.Message("Et ole valinnut yhtään autoa tallistasi");
        return;
    }
    const std::string fileName = state_.Chosen;
    const auto path = PathOf(fileName);
    std::optional<std::vector<std::string>> lines;
    FileReadFailure failure = FileReadFailure::Missing;
    if (fileName.find_first_of("/\\") == std::string::npos) lines = ReadDataLines(path, &failure);
    if (failure == FileReadFailure::TooLarge) {
        ctx_.Host.Message("Tallin tiedosto " + fileName + " on liian suuri, eikä sitä voi avata. Auto jää talliin.");
        return;
    }
    if (!lines) {
        ctx_.Host.Message("Tallista ei löydy autoa " + fileName + ".");
        state_.Chosen.clear();
        RefreshList();
        return;
    }
    CareerState outOfGarage = ctx_.Career;
    if (auto error = ReadGarageLines(*lines, outOfGarage)) {
        ctx_.Host.Message(*error);
        return;
    }
    // The file goes before the car comes out, so one parked car can never be driven out twice.
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) {
        ctx_.Host.Message("Tallin tiedostoa " + fileName + " ei voitu poistaa, joten auto jää talliin.");
        return;
    }
    state_.Chosen.clear();
    // Parts the player came by while the car was parked are his all the same:
    // they join the parked car's own stock instead of vanishing under it.
    const auto& loose = ctx_.Career.PartsInventory;
    outOfGarage.PartsInventory.insert(outOfGarage.PartsInventory.end(), loose.begin(), loose.end());
    ctx_.Career = std::move(outOfGarage);
    game.Dealer().TakeCarInUse();
    game.CarExtras().MarksOfTyres(ctx_.Career.Part(PartKind::Tyre));
    RefreshList();
    ctx_.RequestRecalculation();
    ctx_.Host.Message("Auto ajettu tallista");
}

}  // namespace kirivo
