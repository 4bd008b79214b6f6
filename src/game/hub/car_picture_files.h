#pragma once
// The hub's picture panel `editoi`: the car's picture saved as a BMP to paint
// on, and a painted BMP put back on the car.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cars/car_body.h"
#include "cars/car_id.h"
#include "common/bmp_picture.h"
#include "state/game_files.h"

namespace kirivo {

struct GameContext;

struct CarPictureFilesState {
    std::string NameBox = "Kirjoita tähän nimi";  // `valittu2`: the file to write, or the one chosen
    std::vector<ListedFile> Files;                // the BMP files of the save folder
    std::shared_ptr<const CarBody> Preview;       // `autokuva`
};

class CarPictureFiles {
public:
    explicit CarPictureFiles(GameContext& context) : ctx_(context) {}
    const CarPictureFilesState& State() const { return state_; }

    // The hub's "Editoi": the panel opens, or closes when it is open.
    void Toggle();
    void Open();
    // "Sulje editointi".
    void Close();

    void SetName(const std::string& text);
    // "Tee .bpm tiedosto": ".bmp" goes on the end of the name, and the car's
    // picture as the hub shows it (`carPicture`) is written under that name.
    void MakeBmpFile(const Picture& carPicture);
    // A click on a file of the list: it is read into the preview.
    void Choose(const std::string& fileName);
    // "Avaa .bmp tiedosto": the preview goes on the hub's car. Only the
    // picture changes, and only while that car is the one in use.
    void PutOnCar();
    // "Infoa??".
    void Info();

    // The painted picture the hub shows for the car in use, or null for its own.
    const CarBody* HubPicture() const;

private:
    GameContext& ctx_;
    CarPictureFilesState state_;
    std::shared_ptr<const CarBody> hubPicture_;
    CarId hubPictureCar_ = CarId::None;
};

// The panel's texts.
inline constexpr std::string_view kEditPictureText = "Editoi";
inline constexpr std::string_view kMakeBmpText = "Tee .bpm tiedosto";
inline constexpr std::string_view kOpenBmpText = "Avaa .bmp tiedosto";
inline constexpr std::string_view kOpenBmpTooltip = "Tämä avaa .bmp tiedoston autosi tilalle";
inline constexpr std::string_view kPictureInfoText = "Infoa??";
inline constexpr std::string_view kClosePictureText = "Sulje editointi";

}  // namespace kirivo
