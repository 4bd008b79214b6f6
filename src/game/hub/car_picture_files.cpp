// The hub's picture panel: the car in use saved as a BMP for a paint program,
// and a painted BMP shown on the car in its place.
#include "hub/car_picture_files.h"

#include "common/asset_path.h"
#include "common/host.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"

namespace kirivo {

void CarPictureFiles::Toggle() {
    if (ctx_.Screens.IsVisible(Screen::Editoi))
        Close();
    else
        Open();
}

void CarPictureFiles::Open() {
    ctx_.Sound.PlayEffect(kClick2);
    // Files painted or copied in since the panel was last open are on the list too.
    state_.Files = ctx_.Files.SavedFiles(".bmp");
    ctx_.Screens.Show(Screen::Editoi);
}

void CarPictureFiles::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Editoi);
}

void CarPictureFiles::SetName(const std::string& text) { state_.NameBox = text; }

void CarPictureFiles::MakeBmpFile(const Picture& carPicture) {
    ctx_.Sound.PlayEffect(kClick);
    // The name goes into the save folder as it is, so it must be a name and nothing more.
    if (std::string refusal = BmpNameRefusal(state_.NameBox); !refusal.empty()) {
        ctx_.Host.Message(refusal);
        return;
    }
    // Like the old box, a second press with the same name adds a second ".bmp".
    const std::string fileName = state_.NameBox + ".bmp";
    // A file of that name stays whole until the new picture is completely on disk.
    if (!WriteFileAtomically(ctx_.Files.SavePath(fileName), EncodeBmp(carPicture))) {
        ctx_.Host.Message("Kuvaa ei voitu tallentaa tiedostoon " + fileName +
                          ". Tarkista, että levyllä on tilaa ja kansioon saa kirjoittaa.");
        return;
    }
    state_.NameBox = fileName;
    state_.Files = ctx_.Files.SavedFiles(".bmp");
}

void CarPictureFiles::Choose(const std::string& fileName) {
    ctx_.Sound.PlayEffect(kClick2);
    std::shared_ptr<const CarBody> body;
    for (const ListedFile& file : state_.Files)
        if (file.Name == fileName) body = ReadCarBodyFile(file);
    // A file gone since the list was made, or no picture at all: the old preview stays.
    if (!body) {
        ctx_.Host.Message(UnreadableBmpMessage(fileName));
        return;
    }
    state_.NameBox = fileName;
    state_.Preview = std::move(body);
}

void CarPictureFiles::PutOnCar() {
    ctx_.Sound.PlayEffect(kClick);
    // An empty preview would only wipe the car off the hub.
    if (!state_.Preview) {
        ctx_.Host.Message("Valitse ensin listasta .bmp tiedosto.");
        return;
    }
    hubPicture_ = state_.Preview;
    hubPictureCar_ = ctx_.Career.Car;
}

void CarPictureFiles::Info() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Host.Message(
        "Tällä editointi-ikkunalla voit ensin tallentaa autosi .bpm muotoon, josta voit sitten MS-paintilla "
        "maalata/rakentaa autosi ulkonäköä. Auton ulkonäkö ei tallennu mihinkään jos et tee uutta autoa editoudusta "
        "autostasi autokaupassa, silloin voit myydä ja tallentaa autosi.");
}

const CarBody* CarPictureFiles::HubPicture() const {
    // A painted look belongs to the car it was put on; another car shows its own.
    return hubPicture_ && hubPictureCar_ == ctx_.Career.Car ? hubPicture_.get() : nullptr;
}

}  // namespace kirivo
