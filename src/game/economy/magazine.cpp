// The magazine `Lehti`: an issue bought from the hub with its cover, its news
// and the readers' adverts; parts ordered from the sales column.
#include "economy/magazine.h"

#include <algorithm>
#include <array>
#include <limits>

#include "cars/parts_shop.h"
#include "common/host.h"
#include "common/random.h"
#include "common/rounding.h"
#include "economy/news.h"
#include "game.h"
#include "game_context.h"
#include "hub/hub.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/personal_records.h"

namespace kirivo {
namespace {

// What a news item needs of the moment to be printed.
enum class NewsCondition {
    Always,
    SeasonEnding,    // fewer than two division races left
    SeasonTurning,   // three or four left
    SeasonUnderWay,  // six or seven left
    SeasonStarting,  // more than eight left
    WinningStreak,   // more races won than lost
    NitrousFitted,
    HighBoost,       // two bar or more
    Years,           // from FirstYear to LastYear
    CupOpen,         // the hub's cup button shows
};

// The news items by number 1..30: when each is printed, the years it belongs
// to, and its text, in which {N} is the driver and team, {G} the commenting
// group and {D} the division; the pieces are joined as they stand.
struct NewsItemRow {
    // When selects the NewsFits case; FirstYear and LastYear are read only for Years and are 0
    // elsewhere.
    NewsCondition When;
    int FirstYear;
    int LastYear;
    std::string_view Text;
};

// Item n is row n−1. DrawNews draws n from 1..30, so a row past the thirtieth is never printed,
// and an out-of-range number yields empty text, which makes DrawNews draw again.
constexpr NewsItemRow kNewsItems[] = {
    {NewsCondition::SeasonEnding, 0, 0,
     "Taas alkaa kirivokausi olevan lopuillaan ja viimeisistä pisteistä taistellaan rankasti. Saa nähdä kuka lopuksi "
     "vie voiton, sillä taistelu on ollut todella tiukkaa tällä kaudella."},
    {NewsCondition::SeasonTurning, 0, 0,
     "Taas alkaa kirivokausi olemaan loppua kohti. Pisteet alkavat jakamaan jo kilpailijat nousijoihin ja "
     "tipahtajiin, mutta saa nähdä miten tässä vielä käy."},
    {NewsCondition::SeasonUnderWay, 0, 0,
     "Kirivon kausi on tuntunut alkavan ihan normaaliin tapaan. Pisteet jakautuvat tasaisesti kilpailijoille eikä "
     "suurempia muutoksia viimekauteen tunnu olevan."},
    {NewsCondition::SeasonStarting, 0, 0,
     "Uusi kausi tekee taas tuloaan ja autot alkavat olla jo huippukunnossa. Saa nähdä miten pisteet lähtevät "
     "jakautumaan kun kautta päästään etenemään pidemmälle."},
    {NewsCondition::WinningStreak, 0, 0,
     "{N} voittoputki jatkuu.{N} tuntuu olevan hyvässä iskussa tälläkaudella ja on pitänyt kilpailupisteensä "
     "tasaisesti hyvissä asemissa."},
    {NewsCondition::NitrousFitted, 0, 0,
     "Koneinsinöörit ovat varoittaneet ilokaasujärjestelmien vaarallisuudesta. Järjestelmän tarkistus onkin erittäin "
     "tärkeä asia kaasua käyttäen, sillä yksikin kipinän jääminen väliin räjäyttää sylinterin."},
    {NewsCondition::HighBoost, 0, 0,
     "Koneinsinöörit ovat tutkineet ahtopaineiden suorituskykyä korkeilla paineilla. Tuloksena oli,että turboja "
     "käytettäessä yli 1.2 bar:illa turbojen kestävyys heikkeni erittäin suuresti. Suositeltavaa onkin juuri sopivat "
     "paineet."},
    {NewsCondition::Years, 1974, 1974,
     "Insinöörit lupailevat turboahdinta seuraavaksi vuodeksi. Turboahdolla saadaan moottorille aikaan valtavat "
     "tehot. Turbopakosarjalle ja turboyhdistelmälle luvataan tehoja lähes 100 hv."},
    {NewsCondition::Years, 1976, 1976,
     "Insinöörit lupailevat cooler jäähdytintä turbolle seuraavaksi vuodeksi. Cooler jäähdyttää ahtoilman eli antaa "
     "turbolle kestävyyttä ja suorituskykyä. Lisätehoja lupaillaan lähes 20 hv."},
    {NewsCondition::Years, 1977, 1977,
     "Seuraavalle vuodelle lupaillaan hukkaporin säätöä ensivuodelle. Hukkaportin säätö mahdollistaa turbon "
     "ahtopaineiden säädön. Ahtopaineiden säädöllä voidaan saada aikaan jopa 30 hv."},
    {NewsCondition::Years, 1979, 1979,
     "Seuraavalle vuodelle lupaillaan sips teholastusarjaa ruisku järjestelmille. Supersips antaa ruiskulle "
     "maksimaalisen suorituskyvyn ja tuo lisää noin kymmenisen hevosvoimaa."},
    {NewsCondition::Years, 1984, 1984,
     "Ensi vuodelle luvataan ilokaasujärjestelmää sanovat insinöörit. Ilokaasujärjestelmä mahdollistaa tekniikalle "
     "maksimaalisen suorituskyvyn ja toimii manuaalisesti vivustolla joka aukaisee kaasuhanan. Hevosvoimien "
     "lisääntyminen on suhteellinen auton tehoille."},
    {NewsCondition::Years, std::numeric_limits<int>::min(), 1969,
     "Autojen tekniikka on kehittynyt huimasti. Autojen tuotanto kasvaa yhä enemmän uuden tekniikan mahdollistamana. "
     "Ensivuosikymmeneksi luvataankin paljon uusia korimalleja."},
    {NewsCondition::Years, 1971, 1979,
     "Takavetoisille alkaa tulemaan vastusta etuvetoisilta autoilta. Japanilaistehtaat alkavat tuottamaan "
     "massatuotannolla etuvetoisia autoja. Etuvetoiset autot ovat pienikustanteisia rakentaa tehtailla."},
    {NewsCondition::Years, 1981, 1989,
     "Etuvetoisia autoja tuotetaan yhä enemmän. Monet autotehtaat ovat siirtyneet etuvetoisten autojen tuotantoon "
     "kustannussyistä. Uudet automallit ovat pieniruokaisia ja etuvetoisia."},
    {NewsCondition::Years, 1991, std::numeric_limits<int>::max(),
     "Uusia automalleja ei ole luvassa vähään aikaan. Autotehtaat ovat tuntuneet lopettavan tuotannon kokonaan "
     "kummastelee kuluttajat."},
    {NewsCondition::Always, 0, 0,
     "{D} sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella tasaista ja mestaruudesta "
     "saa taistella toden teolla."},
    {NewsCondition::CupOpen, 0, 0,
     "{N} voitti viimekauden ja on nyt osallistumassa kirivocup kilpailuihin. {G} arvioivat kisoista menestystä, jos "
     "ei konerikko keskeytä kisoja."},
    {NewsCondition::Always, 0, 0,
     "Tällä kaudella on liikkunut huhuja, että {N} olisi vaihtamassa automerkkia, mutta ensikauden valinnoista ei ole "
     "mitään varmaa tietoa. {G} uskovat kovasti että {N} vaihtaa kalustonsa tehokkaampaan ja uudempaan malliin, mutta "
     "aika näyttää."},
    {NewsCondition::Always, 0, 0,
     "Huono keli taas haitannut kirivokisoja. Viikonvaihteessa taas vaivannut huono keli vähentää katsojia ja "
     "vaikeuttaa kilpailuja. Mahtavaa olisi jos aurinko paistaisi ja olisi lämmintä, kertovat {G}"},
    {NewsCondition::Always, 0, 0,
     "Kirivokisojen järjestämisistä taas moitteita. {G} kertovat että viime kisat olivat muuten hyvät, mutta "
     "järjestelyt olivat menneet päin mäntyä. Informaatio ei pelannut ja muutenkin jäi epäselvä tunnelma tilanteesta. "
     "Toivottavasti ei tapahdu enään ensikisoissa."},
    {NewsCondition::Always, 0, 0,
     "Todellinen jännitysnäytelmä!! Viime kirivocup:in kisat olivat hienoa katseltavaa kertovat {G}. Kaikki "
     "järjestelyt menivät nappiin ja ajot sujuivat loistavasti. Mitään kommelluksia ei sattunut, joten mahtava "
     "tunnelma siitä jäi."},
    {NewsCondition::Always, 0, 0,
     "Takavetoiset taas kovaa huutoa. Viime kirivokisoissa jäi taas etuvetoisille katkera maku suuhun. {G}kin "
     "kertovat takavetoisten lisäävän tunnelmaa kunnon burn-out:tilla ennen lähtöjä."},
    {NewsCondition::Always, 0, 0,
     "Jenkit kaunista katseltavaa. Onhan se mukavampi nähdä kunnon V8 koneita mitä jotain Japanilaisia 4 pyttysiä "
     "nuhapumppuja, kertoo {G} kisapaikalta. Eihän tänne muuten tulisi ollenkaan."},
    {NewsCondition::Always, 0, 0,
     "American car show ensi viikonloppuna. Nyt se on taas täällä, American car show jossa nyt mukana niin uusimmat "
     "huippuautot, kuin hienoimmat klassikot. Tule sinäkin ihastelemaan."},
    {NewsCondition::Always, 0, 0,
     "Rengassopimuksista kiistaa. Tälläkaudella on ollut kiistaa sopimuksista eri rengasvalmistajien kesken. {G} "
     "kuitenkin sanovat, että samapa tuo kunhan vaan kirivoajot jatkuvat."},
    {NewsCondition::Always, 0, 0,
     "{G} puhuvat, että Duzudiduder kotisivuilla ei kävisi tarpeeksi ihmisiä. {G} kuitenkin luottavat siihen että "
     "porukka kumminkin vielä innostuu pelaamaan vanhaa kunnon kirivopeliä."},
    {NewsCondition::Always, 0, 0,
     "On liikkunut huhuja siitä että kaksi suurinta autovalmistajaa yhdistyisivät. {G} odottavat innoissaan uutta "
     "mallia, jonka huhujen mukaan pitäisi tulla markkinoille lähivuosina."},
    {NewsCondition::Always, 0, 0,
     "Sponsori kiistoja taas tällä kaudella. Moni on rikkonut sponsorisopimuksensa tälläkaudella ja sponsoroivat "
     "yhtiöt ovat raivoissaan. {G} puhuvatkin siitä että rikotusta sopimuksesta tuleva sakko kasvaisi ensikaudelle."},
    {NewsCondition::Always, 0, 0,
     "Onnettomuuksia entistä vähemmän. Tällä kaudella ei ole sattunut onnettomuuksia ollenkaan ja järjestäjät ovat "
     "tyytyväisiä autojen turvallisuuteen. {G} kuitenkin ovat sitä mieltä, että muutama kunnon peltikolari nostaa "
     "tunnelmaa kattoon ja sitähän monet tulevatkin katsomaan."},
};

// Whether a row may be printed now. It reads the career, the parts shop through Game and the hub's
// cup button, and changes nothing.
bool NewsFits(const GameContext& ctx, const NewsItemRow& row) {
    const CareerState& c = ctx.Career;
    // The bounds are strict, so exactly 2, 5 or 8 races left fit none of the four season items,
    // while 2.5 counts as turning.
    const float left = c.DivisionRacesLeft;
    switch (row.When) {
        case NewsCondition::Always: return true;
        case NewsCondition::SeasonEnding: return left < 2;
        case NewsCondition::SeasonTurning: return left > 2 && left < 5;
        case NewsCondition::SeasonUnderWay: return left > 5 && left < 8;
        case NewsCondition::SeasonStarting: return left > 8;
        // Counted as numbers: nine wins against ten losses is no winning streak.
        case NewsCondition::WinningStreak: return c.RacesWon > c.RacesLost;
        case NewsCondition::NitrousFitted: return c.Workshop.IsDone(WorkshopJob::ilokaasu);
        // Floor makes this a whole-number test: 1.9 bar gives 1 and fails, 2.0 gives 2 and passes.
        case NewsCondition::HighBoost: return Floor(c.BoostPressure) > 1.2;
        // The open-ended rows use the int extremes, so every year up to 1969, and every year from
        // 1991, fits them.
        case NewsCondition::Years: return c.Year >= row.FirstYear && c.Year <= row.LastYear;
        case NewsCondition::CupOpen: return ctx.Game.Hub().State().CupButtonVisible;
    }
    return false;
}

// The readers' adverts, by number 1..29: text, when it appears, the part it
// delivers, price.
constexpr SalesAdvert kAdverts[] = {
    {"2.0l Tenkiikka, vähän käytetty. Hinta 1300", AdvertCondition::Always, "2.0s-4", 1300},
    {"Solexin tuplat. Tarpeettomat. Hinta 1100", AdvertCondition::Always, "2x35mm Solexin tuplat", 1100},
    {"230 nokka, tarpeettomana. Hinta 600", AdvertCondition::Always, "230 sports nokka", 600},
    {"5-v Getrac laatikko. On kunnossa. Hinta 900", AdvertCondition::Always, "5-v Getrac", 900},
    {"Superlyhyt perä. Hyvässä kunnossa. Hinta 450", AdvertCondition::FinalDriveList, "superlyhyt", 450},
    {"Nissanin pikkuturbo. Vähän käytetty. Hinta 700", AdvertCondition::TurboList, "Japanilainen pikkuturbo", 700},
    {"Cooleri, pieni. Tarpeettomana. Hinta 400", AdvertCondition::CoolerList, "Pieni cooler", 400},
    {"Imusarja tuplille. Tarpeettomana. Hinta 250", AdvertCondition::Always, "imusarja tuplille", 250},
    {"Turbon imusarja. Tarpeettomana. Hinta 400", AdvertCondition::Always, "turbon imusarja", 400},
    {"Sports peltisatsi. Todella tehokas. Hinta 1800", AdvertCondition::Always, "Sports Peltisarja", 1800},
    {"15' aluvanteet 5 puolat, ei kierot. Hinta 1100", AdvertCondition::Always, "15´-Aluvanteet", 1100},
    {"16' aluvanteet, suorat ja hienot. Hinta 1300", AdvertCondition::Always, "16´-Aluvanteet", 1300},
    {"1.6l tekniikka, ei revitelty. Hinta 600", AdvertCondition::Always, "1.6s-4", 600},
    {"Pakoputken paukkulaakerit, uudet. Hinta 200", AdvertCondition::Always, "Paukkulaakerit", 200},
    {"Kampikammion kattovalo, siisti. Hinta 100", AdvertCondition::Always, "Kampikammion valo", 100},
    {"Kevennetty vauhtipyörä ja kartaani. Hinta 700", AdvertCondition::Always, "Kartaani ja vauhtipyörä", 700},
    {"16-v twincam, Juuri työstetty. Hinta 1300", AdvertCondition::Always, "16-v twincam", 1300},
    {"Tuplalevy kytkin. Luistaa vähän. Hinta 800", AdvertCondition::Always, "Tuplalevy kytkin", 800},
    {"Takomännät. Täysin uudet. Hinta 3000", AdvertCondition::Always, "Takomännät", 3000},
    {"Wunderbaumeja ja karvanoppia. Hinta 100", AdvertCondition::Always, "Nopat ja kuuset", 100},
    {"Käyttämättömät 225 Renkaat. Hinta 600", AdvertCondition::Always, "225 Normaalikumet", 600},
    {"Kaksikurkkunen dellorton kaasutin. Hinta 850", AdvertCondition::Always, "40mm/40mm 2-k Dellorto", 850},
    {"14' peltivanteet renkailla. Hyvät. Hinta 500", AdvertCondition::Always, "Vanteet ja kumet", 500},
    {"Annetaan kissanpentuja. Hinta 0", AdvertCondition::Always, "Kissanpentuja", 0},
    {"Tekomännät. Täysin uudet. Hinta 1000", AdvertCondition::Always, "Tekomännät", 1000},
    {"CD soitin, vahvistin ja basso. Hinta 1000", AdvertCondition::Always, "Auto hi-fi laitteet", 1000},
    {"Ralli ratti ja penkki. Siistit! Hinta 700", AdvertCondition::Always, "Ralli ratti & penkki", 700},
    {"Sports mittaristo. 3 mittaria. Hinta 300", AdvertCondition::Always, "Sports mittaristo", 300},
    {"80 Alustasarja. Lähes uudet. Hinta 300", AdvertCondition::Always, "80 mm alusta", 300},
};

// Group g of 1..6 is entry g−1. The name goes into {G} as written, in lower case.
constexpr std::array<std::string_view, 6> kCommentGroups = {"fanit",   "yleisö",        "kriitikot",
                                                            "ihmiset", "asiantuntijat", "toiset kilpailijat"};

// The postage of an issue, by its draw.
constexpr std::array<int, 3> kPostages = {30, 50, 80};

// What the sellers' parts become when they arrive: a workshop job done for
// the player, or the pair of rims and tyres that one advert sells together.
struct WorkshopDelivery {
    std::string_view Part;
    WorkshopJob Job;
};
// Parts named here become a done workshop job instead of an inventory entry. Deliver compares the
// names for equality, so each must match an advert's Part exactly.
constexpr WorkshopDelivery kWorkshopDeliveries[] = {
    {"Kartaani ja vauhtipyörä", WorkshopJob::vauhtipyora},
    {"Tuplalevy kytkin", WorkshopJob::kytkin},
    {"Takomännät", WorkshopJob::mannat},
};
// The one advert that sells two things: Deliver puts kPairRims and kPairTyres into the inventory
// in its place.
constexpr std::string_view kRimsAndTyres = "Vanteet ja kumet";
constexpr std::string_view kPairRims = "14´-Peltivanteet";
constexpr std::string_view kPairTyres = "185 Normaalikumet";
// Sold alone, these tyres go into the inventory and also reset TyreWear.
constexpr std::string_view kNewTyres = "225 Normaalikumet";
// New tyres from a reader are good for this many races.
constexpr float kDeliveredTyreWear = 15;

const SalesAdvert* AdvertSelling(std::string_view part) {
    for (const SalesAdvert& advert : kAdverts)
        if (advert.Part == part) return &advert;
    return nullptr;
}

}  // namespace

// Numbers are 1-based, as stored in Offers; 0 or anything past the table's 29 rows gives nullptr.
const SalesAdvert* SalesAdvertOf(int number) {
    if (number < 1 || number > static_cast<int>(std::size(kAdverts))) return nullptr;
    return &kAdverts[number - 1];
}

std::span<const SalesAdvert> SalesAdverts() { return kAdverts; }

// Anything outside 1..6 gives an empty view.
std::string_view CommentGroupName(int group) {
    if (group < 1 || group > static_cast<int>(kCommentGroups.size())) return {};
    return kCommentGroups[static_cast<std::size_t>(group - 1)];
}

// --- the news ---

std::string Magazine::NewsItem(int item) const {
    // An out-of-range number and a row that does not fit the moment both give empty text, which
    // DrawNews reads as "draw again".
    if (item < 1 || item > static_cast<int>(std::size(kNewsItems))) return {};
    const NewsItemRow& row = kNewsItems[item - 1];
    if (!NewsFits(ctx_, row)) return {};
    const CareerState& c = ctx_.Career;
    std::string text;
    const std::string_view t = row.Text;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A '{' counts as a placeholder only when a '}' follows two places on. A brace in the last
        // two characters is copied as it stands.
        if (t[i] != '{' || i + 2 >= t.size() || t[i + 2] != '}') {
            text += t[i];
            continue;
        }
        switch (t[i + 1]) {
            // "{N} voittoputki" becomes the driver and team name followed by " voittoputki".
            case 'N': text += c.DriverTeamName; break;
            case 'G': text += state_.CommentGroup; break;
            case 'D': text += DivisionText(c.Division); break;
            // An unknown letter drops all three characters of the placeholder.
            default: break;
        }
        // Together with the loop's ++i, this steps past the letter and the closing brace.
        i += 2;
    }
    return text;
}

void Magazine::DrawNews() {
    // The last issue's text and group are cleared before the draw starts.
    ctx_.News.Post({});
    state_.CommentGroup.clear();
    // Items that do not fit the moment say nothing; the editor draws again.
    std::string text;
    // Each Always row is literal text around placeholders and never prints empty, so the loop ends
    // once such a row is drawn.
    while (text.empty()) {
        const int item = static_cast<int>(IntRnd(ctx_.Random, 30)) + 1;
        // A group is drawn on every try, even for rows without {G}, so each try uses two draws:
        // first the item, then the group. A script must supply them in pairs.
        const int group = static_cast<int>(IntRnd(ctx_.Random, 6)) + 1;
        // Set before NewsItem because NewsItem reads state_.CommentGroup to fill {G}.
        state_.CommentGroup = std::string(CommentGroupName(group));
        text = NewsItem(item);
    }
    ctx_.News.Post(std::move(text));
}

// --- the sales column ---

bool Magazine::AdvertAppears(const SalesAdvert& advert) const {
    switch (advert.Condition) {
        case AdvertCondition::Always: return true;
        case AdvertCondition::FinalDriveList: return ctx_.Career.FinalDriveListOpen;
        case AdvertCondition::TurboList: return ctx_.Game.PartsShop().ListEnabled(7);
        case AdvertCondition::CoolerList: return ctx_.Game.PartsShop().ListEnabled(8);
    }
    return false;
}

void Magazine::DrawSalesColumn() {
    state_.Offers.clear();
    // Draw 0, 1 or 2 gives postage 30, 50 or 80.
    state_.Postage = kPostages[static_cast<std::size_t>(IntRnd(ctx_.Random, 3))];
    // The editor takes adverts off the pile until told to stop; the same
    // advert can be printed twice, and one for a part the car cannot use is
    // left out.
    bool stop = false;
    while (!stop) {
        // 1..29 covers the table exactly, so SalesAdvertOf never gives nullptr here.
        const int number = static_cast<int>(IntRnd(ctx_.Random, 29)) + 1;
        // The stop is decided with a 1-in-6 chance before the advert is checked, so the advert of
        // the stopping draw still goes in. There is at least one draw, six on average. Offers may
        // end up empty when no drawn advert appears.
        stop = IntRnd(ctx_.Random, 6) + 1 == 1;
        if (AdvertAppears(*SalesAdvertOf(number))) state_.Offers.push_back(number);
    }
    // Last week's pick went with last week's adverts.
    state_.ChosenRow = -1;
    state_.ChosenPart = "??";
    state_.ChosenPrice = 0;
    state_.Total = 0;
}

void Magazine::ToggleSalesColumn() {
    ctx_.Sound.PlayEffect(kClick2);
    state_.SalesColumnShown = !state_.SalesColumnShown;
}

void Magazine::ChooseAdvert(int row) {
    // row is a 0-based position in Offers, not an advert number.
    if (row < 0 || row >= static_cast<int>(state_.Offers.size())) return;
    const SalesAdvert& advert = *SalesAdvertOf(state_.Offers[static_cast<std::size_t>(row)]);
    state_.ChosenRow = row;
    state_.ChosenPart = std::string(advert.Part);
    state_.ChosenPrice = advert.Price;
    // With postage 50 and the 1300 advert, Total is 1350; that is what Order charges.
    state_.Total = state_.Postage + advert.Price;
}

void Magazine::Order() {
    CareerState& c = ctx_.Career;
    // The till sounds before either check, even when nothing is bought.
    ctx_.Sound.PlayEffect(kCash);
    // Money is compared with Total before the chosen part is checked.
    if (c.Money < state_.Total) {
        ctx_.Host.Message("Ei sinulla ole varaa tilata tuota osaa...");
        return;
    }
    // "??" before a pick and nothing after an order: no part to send.
    if (!AdvertSelling(state_.ChosenPart)) return;
    // Postage and price are paid together, and the same total goes into the records.
    c.Money -= state_.Total;
    ctx_.Game.Records().PaidForParts(state_.Total);
    Deliver(state_.ChosenPart);
    // With ChosenPart cleared, a second press finds no part and charges nothing.
    state_.ChosenRow = -1;
    state_.ChosenPart.clear();
    state_.ChosenPrice = 0;
    ctx_.Host.Message("Tilasit juuri osat...");
}

void Magazine::Deliver(std::string_view part) {
    CareerState& c = ctx_.Career;
    const auto job = std::find_if(std::begin(kWorkshopDeliveries), std::end(kWorkshopDeliveries),
                                  [part](const WorkshopDelivery& d) { return d.Part == part; });
    if (job != std::end(kWorkshopDeliveries)) {
        // A workshop part marks its job done and adds nothing to the inventory.
        c.Workshop[job->Job].Done = true;
    } else if (part == kRimsAndTyres) {
        c.PartsInventory.emplace_back(kPairRims);
        c.PartsInventory.emplace_back(kPairTyres);
        // The rims and tyres pair also resets TyreWear, just as new tyres bought alone do.
        c.TyreWear = kDeliveredTyreWear;
    } else {
        c.PartsInventory.emplace_back(part);
        if (part == kNewTyres) c.TyreWear = kDeliveredTyreWear;
    }
    // Asked after every delivery, whichever of the three ways it took.
    ctx_.RequestRecalculation();
}

// --- the own adverts ---

void Magazine::ShowOwnAdverts() {
    ctx_.Sound.PlayEffect(kClick2);
    state_.OwnAdvertsShown = true;
}

void Magazine::CloseOwnAdverts() { state_.OwnAdvertsShown = false; }

// --- opening and leaving ---

void Magazine::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    // Every opening buys a new issue at kPrice; Show() reopens the current issue without charging.
    ctx_.Career.Money -= kPrice;
    // The draws on ctx_.Random come in a fixed order: the cover, then the news tries, then the
    // postage and the adverts. A scripted test relies on that order.
    state_.Cover = static_cast<int>(IntRnd(ctx_.Random, MagazineState::kCoverCount)) + 1;
    DrawNews();
    ctx_.Screens.Show(Screen::Lehti);
    // A new issue opens on its front page with the sales column put away.
    state_.SalesColumnShown = false;
    DrawSalesColumn();
}

void Magazine::Show() { ctx_.Screens.Show(Screen::Lehti); }

// Both panes are closed, so the next Show or issue starts on the news.
void Magazine::Leave() {
    ctx_.Sound.PlayEffect(kClick);
    state_.SalesColumnShown = false;
    state_.OwnAdvertsShown = false;
    ctx_.Screens.Hide(Screen::Lehti);
}

}  // namespace kirivo
