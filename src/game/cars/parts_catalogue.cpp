// The shop's catalogue as the game's price lists give it.
#include "cars/parts_catalogue.h"

#include <algorithm>

#include "cars/car_catalogue.h"
#include "common/find_by_name.h"

namespace kirivo {
namespace {

// The rows carry codes 1 to 14 in order, each naming the PartKind slot it fills and its texts.
// ShopCategoryOf finds code n at index n - 1, so rows must stay in code order. The tyre row has an
// empty fourth text, and the intake and suspension rows have an empty last one.
constexpr std::array<ShopCategory, kShopCategoryCount> kCategories = {{
    {1, PartKind::Engine, "Moottorit", "Moottorik", "Moottorip", "Irroita Moottorisi",
     "Moottori irroitettu ja lisätty osiin", "Irroita ensin vanha pannu"},
    {2, PartKind::Head, "Kannet", "Kansik", "kansip", "Irroita Kantesi", "Kansi irroitettu ja lisätty osiin",
     "Irroita ensin vanha kantesi"},
    {3, PartKind::Cam, "Nokka-akselit", "Nokkak", "nokkap", "Irroita Nokka-akselisi",
     "Nokka-akseli irroitettu ja lisätty osiin", "Irroita ensin vanha nokkasi"},
    {4, PartKind::Carburettor, "Kaasuttimet", "Kaasarik", "kaasarip", "Irroita Kaasutin/Ruiskutusjärjestelmäsi",
     "Kaasutinjärjestelmä irroitettu ja lisätty osiin", "Irroita ensin vanha kaasarisi"},
    {5, PartKind::Gearbox, "Vaihteistot", "Lootak", "lootap", "Irroita Vaihteistosi",
     "Vaihteistosi irroitettu ja lisätty osiin", "Irroita ensin vanha lootasi"},
    {6, PartKind::FinalDrive, "Perät", "Peräk", "Peräp", "Irroita Peräsi (Takavetoisilla)",
     "Perä irroitettu ja lisätty osiin", "Irroita ensin vanha peräsi"},
    {7, PartKind::Turbo, "Turbot", "Turbok", "Turbop", "Irroita Turbo ahtimesi",
     "Turbo irroitettu ja lisätty osiin", "Irroita ensin vanha turbosi"},
    {8, PartKind::Cooler, "Coolerit", "Coolerk", "Coolerp", "Irroita Turbon ilman Jäähdytin",
     "Cooleri irroitettu ja lisätty osiin", "Irroita ensin vanha coolerisi"},
    {9, PartKind::ExhaustManifold, "Pakosarjat", "Pakosarjak", "pakosarjap", "Irroita Pakosarjasi",
     "Pakosarja irroitettu ja lisätty osiin", "Irroita ensin vanha pakosarjasi"},
    {10, PartKind::ExhaustPipe, "Putkistot", "Putkik", "putkip", "Irroita Putkistosi",
     "Putkisto irroitettu ja lisätty osiin", "Irroita ensin vanha putkistosi"},
    {11, PartKind::Rim, "Vanteet", "Vanteetk", "vanteetp", "Irroita Vanteesi",
     "Vanteet irroitettu ja lisätty osiin", "Irroita ensin vanha vanteesi"},
    {12, PartKind::Tyre, "Renkaat", "Kumetk", "kumetp", "",
     "Kumet pyöräytetty vanteilta ja lisätty osiin", "Irroita ensin vanha kumesi"},
    {13, PartKind::Intake, "Imusarjat", "Imusarjak", "Imusarjap", "Irroita imusarja",
     "Imusarja irroitettu ja lisätty osiin", ""},
    {14, PartKind::Suspension, "Alustat", "Alustak", "Alustap", "Irroita alustasi",
     "Alustasi irroitettu ja lisätty osiin", ""},
}};

// Name, category, shop price, resale base (and no bonus where it says false).
constexpr CataloguePart kParts[] = {
    {"1.0s-4", 1, 300, 100},
    {"1.2s-4", 1, 400, 200},
    {"1.3s-4", 1, 500, 300},
    {"1.5s-4", 1, 600, 400},
    {"1.6s-4", 1, 700, 500},
    {"1.7s-4", 1, 800, 600},
    {"1.8s-4", 1, 1000, 800},
    {"2.0s-4", 1, 1500, 1000},
    {"2.0s-5", 1, 1600, 1300},
    {"2.0s-6", 1, 1900, 1600},
    {"2.2s-4", 1, 1850, 1750},
    {"2.2s-6", 1, 2000, 1800},
    {"2.3s-6", 1, 2300, 2100},
    {"2.5s-5", 1, 2500, 2300},
    {"2.5s-6", 1, 3000, 2700},
    {"2.5v-6", 1, 3300, 3000},
    {"2.8s-6", 1, 3600, 3300},
    {"3.0s-6", 1, 4000, 3500},
    {"3.0v-6", 1, 4300, 4000},
    {"3.5s-6", 1, 4600, 4300},
    {"3.5v-6", 1, 5000, 4600},
    {"3.8s-6", 1, 5300, 5000},
    {"4.0v-6", 1, 5600, 5300},
    {"4.2v-6", 1, 6000, 5500},
    {"4.6v-8", 1, 6300, 6000},
    {"5.0v-8", 1, 6600, 6300},
    {"5.5v-8", 1, 7000, 6500},
    {"5.8v-8", 1, 7300, 7000},
    {"6.0v-8", 1, 7600, 7300},
    {"7.0v-10", 1, 8000, 7600},
    {"8.0v-10", 1, 9000, 8500},
    {"10.0v-12", 1, 10000, 9000},
    {"10.5v-12", 1, 12000, 11000},
    {"vakio kansi", 2, 100, 50},
    {"8-venttiilinen", 2, 200, 100},
    {"10-venttiilinen", 2, 300, 200},
    {"12-venttiilinen", 2, 600, 300},
    {"16-v twincam", 2, 800, 700},
    {"20-v twincam", 2, 1000, 900},
    {"24-v twincam", 2, 1500, 1300},
    {"32-v twincam", 2, 2000, 1700},
    {"40-v twincam", 2, 4000, 3000},
    {"48-v twincam", 2, 5000, 4000},
    {"vakio nokka", 3, 100, 40},
    {"180 nokka", 3, 300, 100},
    {"200 nokka", 3, 500, 300},
    {"230 sports nokka", 3, 700, 500},
    {"260 sports nokka", 3, 900, 700},
    {"290 ralli nokka", 3, 1200, 900},
    {"320 ralli nokka", 3, 1500, 1000},
    {"350 ralli nokka", 3, 2000, 1500},
    {"400 super nokka", 3, 3000, 2000},
    {"vakio kaasari", 4, 100, 20},
    {"30mm 1-k Ping", 4, 150, 50},
    {"35mm 1-k Solex", 4, 200, 80},
    {"40mm 1-k Vajert", 4, 300, 100},
    {"45mm 1-k Weber", 4, 400, 200},
    {"50mm 1-k Dellorto", 4, 550, 300},
    {"30mm/30mm 2-k Solex", 4, 500, 400},
    {"35mm/35mm 2-k Solex", 4, 600, 500},
    {"38mm/38mm 2-k Weber", 4, 700, 600},
    {"35mm/45mm 2-k Vajert", 4, 800, 700},
    {"40mm/40mm 2-k Dellorto", 4, 1000, 800},
    {"2x35mm Solexin tuplat", 4, 1200, 900},
    {"2x45mm Weberin tuplat", 4, 1400, 1000},
    {"2x50mm Dellorton tuplat", 4, 1600, 1200},
    {"vakio ruisku", 4, 2000, 1000},
    {"1-piste ruisku", 4, 2300, 1800},
    {"2-piste ruisku", 4, 2600, 2100},
    {"4-piste ruisku", 4, 4000, 2500},
    {"Kisa viritys ruisku", 4, 5000, 3000},
    {"vakio laatikko", 5, 100, 60},
    {"automaatti", 5, 150, 80},
    {"3-v", 5, 200, 100},
    {"4-v", 5, 300, 200},
    {"4-v Getrac", 5, 600, 300},
    {"5-v", 5, 800, 400},
    {"5-v Getrac", 5, 1000, 500},
    {"5-v Sports", 5, 2000, 700},
    {"6-v", 5, 1800, 1000},
    {"6-v Rally", 5, 3000, 1500},
    {"vakio perä", 6, 100, 10},
    {"pitkävälitteinen", 6, 150, 50},
    {"lyhytvälitteinen", 6, 300, 100},
    {"superlyhyt", 6, 500, 150},
    {"Japanilainen pikkuturbo", 7, 800, 400},
    {"Saksalainen turbo", 7, 1000, 700},
    {"Katepillarin turbo", 7, 1500, 1000},
    {"GM:n remmiahto", 7, 2000, 1500},
    {"Garret 1", 7, 3000, 2000},
    {"Twinturbo", 7, 5000, 3500},
    {"Garretin twinturbo", 7, 7000, 5000},
    {"Kisa TwinTurbo", 7, 9000, 7000},
    {"Pieni cooler", 8, 500, 200},
    {"Normaali cooler", 8, 1000, 500},
    {"Sports cooler", 8, 1500, 1000},
    {"Iso cooler", 8, 2000, 1500},
    {"Rally cooler", 8, 3000, 2000},
    {"Tupla kisa Cooler", 8, 4000, 3000},
    {"vakio sarja", 9, 100, 50},
    {"Ruiskun pakosarja", 9, 500, 200},
    {"Turbon pakosarja", 9, 800, 450},
    {"Amis Peltisarja", 9, 1000, 500},
    {"Tehdas Peltisarja", 9, 1500, 1000},
    {"Sports Peltisarja", 9, 2000, 1500},
    {"Ralli Peltisarja", 9, 3000, 2500},
    {"vakio putkisto", 10, 100, 10},
    {"3´ Walker putkisto", 10, 200, 50},
    {"3.5´ Martelius putkisto", 10, 300, 100},
    {"4´ Simons putkisto", 10, 400, 200},
    {"4.5´ Remus putkisto", 10, 500, 300},
    {"2.5´x2 Walker", 10, 450, 350},
    {"3´x2 Martelius", 10, 550, 450},
    {"3.5´x2 Simons", 10, 700, 500},
    {"4´x2 Remus", 10, 900, 600},
    {"12´-Peltivanteet", 11, 100, 80},
    {"13´-Peltivanteet", 11, 200, 100},
    {"13´-Aluvanteet", 11, 1000, 800},
    {"14´-Peltivanteet", 11, 300, 150},
    {"14´-Aluvanteet", 11, 1100, 1000},
    {"15´-Peltivanteet", 11, 400, 200},
    {"15´-Aluvanteet", 11, 1200, 1100},
    {"16´-Aluvanteet", 11, 1500, 1400},
    {"17´-Aluvanteet", 11, 1800, 1700},
    {"12´-Hiilikuitu", 11, 4000, 3800},
    {"13´-Hiilikuitu", 11, 2000, 1900},
    {"14´-Hiilikuitu", 11, 2250, 2150},
    {"15´-Hiilikuitu", 11, 2500, 2400},
    {"16´-Hiilikuitu", 11, 3000, 2900},
    {"Elokuva Renkaat", 12, 10, 0, false},
    {"vakio kumet", 12, 100, 5},
    {"145 Normaalikumet", 12, 150, 20},
    {"145 Slicksikumet", 12, 200, 50},
    {"165 Normaalikumet", 12, 250, 80},
    {"165 Slicksikumet", 12, 300, 100},
    {"185 Normaalikumet", 12, 350, 150},
    {"185 Slicksikumet", 12, 400, 200},
    {"205 Normaalikumet", 12, 500, 300},
    {"205 Slicksikumet", 12, 600, 400},
    {"225 Normaalikumet", 12, 700, 500},
    {"225 Slicksikumet", 12, 800, 600},
    {"255 Normaalikumet", 12, 900, 700},
    {"255 Slicksikumet", 12, 1000, 800},
    {"285 Slicksikumet", 12, 1100, 900},
    {"285 Pehmeäseos", 12, 1200, 1000},
    {"305 Slicksikumet", 12, 1350, 1100},
    {"305 Pehmeäseos", 12, 1500, 1200},
    {"vakio imusarja", 13, 100, 40},
    {"imusarja tuplille", 13, 300, 200},
    {"turbon imusarja", 13, 500, 350},
    {"ruiskun imusarja", 13, 500, 350},
    {"ruiskuturbon imusarja", 13, 1000, 800},
    {"vakio alusta", 14, 100, 50},
    {"40 mm alusta", 14, 200, 100},
    {"60 mm alusta", 14, 300, 200},
    {"80 mm alusta", 14, 400, 300},
    {"Konin säädettävä", 14, 1000, 850},
};

// Pairs a tyre name with its figures, one of which is the mark width CarExtras::MarksOfTyres
// reads.
struct TyreRow {
    std::string_view Name;
    TyreFigures Figures;
};
// Holds the same eighteen names as category 12 of kParts, so every tyre the shop sells has
// figures.
constexpr TyreRow kTyres[] = {
    {"Elokuva Renkaat", {8, 60}},      {"vakio kumet", {14, 60}},         {"145 Normaalikumet", {16, 60}},
    {"145 Slicksikumet", {15, 60}},    {"165 Normaalikumet", {17, 75}},   {"165 Slicksikumet", {16, 75}},
    {"185 Normaalikumet", {18, 75}},   {"185 Slicksikumet", {17, 75}},    {"205 Normaalikumet", {19, 75}},
    {"205 Slicksikumet", {18, 75}},    {"225 Normaalikumet", {20, 90}},   {"225 Slicksikumet", {19, 90}},
    {"255 Normaalikumet", {21, 90}},   {"255 Slicksikumet", {20, 90}},    {"285 Slicksikumet", {20, 100}},
    {"285 Pehmeäseos", {19, 100}},     {"305 Slicksikumet", {21, 100}},   {"305 Pehmeäseos", {19, 100}},
};

// Items outside the parts table: ResaleOf falls back here for names kParts lacks. Five rows
// install as StaysWithMessage. Dice, Stereo, SteeringWheel and Gauges appear once each, matching
// the four flags of CarExtrasState.
constexpr ExtraItem kExtras[] = {
    {"Paukkulaakerit", 15, false, ExtraInstall::StaysWithMessage,
     "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!",
     "Kukahan idiootti nämäkin oikeen osti??"},
    {"Kampikammion valo", 10, false, ExtraInstall::StaysWithMessage,
     "Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!",
     "Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"},
    {"Nopat ja kuuset", 5, false, ExtraInstall::Dice, "Kylläpä tuli hieno ja haisee oikeen amis autolle",
     "Miten joku viihtii maksaa tällasista??"},
    {"Kissanpentuja", 10, false, ExtraInstall::StaysWithMessage,
     "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!", "Myit juuri kissanpentusi pois."},
    {"Tekomännät", 0, true, ExtraInstall::StaysWithMessage,
     "Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!",
     "Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."},
    {kStereoName, 1000, true, ExtraInstall::Stereo, "", "Kauppasit auto-hifi laitteistosi eteenpäin."},
    {"Ralli ratti & penkki", 600, true, ExtraInstall::SteeringWheel,
     "Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla.", ""},
    {"Sports mittaristo", 280, true, ExtraInstall::Gauges, "Uudet mittarit asennettu.", ""},
};

// All four are also category 9 rows of kParts; this list only tells them apart from the other
// manifolds.
constexpr std::string_view kHeaderManifolds[] = {"Amis Peltisarja", "Tehdas Peltisarja", "Sports Peltisarja",
                                                 "Ralli Peltisarja"};
// The five injection systems, all also category 4 rows of kParts, picked out from the carburettors
// they share that category with.
constexpr std::string_view kInjections[] = {"vakio ruisku", "1-piste ruisku", "2-piste ruisku", "4-piste ruisku",
                                            "Kisa viritys ruisku"};
// Engines that kParts does not list; CategoryOfPart still files them under the engine code.
constexpr std::string_view kCarOnlyEngines[] = {"125 Cu s-1",  "250 Cu s-1",  "500 Cu s-1",
                                                "1000 Cu s-1", "1000 Cu s-2", "1200 Cu s-2",
                                                "1500 Cu s-2", "2000 Cu s-2", "3000 Cu s-2"};

// A linear, exact and case-sensitive match; N is deduced from the array, so callers pass no size.
template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

const ShopCategory* ShopCategoryOf(int code) {
    // Codes outside 1..kShopCategoryCount, including the 0 that CategoryCodeOf returns for an
    // unlisted kind, give null.
    if (code < 1 || code > kShopCategoryCount) return nullptr;
    return &kCategories[static_cast<std::size_t>(code - 1)];
}

std::span<const ShopCategory> ShopCategories() { return kCategories; }

// Returns the code of the first row filling that kind, or 0 when no row does.
int CategoryCodeOf(PartKind kind) {
    for (const ShopCategory& c : kCategories)
        if (c.Field == kind) return c.Code;
    return 0;
}

// Takes the run of rows between the first row with the code and the next row without it. Code 2
// starts at "vakio kansi" and stops at "vakio nokka", a span of ten heads. An unknown code such as
// 15 leaves both ends at the table's end, giving an empty span.
std::span<const CataloguePart> CataloguePartsOf(int code) {
    // The table is grouped by category, in code order.
    const CataloguePart* first = std::find_if(std::begin(kParts), std::end(kParts),
                                              [code](const CataloguePart& p) { return p.Code == code; });
    const CataloguePart* last =
        std::find_if(first, std::end(kParts), [code](const CataloguePart& p) { return p.Code != code; });
    // Pointer difference of the run's two ends: zero when the code has no rows.
    return {first, static_cast<std::size_t>(last - first)};
}

// Looks up only kParts; extras and car-only parts are not found here.
const CataloguePart* FindCataloguePart(std::string_view name) { return FindByName(kParts, name); }

// The returned pointer is into a constexpr table with static storage, so it stays valid for the
// program's life. Names with no row give null.
const TyreFigures* TyreFiguresOf(std::string_view name) {
    const TyreRow* tyre = FindByName(kTyres, name);
    return tyre ? &tyre->Figures : nullptr;
}

bool IsHeaderManifold(std::string_view name) { return Contains(kHeaderManifolds, name); }
bool IsInjection(std::string_view name) { return Contains(kInjections, name); }
bool IsCarOnlyEngine(std::string_view name) { return Contains(kCarOnlyEngines, name); }

bool IsCarOnlyRim(std::string_view name) {
    // An empty name is rejected first, so a car whose Rims are empty never matches. A name the
    // shop sells counts as a shop rim, not a car-only one.
    if (name.empty() || FindCataloguePart(name)) return false;
    // Scans every catalogue car's stock rims; "13´-Peltivanteet" never gets this far, because
    // kParts holds it.
    for (const CarModel& car : Catalogue())
        if (car.Rims == name) return true;
    return false;
}

// Tries the shop catalogue first, then car-only engines, then car-only rims. "1000 Cu s-1" is not
// in kParts, but is in kCarOnlyEngines, so it gets the engine code 1. Unknown names give 0.
int CategoryOfPart(std::string_view name) {
    if (const CataloguePart* part = FindCataloguePart(name)) return part->Code;
    if (IsCarOnlyEngine(name)) return CategoryCodeOf(PartKind::Engine);
    if (IsCarOnlyRim(name)) return CategoryCodeOf(PartKind::Rim);
    return 0;
}

const ExtraItem* FindExtraItem(std::string_view name) { return FindByName(kExtras, name); }

// Spans all eight rows in table order.
std::span<const ExtraItem> ExtraItems() { return kExtras; }

// Parts come before extras. "1.2s-4" gives base 200 with that row's bonus. On false both out
// parameters are left as the caller passed them.
bool ResaleOf(std::string_view name, int& base, bool& bonus) {
    if (const CataloguePart* part = FindCataloguePart(name)) {
        base = part->Resale;
        bonus = part->Bonus;
        return true;
    }
    if (const ExtraItem* extra = FindExtraItem(name)) {
        base = extra->Resale;
        bonus = extra->Bonus;
        return true;
    }
    return false;
}

}  // namespace kirivo
