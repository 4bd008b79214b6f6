// The career monkey: whole careers played through the feature classes the way
// the screens call them, with a seeded Random and a host that answers every
// question by a coin toss. Only what the screens on top would let the player
// click is clicked. After every action the career is held to what the action
// may do to it: money moves only by the action's own price, parts never come
// from nowhere and never vanish but where a rule takes them, the calendar and
// the tables stay in range, no race runs for ever nor under another screen,
// and the career always reads back from its own save (and a save, loaded,
// gives back the career it was made of).
//
// A failure names the seed and the last actions. To replay one run:
//   KIRIVO_MONKEY_SEED=<seed> [KIRIVO_MONKEY_ACTIONS=<count>] [KIRIVO_MONKEY_TRACE=1]
//     kirivo_game_tests --gtest_filter='CareerMonkey.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "cars/own_car_editor.h"
#include "cars/parts_catalogue.h"
#include "cars/parts_shop.h"
#include "common/asset_path.h"
#include "common/decimal.h"
#include "common/host.h"
#include "common/random.h"
#include "common/rounding.h"
#include "common/text_code_page.h"
#include "economy/betting.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "game.h"
#include "hub/car_picture_files.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "hub/loan_shark.h"
#include "hub/workshop.h"
#include "race_support.h"
#include "racing/bracket.h"
#include "racing/class_competitions.h"
#include "racing/division_season.h"
#include "racing/long_race.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "racing/world_tour.h"
#include "shell/game_sound.h"
#include "shell/intro.h"
#include "shell/start_screen.h"
#include "state/career_state.h"
#include "state/end_of_game.h"
#include "state/garage.h"
#include "state/garage_file.h"
#include "state/save_dialog.h"
#include "state/save_file.h"
#include "progress_watchdog.h"
#include "state/top_ten.h"
#include "test_support.h"
#include "tuning_support.h"

namespace kirivo::testing {
namespace {

// A host whose every Yes/No is a coin toss from its own stream, so that a run
// replays from its seed.
class CoinHost : public Host {
public:
    // Each host keeps its own generator, so coin tosses never draw from the monkey's pick stream.
    // The monkey seeds it with seed*3+2: seed 1 gives 5, while the pick stream gets 3 and the
    // game's Random gets 1.
    explicit CoinHost(std::uint64_t seed) : coin_(seed) {}
    // Each message is counted and its text kept. The monkey compares the count before and after an
    // action to learn whether the player was told anything, and reads the last text to recognise a
    // save or a load that went through.
    void Message(const std::string& text) override {
        ++Messages;
        LastMessage = text;
    }
    // Both texts are ignored. The answer is a uniform draw below 0.5, so yes and no are equally
    // likely, and under one seed the answer depends only on how many questions came before it.
    bool Ask(const std::string&, const std::string&) override {
        return std::uniform_real_distribution<double>(0, 1)(coin_) < 0.5;
    }
    // The count is never reset; callers keep a copy taken before the action and compare against
    // it.
    int Messages = 0;
    std::string LastMessage;

private:
    // Only Ask draws from this stream, so it advances once per question.
    std::mt19937_64 coin_;
};

// A broken promise of the game, or the monkey finding nothing to click.
class MonkeyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parts by name, counted.
using PartBag = std::map<std::string, int>;

// An empty name is an empty slot and is not counted, so a cleared part field never shows up as a
// part coming or going.
void Put(PartBag& bag, const std::string& part) {
    if (!part.empty()) ++bag[part];
}

// Counts are added name by name across every bag given. A name missing from all of them stays
// missing rather than appearing with zero.
PartBag Sum(std::initializer_list<const PartBag*> bags) {
    PartBag total;
    for (const PartBag* bag : bags)
        for (const auto& [name, count] : *bag) total[name] += count;
    return total;
}

// What `a` has more of than `b`, one name per extra copy.
std::vector<std::string> Excess(const PartBag& a, const PartBag& b) {
    // Example: with a = {x: 3, y: 1} and b = {x: 1}, the result is {x, x, y}. A name that a has
    // fewer or equal copies of adds nothing.
    std::vector<std::string> out;
    for (const auto& [name, count] : a) {
        const auto it = b.find(name);
        // The loop starts at b's count, or 0 when b lacks the name, and adds one name for each
        // copy above it.
        for (int n = it == b.end() ? 0 : it->second; n < count; ++n) out.push_back(name);
    }
    return out;
}

// Only the first match is removed, so a name listed once excuses exactly one copy. A second copy
// of the same name finds nothing and returns false.
bool TakeOne(std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return false;
    names.erase(it);
    return true;
}

// What one action may do to the money: one of `exact` changes, or, when that
// is empty, any change from `low` to `high`.
struct MoneyRule {
    // The default allows only a change of zero, so Free() and a default ActionRule demand that the
    // money stays as it was. Between empties this list, which switches CheckMoney to the range
    // test.
    std::vector<std::int64_t> exact{0};
    std::int64_t low = 0;
    std::int64_t high = 0;

    static MoneyRule Free() { return {}; }
    // The price is paid (or earned), or the action is refused and nothing changes.
    static MoneyRule OrNothing(std::int64_t change) { return {{0, change}}; }
    // The only change allowed, with no refusal case: a magazine bought from the hub must cost
    // exactly its price.
    static MoneyRule Exactly(std::int64_t change) { return {{change}}; }
    // The list is left empty, so CheckMoney tests low ≤ change ≤ high, both ends included.
    static MoneyRule Between(std::int64_t low, std::int64_t high) { return {{}, low, high}; }
};

// What one action may do to the parts: the car's, the stock's, the magazine
// adverts', the fitted extras' and the parked cars' together.
struct PartsRule {
    std::vector<std::string> mayAdd;   // each may come once
    std::vector<std::string> mayLose;  // each may go once
    bool carReplaced = false;          // the car changes hands: whatever it carries comes or goes
    bool carMayBreak = false;          // a race: the car's parts and extras may break or be stolen
    // A part that stood in the magazine adverts before the action may be gone from every bag after
    // it, as if sold.
    bool advertsMaySell = false;
    bool extrasMayCome = false;  // a cheat word fits extras
};

// A price and a parts rule for one action. Default-built, it allows no money change and no part
// gained or lost.
struct ActionRule {
    ActionRule() = default;
    // This conversion lets an Offer call pass a MoneyRule in braces where an ActionRule is
    // expected.
    ActionRule(MoneyRule m) : money(std::move(m)) {}  // NOLINT: a price alone is a rule
    ActionRule(MoneyRule m, PartsRule p) : money(std::move(m)), parts(std::move(p)) {}
    // A new career, a loaded one or a harder level: the career starts over
    // here and is judged from its new state on.
    static ActionRule StartsOver() {
        ActionRule rule;
        rule.startsOver = true;
        return rule;
    }

    MoneyRule money;
    PartsRule parts;
    // When set, Check skips the money, parts and calendar tests and re-reads the parked parts from
    // disk, because the career before the action is no measure of the one after.
    bool startsOver = false;
};

// A negative change of the price, or none. Example: Costs(300) allows 0 or -300, and any other
// change fails.
ActionRule Costs(std::int64_t price) { return {MoneyRule::OrNothing(-price)}; }

// The screens bottom to top, as the canvas lays them; a panel leaves what is
// under it clickable around it, a full screen covers everything below.
constexpr Screen kLayers[] = {
    Screen::Kirivo, Screen::Kiskuri,  Screen::Talli2,    Screen::Tyosto,   Screen::Editoi,    Screen::Kauppa,
    Screen::Edit,   Screen::Taulukko, Screen::Tekniikka, Screen::Osa,      Screen::Maailma,   Screen::Saadot,
    Screen::Cup,    Screen::Spon,     Screen::Lehti,     Screen::Veikkaus, Screen::Tie,       Screen::Pitka,
    Screen::Loppu,  Screen::Topten,   Screen::Anim,      Screen::Alku,     Screen::Asetukset,
};
// This keeps the layer list as long as the Screen enumeration, so a screen added to the enum
// without a layer stops the build.
static_assert(std::size(kLayers) == static_cast<std::size_t>(kScreenCount));

// These names are indexed by the enum's numeric value, not by the order in kLayers, so their order
// must follow the Screen enumeration.
constexpr const char* kScreenNames[] = {
    "Kirivo", "Talli2", "Tyosto",  "Kauppa", "Edit",     "Tekniikka", "Saadot",  "Taulukko",
    "Spon",   "Lehti",  "Kiskuri", "Editoi", "Veikkaus", "Asetukset", "Tie",     "Pitka",
    "Anim",   "Alku",   "Loppu",   "Topten", "Cup",      "Osa",       "Maailma",
};
static_assert(std::size(kScreenNames) == static_cast<std::size_t>(kScreenCount));
// The name is read straight from the array by the screen's value. ScreensSeen and the failure
// texts use these names.
const char* NameOf(Screen s) { return kScreenNames[static_cast<int>(s)]; }

// No race lasts anything like this long; one that does runs for ever.
constexpr long kRaceTickCap = 30000;

// The extras a car can have fitted, by the stock item each one is.
std::string ExtraName(ExtraInstall kind) {
    // Takes the first catalogue item fitted this way. When there is none it returns an empty name,
    // which Put then skips.
    for (const ExtraItem& item : ExtraItems())
        if (item.Install == kind) return std::string(item.Name);
    return {};
}

// The code points of a UTF-8 text, each as its own text: what typing it key by key gives.
std::vector<std::string> Keystrokes(const std::string& text) {
    // The lead byte of each UTF-8 sequence gives its length. Example: "Äx" becomes {"Ä", "x"},
    // because 'Ä' has a lead byte of 0xC3 and so takes two bytes.
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // The byte is read as unsigned so that lead bytes of 0x80 and above compare as large
        // numbers instead of negative ones.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        // A continuation byte met on its own is taken as a single key. substr stops at the end of
        // the text, so a sequence cut short gives a shorter key instead of throwing.
        keys.push_back(text.substr(i, n));
        i += n;
    }
    return keys;
}

// A small body picture for the car picture panel to write: a shaded block
// with a see-through edge.
Picture SomePicture(int shade) {
    // The picture is 48 by 20 pixels. The top four rows and left three columns keep the value 0,
    // which has zero alpha; every other pixel has alpha 0xFF.
    Picture p;
    p.Width = 48;
    p.Height = 20;
    p.Pixels.assign(static_cast<std::size_t>(p.Width * p.Height), 0);
    for (int y = 4; y < p.Height; ++y)
        for (int x = 3; x < p.Width; ++x) {
            // Red varies with the shade and the column. Example: shade 2 at x = 10 gives (74 + 50)
            // & 0xFF = 124.
            const auto red = static_cast<std::uint32_t>((shade * 37 + x * 5) & 0xFF);
            // Blue varies with the row: y = 19 gives 171. Green stays 0.
            const auto blue = static_cast<std::uint32_t>((y * 9) & 0xFF);
            p.At(x, y) = 0xFF000000u | red << 16 | blue;
        }
    return p;
}

// Stops the whole test program when one action never comes back: a loop
// without end fails loudly instead of holding ctest up until its timeout.
struct Watchdog : ProgressWatchdog {
    // Only the limit and the message prefix are passed on. The test builds one with 20 seconds,
    // and the monkey calls Doing before each action to name what it is about to run.
    explicit Watchdog(std::chrono::seconds limit) : ProgressWatchdog(limit, "career monkey: no progress for") {}
};

// Drives one Game. Each Step gathers what can be clicked on the visible screens and the running
// timers, picks one by weight, snapshots the career, runs the action and checks the result against
// the rule that was offered with it.
class CareerMonkey {
public:
    // Three streams come from one seed: picks use seed*2+1, the host seed*3+2 and the game's
    // Random the seed itself. The program is started here, so the first Step already finds the
    // intro.
    CareerMonkey(std::uint64_t seed, std::filesystem::path gameDir, std::filesystem::path saveDir, Watchdog* watchdog)
        : seed_(seed),
          gameDir_(std::move(gameDir)),
          saveDir_(std::move(saveDir)),
          watchdog_(watchdog),
          pick_(seed * 2 + 1),
          host_(seed * 3 + 2),
          random_(seed) {
        StartProgram();
    }

    // Plays `actions` actions; throws MonkeyFailure at the first broken promise.
    void Run(int actions) {
        // A MonkeyFailure leaves Run at the first broken check. The trail then ends with the
        // action that broke it.
        for (int i = 0; i < actions; ++i) Step();
    }

    // The seed and the last actions, for a failure's report.
    std::string Trail() const {
        // trail_ holds at most the 60 most recent lines, so a long run reports only its tail.
        std::ostringstream out;
        out << "seed " << seed_ << " (replay: KIRIVO_MONKEY_SEED=" << seed_ << "), the last " << trail_.size()
            << " actions:\n";
        for (const std::string& line : trail_) out << "  " << line << "\n";
        return out.str();
    }

    // What the run did, in a line.
    std::string Summary() const {
        // The counters add up over program restarts, because StartProgram never resets them.
        std::ostringstream out;
        out << "seed " << seed_ << ": " << step_ << " actions, " << RacesRun << " division races, " << HeatsRun
            << " heats, " << WorldHeatsRun << " heats abroad, " << LongRacesRun << " 1000 m races, " << CareersStarted
            << " careers, " << ProgramRuns << " program runs, " << Saves << " saves, " << Loads << " loads, "
            << Parkings << " parkings, " << MostTrophies << " trophies at most, " << ScreensSeen.size() << " screens";
        return out.str();
    }

    // Names of every screen that was offered at least once. The test requires each name to appear
    // across the default seeds.
    std::set<std::string> ScreensSeen;
    // The highest number of trophies won at any check, across all careers of the run.
    int MostTrophies = 0;
    int RacesRun = 0;  // division races
    int HeatsRun = 0;  // the cup's and the class competitions' heats
    int WorldHeatsRun = 0;
    int LongRacesRun = 0;
    int CareersStarted = 0;
    int Saves = 0;
    int Loads = 0;
    int Parkings = 0;
    int ProgramRuns = 0;

private:
    // The Rule is worked out when the action is offered, from the state of that moment; Act runs
    // later, after the snapshot is taken.
    struct Candidate {
        double Weight;
        std::string Name;
        std::function<void()> Act;
        ActionRule Rule;
    };
    // Parts are kept in four bags so that a part moving between the car, the stock, the adverts
    // and the parked files counts as neither gained nor lost.
    struct Snapshot {
        std::int64_t Money = 0;
        std::int64_t LoanDebt = 0;
        PartBag Car, Stock, Adverts, Parked;
        int Year = 0, Month = 0, Week = 0;
    };

    // game_ is replaced by StartProgram, so a reference taken from either accessor is not kept
    // across a restart.
    Game& G() { return *game_; }
    CareerState& C() { return game_->Career(); }

    // The program starts: the intro first, as the app does.
    void StartProgram() {
        // host_ and random_ outlive the Game, so a restarted program carries on their streams
        // instead of repeating them. Saves in saveDir_ stay on disk as well.
        game_.reset();
        game_ = std::make_unique<Game>(host_, random_, gameDir_, saveDir_);
        ++ProgramRuns;
        // Both sound switches are turned off before anything else runs.
        G().Sound().SetSwitches({false, false});
        G().Intro().Start();
        // The garage files survive a restart, so the parked parts are read from disk again.
        parked_ = ParkedParts();
        // Clearing the flag makes a race in the new program count as a new race when Step first
        // sees it running.
        wasRacing_ = false;
    }

    void Step() {
        ++step_;
        // The player said yes to quitting: the program ends, and is started again.
        if (G().Hub().State().QuitRequested) {
            Note("(the program is started again)");
            StartProgram();
            return;
        }
        const bool racing = G().Race().Running() || G().LongRace().Running();
        // This is the first step that sees a race running. Its tick count starts at zero and its
        // driving style is rolled once: 0–3 Skilled (40%), 4–5 GivesUp (20%), 6–9 Random (40%).
        if (racing && !wasRacing_) {
            raceTicks_ = 0;
            const int style = Roll(10);
            driving_ = style < 4 ? Driving::Skilled : style < 6 ? Driving::GivesUp : Driving::Random;
            // A race that is not a quarter mile is a 1000 m race. A quarter mile without the cup
            // screen is a division race; with it, Germany or a later competition counts as a heat
            // abroad, and anything else as a home heat.
            if (!G().Race().Running())
                ++LongRacesRun;
            else if (!G().Screens().IsVisible(Screen::Cup))
                ++RacesRun;
            else if (G().Bracket().State().Which >= Competition::Germany)
                ++WorldHeatsRun;
            else
                ++HeatsRun;
        }
        wasRacing_ = racing;

        // Offers from the screens come first, then the timers; the order matters only to the
        // weighted pick below.
        candidates_.clear();
        OfferScreens();
        OfferTimers();
        if (candidates_.empty()) Fail("nothing on the screens takes a click");
        double total = 0;
        for (const Candidate& c : candidates_) total += c.Weight;
        // Example: with weights 1, 3 and 2 and a draw of 4.5, subtracting 1 leaves 3.5, which is
        // at least 3, so 3 more is taken away and candidate 2 is chosen. The loop stops at the
        // last candidate, so a draw at the very top of the range cannot run past the end.
        double at = std::uniform_real_distribution<double>(0, total)(pick_);
        std::size_t chosen = 0;
        while (chosen + 1 < candidates_.size() && at >= candidates_[chosen].Weight) at -= candidates_[chosen++].Weight;
        const Candidate action = candidates_[chosen];

        // The action is noted before it runs, so the trail names it even if it throws or never
        // returns.
        Note(action.Name);
        if (watchdog_)
            watchdog_->Doing("seed " + std::to_string(seed_) + ", action #" + std::to_string(step_) + ": " +
                             action.Name);
        // The snapshot and the message count are taken before Act. loadedFrom_ is cleared so that
        // only a load made by this very action triggers the loaded-save check.
        const Snapshot before = Take();
        const int told = host_.Messages;
        loadedFrom_.reset();
        // A MonkeyFailure raised inside an action, such as the race tick cap, passes through
        // unchanged. Any other std::exception becomes a failure that quotes it, so the seed and
        // trail are reported with it.
        try {
            action.Act();
        } catch (const MonkeyFailure&) {
            throw;
        } catch (const std::exception& e) {
            Fail(std::string("the action threw: ") + e.what());
        }
        Check(action, before);
        // With tracing on, the action's line is printed, followed by the first 90 characters of
        // the message it brought, if it brought one.
        if (trace_)
            std::printf("%s%s\n", trail_.back().c_str(),
                        host_.Messages > told ? ("  -> \"" + host_.LastMessage.substr(0, 90) + "\"").c_str() : "");
    }

    // The money and date recorded are those from before the action, because Note runs before Act.
    void Note(const std::string& what) {
        std::ostringstream line;
        line << "#" << step_ << " " << what << "  [money " << C().Money << ", " << C().Week << "/" << C().Month << "/"
             << C().Year << "]";
        trail_.push_back(line.str());
        // Only the last 60 lines are kept.
        if (trail_.size() > 60) trail_.pop_front();
    }

    // The name is fixed when the action is offered, so random choices made then, such as a name or
    // a row, show up in the trail.
    void Offer(double weight, std::string name, std::function<void()> act, ActionRule rule = {}) {
        candidates_.push_back({weight, std::move(name), std::move(act), std::move(rule)});
    }

    // For n of 0 or 1 it returns 0 without drawing, so offering from a one-item list leaves the
    // pick stream where it was.
    int Roll(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(pick_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(pick_) < p; }
    template <class T>
    const T& OneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Roll(static_cast<int>(items.size())))];
    }

    // The names include an empty one, blanks, a tab, a long run of Å, an emoji that needs four
    // bytes, and "vilpp", a prefix of the trophy words typed later.
    std::string SomeName() {
        static const std::vector<std::string> names = {
            "Pelaaja", "Kuski - Tiimi", "Äijä Öljynen - Ässät",         "x",         "",
            "   ",     "A.B - C",       "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ", "tab\there", "auto 🚗",
            "vilpp",   "Vilppi",        "1234567890123456789012345"};
        return OneOf(names);
    }

    // Half the time the monkey picks a file already listed, so loading, overwriting and deleting
    // hit real saves. Otherwise a fixed name is used, including path-like, upper-case, extension
    // and empty ones.
    std::string SomeSaveName() {
        static const std::vector<std::string> names = {
            "Kausi1", "kausi1.sav", "Kausi1.SAV",       "a",           "",   " ", "../ulos",
            "x/y",    "Ääkköset",   "pitkä nimi tässä", "tilanne.txt", "CON"};
        // Referring to the list means a save in this same step already shows here.
        const auto& listed = G().SaveDialog().State().Files;
        if (!listed.empty() && Chance(0.5)) return OneOf(listed);
        return OneOf(names);
    }

    // --- what can be clicked ---

    static bool IsPanel(Screen s) {
        return s == Screen::Kiskuri || s == Screen::Talli2 || s == Screen::Tyosto || s == Screen::Editoi ||
               s == Screen::Topten || s == Screen::Asetukset;
    }

    // Example: the hub with the garage panel open gives Kirivo as the base, and Talli2, a panel
    // above it, is offered too. With the parts shop open, Tekniikka is the base and the hub below
    // it is not offered.
    void OfferScreens() {
        const Screens& screens = G().Screens();
        // The topmost screen that fills the canvas, and the panels over it.
        int base = -1;
        for (int i = static_cast<int>(std::size(kLayers)) - 1; i >= 0; --i) {
            const Screen s = kLayers[i];
            if (!screens.IsVisible(s) || IsPanel(s)) continue;
            // The coupon's settling stub is too narrow to be the base, so the screen under it
            // becomes the base instead. OfferBetting offers nothing while settling.
            if (s == Screen::Veikkaus && G().Betting().State().Settling) continue;  // the narrow stub
            base = i;
            break;
        }
        // When no full screen shows, base stays -1. The loop starts at 0, but i never equals base,
        // so only panels and the coupon are offered.
        for (int i = std::max(base, 0); i < static_cast<int>(std::size(kLayers)); ++i) {
            const Screen s = kLayers[i];
            if (!screens.IsVisible(s)) continue;
            if (i != base && !(IsPanel(s) || s == Screen::Veikkaus)) continue;
            ScreensSeen.insert(NameOf(s));
            OfferScreen(s);
        }
    }

    // Screen::Count is not a screen and offers nothing.
    void OfferScreen(Screen s) {
        switch (s) {
            case Screen::Kirivo:
                return OfferHub();
            case Screen::Talli2:
                return OfferGarage();
            case Screen::Tyosto:
                return OfferWorkshop();
            case Screen::Kauppa:
                return OfferDealer();
            case Screen::Edit:
                return OfferOwnCarEditor();
            case Screen::Tekniikka:
                return OfferPartsShop();
            case Screen::Saadot:
                return OfferAdjustments();
            case Screen::Taulukko:
                return OfferPointsTables();
            case Screen::Spon:
                return OfferSponsors();
            case Screen::Lehti:
                return OfferMagazine();
            case Screen::Kiskuri:
                return OfferLoanShark();
            case Screen::Editoi:
                return OfferCarPictures();
            case Screen::Veikkaus:
                return OfferBetting();
            case Screen::Asetukset:
                return OfferSaveDialog();
            case Screen::Tie:
                return OfferRace();
            case Screen::Pitka:
                return OfferLongRace();
            case Screen::Anim:
                return Offer(1, "Anim: a key", [this] { G().Intro().KeyPressed(); });
            case Screen::Alku:
                return OfferStart();
            case Screen::Loppu:
                return OfferEnd();
            case Screen::Topten:
                return OfferTopTen();
            case Screen::Cup:
                return OfferBracket();
            case Screen::Osa:
                return OfferClasses();
            case Screen::Maailma:
                return OfferWorldTour();
            case Screen::Count:
                return;
        }
    }

    void OfferStart() {
        StartScreen& start = G().StartScreen();
        // The loading bar holds every control still.
        if (start.Loading()) return;
        // The name, level and row are drawn when offered, even if another action is chosen, so
        // each step uses the same number of picks here.
        const std::string name = SomeName();
        Offer(1, "Alku: name '" + name + "'", [this, name] { G().StartScreen().SetName(name); });
        // The start screen only offers levels 0 to 2; level 3, which CheckRanges still allows, is
        // left to the harder-level button at the end of a game.
        const int level = Roll(3);
        Offer(1, "Alku: level " + std::to_string(level), [this, level] { G().StartScreen().SetLevel(level); });
        const int row = Roll(static_cast<int>(kStartYearRows.size()));
        Offer(1, "Alku: decade row " + std::to_string(row), [this, row] { G().StartScreen().ClickYearRow(row); });
        // One draw sets both music and effects, on or off together, in any one step.
        const bool on = Chance(0.5);
        Offer(0.3, std::string("Alku: music ") + (on ? "on" : "off"), [this, on] { G().StartScreen().SetMusicOn(on); });
        Offer(0.3, std::string("Alku: effects ") + (on ? "on" : "off"),
              [this, on] { G().StartScreen().SetEffectsOn(on); });
        Offer(0.1, "Alku: Info", [this] { G().StartScreen().Info(); });
        Offer(1, "Alku: Avaa tilanne", [this] { G().StartScreen().OpenSaves(); });
        Offer(0.1, "Alku: Intro", [this] { G().StartScreen().ShowIntro(); });
        // The click is judged by the default rule, so the money must not move. The career itself
        // is set up by the loading bar's ticks, which are offered as start-over actions.
        // CareersStarted counts clicks, whether or not a career began.
        Offer(3, "Alku: Aloita peli", [this] {
            G().StartScreen().StartGame();
            ++CareersStarted;
        });
    }

    void OfferSaveDialog() {
        SaveDialog& dialog = G().SaveDialog();
        // A dialog that is not usable offers nothing at all, not even Sulje.
        if (!dialog.Usable()) return;
        const SaveDialogState& s = dialog.State();
        const std::string typed = SomeSaveName();
        Offer(2, "Tilanteet: name '" + typed + "'", [this, typed] { G().SaveDialog().SetName(typed); });
        if (!s.Files.empty()) {
            const std::string file = OneOf(s.Files);
            Offer(2, "Tilanteet: pick " + file, [this, file] { G().SaveDialog().Preview(file); });
        }
        // A save is recorded only when the player was told "Tilanne talletettu". It is kept under
        // the name in the box, with the career and extras of that moment, so a later load of that
        // file can be compared with it.
        if (s.SaveEnabled)
            Offer(2, "Tilanteet: Tallenna tilanne", [this] {
                const int told = host_.Messages;
                G().SaveDialog().Save();
                if (host_.Messages > told && host_.LastMessage == "Tilanne talletettu") {
                    saved_[G().SaveDialog().State().NameBox] =
                        Saved{C(), SaveExtras{G().Adjustments().Setup(), G().Hub().State().CareerLog}};
                    ++Saves;
                }
            });
        // Loading starts the career over. The name is read before Load, and loadedFrom_ is set
        // only when the player was told "Tilanne avattu", so Check compares the result only after
        // a load that went through.
        Offer(
            1.5, "Tilanteet: Avaa tilanne '" + s.NameBox + "'",
            [this] {
                const std::string name = G().SaveDialog().State().NameBox;
                const int told = host_.Messages;
                G().SaveDialog().Load();
                if (host_.Messages > told && host_.LastMessage == "Tilanne avattu") {
                    loadedFrom_ = name;
                    ++Loads;
                }
            },
            ActionRule::StartsOver());
        // After a delete, the monkey keeps records only for files still in the save folder, so a
        // load of a removed file is never compared with a stale record.
        Offer(0.4, "Tilanteet: Poista tilanne '" + s.NameBox + "'", [this] {
            G().SaveDialog().Delete();
            for (auto it = saved_.begin(); it != saved_.end();)
                it = std::filesystem::exists(saveDir_ / it->first) ? std::next(it) : saved_.erase(it);
        });
        // Judged by the default rule: starting over here must leave the money and the parts as
        // they were.
        Offer(0.2, "Tilanteet: Aloita uusi tilanne", [this] { G().SaveDialog().StartOver(); });
        if (s.CloseEnabled) Offer(2, "Tilanteet: Sulje", [this] { G().SaveDialog().Close(); });
    }

    void OfferHub() {
        const HubState& hub = G().Hub().State();
        // With the hub disabled, not even hovering or typing in the name field is offered.
        if (!hub.Enabled) return;
        const CareerState& c = C();
        for (int i = 0; i < kHubButtonCount; ++i) {
            const auto b = static_cast<HubButton>(i);
            // The cup button is offered only when visible, and the coupon button only when betting
            // allows it.
            if (b == HubButton::Cup && !hub.CupButtonVisible) continue;
            if (b == HubButton::Veikkaus && !G().Betting().ButtonEnabled()) continue;
            double weight = 1.5;
            ActionRule rule;
            // Example: with SponsorPay at 150.7, pay is 150. A quarter-mile start may bring 150 or
            // nothing, and with a sabotage ordered it may also bring 150 - 2000 = -1850.
            const std::int64_t pay = Floor(c.SponsorPay);
            switch (b) {
                case HubButton::Kauppa:
                    // Without a car the dealer is weighted 8, so a career soon gets a car to race.
                    weight = c.HasCar() ? 2 : 8;
                    break;
                case HubButton::Tekniikka:
                    weight = 3;
                    // Before the turbo's and the intercooler's years the shop takes them off.
                    rule.parts.mayLose = {c.Part(PartKind::Turbo), c.Part(PartKind::Cooler)};
                    break;
                case HubButton::Lehti:
                    rule.money = MoneyRule::Exactly(-Magazine::kPrice);
                    break;
                case HubButton::Vartti:
                    weight = 6;
                    rule.money = MoneyRule::OrNothing(pay);
                    if (G().PointsTables().State().SabotageOrdered) {
                        // Caught at it: a fine, and the engine goes after the race.
                        rule.money.exact.push_back(pay - 2000);
                        rule.parts.mayLose = {c.Part(PartKind::Engine)};
                    }
                    break;
                case HubButton::Pitka:
                    weight = 3;
                    rule.money = MoneyRule::OrNothing(pay);
                    break;
                case HubButton::Cup:
                    weight = 3;
                    // Example: SponsorPay 150.7 doubled is 301.4, floored to 301. With no sponsor
                    // pay the rule allows only 0.
                    rule.money = MoneyRule::OrNothing(c.SponsorPay > 0 ? Floor(c.SponsorPay * 2) : 0);
                    break;
                case HubButton::Osa:
                    weight = 2;
                    break;
                case HubButton::Loppu:
                    // Ending the game by choice is made rare, so most careers run on.
                    weight = 0.03;
                    break;
                default:
                    break;
            }
            // The Visa button's caption gets "(kiskuri)" added in the trail.
            Offer(
                weight,
                std::string("Kirivo: ") + std::string(HubButtonInfoOf(b).Caption) +
                    (b == HubButton::Visa ? "(kiskuri)" : ""),
                [this, b] { G().Hub().Click(b); }, rule);
            // About one button in ten per step also offers a hover.
            if (Chance(0.1)) Offer(0.3, "Kirivo: hover", [this, b] { G().Hub().Hover(b); });
        }
        Offer(0.2, "Kirivo: hover background", [this] { G().Hub().HoverBackground(); });
        Offer(0.5, "Kirivo: Editoi", [this] { G().CarPictureFiles().Toggle(); });

        // The name field: a name, or a cheat word typed key by key.
        // The trophy words come up more often, so that careers reach their end.
        static const std::vector<std::string> trophyWords = {"vilppipokaalit", "vilppiluokat", "vilppicup",
                                                             "vilppimaailma", "vilppikutsu"};
        // The field gets a name 60% of the time. Otherwise it gets a cheat: a trophy word 40% of
        // the time (16% overall) or any cheat word 60% of the time (24% overall).
        const bool cheat = Chance(0.4);
        const std::string text =
            !cheat ? SomeName()
            : Chance(0.4)
                ? OneOf(trophyWords)
                : std::string(CheatWords()[static_cast<std::size_t>(Roll(static_cast<int>(CheatWords().size())))].Word);
        ActionRule rule;
        // A rule is set only for a recognised word when the level is below 2; otherwise the
        // default stands and the word must change neither the money nor the parts. Example: with
        // 2500 money the money word must add exactly 97500.
        const CheatWord* word = FindCheat(text);
        if (word && c.Difficulty < 2) {
            if (word->Effect == CheatEffect::Money) rule.money = MoneyRule::Exactly(100000 - std::int64_t{c.Money});
            if (word->Effect == CheatEffect::Workshop)
                rule.money = MoneyRule::Exactly(14250 - std::int64_t{G().Workshop().JobPrice(WorkshopJob::ilokaasu)});
            rule.parts.extrasMayCome = word->Effect == CheatEffect::Stereo || word->Effect == CheatEffect::Accessories;
        }
        // A cheat is offered with weight 1 and a plain name with weight 0.5.
        Offer(
            cheat ? 1 : 0.5, "Kirivo: types '" + text + "'",
            [this, text] {
                // The field is emptied and the text typed in: every key is an edit.
                std::string field;
                // The field is first set empty. Each key is then added to the career's stored name
                // rather than to a local copy, so whatever the game made of the last edit carries
                // into the next. Example: "Äx" sends "", then "Ä", then "Äx".
                G().Hub().SetDriverTeamName(field);
                for (const std::string& key : Keystrokes(text)) {
                    field = C().DriverTeamName + key;
                    G().Hub().SetDriverTeamName(field);
                }
            },
            rule);
    }

    void OfferGarage() {
        Garage& garage = G().Garage();
        Offer(1, "Talli2: Sulje", [this] { G().Garage().Close(); });
        // A name that is not among the listed files, unless one happens to have it, is put in the
        // list, so choosing a file the garage lacks gets offered too.
        std::vector<std::string> files = garage.State().Files;
        files.push_back("Eiole.tal");
        const std::string file = OneOf(files);
        Offer(2, "Talli2: pick " + file, [this, file] { G().Garage().Choose(file); });
        // Parked parts are re-read inside the action, so the after-snapshot sees the car's parts
        // in the garage file and they do not count as lost. Parkings grows only when the car is
        // actually gone.
        Offer(1.5, "Talli2: Aja talliin", [this] {
            G().Garage().DriveIn();
            parked_ = ParkedParts();
            if (!C().HasCar()) ++Parkings;
        });
        // Driving out puts the parked car's parts in place of whatever an
        // earlier career left in the car's places.
        PartsRule out;
        // Every part now fitted may be lost, one copy each, because driving out replaces them.
        out.mayLose.assign(C().Parts.begin(), C().Parts.end());
        Offer(
            1.5, "Talli2: Ulos tallista '" + garage.State().Chosen + "'",
            [this] {
                G().Garage().DriveOut();
                parked_ = ParkedParts();
            },
            ActionRule(MoneyRule::Free(), out));
        Offer(0.3, "Talli2: Top 10", [this] { G().TopTen().Open(); });
        Offer(0.1, "Talli2: shelf heading", [this] { G().Hub().ClickShelfHeading(); });
    }

    void OfferWorkshop() {
        Workshop& workshop = G().Workshop();
        // Only jobs that are both visible and clickable are offered, each at its price of the
        // moment.
        for (int i = 0; i < kWorkshopJobCount; ++i) {
            const auto job = static_cast<WorkshopJob>(i);
            if (!workshop.JobVisible(job) || !workshop.JobClickable(job)) continue;
            // A job is done on credit when the money is short: its price is always paid.
            Offer(0.4, "Tyosto: " + std::string(WorkshopJobName(job)), [this, job] { G().Workshop().BuyJob(job); },
                  {MoneyRule::Exactly(-workshop.JobPrice(job))});
        }
        Offer(1, "Tyosto: Sulje", [this] { G().Workshop().Close(); });
    }

    void OfferLoanShark() {
        // Each loan must add exactly its cash, and only while loans are open. Leaving is always
        // offered.
        if (G().LoanShark().LoansOpen())
            for (int i = 0; i < kLoanCount; ++i) {
                const auto loan = static_cast<Loan>(i);
                Offer(0.5, "Kiskuri: Lainaa " + std::to_string(LoanTermsOf(loan).Cash),
                      [this, loan] { G().LoanShark().Take(loan); }, {MoneyRule::Exactly(LoanTermsOf(loan).Cash)});
            }
        Offer(1.5, "Kiskuri: Poistu", [this] { G().LoanShark().Leave(); });
    }

    void OfferCarPictures() {
        // The names include an empty one, a path, a space and a non-ASCII letter.
        const std::string name = OneOf(std::vector<std::string>{"oma", "Auto1", "", "../pois", "a b", "Ääni"});
        Offer(1, "Editoi: name '" + name + "'", [this, name] { G().CarPictureFiles().SetName(name); });
        // The shade is 0 to 6 and is fixed at offer time, so a replay draws the same picture.
        const int shade = Roll(7);
        Offer(0.6, "Editoi: Tee .bpm tiedosto",
              [this, shade] { G().CarPictureFiles().MakeBmpFile(SomePicture(shade)); });
        const auto& files = G().CarPictureFiles().State().Files;
        if (!files.empty()) {
            const std::string file = OneOf(files).Name;
            Offer(0.8, "Editoi: pick " + file, [this, file] { G().CarPictureFiles().Choose(file); });
        }
        Offer(0.5, "Editoi: Avaa .bmp tiedosto", [this] { G().CarPictureFiles().PutOnCar(); });
        Offer(0.1, "Editoi: Infoa", [this] { G().CarPictureFiles().Info(); });
        Offer(1, "Editoi: Sulje editointi", [this] { G().CarPictureFiles().Close(); });
    }

    void OfferDealer() {
        const DealerState& d = G().Dealer().State();
        std::vector<CarId> lot;
        // The lot is read from the dealer's Offered bits, one CarId for each set bit.
        for (int i = 0; i < kCatalogueSize; ++i)
            if (d.Offered.test(static_cast<std::size_t>(i))) lot.push_back(static_cast<CarId>(i));
        if (!lot.empty()) {
            const CarId car = OneOf(lot);
            Offer(0.5, "Kauppa: hover " + std::string(CarKeyOf(car)), [this, car] { G().Dealer().HoverCar(car); });
            // A bought car costs its catalogue price or nothing; the parts it carries may come and
            // the old car's parts may go.
            ActionRule buy{MoneyRule::OrNothing(-CarModelOf(car).Price)};
            buy.parts.carReplaced = true;
            Offer(
                2, "Kauppa: buy " + std::string(CarKeyOf(car)) + " for " + std::to_string(CarModelOf(car).Price),
                [this, car] { G().Dealer().ClickCar(car); }, buy);
        }
        // The own car's price is taken from its label text and rounded half to even, so it matches
        // what the label shows.
        ActionRule own{MoneyRule::OrNothing(-RoundHalfEven(NumericValue(G().Dealer().OwnCar().PriceLabel)))};
        own.parts.carReplaced = true;
        Offer(
            0.4, "Kauppa: buy the own car", [this] { G().Dealer().ClickCar(CarId::Own); }, own);
        Offer(0.3, "Kauppa: hover Myy auto", [this] { G().Dealer().HoverSell(); });
        // Selling may bring anything from 0 to 10,000,000 and replaces the car.
        ActionRule sell{MoneyRule::Between(0, 10'000'000)};
        sell.parts.carReplaced = true;
        Offer(
            0.6, "Kauppa: Myy auto", [this] { G().Dealer().Sell(); }, sell);
        // Which hover happens is drawn while the action runs, so the trail does not say which one
        // it was.
        Offer(0.2, "Kauppa: hover", [this] {
            const int which = Roll(3);
            if (which == 0)
                G().Dealer().HoverClose();
            else if (which == 1)
                G().Dealer().HoverEditor();
            else
                G().Dealer().HoverNothing();
        });
        Offer(0.4, "Kauppa: Editoidut", [this] { G().Dealer().OpenEditor(); });
        // The car handed over comes on its stock suspension.
        ActionRule close;
        close.parts.mayAdd = {"vakio alusta"};
        close.parts.mayLose = {C().Part(PartKind::Suspension)};
        Offer(
            2, "Kauppa: Sulje", [this] { G().Dealer().Close(); }, close);
    }

    void OfferOwnCarEditor() {
        const auto rating = static_cast<OwnCarRating>(Roll(kOwnCarRatingCount));
        Offer(1.5, "Edit: rating " + std::string(kOwnCarRatingTexts[static_cast<std::size_t>(rating)]),
              [this, rating] { G().OwnCarEditor().PressRating(rating); });
        Offer(0.5, "Edit: Voimansiirto", [this] { G().OwnCarEditor().ToggleDrive(); });
        Offer(0.5, "Edit: Paino", [this] { G().OwnCarEditor().PressWeight(); });
        const auto& files = G().OwnCarEditor().State().BodyFiles;
        if (!files.empty()) {
            const std::string file = OneOf(files).Name;
            Offer(1, "Edit: body " + file, [this, file] { G().OwnCarEditor().ChooseBody(file); });
        }
        Offer(1, "Edit: Lisää auto myyntilistalle", [this] { G().OwnCarEditor().PutOnSale(); });
        Offer(0.1, "Edit: Info", [this] { G().OwnCarEditor().Info(); });
        Offer(1, "Edit: Takaisin autokauppaan", [this] { G().OwnCarEditor().Close(); });
    }

    void OfferPartsShop() {
        PartsShop& shop = G().PartsShop();
        const PartsShopState& s = shop.State();
        const CareerState& c = C();
        // One list code from 1 to the category count is rolled each step. It is used for the pick
        // and again for the hover label.
        const int code = 1 + Roll(kShopCategoryCount);
        if (shop.ListEnabled(code) && !shop.List(code).empty()) {
            const std::string part = OneOf(shop.List(code));
            Offer(3, "Tekniikka: pick " + part + " (list " + std::to_string(code) + ")",
                  [this, code, part] { G().PartsShop().SelectItem(code, part); });
        }
        // A stock item is chosen by its position in the list, not by its name.
        if (!c.PartsInventory.empty()) {
            const int index = Roll(static_cast<int>(c.PartsInventory.size()));
            Offer(2, "Tekniikka: pick stock " + c.PartsInventory[static_cast<std::size_t>(index)],
                  [this, index] { G().PartsShop().SelectStockItem(index); });
        }
        const bool autoInstall = Chance(0.6);
        Offer(0.7, std::string("Tekniikka: auto install ") + (autoInstall ? "on" : "off"),
              [this, autoInstall] { G().PartsShop().SetAutoInstall(autoInstall); });
        Offer(0.2, "Tekniikka: hover label", [this, code] { G().PartsShop().HoverRemovalLabel(code); });

        // A bought part comes once; fitted at once, it puts an old suspension on the scrap heap.
        ActionRule buy = Costs(s.Price);
        buy.parts.mayAdd = {s.Selected};
        // Only a suspension fitted at once allows the current one to go, one copy.
        if (s.AutoInstall && CategoryOfPart(s.Selected) == CategoryCodeOf(PartKind::Suspension))
            buy.parts.mayLose = {c.Part(PartKind::Suspension)};
        Offer(
            2, "Tekniikka: Osta " + s.Selected + " for " + std::to_string(s.Price) + (s.AutoInstall ? " (fit)" : ""),
            [this] { G().PartsShop().Buy(); }, buy);

        // Fitting from stock is judged as free: the money must not change.
        ActionRule fit;
        if (s.SelectedFromStock && CategoryOfPart(s.Selected) == CategoryCodeOf(PartKind::Suspension))
            fit.parts.mayLose = {c.Part(PartKind::Suspension)};
        Offer(
            2, "Tekniikka: Asenna osa " + s.Selected, [this] { G().PartsShop().InstallFromStock(); }, fit);

        // Now and then the player mends the car: a part it cannot run without,
        // fitted from the stock or bought and fitted at once.
        for (PartKind kind :
             {PartKind::Engine, PartKind::Head, PartKind::Cam, PartKind::Carburettor, PartKind::Gearbox,
              PartKind::ExhaustManifold, PartKind::Intake, PartKind::ExhaustPipe, PartKind::Rim, PartKind::Tyre}) {
            // Only the first missing kind is looked at. The break below runs for that kind whether
            // or not anything could be offered for it, and kinds are skipped while there is no
            // car.
            if (!c.Part(kind).empty() || !c.HasCar()) continue;
            const int missing = CategoryCodeOf(kind);
            int spare = -1;
            // The first stock item of the missing category is used.
            for (std::size_t i = 0; i < c.PartsInventory.size() && spare < 0; ++i)
                if (CategoryOfPart(c.PartsInventory[i]) == missing) spare = static_cast<int>(i);
            if (spare >= 0) {
                Offer(2, "Tekniikka: fit the spare " + c.PartsInventory[static_cast<std::size_t>(spare)],
                      [this, spare] {
                          G().PartsShop().SelectStockItem(spare);
                          G().PartsShop().InstallFromStock();
                      });
            } else if (shop.ListEnabled(missing) && !shop.List(missing).empty()) {
                const std::string part = OneOf(shop.List(missing));
                const CataloguePart* known = FindCataloguePart(part);
                // A part not found in the catalogue is given the price 0, so the rule then allows
                // only no change.
                ActionRule mend = Costs(known ? known->Price : 0);
                mend.parts.mayAdd = {part};
                Offer(
                    2, "Tekniikka: buy and fit " + part,
                    [this, missing, part] {
                        G().PartsShop().SetAutoInstall(true);
                        G().PartsShop().SelectItem(missing, part);
                        G().PartsShop().Buy();
                    },
                    mend);
            }
            break;
        }

        // A fitted part of another kind than its label's is scrapped when taken off.
        const int label = 1 + Roll(kShopCategoryCount);
        ActionRule remove;
        remove.parts.mayLose = {c.Part(ShopCategoryOf(label)->Field)};
        Offer(
            0.5,
            "Tekniikka: take off " + c.Part(ShopCategoryOf(label)->Field) + " (label " + std::to_string(label) + ")",
            [this, label] { G().PartsShop().RemoveInstalledPart(label); }, remove);
        if (G().CarExtras().State().Stereo)
            Offer(0.3, "Tekniikka: take out the stereo", [this] { G().PartsShop().RemoveStereo(); });

        // Selling may earn the price and lose the selected part, or change nothing.
        ActionRule sell{MoneyRule::OrNothing(s.Price)};
        sell.parts.mayLose = {s.Selected};
        Offer(
            0.8, "Tekniikka: Myy " + s.Selected + " for " + std::to_string(s.Price), [this] { G().PartsShop().Sell(); },
            sell);
        // Advertising is judged by the default rule: the part should move from stock to the
        // adverts, which leaves the total as it was.
        Offer(0.6, "Tekniikka: Lehteen myyntiin", [this] { G().PartsShop().Advertise(); });
        if (s.AskingPanelShown) {
            // The asking prices include 0, a negative number and texts with letters.
            const std::string asking = OneOf(std::vector<std::string>{"50", "0", "9999", "120", "abc", "-5", "12a3"});
            Offer(0.8, "Tekniikka: asking price '" + asking + "'",
                  [this, asking] { G().PartsShop().SetAskingPrice(asking); });
            Offer(1, "Tekniikka: Valmis", [this] { G().PartsShop().ConfirmAdvert(); });
        }
        Offer(1.5, "Tekniikka: Sulje", [this] { G().PartsShop().Close(); });
    }

    void OfferAdjustments() {
        Adjustments& adjustments = G().Adjustments();
        const AdjustmentSettings& a = adjustments.Settings();
        using Setter = void (Adjustments::*)(int);
        struct Slider {
            const char* Name;
            Setter Set;
            int Low, High;
            bool Enabled;
        };
        // The sliders' ranges are fixed here. Boost runs from 0 to its maximum, with a negative
        // maximum treated as 0, which leaves only 0.
        const Slider sliders[] = {
            {"Välitykset", &Adjustments::SetGearSetting, 0, 4, a.GearSliderEnabled},
            {"front pressure", &Adjustments::SetFrontPressure, 0, 7, true},
            {"rear pressure", &Adjustments::SetRearPressure, 0, 7, true},
            {"säätö1", &Adjustments::SetFrontClearance, 1, 30, a.ClearanceSlidersEnabled},
            {"säätö2", &Adjustments::SetRearClearance, 1, 30, a.ClearanceSlidersEnabled},
            {"jakaja", &Adjustments::SetIgnitionTiming, -6, 6, true},
            {"boost", &Adjustments::SetBoost, 0, std::max(a.BoostMax, 0), true},
            {"Seos", &Adjustments::SetNitrousMixture, 0, 3, a.NitrousControlsEnabled},
            {"Suutin", &Adjustments::SetNitrousNozzle, 0, 5, a.NitrousControlsEnabled},
            {"Nopeus", &Adjustments::SetComputerSpeed, 0, 4, true},
        };
        // One slider is rolled each step. If it is disabled, nothing from the sliders is offered
        // this step.
        const Slider& slider = sliders[Roll(static_cast<int>(std::size(sliders)))];
        if (slider.Enabled) {
            // Example: jakaja runs from -6 to 6. Roll(13) gives 0 to 12, which shifts to -6 to 6.
            const int at = slider.Low + Roll(slider.High - slider.Low + 1);
            const Setter set = slider.Set;
            Offer(3, std::string("Saadot: ") + slider.Name + " " + std::to_string(at),
                  [this, set, at] { (G().Adjustments().*set)(at); });
        }
        if (a.NitrousControlsEnabled && a.NitrousCheckDue)
            Offer(
                0.5, "Saadot: Ilovarmuus", [this] { G().Adjustments().BuyNitrousCheck(); }, Costs(100));
        Offer(0.5, "Saadot: gauges", [this] {
            const int which = Roll(3);
            if (which == 0)
                G().Adjustments().ClickDigitalGauge();
            else if (which == 1)
                G().Adjustments().ClickAnalogueGauge();
            else
                G().Adjustments().ClickConstantRevs();
        });
        Offer(
            0.2, "Saadot: Info 5 mk", [this] { G().Adjustments().Info(); }, Costs(5));
        // Five help topics, 0 to 4, taken as AdjustmentHelp values.
        const auto topic = static_cast<AdjustmentHelp>(Roll(5));
        Offer(0.1, "Saadot: help", [this, topic] { G().Adjustments().Help(topic); });
        Offer(1, "Saadot: Sulje", [this] { G().Adjustments().Close(); });
        Offer(0.3, "Saadot: Escape", [this] { G().Adjustments().Leave(); });
    }

    void OfferPointsTables() {
        // A sabotage is offered only when the tables allow one; a rival's information is always on
        // offer.
        if (G().PointsTables().CanOrderSabotage())
            Offer(
                0.4, "Taulukko: Sabotoi 300", [this] { G().PointsTables().OrderSabotage(); }, Costs(300));
        Offer(
            0.4, "Taulukko: Tiedot 50", [this] { G().PointsTables().BuyRivalInfo(); }, Costs(50));
        Offer(1, "Taulukko: Sulje", [this] { G().PointsTables().Close(); });
    }

    void OfferSponsors() {
        Sponsors& sponsors = G().Sponsors();
        const SponsorsState& s = sponsors.State();
        std::vector<int> shown;
        // Sponsors are numbered from 1, so Shown is read from 1 to kSponsorCount.
        for (int k = 1; k <= kSponsorCount; ++k)
            if (s.Shown[static_cast<std::size_t>(k)]) shown.push_back(k);
        if (!shown.empty()) {
            const int logo = OneOf(shown);
            Offer(2, "Spon: logo " + std::to_string(logo), [this, logo] { G().Sponsors().ClickLogo(logo); });
        }
        if (s.AcceptEnabled) Offer(1, "Spon: Hyväksy", [this] { G().Sponsors().Accept(); });
        if (s.CancelEnabled) {
            Offer(
                0.3, "Spon: Peru Edellinen", [this] { G().Sponsors().Cancel(); }, Costs(sponsors.CancelPenalty()));
            Offer(0.3, "Spon: hover Peru Edellinen", [this] { G().Sponsors().HoverCancel(); });
        }
        // A full tank may cost its price, or 4 per litre when the fuel sponsor pays part of it, or
        // nothing. Example: 30 litres at the sponsor's rate costs 120.
        ActionRule fill = Costs(sponsors.FillUpPrice());
        // The fuel sponsor pays part of a full tank.
        fill.money.exact.push_back(-4 * std::int64_t{sponsors.FillUpLitres()});
        Offer(
            1, "Spon: Tankkaa", [this] { G().Sponsors().FillUp(); }, fill);
        Offer(
            0.7, "Spon: a litre", [this] { G().Sponsors().AddLitre(); }, Costs(kLitrePrice));
        // A fuel contract is offered only when it is open, at its price of the moment.
        if (sponsors.ContractOpen())
            Offer(
                0.3, "Spon: Tee bensasopimus", [this] { G().Sponsors().MakeContract(); },
                Costs(sponsors.ContractPrice()));
        if (s.NitrousEnabled)
            Offer(
                0.4, "Spon: Osta 5 x NOS", [this] { G().Sponsors().BuyNitrous(); }, Costs(1000));
        Offer(1.5, "Spon: Sulje", [this] { G().Sponsors().Close(); });
    }

    void OfferMagazine() {
        const MagazineState& m = G().Magazine().State();
        Offer(1, "Lehti: Myyntipalsta", [this] { G().Magazine().ToggleSalesColumn(); });
        if (m.SalesColumnShown) {
            if (!m.Offers.empty()) {
                const int row = Roll(static_cast<int>(m.Offers.size()));
                Offer(1.5, "Lehti: advert row " + std::to_string(row),
                      [this, row] { G().Magazine().ChooseAdvert(row); });
            }
            // The order costs the total shown. "Vanteet ja kumet" brings two parts, a rim and a
            // tyre; any other chosen part comes once.
            ActionRule order = Costs(m.Total);
            if (m.ChosenPart == "Vanteet ja kumet")
                order.parts.mayAdd = {"14´-Peltivanteet", "185 Normaalikumet"};
            else
                order.parts.mayAdd = {m.ChosenPart};
            Offer(
                1, "Lehti: Tilaa osa " + m.ChosenPart + " for " + std::to_string(m.Total),
                [this] { G().Magazine().Order(); }, order);
        }
        Offer(0.4, "Lehti: Omat osat", [this] { G().Magazine().ShowOwnAdverts(); });
        if (m.OwnAdvertsShown) Offer(0.5, "Lehti: Sulje omat", [this] { G().Magazine().CloseOwnAdverts(); });
        Offer(1.5, "Lehti: Poistu", [this] { G().Magazine().Leave(); });
    }

    void OfferBetting() {
        const BettingState& s = G().Betting().State();
        // The settlement stub only turns the matches over.
        if (s.Settling) return;
        // Once the coupon is handed in, picks and stakes are no longer offered, but handing in and
        // closing still are.
        if (!s.HandedIn) {
            std::vector<int> cars;
            // Only cars that are shown and named can be backed.
            for (int i = 0; i < kCouponCars; ++i)
                if (s.Cars[static_cast<std::size_t>(i)].Shown && s.Cars[static_cast<std::size_t>(i)].Car != CarId::None)
                    cars.push_back(i);
            if (!cars.empty()) {
                const int car = OneOf(cars);
                Offer(3, "Veikkaus: back car " + std::to_string(car), [this, car] { G().Betting().ClickCar(car); });
            }
            const int match = Roll(kCouponMatches);
            Offer(0.5, "Veikkaus: clear pick " + std::to_string(match),
                  [this, match] { G().Betting().ClearPick(match); });
            Offer(0.5, "Veikkaus: <", [this] { G().Betting().LowerStake(); });
            Offer(0.7, "Veikkaus: >", [this] { G().Betting().RaiseStake(); });
        }
        // Handing in costs the stake shown now, or nothing.
        Offer(
            1, "Veikkaus: Kuponki valmis at " + std::to_string(s.Stake), [this] { G().Betting().HandIn(); },
            Costs(s.Stake));
        Offer(0.1, "Veikkaus: Info", [this] { G().Betting().Info(); });
        Offer(1, "Veikkaus: Peru kuponki", [this] { G().Betting().Close(); });
    }

    void OfferClasses() {
        const ClassScreenState& s = G().ClassCompetitions().State();
        // One class is rolled each step and offered only if enabled.
        const int k = Roll(kClassCount);
        if (s.ClassEnabled[static_cast<std::size_t>(k)])
            Offer(1.5, "Osa: class " + std::string(ClassInfoOf(k).Button),
                  [this, k] { G().ClassCompetitions().Choose(k); });
        if (s.EnterEnabled)
            Offer(
                2, "Osa: Osallistu (fee " + std::to_string(s.Fee) + ")", [this] { G().ClassCompetitions().Enter(); },
                Costs(s.Fee));
        if (s.WorldCupEnabled) Offer(2, "Osa: Maailma cup", [this] { G().ClassCompetitions().OpenWorldTour(); });
        Offer(0.1, "Osa: Info", [this] { G().ClassCompetitions().Info(); });
        Offer(0.8, "Osa: Poistu", [this] { G().ClassCompetitions().Close(); });
    }

    void OfferWorldTour() {
        const WorldTourState& s = G().WorldTour().State();
        // One place is rolled each step. Pointing is always offered; entering only when the place
        // is visible, at its fee.
        const auto place = static_cast<WorldPlace>(Roll(kWorldPlaceCount));
        const WorldPlaceInfo& info = WorldPlaceInfoOf(place);
        Offer(0.4, "Maailma: point at " + std::string(info.Name), [this, place] { G().WorldTour().Point(place); });
        Offer(0.2, "Maailma: point away", [this] { G().WorldTour().PointAway(); });
        if (s.PlaceVisible[static_cast<std::size_t>(place)])
            Offer(
                2, "Maailma: enter " + std::string(info.Name) + " (fee " + std::to_string(info.Fee) + ")",
                [this, place] { G().WorldTour().Click(place); }, Costs(info.Fee));
        Offer(0.5, "Maailma: Sulje", [this] { G().WorldTour().Close(); });
    }

    void OfferBracket() {
        // Running a heat is judged by the default rule, so the money must not move as it starts.
        // Its weight of 4 carries a cup on to its end.
        Offer(4, "Cup: Seuraava kisa (heat " + std::to_string(G().Bracket().State().Heat) + ")",
              [this] { G().Bracket().RunNextHeat(); });
        Offer(0.2, "Cup: Keskeytä", [this] { G().Bracket().GiveUp(); });
        Offer(0.1, "Cup: Info", [this] { G().Bracket().Info(); });
        Offer(0.4, "Cup: Tankkaa", [this] { G().Bracket().Refuel(); });
    }

    // The keys the player presses before a tick of the quarter mile, by the
    // way he drives this race.
    std::vector<RaceKey> QuarterMileKeys() {
        // Skilled: during the lights the gas goes up twice whenever revs are below 18, and the
        // launch comes 60% of the time while the first light is green; after the start only a rare
        // Ctrl. GivesUp drives as Random does.
        const QuarterMileRaceState& r = G().Race().State();
        std::vector<RaceKey> keys;
        if (driving_ == Driving::Skilled) {
            if (r.StartTimer.Running) {
                // The gas held near the top of the gauge, and away at the green.
                if (r.Revs < 18) keys = {RaceKey::Up, RaceKey::Up};
                if (r.Lights[0] == Light::Green && Chance(0.6)) keys.push_back(RaceKey::Space);
            } else if (Chance(0.05)) {
                keys.push_back(RaceKey::Ctrl);
            }
            return keys;
        }
        // Random: two Ups half the time, a launch 2% of the time during the lights or 0.5% after
        // them, and Ctrl 1% of the time.
        if (Chance(0.5)) keys = {RaceKey::Up, RaceKey::Up};
        if (Chance(r.StartTimer.Running ? 0.02 : 0.005)) keys.push_back(RaceKey::Space);
        if (Chance(0.01)) keys.push_back(RaceKey::Ctrl);
        return keys;
    }

    // Steering comes 15% of the time. A skilled driver launches once LightTicks reaches 4; others
    // launch at random, 3% of the time.
    std::vector<LongRaceKey> LongRaceKeys() {
        const LongRaceState& r = G().LongRace().State();
        std::vector<LongRaceKey> keys;
        if (Chance(0.15)) keys.push_back(Chance(0.5) ? LongRaceKey::Left : LongRaceKey::Right);
        if (r.LightTimer.Running) {
            const bool go = driving_ == Driving::Skilled ? r.LightTicks >= 4 : Chance(0.03);
            if (go) keys.push_back(LongRaceKey::Space);
        } else if (Chance(driving_ == Driving::Skilled ? 0.02 : 0.005)) {
            keys.push_back(Chance(0.5) ? LongRaceKey::Ctrl : LongRaceKey::Space);
        }
        return keys;
    }

    // Any key other than Up or Space is named Ctrl.
    static const char* KeyName(RaceKey key) {
        return key == RaceKey::Up ? "Up" : key == RaceKey::Space ? "Space" : "Ctrl";
    }
    static const char* KeyName(LongRaceKey key) {
        return key == LongRaceKey::Left    ? "Left"
               : key == LongRaceKey::Right ? "Right"
               : key == LongRaceKey::Space ? "Space"
                                           : "Ctrl";
    }

    // What the close of a race may do: the coupon paid, the adverts sold,
    // the season's money, and the loan shark's collection at its end; the
    // night may take the stereo.
    ActionRule RaceClose() {
        // Example: with a debt of 5000, the close may change the money by anything from -5000 to
        // 10,000,000. The debt is read when offered.
        ActionRule rule{MoneyRule::Between(-std::int64_t{C().LoanDebt}, 10'000'000)};
        rule.parts.carMayBreak = true;
        rule.parts.advertsMaySell = true;
        return rule;
    }

    void OfferRace() {
        const QuarterMileRaceState& r = G().Race().State();
        if (r.Running()) {
            // Keys come between the ticks too, whatever the tick does.
            const RaceKey key = static_cast<RaceKey>(Roll(3));
            Offer(1, std::string("Tie: ") + KeyName(key), [this, key] { G().Race().KeyDown(key); },
                  {MoneyRule::Between(0, 100000)});
        }
        // Only a driver who gives up ever aborts.
        if (r.AbortVisible && driving_ == Driving::GivesUp) Offer(1, "Tie: Keskeytä", [this] { G().Race().Abort(); });
        if (G().CarExtras().State().Dice) {
            ActionRule dice;
            // The dice may only go as themselves, one copy, looked up by their stock name.
            dice.parts.mayLose = {ExtraName(ExtraInstall::Dice)};
            Offer(
                0.05, "Tie: the dice", [this] { G().CarExtras().ThrowDice(); }, dice);
        }
        // Closing is weighted 10, so a finished race is soon put away.
        if (r.Result.Visible)
            Offer(
                10, "Tie: Sulje", [this] { G().Race().Close(); }, RaceClose());
    }

    void OfferLongRace() {
        const LongRaceState& r = G().LongRace().State();
        if (r.Running()) {
            const auto key = static_cast<LongRaceKey>(Roll(4));
            // Keys between ticks of the 1000 m race are judged by the default rule: no money and
            // no parts may move.
            Offer(0.5, std::string("Pitka: ") + KeyName(key), [this, key] { G().LongRace().KeyDown(key); });
        }
        if (r.AbortVisible && !r.Result.Visible && driving_ == Driving::GivesUp)
            Offer(1, "Pitka: Keskeytä", [this] { G().LongRace().Abort(); });
        if (r.Result.Visible) {
            // The 1000 m close may bring money but lose no part.
            ActionRule close{MoneyRule::Between(0, 10'000'000)};
            Offer(
                10, "Pitka: Sulje", [this] { G().LongRace().Close(); }, close);
        }
    }

    void OfferEnd() {
        // Quitting is judged by the default rule. The program is started again on the next step,
        // because Step checks QuitRequested first.
        Offer(0.2, "Loppu: Lopeta peli", [this] { G().EndOfGame().Quit(); });
        Offer(
            1, "Loppu: Jatka pelaamista eri tasolla", [this] { G().EndOfGame().ContinueAtHarderLevel(); },
            ActionRule::StartsOver());
    }

    void OfferTopTen() {
        Offer(0.2, "Topten: Tyhjennä", [this] { G().TopTen().Clear(); });
        Offer(1, "Topten: Sulje", [this] { G().TopTen().Close(); });
    }

    // The timers run whatever lies over their screens.
    void OfferTimers() {
        // Each running timer is offered whatever lies over its screen, weighted so that it runs
        // out within a few steps: the intro fade 20 and the loading bar 50.
        if (G().Hub().State().RefreshTimer.Running) Offer(1, "hub refresh", [this] { G().Hub().Tick(); });
        if (G().PartsShop().State().LabelTimer.Running)
            Offer(0.5, "parts shop labels", [this] { G().PartsShop().Tick(); });
        if (G().Betting().State().RevealTimer.Running)
            Offer(5, "coupon reveal", [this] { G().Betting().RevealTick(); });
        const IntroState& intro = G().Intro().State();
        if (intro.SlideTimer.Running) Offer(5, "intro slide", [this] { G().Intro().SlideTick(); });
        if (intro.CornerTimer.Running) Offer(2, "intro corner", [this] { G().Intro().CornerTick(); });
        if (intro.FadeTimer.Running) Offer(20, "intro fade", [this] { G().Intro().FadeStep(); });
        if (intro.LeaveTimer.Running) Offer(5, "intro leaves", [this] { G().Intro().LeaveTick(); });
        if (G().StartScreen().Loading())
            Offer(
                50, "loading bar", [this] { G().StartScreen().LoadingTick(); }, ActionRule::StartsOver());

        // The keys and the name are drawn when offered, so they use picks even if another action
        // is chosen. Race ticks are weighted 150, so a race finishes long before other clicks pile
        // up.
        if (G().Race().Running()) {
            const std::vector<RaceKey> keys = QuarterMileKeys();
            std::string name = G().Race().State().StartTimer.Running ? "lights tick" : "run tick";
            for (RaceKey key : keys) name += std::string(" +") + KeyName(key);
            ActionRule rule{MoneyRule::Between(0, 100000)};
            rule.parts.carMayBreak = true;
            Offer(
                150, "Tie: " + name,
                [this, keys] {
                    // The keys go in first, then the lights tick or the run tick, whichever timer
                    // is running. If neither runs, only the keys are pressed, but the tick still
                    // counts toward the cap.
                    for (RaceKey key : keys) G().Race().KeyDown(key);
                    // A false start ends the race before its tick.
                    if (G().Race().State().StartTimer.Running)
                        G().Race().StartTick();
                    else if (G().Race().State().RunTimer.Running)
                        G().Race().RunTick();
                    // The count started at 0 on the step that first saw this race running, so the
                    // cap of 30000 applies to one race.
                    if (++raceTicks_ > kRaceTickCap)
                        Fail("the quarter mile has run " + std::to_string(raceTicks_) + " ticks");
                },
                rule);
        }
        if (G().LongRace().Running()) {
            const std::vector<LongRaceKey> keys = LongRaceKeys();
            std::string name = G().LongRace().State().LightTimer.Running ? "lights tick" : "run tick";
            for (LongRaceKey key : keys) name += std::string(" +") + KeyName(key);
            ActionRule rule{MoneyRule::Between(0, 100000)};
            rule.parts.carMayBreak = true;
            Offer(
                150, "Pitka: " + name,
                [this, keys] {
                    for (LongRaceKey key : keys) G().LongRace().KeyDown(key);
                    if (G().LongRace().State().LightTimer.Running)
                        G().LongRace().LightsTick();
                    else if (G().LongRace().State().RunTimer.Running)
                        G().LongRace().RunTick();
                    if (++raceTicks_ > kRaceTickCap)
                        Fail("the 1000 m race has run " + std::to_string(raceTicks_) + " ticks");
                },
                rule);
        }
    }

    // --- the checks ---

    PartBag ParkedParts() const {
        // Every saved .tal file is read. A file that cannot be read, or that the garage reader
        // refuses, adds nothing. Both the fitted and the stock parts of a parked car are counted.
        PartBag bag;
        for (const ListedFile& file : game_->Files().SavedFiles(".tal")) {
            auto lines = ReadDataLines(file.Path);
            if (!lines) continue;
            CareerState parked;
            if (ReadGarageLines(*lines, parked)) continue;
            for (const std::string& part : parked.Parts) Put(bag, part);
            for (const std::string& part : parked.PartsInventory) Put(bag, part);
        }
        return bag;
    }

    // Fitted extras count as car parts under their stock names, so moving one between the car and
    // the stock leaves the total unchanged.
    Snapshot Take() const {
        Snapshot s;
        const CareerState& c = game_->Career();
        s.Money = c.Money;
        s.LoanDebt = c.LoanDebt;
        for (const std::string& part : c.Parts) Put(s.Car, part);
        const CarExtrasState& extras = game_->CarExtras().State();
        if (extras.Stereo) Put(s.Car, ExtraName(ExtraInstall::Stereo));
        if (extras.Dice) Put(s.Car, ExtraName(ExtraInstall::Dice));
        if (extras.Gauges) Put(s.Car, ExtraName(ExtraInstall::Gauges));
        if (extras.SteeringWheel) Put(s.Car, ExtraName(ExtraInstall::SteeringWheel));
        for (const std::string& part : c.PartsInventory) Put(s.Stock, part);
        for (const std::string& part : game_->Magazine().State().Adverts) Put(s.Adverts, part);
        s.Parked = parked_;
        s.Year = c.Year;
        s.Month = c.Month;
        s.Week = c.Week;
        return s;
    }

    // Money, parts and calendar are checked only for actions that do not start over. The screens
    // are always checked. While loading, the ranges, round trips and loaded-save check wait.
    void Check(const Candidate& action, const Snapshot& before) {
        const Snapshot after = Take();
        if (!action.Rule.startsOver) {
            CheckMoney(action, before, after);
            CheckParts(action, before, after);
            // The calendar only goes forward.
            const auto date = [](const Snapshot& s) { return std::tuple(s.Year, s.Month, s.Week); };
            if (date(after) < date(before))
                Fail("the date went back from " + std::to_string(before.Week) + "/" + std::to_string(before.Month) +
                     "/" + std::to_string(before.Year));
        } else {
            parked_ = ParkedParts();
        }
        MostTrophies = std::max(MostTrophies, C().Trophies.WonCount());
        CheckScreens();
        // The loading bar sets a new career up a step at a time, out of the player's reach.
        if (G().StartScreen().Loading()) return;
        CheckRanges();
        CheckRoundTrips();
        if (loadedFrom_) CheckLoadedSave(*loadedFrom_);
    }

    void CheckMoney(const Candidate& action, const Snapshot& before, const Snapshot& after) {
        // The change is worked out in 64 bits from the two snapshots, so a large amount cannot
        // overflow here.
        const std::int64_t change = after.Money - before.Money;
        const MoneyRule& rule = action.Rule.money;
        bool ok;
        std::string allowed;
        if (!rule.exact.empty()) {
            ok = std::find(rule.exact.begin(), rule.exact.end(), change) != rule.exact.end();
            // The allowed changes are listed in the failure text. Example: Costs(300) reads "0 or
            // -300".
            for (std::int64_t e : rule.exact) allowed += (allowed.empty() ? "" : " or ") + std::to_string(e);
        } else {
            ok = change >= rule.low && change <= rule.high;
            allowed = std::to_string(rule.low) + " .. " + std::to_string(rule.high);
        }
        if (!ok) Fail("the money changed by " + std::to_string(change) + "; this action may change it by " + allowed);
    }

    void CheckParts(const Candidate& action, const Snapshot& before, const Snapshot& after) {
        const PartsRule& rule = action.Rule.parts;
        // The totals span the car, stock, adverts and parked files, so moving a part between them
        // is no change.
        const PartBag total0 = Sum({&before.Car, &before.Stock, &before.Adverts, &before.Parked});
        const PartBag total1 = Sum({&after.Car, &after.Stock, &after.Adverts, &after.Parked});
        // Local copies are used, because TakeOne uses up entries as parts are excused.
        std::vector<std::string> mayAdd = rule.mayAdd, mayLose = rule.mayLose;
        const auto isExtra = [](const std::string& name) { return FindExtraItem(name) != nullptr; };
        // Each extra copy is excused by one mayAdd entry, by a replaced car that now carries it,
        // or by a cheat that fitted it as an extra. Example: buying "40 mm alusta" allows one new
        // copy; a second one fails.
        for (const std::string& part : Excess(total1, total0)) {
            if (TakeOne(mayAdd, part)) continue;
            if (rule.carReplaced && after.Car.count(part)) continue;
            if (rule.extrasMayCome && isExtra(part) && after.Car.count(part)) continue;
            Fail("a part came from nowhere: '" + part + "'");
        }
        // Each missing copy is excused by one mayLose entry, by the car having carried it when the
        // car was replaced or could break, or by its having been advertised when adverts could
        // sell.
        for (const std::string& part : Excess(total0, total1)) {
            if (TakeOne(mayLose, part)) continue;
            if ((rule.carReplaced || rule.carMayBreak) && before.Car.count(part)) continue;
            if (rule.advertsMaySell && before.Adverts.count(part)) continue;
            Fail("a part vanished: '" + part + "'");
        }
    }

    void Expect(bool ok, const std::string& what) const {
        if (!ok) Fail(what);
    }

    // Before the first career (year 0) only the level, the debt and the money are tested.
    void CheckRanges() {
        const CareerState& c = C();
        Expect(c.Difficulty >= 0 && c.Difficulty <= 3, "the level is out of range");
        Expect(c.LoanDebt >= 0, "the loan debt is negative");
        Expect(c.Money > -100'000'000 && c.Money < 1'000'000'000, "the money ran away: " + std::to_string(c.Money));
        // Before the first career the record holds the screens' defaults.
        if (c.Year == 0) return;
        Expect(c.Week >= 1 && c.Week <= 4, "week " + std::to_string(c.Week));
        Expect(c.Month >= 1 && c.Month <= 12, "month " + std::to_string(c.Month));
        Expect(c.Year >= 1960 && c.Year < 2300, "year " + std::to_string(c.Year));
        Expect(c.DivisionRacesLeft >= 0 && c.DivisionRacesLeft <= 10,
               "quarter-mile races left " + std::to_string(c.DivisionRacesLeft));
        Expect(c.LongRacesLeft >= 0 && c.LongRacesLeft <= 10, "1000 m races left " + std::to_string(c.LongRacesLeft));
        const bool racing = G().Screens().IsVisible(Screen::Tie) || G().Screens().IsVisible(Screen::Pitka);
        if (!racing) {
            // Between races a season always has a race to run.
            Expect(c.DivisionRacesLeft >= 1, "the quarter-mile season has no race left between races");
            Expect(c.LongRacesLeft >= 1, "the 1000 m season has no race left between races");
        }
        Expect(static_cast<int>(c.Division) <= static_cast<int>(Division::TopFuel), "the division is out of range");
        Expect(c.LongDivision >= 0 && c.LongDivision <= 5, "1000 m division " + std::to_string(c.LongDivision));
        Expect(c.PlayerPoints >= 0 && c.PlayerPoints <= 110, "player points " + std::to_string(c.PlayerPoints));
        Expect(c.PlayerLongPoints >= 0 && c.PlayerLongPoints <= 10,
               "player 1000 m points " + std::to_string(c.PlayerLongPoints));
        // run is the number of division races already run. Example: with 3 left, 7 have run, and
        // no rival may have more than 7 points.
        const auto run = 10 - Floor(c.DivisionRacesLeft);
        for (int k = 0; k < 9; ++k) {
            const int p = c.RivalPoints[static_cast<std::size_t>(k)];
            Expect(p >= 0 && p <= run, "rival " + std::to_string(k + 1) + " has " + std::to_string(p) +
                                           " points after " + std::to_string(run) + " races");
            const int q = c.LongRivalPoints[static_cast<std::size_t>(k)];
            Expect(q >= 0 && q <= 10,
                   "1000 m rival " + std::to_string(k + 1) + " has " + std::to_string(q) + " points");
        }
        Expect(c.TankRoom >= 0 && c.TankRoom <= 9999, "tank room " + std::to_string(c.TankRoom));
        Expect(c.NitrousBottles >= 0, "nitrous bottles " + std::to_string(c.NitrousBottles));
        Expect(c.SponsorIndex >= 0 && c.SponsorIndex <= kSponsorCount, "sponsor " + std::to_string(c.SponsorIndex));
        Expect(c.TyreWear >= -100 && c.TyreWear <= 100, "tyre wear " + std::to_string(c.TyreWear));
        // The dealer hands over the car he sold when he closes: outside his
        // shop he always knows the car the player drives.
        if (!G().Screens().IsVisible(Screen::Kauppa) && !G().Screens().IsVisible(Screen::Edit))
            Expect(G().Dealer().State().StagedCar == c.Car, "the dealer and the career disagree on the car");
        const BracketState& bracket = G().Bracket().State();
        // The cup heat is checked even outside the cup: it must always stay between 1 and 5.
        Expect(bracket.Heat >= 1 && bracket.Heat <= 5, "bracket heat " + std::to_string(bracket.Heat));
    }

    void CheckScreens() {
        const Screens& s = G().Screens();
        bool any = false;
        // Every screen value is tried; at least one screen must show.
        for (int i = 0; i < kScreenCount; ++i) any = any || s.IsVisible(static_cast<Screen>(i));
        Expect(any, "no screen is showing");
        Expect(!(s.IsVisible(Screen::Tie) && s.IsVisible(Screen::Pitka)), "both race screens are showing");
        // A race never runs where the player cannot see it.
        if (G().Race().Running()) Expect(s.IsVisible(Screen::Tie), "the quarter mile runs with its screen hidden");
        if (G().LongRace().Running()) Expect(s.IsVisible(Screen::Pitka), "the 1000 m race runs with its screen hidden");
        if (G().Race().State().Result.Visible)
            Expect(s.IsVisible(Screen::Tie), "a race result waits on a hidden screen");
        if (G().LongRace().State().Result.Visible)
            Expect(s.IsVisible(Screen::Pitka), "a 1000 m result waits on a hidden screen");
        // A race has the canvas to itself: nothing the player could click lies over it.
        bool raceBelow = false;
        // Going bottom to top, once a visible race screen is passed, any visible layer after it
        // fails. Example: Asetukset comes after Tie, so an open save dialog over a race fails.
        for (Screen layer : kLayers) {
            if (raceBelow && s.IsVisible(layer)) Fail(std::string(NameOf(layer)) + " lies over the race");
            raceBelow = raceBelow || ((layer == Screen::Tie || layer == Screen::Pitka) && s.IsVisible(layer));
        }
        // The end of the game stands alone over a stopped hub, its honour board at most over it.
        if (s.IsVisible(Screen::Loppu)) {
            Expect(!G().Hub().State().Enabled, "the hub takes clicks under the end of the game");
            // Only the intro, the start screen and the save dialog are checked to be absent over
            // the end screen.
            for (Screen over : {Screen::Anim, Screen::Alku, Screen::Asetukset})
                Expect(!s.IsVisible(over), std::string(NameOf(over)) + " lies over the end of the game");
        }
    }

    // The career reads back from its own save, and a parked car from its own file.
    void CheckRoundTrips() {
        // The career is written, read back into a copy of itself so fields the save lacks keep
        // their values, and written again. The two texts must match line for line. Without a car
        // the garage file is not tested.
        const CareerState& c = C();
        if (c.Year == 0) return;
        const SaveExtras extras{G().Adjustments().Setup(), G().Hub().State().CareerLog};
        const std::vector<std::string> lines = SaveLines(c, extras);
        CareerState copy = c;
        std::optional<SaveExtras> readExtras;
        // A non-empty result from the reader is its reason for refusing.
        if (auto refusal = ReadSaveLines(lines, copy, &readExtras))
            Fail("the career cannot be read back from its own save: " + *refusal);
        // If the reader gave no extras, empty extras are written in their place.
        const std::vector<std::string> again = SaveLines(copy, readExtras.value_or(SaveExtras{}));
        if (again != lines) Fail("the save reads back as another career: " + FirstDifference(lines, again));
        if (!c.HasCar()) return;
        const std::vector<std::string> parked = GarageLines(c);
        CareerState out = c;
        if (auto refusal = ReadGarageLines(parked, out))
            Fail("the car cannot be read back from its own garage file: " + *refusal);
        if (GarageLines(out) != parked) Fail("the garage file reads back as another car");
    }

    static std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
        // Lines are numbered from 1. When every shared line matches, the lengths are reported
        // instead.
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) return "line " + std::to_string(i + 1) + ": '" + a[i] + "' became '" + b[i] + "'";
        return "a length of " + std::to_string(a.size()) + " lines became " + std::to_string(b.size());
    }

    // A loaded save gives back the career it was made of; only the next
    // rivals are drawn anew.
    void CheckLoadedSave(const std::string& file) {
        // Only saves this run recorded are compared; a file saved before the program restarted
        // still counts, since saved_ lives in the monkey.
        const auto it = saved_.find(file);
        if (it == saved_.end()) return;
        CareerState expected = it->second.Career;
        const CareerState& c = C();
        // The next rivals' horsepower and ratios are taken from the loaded career, because they
        // are drawn anew on load.
        expected.RivalHorsepower = c.RivalHorsepower;
        expected.RivalRatio = c.RivalRatio;
        expected.LongRivalHorsepower = c.LongRivalHorsepower;
        expected.LongRivalRatio = c.LongRivalRatio;
        // A career saved with every trophy won ends as it is opened, its final score counted.
        if (G().Screens().IsVisible(Screen::Loppu)) expected.Score = c.Score;
        const SaveExtras extras{G().Adjustments().Setup(), G().Hub().State().CareerLog};
        // The saved career is written with its saved extras and the loaded one with the current
        // extras, and the two texts are compared.
        const auto want = SaveLines(expected, it->second.Extras);
        const auto got = SaveLines(c, extras);
        if (want != got) Fail("loading " + file + " did not give back the saved career: " + FirstDifference(want, got));
    }

    // The failure is thrown, not recorded, so Step and Run stop at once.
    [[noreturn]] void Fail(const std::string& what) const { throw MonkeyFailure(what); }

    std::uint64_t seed_;
    std::filesystem::path gameDir_, saveDir_;
    Watchdog* watchdog_;
    // KIRIVO_MONKEY_TRACE=1: every action as it goes, with what the player was told.
    bool trace_ = std::getenv("KIRIVO_MONKEY_TRACE") != nullptr;
    std::mt19937_64 pick_;
    CoinHost host_;
    Random random_;
    std::unique_ptr<Game> game_;
    std::vector<Candidate> candidates_;
    std::deque<std::string> trail_;
    // Counts actions across program restarts; the trail and the watchdog number actions by it.
    long step_ = 0;
    // Refreshed at program start, after garage actions and after start-over actions. Take copies
    // it, so a part moved into a file is seen only if the action refreshed it.
    PartBag parked_;

    // Rolled once per race in Step, and read by the key choosers, the abort offers and the tick
    // offers.
    enum class Driving { Random, Skilled, GivesUp };
    Driving driving_ = Driving::Random;
    bool wasRacing_ = false;
    long raceTicks_ = 0;

    struct Saved {
        CareerState Career;
        SaveExtras Extras;
    };
    // Keyed by the name box text at the moment of the save.
    std::map<std::string, Saved> saved_;
    std::optional<std::string> loadedFrom_;
};

// Unset or empty gives nothing. atoll turns text without digits into 0, so such a value runs seed
// 0 or zero actions.
std::optional<long long> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    return std::atoll(text);
}

// The game's own data folder: the rival names of every division.
std::filesystem::path GameDataFolder() { return std::filesystem::path(KIRIVO_SOURCE_DIR) / "assets"; }

TEST(CareerMonkey, WholeCareersKeepEveryPromise) {
    // By default, five seeds of 10000 actions each. The variables narrow this to one seed or
    // change the count.
    std::vector<std::uint64_t> seeds = {1, 2, 3, 4, 5};
    int actions = 10000;
    if (auto seed = EnvNumber("KIRIVO_MONKEY_SEED")) seeds = {static_cast<std::uint64_t>(*seed)};
    if (auto count = EnvNumber("KIRIVO_MONKEY_ACTIONS")) actions = static_cast<int>(*count);

    // One watchdog serves all seeds, with a limit of 20 seconds without progress.
    Watchdog watchdog(std::chrono::seconds(20));
    std::set<std::string> seen;
    int races = 0, heats = 0, worldHeats = 0, longRaces = 0, saves = 0, loads = 0, parkings = 0;
    for (std::uint64_t seed : seeds) {
        // Each seed gets its own empty save folder, so saves and parked cars never carry over from
        // another seed.
        TempDir saves_dir;
        CareerMonkey monkey(seed, GameDataFolder(), saves_dir.Path, &watchdog);
        // A failure is recorded without stopping the test, so the other seeds still run and each
        // summary is still printed.
        try {
            monkey.Run(actions);
        } catch (const MonkeyFailure& failure) {
            ADD_FAILURE() << failure.what() << "\n" << monkey.Trail();
        }
        std::printf("%s\n", monkey.Summary().c_str());
        seen.insert(monkey.ScreensSeen.begin(), monkey.ScreensSeen.end());
        races += monkey.RacesRun;
        heats += monkey.HeatsRun;
        worldHeats += monkey.WorldHeatsRun;
        longRaces += monkey.LongRacesRun;
        saves += monkey.Saves;
        loads += monkey.Loads;
        parkings += monkey.Parkings;
    }
    // A replay of one seed skips the coverage expectations, since a single run need not reach
    // every screen.
    if (EnvNumber("KIRIVO_MONKEY_SEED")) return;
    // The runs went everywhere: every screen, every kind of race, the files.
    for (const char* screen : kScreenNames) EXPECT_TRUE(seen.count(screen)) << "the monkey never saw " << screen;
    EXPECT_GT(races, 0);
    EXPECT_GT(heats, 0);
    EXPECT_GT(worldHeats, 0);
    EXPECT_GT(longRaces, 0);
    EXPECT_GT(saves, 0);
    EXPECT_GT(loads, 0);
    EXPECT_GT(parkings, 0);
}

// What the monkey found, each shown on its own.

// With the car in the garage and a part ordered from the magazine, the shop
// opens: nothing of the parked car may be left in the career to take off and
// sell, for driving the car out brings its parts back.
TEST(CareerMonkeyFinds, AParkedCarLeavesNoPartBehindToSell) {
    TuningFixture f("Picture1", 1980, 20000);
    // The car is parked, so the career has none, and exactly one garage file exists.
    f.game.Hub().Click(HubButton::Autotalli);
    f.game.Garage().DriveIn();
    ASSERT_FALSE(f.career().HasCar());
    ASSERT_EQ(f.game.Garage().State().Files.size(), 1u);

    f.game.Hub().Click(HubButton::Lehti);
    f.game.Magazine().ToggleSalesColumn();
    const int rows = static_cast<int>(f.game.Magazine().State().Offers.size());
    // Rows are ordered in turn until one order reaches the stock.
    for (int row = 0; row < rows && f.stock().empty(); ++row) {
        f.game.Magazine().ChooseAdvert(row);
        f.game.Magazine().Order();
    }
    ASSERT_FALSE(f.stock().empty()) << "a part ordered without a car";
    const std::vector<std::string> ordered = f.stock();

    f.game.Hub().Click(HubButton::Tekniikka);
    ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Tekniikka));
    // Taking off under every label must leave the stock as ordered, with no part of the parked car
    // to sell.
    for (int code = 1; code <= kShopCategoryCount; ++code) f.game.PartsShop().RemoveInstalledPart(code);
    EXPECT_EQ(f.stock(), ordered) << "only the ordered part is in the stock";
    for (const std::string& part : f.career().Parts) EXPECT_EQ(part, "");

    f.game.PartsShop().Close();
    f.game.Hub().Click(HubButton::Autotalli);
    f.game.Garage().Choose(f.game.Garage().State().Files.front());
    f.game.Garage().DriveOut();
    // Driving out brings the parked car's suspension back.
    EXPECT_EQ(f.career().Part(PartKind::Suspension), "vakio alusta");
}

// Parts bought while the car is parked stay the player's when it comes out.
TEST(CareerMonkeyFinds, DrivingOutKeepsThePartsBoughtMeanwhile) {
    TuningFixture f("Picture1", 1980, 20000);
    f.Buy(13, "imusarja tuplille");
    f.game.Hub().Click(HubButton::Autotalli);
    f.game.Garage().DriveIn();
    // The part bought before parking went into the garage with the car.
    ASSERT_TRUE(f.stock().empty());

    // The part is put straight into the stock, without a magazine order.
    f.stock().push_back("40 mm alusta");  // as a magazine order would bring it
    f.game.Garage().Choose(f.game.Garage().State().Files.front());
    f.game.Garage().DriveOut();
    ASSERT_TRUE(f.career().HasCar());
    // The parked car's stock comes first, then the part added meanwhile.
    EXPECT_EQ(f.stock(), (std::vector<std::string>{"imusarja tuplille", "40 mm alusta"}));
}

// The save dialog lies over every screen, so a race started from the hub
// beside it must put it away: left open over the race, it would save or load
// a career in the middle of the race. The honour board goes too.
TEST(CareerMonkeyFinds, ARaceTakesTheCanvasFromWhatLiesOverTheHub) {
    RaceFixture f;
    // Both race buttons are tried: a quarter mile and a 1000 m race.
    for (HubButton race : {HubButton::Vartti, HubButton::Pitka}) {
        f.game.Hub().Click(HubButton::Tilanne);
        ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Asetukset));
        f.game.Hub().Click(race);
        EXPECT_TRUE(f.game.Screens().IsVisible(race == HubButton::Vartti ? Screen::Tie : Screen::Pitka));
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Asetukset));
        // Between rounds only the hub is shown again and both race states are cleared, so the next
        // round starts from the hub.
        f.game.Screens().HideAll();
        f.game.Screens().Show(Screen::Kirivo);
        f.game.Race().StateForTests() = {};
        f.game.LongRace().StateForTests() = {};

        // The garage's honour board floats over every screen, but not over a race.
        f.game.Hub().Click(HubButton::Autotalli);
        f.game.TopTen().Open();
        ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Topten));
        f.game.Hub().Click(race);
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Topten));
        f.game.Screens().HideAll();
        f.game.Screens().Show(Screen::Kirivo);
        f.game.Race().StateForTests() = {};
        f.game.LongRace().StateForTests() = {};
    }
}

// The last trophy won just before a race starts: the hub's refresh ends the
// game only once the race is closed, and the end puts the save dialog away.
TEST(CareerMonkeyFinds, TheEndOfTheGameWaitsForTheRaceOnTheScreen) {
    RaceFixture f;
    // Every trophy is won before the race starts.
    for (int t = 0; t < kTrophyCount; ++t) f.c().Trophies.Win(static_cast<Trophy>(t));
    f.Start();
    // A hub tick while the race runs must not end the game.
    f.game.Hub().Tick();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Loppu));
    EXPECT_TRUE(f.game.Race().Running());

    f.Launch();
    f.RunToEnd();
    ASSERT_TRUE(f.race().Result.Visible);
    f.game.Race().Close();
    // The save dialog is opened before the tick that ends the game, so it can be seen to be put
    // away.
    f.game.Hub().Click(HubButton::Tilanne);
    f.game.Hub().Tick();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Loppu));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Asetukset));
    EXPECT_FALSE(f.game.Hub().State().Enabled);
}

// The end may come while the dealer has the canvas (he hides the hub): the
// end screen stands over the hub all the same, and carrying on finds it.
TEST(CareerMonkeyFinds, CarryingOnAfterTheEndFindsTheHub) {
    RaceFixture f;
    // The dealer takes the canvas and hides the hub.
    f.game.Hub().Click(HubButton::Kauppa);
    ASSERT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    for (int t = 0; t < kTrophyCount; ++t) f.c().Trophies.Win(static_cast<Trophy>(t));
    // The tick ends the game even though the hub is hidden, and the end screen replaces the
    // dealer's.
    f.game.Hub().Tick();
    ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Loppu));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kauppa));
    // Carrying on shows the hub again and enables it.
    f.game.EndOfGame().ContinueAtHarderLevel();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_TRUE(f.game.Hub().State().Enabled);
}

}  // namespace
}  // namespace kirivo::testing
