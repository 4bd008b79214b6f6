#pragma once
// The own-car editor `Edit` from the dealer: ratings, drive, weight and body
// picture of a car of the player's own, priced and handed to the dealer.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cars/car_body.h"
#include "cars/car_catalogue.h"
#include "state/game_files.h"

namespace kirivo {

struct GameContext;

// The six part groups the player rates, in the order of the editor's buttons.
enum class OwnCarRating : int { Engine, Head, FuelSystem, Gearbox, Turbo, Cooler };
inline constexpr int kOwnCarRatingCount = 6;

inline constexpr int kOwnCarMinWeight = 800;
inline constexpr int kOwnCarMaxWeight = 3000;
inline constexpr int kOwnCarWeightStep = 100;

struct OwnCarEditorState {
    OwnCarRatings Ratings;             // `Moottori`, `Kansi`, `Kaasutin`, `Loota`, `Turbo`, `Cooler`
    std::string Drive = "Etu";         // `Veto`: "Etu" or "Taka"
    int Weight = 1000;                 // `Paino`, kg
    int Price = 0;                     // `Hinta`; nothing is priced before the first press
    std::vector<ListedFile> BodyFiles;  // "Editoidut korit": the BMP files of the save folder
    std::string ChosenFile;            // `Valittu3`
    std::shared_ptr<const CarBody> Body;  // `omaauto`; none until a file is chosen
};

class OwnCarEditor {
public:
    explicit OwnCarEditor(GameContext& context) : ctx_(context) {}
    const OwnCarEditorState& State() const { return state_; }

    // The dealer's "Editoidut".
    void Open();
    // "Takaisin autokauppaan".
    void Close();

    // A rating's button: one star more, and from five back to one.
    void PressRating(OwnCarRating rating);
    // "Voimansiirto": front and rear drive in turn.
    void ToggleDrive();
    // "Paino": a hundred kilos more, and from 3000 back to 800.
    void PressWeight();
    // A click on a file of "Editoidut korit".
    void ChooseBody(const std::string& fileName);
    // "Lisää auto myyntilistalle".
    void PutOnSale();
    // "Info?".
    void Info();

    const std::string& Rating(OwnCarRating rating) const;

    // What the car costs: each rating's price by its stars, then lighter is dearer.
    static int PriceOf(const OwnCarRatings& ratings, int weight);

private:
    void Reprice();
    // The dealer reads the weight, the drive, the stars and the price from here
    // whenever the own car is pointed at or bought.
    void TellDealer();

    GameContext& ctx_;
    OwnCarEditorState state_;
};

// The screen's texts.
inline constexpr std::string_view kOwnCarEditorCaption = "Oman auton editointi";
inline constexpr std::array<std::string_view, kOwnCarRatingCount> kOwnCarRatingTexts = {
    "Moottori", "Kansi", "Kaasutin", "Vaihteisto", "Turbo", "Cooler"};
inline constexpr std::string_view kDriveText = "Voimansiirto";
inline constexpr std::string_view kWeightText = "Paino";
inline constexpr std::string_view kPriceCaptionText = "Auton hinta:";
inline constexpr std::string_view kBodyFilesText = "Editoidut korit";
inline constexpr std::string_view kPutOnSaleText = "Lisää auto myyntilistalle";
inline constexpr std::string_view kBackToDealerText = "Takaisin autokauppaan";
inline constexpr std::string_view kEditorInfoText = "Info?";

}  // namespace kirivo
