#pragma once
// The knockout bracket `cup`: sixteen drivers, four rounds, one screen for the
// cup of last season's winners, the five class competitions, the five
// countries of the world tour and the world cup. The player drives one
// quarter-mile heat a round; every other heat is a coin flip.
#include <array>
#include <string>
#include <string_view>

#include "cars/car_id.h"
#include "racing/quarter_mile.h"

namespace kirivo {

struct GameContext;
struct CareerState;
class Random;

// Every competition run on the bracket. The screen's caption tells them apart.
enum class Competition : int {
    Cup,
    SmallCars,      // Pikkuautojen luokka
    FreeBreathing,  // Vapaasti hengittävät
    Historic,       // Historic luokka
    FrontDrive,     // Etuvetoiset
    RearDrive,      // Takavetoiset
    Germany,
    Russia,
    France,
    England,
    Usa,
    WorldCup,
};
inline constexpr int kCompetitionCount = 12;

// What winning a competition brings.
struct CompetitionInfo {
    std::string_view Caption;     // the bracket's caption
    std::string_view WinMessage;
    int Prize;
};
const CompetitionInfo& CompetitionInfoOf(Competition which);

// The trophy's picture stem in kuvat/ (a shelf trophy, or for a country its flag "liput/<name>").
std::string_view TrophyPictureOf(Competition which);

// One opponent of a heat: the car shown and its figures before the difficulty.
struct HeatOpponent {
    CarId Car = CarId::None;
    int Horsepower = 0;
    double Ratio = 0;
};

// A driver's name: a first name (with its trailing blank) and a surname from the pools of the competition.
std::string DriverName(Competition which, Random& random);

// The difficulty offset of the hub's level: −5, 0, 10, 20.
int DifficultyOffset(int difficulty);

// Heat opponent for round `heat` (1..4), with the difficulty offset and the
// completed runs already added.
HeatOpponent DrawHeatOpponent(Competition which, int heat, const CareerState& career, Random& random);

// The head-and-cylinders check of a heat: the race's own rows and the small engines'.
bool HeadFitsForHeat(const std::string& cylinders, const std::string& head);

struct BracketState {
    Competition Which = Competition::Cup;
    std::string Caption;        // the screen's caption
    std::string TrophyPicture;  // `palkinto`: stem under kuvat/
    std::string TrophyTooltip;
    // Label1..Label31: round one in 0..15 (the player first), round two in
    // 16..23, the semi-finals in 24..27, the final in 28..29, the winner in 30.
    std::array<std::string, 31> Entrants{};
    int Heat = 1;           // `ajo`: the player's next heat, 5 once won
    int Horsepower = 0;     // `hp`, fixed at entry
    double Ratio = 0;       // `väli`, fixed at entry
    double RiskPoints = 0;  // the heats' breakdown risk, fixed at entry
    int Background = 4;     // tietausta_N
    int RivalSticker = 0;
    bool PlayerStickerShown = false;
    // How the last heat went: neither (a dead heat or a jumped light) leaves the bracket as it was.
    enum class HeatOutcome { None, Won, Lost, Level } LastHeat = HeatOutcome::None;
};

class Bracket : public QuarterMileSettlement {
public:
    explicit Bracket(GameContext& context) : ctx_(context) {}
    const BracketState& State() const { return state_; }
    BracketState& StateForTests() { return state_; }

    // The hub's `Cuppi`: the checks, the sponsor's help, the bracket.
    void EnterCup();
    // The common entry of every competition, after its own checks and fee.
    void EnterCompetition(Competition which);
    // "Seuraava kisa": the checks, a week, and the heat on the strip.
    void RunNextHeat();
    void GiveUp();  // "Keskeytä"
    void Info();    // "Info"
    void Refuel();  // "Tankkaa": the sponsor and fuel screen over the bracket

    // The heat's verdict and the close of its result.
    std::string CardHeading(bool resultShown) const override;
    RaceVerdict Settle(RaceEnd end, bool playerAhead, bool deadHeat) override;
    void Close() override;

    // After a heat: a won heat moves the bracket on, a lost one ends it.
    void AfterHeat(bool won);

private:
    void FillNames(Competition which);
    void CompleteRound(int round);
    void Win();
    void EndCompetition();

    GameContext& ctx_;
    BracketState state_;
    std::string newsBeforeHeat_;  // the magazine's text when the heat started
};

}  // namespace kirivo
