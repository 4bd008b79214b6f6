/*
 * Drives the adjustments screen the way a player would: it opens the screen from the hub, moves
 * sliders and ticks boxes, then checks the settings, the career's figures and the host's messages.
 * The screen takes part and workshop state when it is opened. So the tests change a part or a job
 * and reopen the screen with the hub button before they check what follows from it. Boosts are
 * followed through saving, loading, a new career and a change of car. Messages are compared as
 * whole lists, or by their opening words.
 */
#include <gtest/gtest.h>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "cars/parts_catalogue.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/save_dialog.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

// Builds a car-owning career through TuningFixture, opens the adjustments screen, and clears the
// messages so that each test sees only its own.
struct Adjust : TuningFixture {
    explicit Adjust(std::string_view car = "Picture1", int year = 1980) : TuningFixture(car, year) {
        game.Hub().Click(HubButton::Saadot);
        host.Messages.clear();
    }
    // Returns a reference to the live settings, so a later check sees every click made after the
    // call.
    const AdjustmentSettings& a() { return game.Adjustments().Settings(); }
};

TEST(Adjustments, OpeningNeedsACar) {
    // A career started from the start screen has no car, so clicking the hub button gives one
    // message and the screen stays hidden.
    testing::GameFixture bare;
    bare.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    bare.host.Messages.clear();
    bare.game.Hub().Click(HubButton::Saadot);
    EXPECT_EQ(bare.host.Messages, std::vector<std::string>{"Sinulla ei ole autoa..."});
    EXPECT_FALSE(bare.game.Screens().IsVisible(Screen::Saadot));
    Adjust f;
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Saadot));
}

TEST(Adjustments, ReadoutTables) {
    // Each pair is a pressure slider position and the readout text it must give.
    const std::pair<int, std::string_view> pressures[] = {{0, "3,3"}, {3, "2,3"}, {5, "1,6"}, {7, "1,0"}};
    for (auto [slider, text] : pressures) EXPECT_EQ(kTyrePressureReadouts[slider], text);
    EXPECT_EQ(kTyrePressurePictures, (std::array<int, 8>{1, 1, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(kGearReadouts[0], "Tosi pitkä");
    EXPECT_EQ(kGearReadouts[4], "Tosi lyhyt");
    Adjust f;
    f.game.Adjustments().SetComputerSpeed(4);
    EXPECT_EQ(f.a().AnimationDelay, 400);
    f.game.Adjustments().SetComputerSpeed(0);
    EXPECT_EQ(f.a().AnimationDelay, 1);
    EXPECT_EQ(kSpeedReadouts[0], "386-486 50 Mhz");
    // Pressures reach the performance figures at once.
    const double grip = f.career().Grip;
    f.game.Adjustments().SetRearPressure(7);
    f.game.Adjustments().SetFrontPressure(0);
    EXPECT_EQ(f.a().RearTyrePressure(), "1,0");
    EXPECT_NE(f.career().Grip, grip);
}

TEST(Adjustments, BoostNeedsTheWastegateAndTheTurboSetsItsRange) {
    // Without the workshop job, a boost request gives a message and leaves both the readout and
    // BoostPressure at 0.
    Adjust f("Picture25");  // a supercharged Mustang
    EXPECT_EQ(f.a().BoostMax, 5);
    f.game.Adjustments().SetBoost(3);
    EXPECT_EQ(f.LastMessage(), "Sinulla ei ole hukkaportin säätöä asennettuna");
    EXPECT_EQ(f.game.Adjustments().BoostReadout(), "0");
    EXPECT_EQ(f.career().BoostPressure, 0);

    // With the ahto job done, the same request takes effect.
    f.career().Workshop[WorkshopJob::ahto].Done = true;
    f.host.Messages.clear();
    const int hp = f.career().Horsepower;
    f.game.Adjustments().SetBoost(3);
    EXPECT_EQ(f.game.Adjustments().BoostReadout(), "1,2");
    // The readout writes 1.2 with a comma, but BoostPressure holds the plain number.
    EXPECT_EQ(f.career().BoostPressure, 1.2);
    EXPECT_NE(f.career().Horsepower, hp);
    EXPECT_TRUE(f.host.Messages.empty());

    // 1.5 bar warns on the way out, in either way of leaving; 1.8 does not.
    f.game.Adjustments().SetBoost(5);
    f.game.Adjustments().Close();
    EXPECT_EQ(f.LastMessage(), "1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi");
    f.game.Hub().Click(HubButton::Saadot);
    f.game.Adjustments().Leave();
    EXPECT_EQ(f.LastMessage(), "1.5 Bar Ahdot saattavat hajoittaa turbosi laakeriston herkästi");
    // Changing the part alone leaves BoostMax as it was. Reopening the screen recomputes it, here
    // to 9.
    f.part(PartKind::Turbo) = "Kisa TwinTurbo";
    f.game.Hub().Click(HubButton::Saadot);
    EXPECT_EQ(f.a().BoostMax, 9);
    f.game.Adjustments().SetBoost(6);
    f.host.Messages.clear();
    f.game.Adjustments().Close();
    EXPECT_TRUE(f.host.Messages.empty());

    // No turbo: the slider goes no further than 0.8 bar.
    f.part(PartKind::Turbo).clear();
    // With the turbo gone and the screen reopened, BoostMax drops to 1 and the readout to 0,8,
    // though position 6 was set before.
    f.game.Hub().Click(HubButton::Saadot);
    EXPECT_EQ(f.a().BoostMax, 1);
    EXPECT_EQ(f.game.Adjustments().BoostReadout(), "0,8");
    f.game.Adjustments().SetBoost(9);
    // A request past BoostMax is held at BoostMax.
    EXPECT_EQ(f.game.Adjustments().BoostPosition(), 1);
}

TEST(Adjustments, TheBoostShownIsTheBoostTheCarRuns) {
    Adjust f("Picture25");
    f.career().Workshop[WorkshopJob::ahto].Done = true;
    f.game.Adjustments().SetBoost(3);
    // Saves at 1.2 bar and then raises the boost to 1.5, so the load below must bring the lower
    // figure back.
    f.game.SaveDialog().Open();
    f.game.SaveDialog().SetName("ahto");
    f.game.SaveDialog().Save();
    f.game.SaveDialog().Close();
    f.game.Hub().Click(HubButton::Saadot);
    f.game.Adjustments().SetBoost(5);
    ASSERT_EQ(f.game.Adjustments().BoostReadout(), "1,5");

    // The save had 1.2 bar: the slider and read-out say so, and leaving has nothing to warn of.
    f.game.SaveDialog().Open();
    f.game.SaveDialog().Preview("ahto.sav");
    f.game.SaveDialog().Load();
    ASSERT_EQ(f.career().BoostPressure, 1.2);
    f.game.Hub().Click(HubButton::Saadot);
    EXPECT_EQ(f.game.Adjustments().BoostReadout(), "1,2");
    EXPECT_EQ(f.game.Adjustments().BoostPosition(), 3);
    f.host.Messages.clear();
    f.game.Adjustments().Close();
    EXPECT_TRUE(f.host.Messages.empty()) << f.LastMessage();

    // A figure read back from a file a hair off the table's still reads as the table's.
    f.career().BoostPressure = 0.4 * 3;
    EXPECT_EQ(f.game.Adjustments().BoostReadout(), "1,2");
    EXPECT_EQ(f.game.Adjustments().BoostPosition(), 3);

    // A new career has no boost, and shows none.
    f.game.Adjustments().SetBoost(5);
    // Position 5 is set just before the new career, so the zero readout shows the new career's
    // state and not a left-over value.
    f.game.StartScreen().NewCareer("Toinen", 1, 1980);
    EXPECT_EQ(f.game.Adjustments().BoostReadout(), "0");
    EXPECT_EQ(f.game.Adjustments().BoostPosition(), 0);
}

TEST(Adjustments, TheBoostStaysWithTheCarItWasSetFor) {
    // Baseline horsepower of an unchanged Uno, taken from a separate fixture so that the loop
    // below has a figure to return to.
    const int unoHp = TuningFixture("Picture1").career().Horsepower;
    EXPECT_EQ(unoHp, 76);
    // The funny car is sold first, or left to the dealer as the Uno is bought.
    for (bool sellFirst : {true, false}) {
        TuningFixture f("Picture32", 1980, 0);  // a funny car with the racing twin turbo
        f.career().Workshop[WorkshopJob::ahto].Done = true;
        f.game.Hub().Click(HubButton::Saadot);
        f.game.Adjustments().SetBoost(9);
        // Position 9 on the racing twin turbo gives 3 bar.
        ASSERT_EQ(f.career().BoostPressure, 3);
        f.game.Adjustments().Close();

        f.game.Hub().Click(HubButton::Kauppa);
        if (sellFirst) f.game.Dealer().Sell();
        // Queues a yes for the question the host is asked during the purchase.
        f.host.Answers.push_back(true);
        // The money is exactly the Uno's price, so the purchase goes through with nothing to
        // spare.
        f.career().Money = CarModelOf(FindCarByKey("Picture1")).Price;
        f.game.Dealer().ClickCar(FindCarByKey("Picture1"));
        f.game.Dealer().Close();
        ASSERT_EQ(f.career().Car, FindCarByKey("Picture1")) << sellFirst;
        f.game.Adjustments().SetIgnitionTiming(0);  // the sale leaves the timing to chance
        EXPECT_EQ(f.career().BoostPressure, 0) << sellFirst;
        EXPECT_EQ(f.career().Horsepower, unoHp) << sellFirst;
    }
}

TEST(Adjustments, SuspensionPresetsAndTheSideView) {
    Adjust f;
    struct Case {
        std::string_view suspension;
        int clearance;
        bool open;
    };
    // For each fixed suspension, the same clearance front and rear, with the clearance sliders
    // switched off.
    const Case presets[] = {Case{"vakio alusta", 21, false}, Case{"40 mm alusta", 14, false},
                            Case{"60 mm alusta", 9, false}, Case{"80 mm alusta", 2, false}};
    constexpr std::string_view kAdjustable = "Konin säädettävä";
    // Every suspension the shop sells is one of these presets or the adjustable one.
    for (const CataloguePart& sold : CataloguePartsOf(CategoryCodeOf(PartKind::Suspension))) {
        bool known = sold.Name == kAdjustable;
        for (const Case& c : presets) known = known || sold.Name == c.suspension;
        EXPECT_TRUE(known) << sold.Name;
    }
    for (Case c : presets) {
        f.part(PartKind::Suspension) = std::string(c.suspension);
        // The part is set directly, and reopening the screen takes the clearances from it.
        f.game.Hub().Click(HubButton::Saadot);
        EXPECT_EQ(f.career().FrontClearance, c.clearance) << c.suspension;
        EXPECT_EQ(f.career().RearClearance, c.clearance) << c.suspension;
        EXPECT_EQ(f.a().ClearanceSlidersEnabled, c.open);
        EXPECT_EQ(f.a().BodyArt, 1);  // level
    }
    // A fixed suspension ignores the sliders.
    f.game.Adjustments().SetFrontClearance(25);
    // 2 is the 80 mm preset's clearance, left from the last pass of the loop.
    EXPECT_EQ(f.career().FrontClearance, 2);

    // The adjustable one keeps the positions set before.
    f.part(PartKind::Suspension) = std::string(kAdjustable);
    f.game.Hub().Click(HubButton::Saadot);
    EXPECT_TRUE(f.a().ClearanceSlidersEnabled);
    // The sliders run the other way from the clearance: 30 on the front slider gives a front
    // clearance of 1, and 1 on the rear gives 30.
    f.game.Adjustments().SetFrontClearance(30);
    f.game.Adjustments().SetRearClearance(1);
    EXPECT_EQ(f.career().FrontClearance, 1);
    EXPECT_EQ(f.career().RearClearance, 30);
    EXPECT_EQ(f.a().BodyArt, 3);  // nose down
    EXPECT_EQ(f.a().BodyLift, 4);  // floor(31 × 0.13)
    // Reopening with the adjustable suspension keeps the clearances set before.
    f.game.Hub().Click(HubButton::Saadot);
    EXPECT_EQ(f.career().FrontClearance, 1);
    // Front slider 1 brings the front level with the rear again, so the art goes back to 1.
    f.game.Adjustments().SetFrontClearance(1);
    EXPECT_EQ(f.a().BodyArt, 1);
    f.game.Adjustments().SetRearClearance(20);
    EXPECT_EQ(f.a().BodyArt, 5);  // nose up

    struct Rim {
        std::string_view name;
        int art;
    };
    for (Rim r : {Rim{"13´-Aluvanteet", 1}, Rim{"17´-Aluvanteet", 1}, Rim{"15´-Peltivanteet", 3},
                  Rim{"14´-Hiilikuitu", 5}, Rim{"12´-Hiilikuitu", 3}, Rim{"", 3}}) {
        f.part(PartKind::Rim) = std::string(r.name);
        // Changing the rim alone does not update WheelArt; a clearance change refreshes it. An
        // empty rim gets art 3.
        f.game.Adjustments().SetRearClearance(20);
        EXPECT_EQ(f.a().WheelArt, r.art) << r.name;
    }
}

TEST(Adjustments, GaugeBoxes) {
    Adjust f;
    // Held as a reference, so each check reads the state after the last click.
    auto& a = f.a();
    f.game.Adjustments().ClickConstantRevs();
    EXPECT_TRUE(a.ConstantRevs);
    EXPECT_EQ(a.Gauge, GaugeType::None);
    // A gauge chosen afterwards shows while constant revs stays on.
    f.game.Adjustments().ClickAnalogueGauge();
    EXPECT_TRUE(a.AnalogueChecked);
    EXPECT_TRUE(a.ConstantRevs);
    EXPECT_EQ(a.Gauge, GaugeType::Analogue);
    // The other gauge takes over and clears constant revs with it.
    f.game.Adjustments().ClickDigitalGauge();
    EXPECT_TRUE(a.DigitalChecked);
    EXPECT_FALSE(a.AnalogueChecked);
    EXPECT_FALSE(a.ConstantRevs);
    EXPECT_EQ(a.Gauge, GaugeType::Digital);
    // Unticking a box still shows its gauge.
    f.game.Adjustments().ClickDigitalGauge();
    EXPECT_FALSE(a.DigitalChecked);
    EXPECT_EQ(a.Gauge, GaugeType::Digital);
    f.game.Adjustments().ClickConstantRevs();
    EXPECT_EQ(a.Gauge, GaugeType::None);
}

TEST(Adjustments, NitrousAndGearingFollowTheWorkshop) {
    Adjust f("Picture25", 1986);
    // Until the workshop jobs are done, the controls are off and SetGearSetting leaves the gear at
    // 2.
    EXPECT_FALSE(f.a().NitrousControlsEnabled);
    EXPECT_FALSE(f.a().GearSliderEnabled);
    f.game.Adjustments().SetGearSetting(4);
    EXPECT_EQ(f.a().GearSetting, 2);
    // Marking the jobs done takes effect only when the screen is reopened.
    f.career().Workshop[WorkshopJob::ilokaasu].Done = true;
    f.career().Workshop[WorkshopJob::Valitys].Done = true;
    f.game.Hub().Click(HubButton::Saadot);
    EXPECT_TRUE(f.a().NitrousControlsEnabled);
    f.game.Adjustments().SetGearSetting(4);
    f.game.Adjustments().SetNitrousMixture(3);
    EXPECT_EQ(f.a().GearSetting, 4);
    EXPECT_EQ(kMixtureReadouts[f.a().NitrousMixture], "4/4");

    // The check after use costs 100.
    f.game.Adjustments().NitrousUsed();
    f.career().Money = 99;
    f.game.Adjustments().BuyNitrousCheck();
    EXPECT_EQ(f.LastMessage(), "Ei ole varaa tarkistuksiin");
    EXPECT_TRUE(f.a().NitrousCheckDue);
    f.career().Money = 100;
    // Exactly 100 is enough and leaves nothing.
    f.game.Adjustments().BuyNitrousCheck();
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_FALSE(f.a().NitrousCheckDue);
}

TEST(Adjustments, InfoCostsFiveMarksAndSaysWhatApplies) {
    Adjust f;
    f.career().Money = 4;
    // With 4 marks, the only message is the refusal.
    f.game.Adjustments().Info();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!"});
    f.career().Money = 5;
    f.host.Messages.clear();
    f.game.Adjustments().Info();
    EXPECT_EQ(f.career().Money, 0);
    // rfind(prefix, 0) == 0 holds only when a message starts with the prefix, so the lines are
    // checked by their opening words.
    ASSERT_EQ(f.host.Messages.size(), 2u);  // no turbo, nitrous or gearbox adjustment on the Fiat
    EXPECT_EQ(f.host.Messages[0].rfind("Virranjakaja = ", 0), 0u);
    EXPECT_EQ(f.host.Messages[1].rfind("Äkäinen alusta = ", 0), 0u);

    // With the nitrous and gearbox jobs done, the Mustang gets five lines, with the boost line
    // third and the gearbox line last.
    Adjust m("Picture25", 1986);
    m.career().Workshop[WorkshopJob::ilokaasu].Done = true;
    m.career().Workshop[WorkshopJob::Valitys].Done = true;
    m.game.Hub().Click(HubButton::Saadot);
    m.host.Messages.clear();
    m.game.Adjustments().Info();
    ASSERT_EQ(m.host.Messages.size(), 5u);
    EXPECT_EQ(m.host.Messages[2].rfind("Ahtopaineet = ", 0), 0u);
    EXPECT_EQ(m.host.Messages[4].rfind("Vaihdelaatikon välityssäätö : ", 0), 0u);
}

}  // namespace
}  // namespace kirivo
