// The own-car editor: the player rates what his car may be built up to, picks
// its drive, weight and painted body, and the editor prices it and hands it
// to the dealer's own-car place.
#include "cars/own_car_editor.h"

#include "cars/dealer.h"
#include "common/host.h"
#include "game.h"
#include "screens.h"
#include "shell/game_sound.h"

namespace kirivo {
namespace {

// What a rating adds to the price, by the number of stars (one to five), in
// the order of OwnCarRating.
constexpr std::array<std::array<int, 5>, kOwnCarRatingCount> kRatingPrices = {{
    {500, 3000, 5000, 10000, 25000},  // engine
    {500, 2000, 3000, 5000, 10000},   // head
    {500, 2000, 5000, 7000, 10000},   // fuel system
    {500, 2000, 5000, 10000, 20000},  // gearbox
    {500, 3000, 5000, 10000, 20000},  // turbo
    {500, 3000, 5000, 10000, 20000},  // cooler
}};
// A light car costs more, a heavy one less: this less twice the weight.
constexpr int kWeightPriceBase = 6000;

// Each rating's field, in the order of OwnCarRating.
constexpr std::array<std::string OwnCarRatings::*, kOwnCarRatingCount> kRatingFields = {
    &OwnCarRatings::Engine,  &OwnCarRatings::Head,  &OwnCarRatings::FuelSystem,
    &OwnCarRatings::Gearbox, &OwnCarRatings::Turbo, &OwnCarRatings::Cooler,
};

constexpr std::string OwnCarRatings::*FieldOf(OwnCarRating rating) {
    return kRatingFields[static_cast<std::size_t>(rating)];
}

}  // namespace

int OwnCarEditor::PriceOf(const OwnCarRatings& ratings, int weight) {
    int price = 0;
    for (int i = 0; i < kOwnCarRatingCount; ++i) {
        const int stars = StarCount(ratings.*FieldOf(static_cast<OwnCarRating>(i)));
        price += kRatingPrices[static_cast<std::size_t>(i)][static_cast<std::size_t>(stars - 1)];
    }
    return price + kWeightPriceBase - 2 * weight;
}

const std::string& OwnCarEditor::Rating(OwnCarRating rating) const { return state_.Ratings.*FieldOf(rating); }

void OwnCarEditor::Open() {
    ctx_.Sound.PlayEffect(kClick);
    // Bodies painted since the last visit are on the list too.
    state_.BodyFiles = ctx_.Files.SavedFiles(".bmp");
    ctx_.Screens.Show(Screen::Edit);
}

void OwnCarEditor::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Edit);
}

void OwnCarEditor::PressRating(OwnCarRating rating) {
    ctx_.Sound.PlayEffect(kClick);
    std::string& stars = state_.Ratings.*FieldOf(rating);
    if (stars == "*****")
        stars = "*";
    else
        stars += "*";
    Reprice();
}

void OwnCarEditor::ToggleDrive() {
    ctx_.Sound.PlayEffect(kClick);
    state_.Drive = state_.Drive == "Etu" ? "Taka" : "Etu";
    TellDealer();
}

void OwnCarEditor::PressWeight() {
    ctx_.Sound.PlayEffect(kClick);
    state_.Weight += kOwnCarWeightStep;
    if (state_.Weight > kOwnCarMaxWeight) state_.Weight = kOwnCarMinWeight;
    Reprice();
}

void OwnCarEditor::Reprice() {
    state_.Price = PriceOf(state_.Ratings, state_.Weight);
    TellDealer();
}

void OwnCarEditor::TellDealer() {
    OwnCarOffer offer = ctx_.Game.Dealer().OwnCar();
    offer.PriceLabel = std::to_string(state_.Price);
    offer.Weight = state_.Weight;
    offer.Drive = state_.Drive;
    offer.Ratings = state_.Ratings;
    ctx_.Game.Dealer().SetOwnCar(std::move(offer));
}

void OwnCarEditor::ChooseBody(const std::string& fileName) {
    ctx_.Sound.PlayEffect(kClick2);
    std::shared_ptr<const CarBody> body;
    for (const ListedFile& file : state_.BodyFiles)
        if (file.Name == fileName) body = ReadCarBodyFile(file);
    // A file gone since the list was made, or no picture at all: the old choice stays.
    if (!body) {
        ctx_.Host.Message(UnreadableBmpMessage(fileName));
        return;
    }
    state_.ChosenFile = fileName;
    state_.Body = std::move(body);
}

void OwnCarEditor::PutOnSale() {
    ctx_.Sound.PlayEffect(kClick);
    // Without a body the place stays empty, and the dealer says so to a buyer.
    OwnCarOffer offer = ctx_.Game.Dealer().OwnCar();
    offer.HasPicture = state_.Body != nullptr;
    offer.Body = state_.Body;
    offer.PictureFile = state_.Body ? state_.ChosenFile : std::string();
    offer.ListPrice = state_.Price;
    ctx_.Game.Dealer().SetOwnCar(std::move(offer));
    TellDealer();  // and the price, weight, drive and stars, as ever
    ctx_.Screens.Hide(Screen::Edit);
    ctx_.Host.Message("Auto lisätty myyntilistalle");
}

void OwnCarEditor::Info() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Host.Message(
        "Tällä editorilla voit editoida itse auton ja määrätä siihen sopivat osat. Auton hinta saattaa olla vähän "
        "korkea, mutta korjaan sen kyllä jatkossa. Lisäksi tämä editointi mahdollistaa auton ajamisen talliin, mutta "
        "tallennuksessa se ei vielä toimi.");
}

}  // namespace kirivo
