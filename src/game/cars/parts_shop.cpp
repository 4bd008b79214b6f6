// The parts shop `Tekniikka`: buying, fitting, taking off, selling and
// advertising parts, and the lists the shop offers.
#include "cars/parts_shop.h"

#include <algorithm>

#include "common/decimal.h"
#include "common/rounding.h"
#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "common/host.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/personal_records.h"

namespace kirivo {
namespace {

// The lists every car gets, by category code.
constexpr int kFixedListCodes[] = {3, 6, 9, 10, 11, 12, 13, 14};

// Appends the names of one category's catalogue parts in catalogue order, leaving out any name in
// skip; the list is not cleared first, so callers clear it themselves.
void AppendCatalogue(std::vector<std::string>& list, int code, std::initializer_list<std::string_view> skip = {}) {
    for (const CataloguePart& part : CataloguePartsOf(code))
        if (std::find(skip.begin(), skip.end(), part.Name) == skip.end()) list.emplace_back(part.Name);
}

// Codes outside 1..14 get this empty list, so List can still hand back a reference that outlives
// the call.
const std::vector<std::string> kNoList;

}  // namespace

// --- lists ---

const std::vector<std::string>& PartsShop::List(int code) const {
    // Engines, heads, carburettors, gearboxes, turbos and coolers (codes 1, 2, 4, 5, 7, 8) live in
    // the career; every other code is served from the fixed lists rebuilt when the shop opens.
    const CareerState& c = ctx_.Career;
    switch (code) {
        case 1: return c.ShopEngines;
        case 2: return c.ShopHeads;
        case 4: return c.ShopCarburettors;
        case 5: return c.ShopGearboxes;
        case 7: return c.ShopTurbos;
        case 8: return c.ShopCoolers;
        default: break;
    }
    // FixedLists is indexed by the code itself, so slot 0 is unused and the container must reach
    // index 14.
    if (code < 1 || code > kShopCategoryCount) return kNoList;
    return state_.FixedLists[static_cast<std::size_t>(code)];
}

// Final drives follow the career's flag and turbos and coolers follow the year gates set in Open;
// any other code is enabled when it lies in 1..14, so 0 and 15 are never enabled.
bool PartsShop::ListEnabled(int code) const {
    switch (code) {
        case 6: return ctx_.Career.FinalDriveListOpen;
        case 7: return state_.TurboListEnabled;
        case 8: return state_.CoolerListEnabled;
        default: return code >= 1 && code <= kShopCategoryCount;
    }
}

// Clears the eight fixed lists and fills them again from the catalogue, adding the unlockable
// parts after the ordinary ones. For example, a career in another division, without the smpokaali
// trophy and with no completed run, gets a cam list without any of the three sharp cams.
void PartsShop::RebuildFixedLists() {
    const CareerState& c = ctx_.Career;
    auto& lists = state_.FixedLists;
    for (int code : kFixedListCodes) lists[static_cast<std::size_t>(code)].clear();
    auto& cams = lists[3];
    for (const CataloguePart& cam : CataloguePartsOf(3)) {
        // The three sharpest cams come with success.
        if (cam.Name == "320 ralli nokka" || cam.Name == "350 ralli nokka" || cam.Name == "400 super nokka") continue;
        cams.emplace_back(cam.Name);
    }
    const Division d = c.Division;
    // The 320 cam goes to the end of the list in the First, Funny and TopFuel divisions.
    if (d == Division::First || d == Division::Funny || d == Division::TopFuel) cams.emplace_back("320 ralli nokka");
    if (c.Trophies[Trophy::smpokaali].Won) cams.emplace_back("350 ralli nokka");
    if (c.CompletedRuns > 0) cams.emplace_back("400 super nokka");

    AppendCatalogue(lists[6], 6);
    AppendCatalogue(lists[9], 9, {"Ralli Peltisarja"});
    // The rally manifold set is skipped in catalogue order and put last, and only after a
    // completed run.
    if (c.CompletedRuns > 0) lists[9].emplace_back("Ralli Peltisarja");
    AppendCatalogue(lists[10], 10);
    // The carbon rims are left out in catalogue order and put straight after 17´-Aluvanteet once a
    // run is completed; without that rim in the catalogue they never appear.
    for (const CataloguePart& rim : CataloguePartsOf(11)) {
        if (rim.Name == "12´-Hiilikuitu") continue;
        lists[11].emplace_back(rim.Name);
        if (rim.Name == "17´-Aluvanteet" && c.CompletedRuns > 0) lists[11].emplace_back("12´-Hiilikuitu");
    }
    AppendCatalogue(lists[12], 12);
    AppendCatalogue(lists[13], 13);
    AppendCatalogue(lists[14], 14);
}

// --- opening and closing ---

void PartsShop::Open() {
    // The shop opens with a car, with a stocked part, or with both; only when both are missing
    // does it refuse.
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    if (!c.HasCar() && c.PartsInventory.empty()) {
        ctx_.Host.Message("Sinulla ei ole autoa eikä varastossa osia...");
        return;
    }
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Tekniikka);
    state_.LabelTimer.Running = true;
    RebuildFixedLists();

    // Turbos came in 1975 and intercoolers in 1977; an earlier career loses one fitted by other means.
    state_.TurboListEnabled = c.Year >= 1975;
    // A turbo fitted before 1975 is taken off with its boost reset; a cooler before 1977 is
    // cleared, with no boost reset.
    if (!state_.TurboListEnabled && !c.Part(PartKind::Turbo).empty()) {
        c.Part(PartKind::Turbo).clear();
        ctx_.Game.Adjustments().ResetBoost();
    }
    state_.CoolerListEnabled = c.Year >= 1977;
    if (!state_.CoolerListEnabled) c.Part(PartKind::Cooler).clear();
    // The stock may have changed under a selection made on an earlier visit.
    StockEntrySelected();
    // Brings the labels up to date at once instead of waiting for the label timer.
    Tick();
    ctx_.RequestRecalculation();
}

// Hides the asking panel and picture so the next visit starts without them.
void PartsShop::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Tekniikka);
    state_.LabelTimer.Running = false;
    state_.AskingPanelShown = false;
    state_.PictureCode = 0;
    // Now and then the other teams talk about the new parts.
    if (IntRnd(ctx_.Random, 7) + 1 == 1) {
        const std::string& n = ctx_.Career.DriverName;
        ctx_.News.Post(n + " vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että " + n +
                       " olisi vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei ole "
                       "syytä huoleen pelätä että " +
                       n + " olisi ylivoimainen tällä kaudella.");
        // The magazine is shown only in the case where the rumour was posted.
        ctx_.Game.Magazine().Show();
    }
}

// Copies each category's installed part name into label slot Code-1, so slots 0..13 hold codes
// 1..14; a label is written only when it differs.
void PartsShop::Tick() {
    for (const ShopCategory& c : ShopCategories()) {
        std::string& label = state_.Labels[static_cast<std::size_t>(c.Code - 1)];
        if (label != ctx_.Career.Part(c.Field)) label = ctx_.Career.Part(c.Field);
    }
}

// TyreWear is shown through FormatDecimal together with a fixed 10-20% range, and the removal
// question follows.
std::string PartsShop::TyreLabelTooltip() const {
    return "Renkaat ovat kuluneet: " + FormatDecimal(ctx_.Career.TyreWear) + "%/10-20%. Irroitatko ne??";
}

// Invalid codes leave the picture as it is.
void PartsShop::HoverRemovalLabel(int code) {
    if (ShopCategoryOf(code)) state_.PictureCode = code;
}

// For example, "-12a345" becomes "1234": the sign and letter are dropped, and so is the fifth
// digit.
void PartsShop::SetAskingPrice(const std::string& text) {
    // Digits only, four at the most: no negative or text price gets into an advert.
    std::string digits;
    for (char ch : text)
        if (ch >= '0' && ch <= '9' && digits.size() < 4) digits += ch;
    state_.AskingPrice = digits;
}

// --- selecting ---

void PartsShop::SelectItem(int code, const std::string& name) {
    // Clicks on an invalid or disabled list are ignored silently, without sound.
    if (!ShopCategoryOf(code) || !ListEnabled(code)) return;
    ctx_.Sound.PlayEffect(kClick2);
    // The tag records which list the pick came from; Buy moves that category's fitted part to the
    // stock.
    state_.CategoryTag = code;
    state_.SelectedFromStock = false;
    state_.StockIndex = -1;
    state_.Selected = name;
    state_.PictureCode = code;
    const CataloguePart* part = FindCataloguePart(name);
    // A name not found in the catalogue is priced at 0.
    state_.Price = part ? part->Price : 0;
}

void PartsShop::SelectStockItem(int index) {
    const auto& stock = ctx_.Career.PartsInventory;
    // An index outside the stock is ignored without sound or change.
    if (index < 0 || index >= static_cast<int>(stock.size())) return;
    ctx_.Sound.PlayEffect(kClick2);
    const std::string& name = stock[static_cast<std::size_t>(index)];
    state_.Selected = name;
    state_.SelectedFromStock = true;
    state_.StockIndex = index;
    // The buyer's mood: now and then a little extra on top of the resale price.
    const auto mood = IntRnd(ctx_.Random, 3) + 1;
    const int extra = mood == 1 ? 50 : mood == 2 ? 30 : 0;
    int base = 0;
    bool bonus = true;
    // For an unknown name ResaleOf leaves base 0 and bonus true, so the offer is just the mood
    // extra. With base 400 and mood 1 the offer is 450 with a bonus, and 400 without.
    ResaleOf(name, base, bonus);
    state_.Price = bonus ? extra + base : base;
    // Names of no category show picture 0.
    state_.PictureCode = CategoryOfPart(name);
}

// Used after the stock has shrunk, so that an offer stays on the panel; an empty stock marks no
// entry.
void PartsShop::SelectFirstStockEntry() {
    if (!ctx_.Career.PartsInventory.empty()) {
        SelectStockItem(0);
    } else {
        state_.StockIndex = -1;
    }
}

// Keeps Price and PictureCode; callers set those themselves or use ClearSelection.
void PartsShop::DropSelection() {
    state_.Selected.clear();
    state_.SelectedFromStock = false;
    state_.StockIndex = -1;
}

void PartsShop::ClearSelection() {
    DropSelection();
    state_.Price = 0;
    state_.PictureCode = 0;
    state_.AskingPanelShown = false;
}

// Confirms that StockIndex still points at the part that was picked; stock actions call this
// first.
bool PartsShop::StockEntrySelected() {
    const auto& stock = ctx_.Career.PartsInventory;
    const int index = state_.StockIndex;
    // A negative index means nothing was picked, and the state is left as it is.
    if (index < 0) return false;
    // Only the very part the player picked, at the offer shown for it: never
    // whatever has come to sit at that place in the list since.
    if (state_.SelectedFromStock && index < static_cast<int>(stock.size()) &&
        stock[static_cast<std::size_t>(index)] == state_.Selected)
        return true;
    // A stale pick is wiped together with its price, so no old offer can be paid out.
    ClearSelection();
    return false;
}

// --- fitting ---

std::string_view IncompatibilityOf(const CareerState& c, std::string_view name) {
    // Checks the part against what is fitted now, in order, and returns the first refusal found;
    // an empty view allows the fit. A cooler needs a fitted turbo, and a header manifold and a
    // turbo exclude each other.
    const int code = CategoryOfPart(name);
    if (code == 8 && c.Part(PartKind::Turbo).empty()) return "Mitä sinä coolerilla ilman turboa???";
    if (IsHeaderManifold(name) && !c.Part(PartKind::Turbo).empty()) return "Et voi asentaa peltisarjaa turbon kanssa!!";
    if (code == 7 && IsHeaderManifold(c.Part(PartKind::ExhaustManifold)))
        return "Et voi asentaa turboa peltisarjan kanssa!!";
    return {};
}

bool PartsShop::RefusedAsIncompatible(const std::string& name) {
    const std::string_view refusal = IncompatibilityOf(ctx_.Career, name);
    if (refusal.empty()) return false;
    // A refusal is shown to the player, so callers only need to stop.
    ctx_.Host.Message(std::string(refusal));
    return true;
}

// Stores the part and reopens the workshop jobs tied to it: each job becomes undone and offered
// again, so tuning done on the old part is lost.
void FitPartInCareer(CareerState& c, PartKind field, const std::string& name) {
    c.Part(field) = name;
    auto offerAgain = [&c](WorkshopJob job) {
        c.Workshop[job].Done = false;
        c.Workshop[job].Offered = true;
    };
    switch (field) {
        case PartKind::Engine:
            offerAgain(WorkshopJob::tasapaino);
            // Forged pistons belong to the engine they went into, so a new
            // engine can have its own.
            offerAgain(WorkshopJob::mannat);
            break;
        case PartKind::Head:
            offerAgain(WorkshopJob::laskettu);
            offerAgain(WorkshopJob::avarrettu);
            offerAgain(WorkshopJob::venttiilit);
            break;
        case PartKind::Carburettor:
            // Only an injection system reopens the chip job; an ordinary carburettor leaves it as
            // it was.
            if (IsInjection(name)) offerAgain(WorkshopJob::sips);
            break;
        case PartKind::FinalDrive:
            offerAgain(WorkshopJob::lukko);
            break;
        case PartKind::Turbo:
            // A new turbo wants its wastegate set up again; until then it runs no boost.
            offerAgain(WorkshopJob::ahto);
            c.BoostPressure = 0;
            break;
        default:
            break;
    }
}

// An invalid code does nothing; every valid install ends in a recalculation.
void PartsShop::InstallPart(int code, const std::string& name) {
    const ShopCategory* category = ShopCategoryOf(code);
    if (!category) return;
    FitPartInCareer(ctx_.Career, category->Field, name);
    Adjustments& adjustments = ctx_.Game.Adjustments();
    switch (category->Field) {
        case PartKind::Engine:
        case PartKind::Head:
        case PartKind::Cam:
            // A new engine, head or cam gets fresh random ignition settings.
            adjustments.RandomiseIgnition();
            break;
        case PartKind::Turbo:
            adjustments.ResetBoost();
            break;
        case PartKind::Tyre:
            // Tyre marks follow the tyre name.
            ctx_.Game.CarExtras().MarksOfTyres(name);
            break;
        default:
            break;
    }
    ctx_.RequestRecalculation();
}

void PartsShop::Buy() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kCash);
    // Money is checked before anything else, so an empty selection (price 0) passes here and is
    // refused further down.
    if (c.Money < state_.Price) {
        ctx_.Host.Message("Ei sinulla ole varaa!!");
        return;
    }
    if (!c.HasCar()) {
        ctx_.Host.Message("Eihän sinulla ole edes autoa!");
        return;
    }
    // Compatibility is checked only when the part is to be fitted at once; bought to stock it can
    // be anything.
    if (state_.AutoInstall && RefusedAsIncompatible(state_.Selected)) return;
    if (state_.Selected.empty()) {
        ctx_.Host.Message("Ei ole järkeä maksaa tyhjästä");
        return;
    }
    if (state_.SelectedFromStock) {
        ctx_.Host.Message("Etkai sinä nyt itseltäsi osia osta?!?!");
        return;
    }
    // The price is taken and recorded before the part is placed, and there is no return after this
    // point.
    c.Money -= state_.Price;
    ctx_.Game.Records().PaidForParts(state_.Price);
    const std::string name = state_.Selected;
    // Tyre wear, mark width and pressures are set at purchase even when the tyres go to the stock.
    if (const TyreFigures* tyre = TyreFiguresOf(name)) {
        c.TyreWear = static_cast<float>(tyre->Life);
        ctx_.Game.CarExtras().SetTyreMarkWidth(tyre->MarkWidth);
        ctx_.Game.Adjustments().RandomiseTyrePressures();
        ctx_.RequestRecalculation();
    }
    // Bought to stock, the part keeps its selection and price.
    if (!state_.AutoInstall) {
        c.PartsInventory.push_back(name);
        ctx_.Host.Message("Osa ostettu");
        return;
    }
    // The old part goes to the stock, except an old suspension, which is scrapped.
    if (const ShopCategory* old = ShopCategoryOf(state_.CategoryTag)) {
        std::string& fitted = c.Part(old->Field);
        // Code 14 is the one category left out here, so its old part is lost.
        if (!fitted.empty() && old->Code <= 13) c.PartsInventory.push_back(fitted);
    }
    // The tag is cleared before fitting; the part goes into the category its name maps to, not the
    // list it was picked from.
    state_.CategoryTag = 0;
    InstallPart(CategoryOfPart(name), name);
    DropSelection();
    state_.Price = 0;
    // The stock offer shown next is for the first stocked part, if any.
    SelectFirstStockEntry();
    state_.PictureCode = 0;
}

void PartsShop::InstallFromStock() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick2);
    if (!StockEntrySelected()) {
        ctx_.Host.Message("Ei ole yhtään osaa valittuna");
        return;
    }
    if (!c.HasCar()) {
        ctx_.Host.Message("Eihän sinulla ole edes autoa!");
        return;
    }
    // The name is copied because the entry is erased before the part is fitted.
    const std::string name = c.PartsInventory[static_cast<std::size_t>(state_.StockIndex)];
    if (RefusedAsIncompatible(name)) return;
    const int code = CategoryOfPart(name);
    const ShopCategory* category = ShopCategoryOf(code);
    // Categories with a RemoveFirst message refuse to fit over an installed part.
    if (category && !category->RemoveFirst.empty() && !c.Part(category->Field).empty()) {
        ctx_.Host.Message(std::string(category->RemoveFirst));
        return;
    }
    state_.CategoryTag = 0;
    // The iterator is taken before any erase, and each branch erases at most once.
    const auto entry = c.PartsInventory.begin() + state_.StockIndex;
    if (category) {
        // An intake goes on over the fitted one, which then joins the stock;
        // an old suspension is scrapped, as when one is bought.
        std::string old = c.Part(category->Field);
        c.PartsInventory.erase(entry);
        // Only the intake swaps its old part into the stock; elsewhere the old value is
        // overwritten by the fit.
        if (!old.empty() && category->Field == PartKind::Intake) c.PartsInventory.push_back(std::move(old));
        InstallPart(code, name);
    } else if (const ExtraItem* extra = FindExtraItem(name)) {
        if (!extra->InstallMessage.empty()) ctx_.Host.Message(std::string(extra->InstallMessage));
        if (extra->Install != ExtraInstall::StaysWithMessage && !FitExtraSwapping(extra->Install))
            c.PartsInventory.erase(entry);
    }
    DropSelection();
    state_.Price = 0;
    SelectFirstStockEntry();
    state_.PictureCode = 0;
}

// Fits the extra and reports whether the car already had it; true keeps the stock copy, so fitting
// a duplicate costs nothing.
bool PartsShop::FitExtraSwapping(ExtraInstall install) {
    CarExtras& extras = ctx_.Game.CarExtras();
    const CarExtrasState& fitted = extras.State();
    switch (install) {
        case ExtraInstall::StaysWithMessage:
            return true;
        case ExtraInstall::Dice: {
            const bool had = fitted.Dice;
            extras.FitDice();
            return had;
        }
        case ExtraInstall::Stereo: {
            const bool had = fitted.Stereo;
            extras.FitStereo();
            return had;
        }
        case ExtraInstall::SteeringWheel: {
            const bool had = fitted.SteeringWheel;
            extras.FitSteeringWheel();
            return had;
        }
        case ExtraInstall::Gauges: {
            const bool had = fitted.Gauges;
            extras.FitGauges();
            return had;
        }
    }
    return true;
}

void PartsShop::RemoveInstalledPart(int code) {
    CareerState& c = ctx_.Career;
    const ShopCategory* category = ShopCategoryOf(code);
    if (!category) return;
    std::string& fitted = c.Part(category->Field);
    if (fitted.empty()) {
        ctx_.Host.Message("Ei ole mitään irroitettavaa");
        return;
    }
    // Final drives can only come off while their list is open.
    if (category->Field == PartKind::FinalDrive && !c.FinalDriveListOpen) {
        ctx_.Host.Message("No eikai etuvetosten (perää) kukaan osta");
        return;
    }
    // A part of this category goes to the stock, the engines and rims a car
    // came with too; anything else is scrapped.
    if (CategoryOfPart(fitted) == code) c.PartsInventory.push_back(fitted);
    fitted.clear();
    // Taking off a turbo resets boost, as buying one does.
    if (category->Field == PartKind::Turbo) ctx_.Game.Adjustments().ResetBoost();
    ctx_.Host.Message(std::string(category->RemovalMessage));
    ctx_.RequestRecalculation();
}

void PartsShop::RemoveStereo() {
    // Nothing reaches the stock unless the extras really held a stereo.
    if (!ctx_.Game.CarExtras().TakeOutStereo()) {
        ctx_.Host.Message("Ei ole stereoita!!");
        return;
    }
    ctx_.Career.PartsInventory.emplace_back(kStereoName);
    ctx_.Host.Message("Auto hi-fi laitteisto irroitettu ja lisätty osiin");
}

// --- selling ---

void PartsShop::Sell() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kCash);
    if (!StockEntrySelected()) {
        ctx_.Host.Message("Ei ole yhtään osaa valittuna");
        return;
    }
    // The name is copied before erasing, since the sale message is looked up after removal.
    const std::string name = c.PartsInventory[static_cast<std::size_t>(state_.StockIndex)];
    c.PartsInventory.erase(c.PartsInventory.begin() + state_.StockIndex);
    // The player receives the offer made at selection time, which StockEntrySelected has just
    // confirmed.
    c.Money += state_.Price;
    state_.Price = 0;
    // A spare from the stock is sold; whatever is fitted in the car stays there.
    if (const ExtraItem* extra = FindExtraItem(name))
        if (!extra->SaleMessage.empty()) ctx_.Host.Message(std::string(extra->SaleMessage));
    DropSelection();
    SelectFirstStockEntry();
    state_.PictureCode = 0;
}

// Only opens the asking panel; the advert itself is placed by ConfirmAdvert.
void PartsShop::Advertise() {
    if (!StockEntrySelected()) {
        ctx_.Host.Message("Ei ole yhtään osaa valittuna");
        return;
    }
    if (ctx_.Game.Magazine().AdvertsFull()) {
        ctx_.Host.Message("Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan..");
        return;
    }
    state_.AskingPanelShown = true;
}

void PartsShop::ConfirmAdvert() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick2);
    if (!StockEntrySelected()) {
        state_.AskingPanelShown = false;
        return;
    }
    const std::string name = c.PartsInventory[static_cast<std::size_t>(state_.StockIndex)];
    // What a reader of the magazine would pay at most.
    const auto extra = IntRnd(ctx_.Random, 50) + 30;
    int base = 0;
    bool bonus = true;
    ResaleOf(name, base, bonus);
    // The price is worked out again here, so the earlier stock offer no longer applies.
    state_.Price = static_cast<int>(bonus ? extra + base : base);
    const auto asking = Floor(NumericValue(state_.AskingPrice));
    // With base 400, a bonus and an extra of 40, the price is 440 and the ceiling is 2*440+40=920:
    // 920 is accepted and 921 refused. A refusal leaves the panel open.
    if (asking > Floor(2.0 * state_.Price + extra)) {
        ctx_.Host.Message("Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi");
        return;
    }
    // The part leaves the stock only once it is in the magazine.
    ctx_.Game.Magazine().Advertise(name, static_cast<int>(asking));
    c.PartsInventory.erase(c.PartsInventory.begin() + state_.StockIndex);
    DropSelection();
    SelectFirstStockEntry();
    state_.AskingPanelShown = false;
}

// --- the parts cheat ---

void PartsShop::OpenWithEveryPart() {
    // Skips Open's checks: no car or year test, no list rebuild and no recalculation.
    FillListsByCheat();
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Tekniikka);
    state_.LabelTimer.Running = true;
    Tick();
}

// Replaces every shop list with the catalogue's parts, minus a few cheap ones. Engines start at
// "2.5s-6" in catalogue order; if that name is missing, the engine list stays empty.
void PartsShop::FillListsByCheat() {
    CareerState& c = ctx_.Career;
    c.ShopEngines.clear();
    bool fromHere = false;
    for (const CataloguePart& engine : CataloguePartsOf(1)) {
        fromHere = fromHere || engine.Name == "2.5s-6";
        if (fromHere) c.ShopEngines.emplace_back(engine.Name);
    }
    c.ShopHeads.clear();
    AppendCatalogue(c.ShopHeads, 2, {"10-venttiilinen"});
    c.ShopCarburettors.clear();
    AppendCatalogue(c.ShopCarburettors, 4, {"30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert"});
    c.ShopGearboxes.clear();
    AppendCatalogue(c.ShopGearboxes, 5);
    c.ShopTurbos.clear();
    AppendCatalogue(c.ShopTurbos, 7, {"Saksalainen turbo"});
    c.ShopCoolers.clear();
    AppendCatalogue(c.ShopCoolers, 8);
    auto& lists = state_.FixedLists;
    for (int code : kFixedListCodes) lists[static_cast<std::size_t>(code)].clear();
    // These lists get every catalogue part, sharp cams and carbon rims included, with no unlock
    // tests.
    for (int code : {3, 6, 10, 9, 11, 12}) AppendCatalogue(lists[static_cast<std::size_t>(code)], code);
    // The intake and suspension lists are left with their captions only.
}

}  // namespace kirivo
