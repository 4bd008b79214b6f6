// The parts shop `Tekniikka`: buying, fitting, taking off, selling and
// advertising parts, and the lists the shop offers.
#include "cars/parts_shop.h"

#include <algorithm>

#include "common/decimal.h"
#include "common/rounding.h"
#include "game.h"

namespace kirivo {
namespace {

// The lists every car gets, by category code.
constexpr int kFixedListCodes[] = {3, 6, 9, 10, 11, 12, 13, 14};

void AppendCatalogue(std::vector<std::string>& list, int code, std::initializer_list<std::string_view> skip = {}) {
    for (const CataloguePart& part : CataloguePartsOf(code))
        if (std::find(skip.begin(), skip.end(), part.Name) == skip.end()) list.emplace_back(part.Name);
}

int CategoryOfName(const std::string& name) {
    const CataloguePart* part = FindCataloguePart(name);
    return part ? part->Code : 0;
}

const std::vector<std::string> kNoList;

}  // namespace

// --- lists ---

const std::vector<std::string>& Game::ShopList(int code) const {
    switch (code) {
        case 1: return Career.ShopEngines;
        case 2: return Career.ShopHeads;
        case 4: return Career.ShopCarburettors;
        case 5: return Career.ShopGearboxes;
        case 7: return Career.ShopTurbos;
        case 8: return Career.ShopCoolers;
        default: break;
    }
    if (code < 1 || code > kShopCategoryCount) return kNoList;
    return Shop.FixedLists[static_cast<std::size_t>(code)];
}

bool Game::ShopListEnabled(int code) const {
    switch (code) {
        case 6: return Career.FinalDriveListOpen;
        case 7: return Shop.TurboListEnabled;
        case 8: return Shop.CoolerListEnabled;
        default: return code >= 1 && code <= kShopCategoryCount;
    }
}

void Game::RebuildFixedShopLists() {
    for (int code : kFixedListCodes) Shop.FixedLists[static_cast<std::size_t>(code)].clear();
    auto& cams = Shop.FixedLists[3];
    for (const CataloguePart& cam : CataloguePartsOf(3)) {
        // The three sharpest cams come with success.
        if (cam.Name == "320 ralli nokka" || cam.Name == "350 ralli nokka" || cam.Name == "400 super nokka") continue;
        cams.emplace_back(cam.Name);
    }
    const std::string& d = Career.Division;
    if (d == "1" || d == "Funny" || d == "TopFuel") cams.emplace_back("320 ralli nokka");
    if (Career.Trophies[Trophy::smpokaali].Mark == "1") cams.emplace_back("350 ralli nokka");
    if (Career.CompletedRuns > 0) cams.emplace_back("400 super nokka");

    AppendCatalogue(Shop.FixedLists[6], 6);
    AppendCatalogue(Shop.FixedLists[9], 9, {"Ralli Peltisarja"});
    if (Career.CompletedRuns > 0) Shop.FixedLists[9].emplace_back("Ralli Peltisarja");
    AppendCatalogue(Shop.FixedLists[10], 10);
    for (const CataloguePart& rim : CataloguePartsOf(11)) {
        if (rim.Name == "12´-Hiilikuitu") continue;
        Shop.FixedLists[11].emplace_back(rim.Name);
        if (rim.Name == "17´-Aluvanteet" && Career.CompletedRuns > 0) Shop.FixedLists[11].emplace_back("12´-Hiilikuitu");
    }
    AppendCatalogue(Shop.FixedLists[12], 12);
    AppendCatalogue(Shop.FixedLists[13], 13);
    AppendCatalogue(Shop.FixedLists[14], 14);
}

// --- opening and closing ---

void Game::OpenPartsShop() {
    PlayEffect(kClick);
    if (!HubShowsCar() && Career.PartsInventory.empty()) {
        host_.Message("Sinulla ei ole autoa eikä varastossa osia...");
        return;
    }
    HideOverlappingScreens();
    Show(Screen::Tekniikka);
    Shop.TimerRunning = true;
    RebuildFixedShopLists();

    // Turbos came in 1975 and intercoolers in 1977; an earlier career loses one fitted by other means.
    Shop.TurboListEnabled = Career.Year >= 1975;
    if (!Shop.TurboListEnabled) Career.Part(PartKind::Turbo).clear();
    Shop.CoolerListEnabled = Career.Year >= 1977;
    if (!Shop.CoolerListEnabled) Career.Part(PartKind::Cooler).clear();
    PartsShopTick();
    RequestRecalculation();
}

void Game::ClosePartsShop() {
    PlayEffect(kClick);
    Hide(Screen::Tekniikka);
    Shop.TimerRunning = false;
    Shop.AskingPanelShown = false;
    Shop.PictureCode = 0;
    Career.ScratchA = static_cast<std::int32_t>(IntRnd(random_, 7)) + 1;
    if (Career.ScratchA == 1) {
        const std::string& n = Career.DriverName;
        Magazine.Text = n + " vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että " + n +
                        " olisi vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei ole "
                        "syytä huoleen pelätä että " +
                        n + " olisi ylivoimainen tällä kaudella.";
        Show(Screen::Lehti);
    }
}

void Game::PartsShopTick() {
    for (const ShopCategory& c : ShopCategories()) {
        std::string& label = Shop.Labels[static_cast<std::size_t>(c.Code - 1)];
        if (label != Career.Part(c.Field)) label = Career.Part(c.Field);
    }
}

std::string Game::TyreLabelTooltip() const {
    return "Renkaat ovat kuluneet: " + FormatDecimal(Career.TyreWear) + "%/10-20%. Irroitatko ne??";
}

void Game::HoverRemovalLabel(int code) {
    if (ShopCategoryOf(code)) Shop.PictureCode = code;
}

// --- selecting ---

void Game::SelectShopItem(int code, const std::string& name) {
    if (!ShopCategoryOf(code) || !ShopListEnabled(code)) return;
    PlayEffect(kClick2);
    Shop.CategoryTag = code;
    Shop.SelectedFromStock = false;
    Shop.StockIndex = -1;
    Shop.Selected = name;
    Shop.PictureCode = code;
    const CataloguePart* part = FindCataloguePart(name);
    Shop.Price = part ? part->Price : 0;
}

void Game::SelectStockItem(int index) {
    if (index < 0 || index >= static_cast<int>(Career.PartsInventory.size())) return;
    PlayEffect(kClick2);
    const std::string& name = Career.PartsInventory[static_cast<std::size_t>(index)];
    Shop.Selected = name;
    Shop.SelectedFromStock = true;
    Shop.StockIndex = index;
    Career.ScratchB = 0;
    Career.ScratchA = static_cast<std::int32_t>(IntRnd(random_, 3)) + 1;
    if (Career.ScratchA == 1) Career.ScratchB = 50;
    if (Career.ScratchA == 2) Career.ScratchB = 30;
    int base = 0;
    bool bonus = true;
    ResaleOf(name, base, bonus);
    Shop.Price = bonus ? Career.ScratchB + base : base;
    Shop.PictureCode = CategoryOfName(name);
}

void Game::SelectFirstStockEntry() {
    if (!Career.PartsInventory.empty()) {
        SelectStockItem(0);
    } else {
        Shop.StockIndex = -1;
    }
}

void Game::ClearShopSelection() {
    Shop.Selected.clear();
    Shop.SelectedFromStock = false;
    Shop.StockIndex = -1;
}

// --- fitting ---

bool Game::RefusedAsIncompatible(const std::string& name) {
    const int code = CategoryOfName(name);
    if (code == 8 && Career.Part(PartKind::Turbo).empty()) {
        host_.Message("Mitä sinä coolerilla ilman turboa???");
        return true;
    }
    if (IsHeaderManifold(name) && !Career.Part(PartKind::Turbo).empty()) {
        host_.Message("Et voi asentaa peltisarjaa turbon kanssa!!");
        return true;
    }
    if (code == 7 && Career.PartsFlag == 1) {
        host_.Message("Et voi asentaa turboa peltisarjan kanssa!!");
        return true;
    }
    return false;
}

void Game::RandomiseIgnition() { Adjustments.IgnitionTiming = static_cast<int>(IntRnd(random_, 10)) - 5; }

void Game::InstallPart(int code, const std::string& name) {
    const ShopCategory* category = ShopCategoryOf(code);
    if (!category) return;
    Career.Part(category->Field) = name;
    auto offerAgain = [this](WorkshopJob job) {
        Career.Workshop[job].Done = 0;
        Career.Workshop[job].Offered = true;
    };
    switch (category->Field) {
        case PartKind::Engine:
            offerAgain(WorkshopJob::tasapaino);
            // Forged pistons belong to the engine they went into, so a new
            // engine can have its own.
            offerAgain(WorkshopJob::mannat);
            RandomiseIgnition();
            break;
        case PartKind::Head:
            offerAgain(WorkshopJob::laskettu);
            offerAgain(WorkshopJob::avarrettu);
            offerAgain(WorkshopJob::venttiilit);
            RandomiseIgnition();
            break;
        case PartKind::Cam:
            RandomiseIgnition();
            break;
        case PartKind::Carburettor:
            if (IsInjection(name)) offerAgain(WorkshopJob::sips);
            break;
        case PartKind::FinalDrive:
            offerAgain(WorkshopJob::lukko);
            break;
        case PartKind::Turbo:
            offerAgain(WorkshopJob::ahto);
            break;
        case PartKind::ExhaustManifold:
            Career.PartsFlag = IsHeaderManifold(name) ? 1 : 0;
            break;
        case PartKind::Tyre:
            if (const TyreFigures* tyre = TyreFiguresOf(name)) PlayerMarkWidth = tyre->MarkWidth;
            break;
        default:
            break;
    }
    RequestRecalculation();
}

void Game::BuyPart() {
    PlayEffect(kCash);
    if (Career.Money < Shop.Price) {
        host_.Message("Ei sinulla ole varaa!!");
        return;
    }
    if (!HubShowsCar()) {
        host_.Message("Eihän sinulla ole edes autoa!");
        return;
    }
    if (Shop.AutoInstall && RefusedAsIncompatible(Shop.Selected)) return;
    if (Shop.Selected.empty()) {
        host_.Message("Ei ole järkeä maksaa tyhjästä");
        return;
    }
    if (Shop.SelectedFromStock) {
        host_.Message("Etkai sinä nyt itseltäsi osia osta?!?!");
        return;
    }
    Career.Money -= Shop.Price;
    const std::string name = Shop.Selected;
    if (const TyreFigures* tyre = TyreFiguresOf(name)) {
        Career.TyreWear = static_cast<float>(tyre->Life);
        PlayerMarkWidth = tyre->MarkWidth;
        Adjustments.FrontPressureSlider = static_cast<int>(IntRnd(random_, 7));
        Adjustments.RearPressureSlider = static_cast<int>(IntRnd(random_, 7));
        RequestRecalculation();
    }
    if (!Shop.AutoInstall) {
        Career.PartsInventory.push_back(name);
        host_.Message("Osa ostettu");
        return;
    }
    // The old part goes to the stock, except an old suspension, which is scrapped.
    if (const ShopCategory* old = ShopCategoryOf(Shop.CategoryTag)) {
        std::string& fitted = Career.Part(old->Field);
        if (!fitted.empty() && old->Code <= 13) Career.PartsInventory.push_back(fitted);
    }
    Shop.CategoryTag = 0;
    InstallPart(CategoryOfName(name), name);
    ClearShopSelection();
    Shop.Price = 0;
    SelectFirstStockEntry();
    Shop.PictureCode = 0;
}

void Game::InstallFromStock() {
    PlayEffect(kClick2);
    if (Shop.StockIndex < 0 || Shop.StockIndex >= static_cast<int>(Career.PartsInventory.size())) {
        host_.Message("Ei ole yhtään osaa valittuna");
        return;
    }
    if (!HubShowsCar()) {
        host_.Message("Eihän sinulla ole edes autoa!");
        return;
    }
    const std::string name = Career.PartsInventory[static_cast<std::size_t>(Shop.StockIndex)];
    if (RefusedAsIncompatible(name)) return;
    const int code = CategoryOfName(name);
    if (const ShopCategory* category = ShopCategoryOf(code)) {
        if (!category->RemoveFirst.empty() && !Career.Part(category->Field).empty()) {
            host_.Message(std::string(category->RemoveFirst));
            return;
        }
    }
    Shop.CategoryTag = 0;
    const auto entry = Career.PartsInventory.begin() + Shop.StockIndex;
    if (code != 0) {
        Career.PartsInventory.erase(entry);
        InstallPart(code, name);
    } else if (const ExtraItem* extra = FindExtraItem(name)) {
        if (!extra->InstallMessage.empty()) host_.Message(std::string(extra->InstallMessage));
        switch (extra->Install) {
            case ExtraInstall::StaysWithMessage: break;
            case ExtraInstall::Dice:
                RaceExtras.Dice = true;
                Career.PartsInventory.erase(entry);
                break;
            case ExtraInstall::Stereo:
                Shop.Stereo = std::string(kStereoName);
                Career.PartsInventory.erase(entry);
                break;
            case ExtraInstall::SteeringWheel:
                RaceExtras.SteeringWheel = 1;
                Career.PartsInventory.erase(entry);
                break;
            case ExtraInstall::Gauges:
                RaceExtras.Gauges = true;
                Career.PartsInventory.erase(entry);
                break;
        }
    }
    ClearShopSelection();
    Shop.Price = 0;
    SelectFirstStockEntry();
    Shop.PictureCode = 0;
}

void Game::RemoveInstalledPart(int code) {
    const ShopCategory* category = ShopCategoryOf(code);
    if (!category) return;
    std::string& fitted = Career.Part(category->Field);
    if (fitted.empty()) {
        host_.Message("Ei ole mitään irroitettavaa");
        return;
    }
    if (category->Field == PartKind::FinalDrive && !Career.FinalDriveListOpen) {
        host_.Message("No eikai etuvetosten (perää) kukaan osta");
        return;
    }
    // A part the shop knows goes to the stock; anything else is scrapped.
    const CataloguePart* part = FindCataloguePart(fitted);
    if ((part && part->Code == code) || (category->Field == PartKind::Engine && IsCarOnlyEngine(fitted)))
        Career.PartsInventory.push_back(fitted);
    fitted.clear();
    if (category->Field == PartKind::ExhaustManifold) Career.PartsFlag = 0;
    host_.Message(std::string(category->RemovalMessage));
    RequestRecalculation();
}

void Game::RemoveStereo() {
    if (Shop.Stereo.empty()) {
        host_.Message("Ei ole stereoita!!");
        return;
    }
    Career.PartsInventory.emplace_back(kStereoName);
    Shop.Stereo.clear();
    host_.Message("Auto hi-fi laitteisto irroitettu ja lisätty osiin");
}

// --- selling ---

void Game::SellPart() {
    PlayEffect(kCash);
    if (Shop.StockIndex < 0 || Shop.StockIndex >= static_cast<int>(Career.PartsInventory.size())) {
        host_.Message("Ei ole yhtään osaa valittuna");
        return;
    }
    const std::string name = Career.PartsInventory[static_cast<std::size_t>(Shop.StockIndex)];
    Career.PartsInventory.erase(Career.PartsInventory.begin() + Shop.StockIndex);
    Career.Money += Shop.Price;
    Shop.Price = 0;
    if (const ExtraItem* extra = FindExtraItem(name)) {
        if (!extra->SaleMessage.empty()) host_.Message(std::string(extra->SaleMessage));
        // The gauge cluster in the stock is the one off the dashboard.
        if (extra->Install == ExtraInstall::Gauges) RaceExtras.Gauges = false;
    }
    ClearShopSelection();
    SelectFirstStockEntry();
    Shop.PictureCode = 0;
}

void Game::AdvertisePart() {
    if (Shop.StockIndex < 0 || Shop.StockIndex >= static_cast<int>(Career.PartsInventory.size())) {
        host_.Message("Ei ole yhtään osaa valittuna");
        return;
    }
    if (Magazine.Adverts.size() >= 6) {
        host_.Message("Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan..");
        return;
    }
    Shop.AskingPanelShown = true;
}

void Game::ConfirmAdvert() {
    PlayEffect(kClick2);
    if (Shop.StockIndex < 0 || Shop.StockIndex >= static_cast<int>(Career.PartsInventory.size())) {
        Shop.AskingPanelShown = false;
        return;
    }
    const std::string name = Career.PartsInventory[static_cast<std::size_t>(Shop.StockIndex)];
    Career.ScratchB = static_cast<std::int32_t>(IntRnd(random_, 50)) + 30;
    int base = 0;
    bool bonus = true;
    ResaleOf(name, base, bonus);
    Shop.Price = bonus ? Career.ScratchB + base : base;
    const auto asking = Floor(NumericValue(Shop.AskingPrice));
    if (asking > Floor(2.0 * Shop.Price + Career.ScratchB)) {
        host_.Message("Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi");
        return;
    }
    Magazine.AdvertTotal += static_cast<int>(asking);
    Magazine.Adverts.push_back(name);
    Career.PartsInventory.erase(Career.PartsInventory.begin() + Shop.StockIndex);
    ClearShopSelection();
    SelectFirstStockEntry();
    Shop.AskingPanelShown = false;
}

// --- the parts cheat ---

void Game::FillShopListsByCheat() {
    Career.ShopEngines.clear();
    bool fromHere = false;
    for (const CataloguePart& engine : CataloguePartsOf(1)) {
        fromHere = fromHere || engine.Name == "2.5s-6";
        if (fromHere) Career.ShopEngines.emplace_back(engine.Name);
    }
    Career.ShopHeads.clear();
    AppendCatalogue(Career.ShopHeads, 2, {"10-venttiilinen"});
    Career.ShopCarburettors.clear();
    AppendCatalogue(Career.ShopCarburettors, 4, {"30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert"});
    Career.ShopGearboxes.clear();
    AppendCatalogue(Career.ShopGearboxes, 5);
    Career.ShopTurbos.clear();
    AppendCatalogue(Career.ShopTurbos, 7, {"Saksalainen turbo"});
    Career.ShopCoolers.clear();
    AppendCatalogue(Career.ShopCoolers, 8);
    for (int code : kFixedListCodes) Shop.FixedLists[static_cast<std::size_t>(code)].clear();
    for (int code : {3, 6, 10, 9, 11, 12}) AppendCatalogue(Shop.FixedLists[static_cast<std::size_t>(code)], code);
    // The intake and suspension lists are left with their captions only.
}

}  // namespace kirivo
