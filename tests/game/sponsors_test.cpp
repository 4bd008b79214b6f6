/*
 * Drives the sponsor screen through the game object and checks what its state and messages show.
 * The cases cover offers priced by tier, division, horsepower and hi-fi set; which logos show in
 * each division; signing and cancelling a sticker sponsor; filling the tank whole or by the litre;
 * the fuel contract; nitrous; and the menu sounds. SponsorFixture opens the screen on a bought car
 * with 5000 marks, and each logo click takes its random part from a one-draw script.
 */
#include <gtest/gtest.h>

#include "cars/car_extras.h"
#include "economy/sponsors.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "race_support.h"
#include "state/save_file.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

// The sponsor screen open on a car bought in 1980, with money to spend.
struct SponsorFixture : TuningFixture {
    // Messages from opening are dropped so that each test sees only the ones its own actions
    // raise.
    explicit SponsorFixture(int year = 1980) : TuningFixture("Picture1", year, 5000) {
        game.Hub().Click(HubButton::Sponsori);
        host.Messages.clear();
    }
    Sponsors& spon() { return game.Sponsors(); }
    const SponsorsState& shown() { return game.Sponsors().State(); }
    // A logo clicked with its random part drawn from `draw`.
    void Offer(int sponsor, double draw) {
        // The script is cleared after the click so that no later draw reads a leftover value.
        random.Script({draw});
        spon().ClickLogo(sponsor);
        random.ClearScript();
    }
};

// Remembers which menu slots were played.
class SlotRecorder : public SilentSoundPlayer {
public:
    // The slot is remembered here because PlaySample takes none. Each call still reaches the
    // silent base.
    void SelectSlot(int slot) override {
        slot_ = slot;
        SilentSoundPlayer::SelectSlot(slot);
    }
    void PlaySample(bool repeat) override {
        Played.push_back(slot_);
        SilentSoundPlayer::PlaySample(repeat);
    }
    std::vector<int> Played;

private:
    int slot_ = 0;
};

// These are logo numbers as the screen indexes them: 1 to 15 show in division 5, 16 to 20 join in
// division 4, up to 25 by top fuel, and 26 only through the cheat. Sony, HiFiClubi and Pioneer are
// the hi-fi sponsors.
constexpr int kEsso = 1, kSony = 5, kHiFiClubi = 8, kPioneer = 9, kJbl = 16, kTaffel = 22, kMestari = 26;

TEST(Sponsors, PayOffersByTierDivisionAndHiFi) {
    struct Case {
        const char* what;
        int sponsor;
        Division division;
        int hp;
        bool stereo;
        double draw;
        std::string pay;
    };
    // Worked through for the hi-fi case: with a set, Sony takes the full 100 hp less 5 × 7 = 65,
    // and a 0.5 draw of 0..4 adds 2, giving 67. For JBL, 101 × 0,8 = 80,8, less 4 × 8 = 48,8, plus
    // the top of 0..5 gives 53,8, written with a decimal comma.
    const Case cases[] = {
        // 100 hp × 0,8 plus 0..4, less 8 for each division number.
        {"lowest roll in 5", kEsso, Division::Fifth, 100, false, 0.0, "40"},
        {"highest roll in 5", kEsso, Division::Fifth, 100, false, 0.999, "44"},
        {"division 4", kEsso, Division::Fourth, 100, false, 0.0, "48"},
        {"division 3", kEsso, Division::Third, 100, false, 0.0, "56"},
        {"division 2", kEsso, Division::Second, 100, false, 0.0, "64"},
        {"division 1", kEsso, Division::First, 100, false, 0.0, "72"},
        {"funny cars count 0", kEsso, Division::Funny, 100, false, 0.0, "80"},
        {"top fuel counts -1", kEsso, Division::TopFuel, 100, false, 0.0, "88"},
        {"a weak car is offered less than nothing", kEsso, Division::Fifth, 30, false, 0.0, "-16"},
        {"hi-fi sponsor without a hi-fi set", kSony, Division::Fifth, 100, false, 0.5, "42"},
        {"hi-fi set: full power less 7 a division", kSony, Division::Fifth, 100, true, 0.5, "67"},
        {"hi-fi set in top fuel", kHiFiClubi, Division::TopFuel, 100, true, 0.0, "107"},
        {"a set means nothing to the others", kEsso, Division::Fifth, 100, true, 0.0, "40"},
        {"middle tier rolls 0..5, decimals kept", kJbl, Division::Fourth, 101, false, 0.999, "53,8"},
        {"top tier rolls 0..6", kTaffel, Division::First, 150, false, 0.999, "118"},
        {"champions pay double power and roll 0..8", kMestari, Division::Funny, 300, false, 0.999, "608"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SponsorFixture f;
        f.career().Division = c.division;
        if (c.stereo) f.game.CarExtras().FitStereo();
        // The screen is reopened after the division is set, since the logos and offers follow the
        // division at opening.
        f.game.Hub().Click(HubButton::Sponsori);  // every tier due in this division shows
        // Logo 26 stays hidden in every division without the cheat name, so it is set before the
        // click. The message this raises is cleared below.
        if (c.sponsor == kMestari) f.game.Hub().SetDriverTeamName("vilppi mestarisponsori");
        f.career().Horsepower = c.hp;
        f.host.Messages.clear();
        f.Offer(c.sponsor, c.draw);
        EXPECT_EQ(f.shown().OfferedPay, c.pay);
        EXPECT_EQ(f.shown().ChosenLogo, c.sponsor);
        EXPECT_EQ(f.shown().ChosenName, StickerName(c.sponsor));
        // The stereo message comes only when a set is fitted and the logo is one of the three
        // hi-fi sponsors.
        const bool hiFiOffer = c.stereo && (c.sponsor == kSony || c.sponsor == kHiFiClubi || c.sponsor == kPioneer);
        EXPECT_EQ(f.host.Messages,
                  hiFiOffer ? std::vector<std::string>{"Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, "
                                                       "kuhan mainostat vielä meijän hi-fi laitteita, ok."}
                            : std::vector<std::string>{});
        // Nothing is signed by looking.
        EXPECT_EQ(f.career().SponsorIndex, 0);
    }
}

TEST(Sponsors, TiersAppearWithTheDivisionAndStayForTheRun) {
    SponsorFixture f;
    // Both helpers check a whole range of logo numbers, inclusive at both ends.
    auto shownFrom = [&](int first, int last) {
        for (int s = first; s <= last; ++s)
            if (!f.shown().Shown[s]) return false;
        return true;
    };
    auto hiddenFrom = [&](int first, int last) {
        for (int s = first; s <= last; ++s)
            if (f.shown().Shown[s]) return false;
        return true;
    };
    EXPECT_TRUE(shownFrom(1, 15));
    EXPECT_TRUE(hiddenFrom(16, 26));

    // A hidden logo cannot be clicked: nothing is drawn, nothing offered.
    f.random.Script({});
    f.spon().ClickLogo(kJbl);
    f.random.ClearScript();
    EXPECT_EQ(f.shown().ChosenLogo, 0);

    // Each change of division is followed by a hub click, because the board is worked out when the
    // screen opens.
    f.career().Division = Division::Fourth;
    f.game.Hub().Click(HubButton::Sponsori);
    EXPECT_TRUE(shownFrom(16, 20));
    EXPECT_TRUE(hiddenFrom(21, 26));

    f.career().Division = Division::TopFuel;
    f.game.Hub().Click(HubButton::Sponsori);
    EXPECT_TRUE(shownFrom(1, 25));
    EXPECT_TRUE(hiddenFrom(26, 26));

    // Back in division 5 after the top fuel title: the board keeps them all.
    f.career().Division = Division::Fifth;
    f.game.Hub().Click(HubButton::Sponsori);
    EXPECT_TRUE(shownFrom(1, 25));

    // The cheat word brings the champions' sponsor and opens the screen on it.
    f.game.Sponsors().Close();
    f.host.Messages.clear();
    // Changing the name alone, with the screen closed, is enough to add logo 26, mark the career
    // as cheated and show the screen.
    f.game.Hub().SetDriverTeamName("vilppi mestarisponsori");
    EXPECT_TRUE(f.shown().Shown[kMestari]);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Spon));
    EXPECT_TRUE(f.career().CheatsUsed);
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Mestareiden sponsori lisätty"});
}

TEST(Sponsors, OpeningNeedsACarAndSetsTheButtons) {
    testing::GameFixture bare;
    // A new career owns no car, so the hub refuses to open the sponsor screen.
    bare.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    bare.host.Messages.clear();
    bare.game.Hub().Click(HubButton::Sponsori);
    EXPECT_EQ(bare.host.Messages, std::vector<std::string>{"Osta ensin auto.."});
    EXPECT_FALSE(bare.game.Screens().IsVisible(Screen::Spon));

    SponsorFixture f;
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Spon));
    EXPECT_TRUE(f.shown().AcceptEnabled);
    EXPECT_FALSE(f.shown().CancelEnabled);
    EXPECT_EQ(f.shown().OfferedPay, "0");
    // A sponsor who pays shuts "Hyväksy"; a contract worth nothing or less leaves it open.
    for (double pay : {0.5, 0.0, -16.0}) {
        // Each pay is followed by a reopen, because the buttons are set when the screen opens.
        f.career().SponsorPay = pay;
        f.game.Hub().Click(HubButton::Sponsori);
        EXPECT_EQ(f.shown().AcceptEnabled, pay <= 0) << pay;
        EXPECT_EQ(f.shown().CancelEnabled, pay > 0) << pay;
    }
}

TEST(Sponsors, AcceptSignsTheOfferAsItReads) {
    SponsorFixture f;
    // Pressing accept with no logo chosen only gives a message and signs nothing.
    f.spon().Accept();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Valitse ensin Sponsori"});
    EXPECT_EQ(f.career().SponsorIndex, 0);

    f.career().Division = Division::Fourth;
    f.game.Hub().Click(HubButton::Sponsori);
    f.career().Horsepower = 101;
    // 101 hp in division 4 with the top draw offers "53,8"; accepting it stores 53.8, so the shown
    // text is what gets signed.
    f.Offer(kJbl, 0.999);
    f.host.Messages.clear();
    f.spon().Accept();
    EXPECT_EQ(f.career().SponsorIndex, kJbl);
    EXPECT_DOUBLE_EQ(f.career().SponsorPay, 53.8);
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Sinulla on uusi tarra sponsori konepellissä. Maksu joka "
                                                        "kisan yhteydessä riippumatta voitosta."});
    EXPECT_FALSE(f.shown().AcceptEnabled);
    EXPECT_TRUE(f.shown().CancelEnabled);
}

// The penalty is 100 for each division number, with funny cars at 600 and top fuel at 700. Only
// the five numbered divisions put "Peru sponsorisi" in the name box on hover.
TEST(Sponsors, CancellingCostsByDivisionAndMayLeaveMoneyBelowZero) {
    struct Case {
        Division division;
        int money;
        int penalty;
        bool nameShown;  // the pointer's "Peru sponsorisi" in the name box
    };
    const Case cases[] = {
        {Division::Fifth, 1000, 100, true},  {Division::Fourth, 1000, 200, true}, {Division::Third, 1000, 300, true},
        {Division::Second, 1000, 400, true}, {Division::First, 100, 500, true},   {Division::Funny, 1000, 600, false},
        {Division::TopFuel, 1000, 700, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DivisionText(c.division));
        SponsorFixture f;
        f.career().Division = c.division;
        f.career().SponsorIndex = kEsso;
        f.career().SponsorPay = 40;
        f.game.Hub().Click(HubButton::Sponsori);
        // A logo is clicked first so that the name box holds Esso before hovering over cancel.
        f.Offer(kEsso, 0.0);
        // Hovering puts the penalty in the pay box.
        f.spon().HoverCancel();
        EXPECT_EQ(f.shown().OfferedPay, std::to_string(c.penalty));
        EXPECT_EQ(f.shown().ChosenName, c.nameShown ? "Peru sponsorisi" : "Esso");

        // The money is set only after hovering, so only Cancel itself is checked against it.
        f.career().Money = c.money;
        f.host.Messages.clear();
        f.spon().Cancel();
        EXPECT_EQ(f.career().Money, c.money - c.penalty);
        EXPECT_EQ(f.host.Messages,
                  std::vector<std::string>{"Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:" +
                                           std::to_string(c.penalty)});
        EXPECT_EQ(f.career().SponsorPay, 0);
        EXPECT_EQ(f.career().SponsorIndex, 0);
        EXPECT_TRUE(f.shown().AcceptEnabled);
        EXPECT_FALSE(f.shown().CancelEnabled);
        EXPECT_EQ(f.shown().OfferedPay, "0");
        EXPECT_EQ(f.shown().ChosenName, "");
    }
    // Exactly 100 marks in division 1 leave the player 400 in debt; 99 do not
    // reach the table at all.
    SponsorFixture f;
    f.career().Division = Division::First;
    f.career().SponsorIndex = kEsso;
    f.career().SponsorPay = 40;
    f.game.Hub().Click(HubButton::Sponsori);
    // At 99 marks the cancel is refused and the sponsor stays. At 100 the 500 penalty goes through
    // and leaves −400.
    f.career().Money = 99;
    f.spon().Cancel();
    EXPECT_EQ(f.host.Messages.back(), "Ei ole varaa rikkoa sopimusta");
    EXPECT_EQ(f.career().SponsorIndex, kEsso);
    f.career().Money = 100;
    f.spon().Cancel();
    EXPECT_EQ(f.career().Money, -400);
}

// The cases give 308 for an empty tank of 2220, 154 for 1110,7 of room, and nothing when less than
// 49,9 is free. The check compares the money with the full caption price even when Neste pays
// part.
TEST(Sponsors, FillingUpCostsByTheLitreAndNesteHalves) {
    struct Case {
        const char* what;
        float room;
        int money;
        int sticker;
        int price;        // on the caption
        int moneyAfter;   // unchanged when refused
        std::string message;
    };
    const Case cases[] = {
        {"full tank", 0, 10, 0, 0, 10, ""},
        {"less than a litre's room", 49.9f, 10, 0, 0, 10, ""},
        {"half a tank", 1110.7f, 200, 0, 154, 46, ""},
        {"empty tank", 2220, 308, 0, 308, 0, ""},
        {"one mark short", 2220, 307, 0, 308, 307,
         "Ei ole varaa tankata täyttä tankkia, mutta voit tankata litran kerrallaan painamalla tankkiin."},
        {"Neste pays half", 2220, 308, kNeste, 308, 132, "Sponsorisi kustansi puolet bensanhinnasta."},
        {"Neste's half does not count in the check", 2220, 200, kNeste, 308, 200,
         "Ei ole varaa tankata täyttä tankkia, mutta voit tankata litran kerrallaan painamalla tankkiin."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SponsorFixture f;
        f.career().TankRoom = c.room;
        f.career().Money = c.money;
        f.career().SponsorIndex = static_cast<std::int16_t>(c.sticker);
        EXPECT_EQ(f.spon().FillUpCaption(), "Tankki täyteet " + std::to_string(c.price));
        f.spon().FillUp();
        EXPECT_EQ(f.career().Money, c.moneyAfter);
        // Refused cases are told apart by their message. Every other case, even one that costs
        // nothing, ends with no room left in the tank.
        const bool refused = c.message.starts_with("Ei ole");
        EXPECT_EQ(f.career().TankRoom, refused ? c.room : 0);
        EXPECT_EQ(f.host.Messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (!refused) {
            EXPECT_EQ(f.spon().FillUpCaption(), "Tankki täyteet 0");
        }
    }
}

TEST(Sponsors, OneLitreAtATime) {
    SponsorFixture f;
    f.career().TankRoom = 500;
    // A litre costs 7: at 6 marks the buy is refused, and with 47 of room it does not fit. With 48
    // of room the 7 marks are taken and the tank is full. A successful litre adds no message, so
    // two remain.
    f.career().Money = 6;
    f.spon().AddLitre();
    EXPECT_EQ(f.host.Messages.back(), "Ei ole varaa tankata");
    f.career().Money = 7;
    f.career().TankRoom = 47;
    f.spon().AddLitre();
    EXPECT_EQ(f.host.Messages.back(), "Ei mahdu enempää bensiiniä!");
    EXPECT_EQ(f.career().Money, 7);
    f.career().TankRoom = 48;
    f.spon().AddLitre();
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_EQ(f.career().TankRoom, 0);
    EXPECT_EQ(f.host.Messages.size(), 2u);
}

TEST(Sponsors, TheContractCostsWhatItsButtonSays) {
    // 400 hp in division 1: 400 × 0,3 × 10 + 8,5 = 1208 on top of the 1000.
    SponsorFixture f;
    f.career().Division = Division::First;
    f.career().Horsepower = 400;
    // With 400 hp the division 1 share is 10, so 1000 + 400 × 0,3 × 10 + 8,5 = 2208.5, shown as
    // 2208. At 2207 the contract is refused and stays open.
    f.career().Consumption = 8.5;
    EXPECT_EQ(f.spon().ContractCaption(), "Tee Bensasopimus 2208");
    f.career().Money = 2207;
    f.spon().MakeContract();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei ole varaa sopimuksiin"});
    EXPECT_TRUE(f.career().FuelContractOpen);
    EXPECT_EQ(f.career().Money, 2207);

    f.career().Money = 2208;
    f.spon().MakeContract();
    EXPECT_EQ(f.career().Money, 0);
    // Buying closes the offer, but the caption still shows the price, so the third MakeContract
    // must leave the 5000 untouched.
    EXPECT_FALSE(f.career().FuelContractOpen);
    EXPECT_FALSE(f.spon().ContractOpen());
    EXPECT_EQ(f.host.Messages.back(),
              "Muista että bensasopimus on niin kauan voimassa, kunnes tipahdat divisioonasta.");
    EXPECT_EQ(f.spon().ContractCaption(), "Tee Bensasopimus 2208");
    // One contract at a time.
    f.career().Money = 5000;
    f.spon().MakeContract();
    EXPECT_EQ(f.career().Money, 5000);

    // The share of the power grows with the class: 2 in division 5, up to 14 in top fuel.
    struct Case {
        Division division;
        int price;
    } prices[] = {{Division::Fifth, 1000 + 240 + 8}, {Division::Fourth, 1000 + 480 + 8},
                  {Division::TopFuel, 1000 + 1680 + 8}};
    for (const auto& p : prices) {
        f.career().Division = p.division;
        EXPECT_EQ(f.spon().ContractPrice(), p.price) << DivisionText(p.division);
    }
}

TEST(Sponsors, AContractKeepsTheTankFullRaceAfterRace) {
    // Each race runs to its end with a fixed top speed. The room is read before Close, so any
    // refill it shows has happened by the end of the race.
    auto raceOnce = [](testing::RaceFixture& f) {
        f.Start();
        f.Launch();
        for (int i = 0; i < 20; ++i) f.Run();
        f.setRace().PlayerTop = 8499;
        f.RunToEnd();
        const float room = f.c().TankRoom;
        f.game.Race().Close();
        return room;
    };
    testing::RaceFixture without;
    EXPECT_GT(raceOnce(without), 0) << "a race burns fuel";

    // This fixture is not given money, so the assert checks that the contract really went through
    // before the races count.
    testing::RaceFixture f;
    f.game.Hub().Click(HubButton::Sponsori);
    f.game.Sponsors().MakeContract();
    ASSERT_FALSE(f.c().FuelContractOpen);
    f.game.Sponsors().Close();
    // Two races in a row show that the contract goes beyond its first race.
    for (int race = 0; race < 2; ++race) EXPECT_EQ(raceOnce(f), 0) << race;
}

TEST(Sponsors, NitrousIsSoldAfter1984) {
    SponsorFixture in1984(1984);
    EXPECT_FALSE(in1984.shown().NitrousEnabled);
    // In 1984 the button is off and buying leaves both the money and the bottles untouched.
    in1984.spon().BuyNitrous();
    EXPECT_EQ(in1984.career().Money, 5000);
    EXPECT_EQ(in1984.career().NitrousBottles, 0);

    SponsorFixture f(1985);
    EXPECT_TRUE(f.shown().NitrousEnabled);
    // Five bottles cost 1000: 999 is refused, and 1000 spends everything.
    f.career().Money = 999;
    f.spon().BuyNitrous();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei sinulla ole varaa kaasuihin"});
    EXPECT_EQ(f.career().NitrousBottles, 0);
    f.career().Money = 1000;
    f.spon().BuyNitrous();
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_EQ(f.career().NitrousBottles, 5);
}

TEST(Sponsors, PaymentsRingTheTillAndALitreClicks) {
    SponsorFixture f(1985);
    // The menu player records the slots it plays, while the race and intro players stay silent.
    SlotRecorder menu;
    SilentSoundPlayer race, intro;
    f.game.Sound().SetPlayers(&menu, &race, &intro);
    // Music is off and effects are on, so only the effects show up in the recorded list.
    f.game.Sound().SetSwitches({false, true});
    f.career().TankRoom = 1000;
    f.career().SponsorPay = 40;
    f.career().SponsorIndex = kEsso;

    f.game.Hub().Click(HubButton::Sponsori);
    f.spon().AddLitre();
    f.spon().FillUp();
    f.spon().MakeContract();
    f.spon().BuyNitrous();
    f.spon().Cancel();
    f.Offer(kEsso, 0.0);
    f.spon().Accept();
    f.spon().Close();
    // The expected list is the order of slots in which samples played during the actions after the
    // hub click.
    EXPECT_EQ(menu.Played, (std::vector<int>{kClick, kClick3, kCash, kCash, kCash, kCash, kClick, kClick}));
}

}  // namespace
}  // namespace kirivo
