/*
 * Drives the car dealer screen through the game object, checking the player's messages, career
 * money and parts, and the dealer's staged state after hovers, purchases, sales and closing. A
 * purchase fills the career's part slots and stages the car's weight, workshop jobs and upgrade
 * lists in the dealer state; only Close hands the staged car, its suspension, workshop offers and
 * shop lists to the career for the hub. The fixture opens the lot from the hub, and BuyAndClose
 * gives a test an owned car with a set amount of money left. Scripted random values fix the
 * ignition roll and the news rumour on a sale. Year, trophies, division, completed runs and cheat
 * words decide which cars the lot offers.
 */
#include <gtest/gtest.h>

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "economy/news.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/top_ten.h"
#include "test_support.h"

namespace kirivo {
namespace {

// Fixture that starts a new career in the given year and opens the dealer from the hub's shop
// button, so each test begins with the lot on screen and no pending messages.
struct DealerFixture : testing::GameFixture {
    // The year picks the lot: see TheYearDecidesTheLotAndUnlockedCarsStay for which keys appear in
    // 1959, 1960, 1980 and 1990.
    explicit DealerFixture(int year = 1980) {
        game.StartScreen().NewCareer("Pelaaja", 1, year);
        // Career start can post messages; clearing them lets tests compare the full message list
        // from the dealer alone.
        host.Messages.clear();
        game.Hub().Click(HubButton::Kauppa);
    }
    // Mutable access so tests can set money, parts and trophies straight on the career before
    // acting.
    CareerState& career() { return game.Career(); }
    // Hover and click, as the pointer does.
    void Buy(std::string_view key) { game.Dealer().ClickCar(FindCarByKey(key)); }
    // Buys a car with `leftover` marks to spare and lets the hub have it.
    void BuyAndClose(std::string_view key, int leftover = 0) {
        // Exact price plus leftover, so after the purchase Money equals leftover; e.g. Picture1 at
        // 3000 with leftover 7000 starts at 10000 and ends at 7000.
        career().Money = CarModelOf(FindCarByKey(key)).Price + leftover;
        Buy(key);
        // Close is what moves the staged car to the career; reopening afterwards keeps the lot on
        // screen for the next step of the test.
        game.Dealer().Close();
        game.Dealer().Open();
        host.Messages.clear();
    }
};

// The dealer screen and the hub screen replace each other: opening hides the hub, closing shows it
// again.
TEST(Dealer, OpeningShowsTheLotInPlaceOfTheHub) {
    DealerFixture f;
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kauppa));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    f.game.Dealer().Close();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kauppa));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
}

// The tag's state depends on what is under the pointer: a car shows its name and price, a button
// shows only its help text, an empty bay or the bare lot hides the tag.
TEST(Dealer, HoverShowsNameAndPriceOfTheCarOrButton) {
    DealerFixture f;
    const DealerState& d = f.game.Dealer().State();
    // Before any hover the name label holds the no-car text and the tag stays hidden.
    EXPECT_EQ(d.NameLabel, "Ei autoa");
    EXPECT_FALSE(d.TagVisible);  // nothing under the pointer yet
    f.game.Dealer().HoverCar(FindCarByKey("Picture66"));
    EXPECT_EQ(d.NameLabel, "Dodge Challenger 6.0 V8");
    EXPECT_EQ(d.PriceLabel, "50000");
    EXPECT_TRUE(d.TagVisible && d.TagShowsPrice);
    // A button tells what it does, with no car's price beside it.
    f.game.Dealer().HoverClose();
    EXPECT_EQ(d.NameLabel, "Sulje autokauppa");
    EXPECT_TRUE(d.TagVisible && !d.TagShowsPrice);
    f.game.Dealer().HoverEditor();
    EXPECT_EQ(d.NameLabel, "Voi liittää oman auton autokauppaan");
    EXPECT_FALSE(d.TagShowsPrice);
    // With no car owned, hovering the sell button shows its no-car text instead of a trade-in
    // quote.
    f.game.Dealer().HoverSell();
    EXPECT_EQ(d.NameLabel, "Ei ole autoa...");
    EXPECT_FALSE(d.TagShowsPrice);
    // An empty bay or the bare lot: no tag at all.
    f.game.Dealer().HoverNothing();
    EXPECT_FALSE(d.TagVisible);
}

// Checks run in order money, then the parts stock list, and a refused purchase leaves money and
// the staged car unchanged.
TEST(Dealer, PurchaseChecksMoneyFirstThenTheStockList) {
    DealerFixture f;  // Fiat Uno costs 3000
    // One mark short of the 3000 price: the money refusal comes first even though the stock list
    // is also non-empty.
    f.career().Money = 2999;
    f.career().PartsInventory = {"vakio nokka"};
    f.Buy("Picture1");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Ei ole varaa.."}));
    EXPECT_EQ(f.game.Dealer().State().StagedCar, CarId::None);

    f.host.Messages.clear();
    // Enough money now, but a part waiting in the stock list blocks the purchase and no money is
    // taken.
    f.career().Money = 3000;
    f.Buy("Picture1");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Myy ensin pois käytetyt osat varastostasi"}));
    EXPECT_EQ(f.career().Money, 3000);

    f.host.Messages.clear();
    f.career().PartsInventory.clear();
    f.Buy("Picture1");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Kaupat tehty..."}));
    // 3000 minus the 3000 price leaves 0.
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_EQ(f.game.Dealer().State().StagedCar, FindCarByKey("Picture1"));
    // The staged weight is the car's, held in the dealer state until Close hands it over.
    EXPECT_EQ(f.game.Dealer().State().StagedWeight, 1200);
}

// A purchase overwrites every stock part slot at once, clearing the ones the model lacks, while
// the suspension and the model's flags wait in the staged state for Close.
TEST(Dealer, PurchaseWritesTheStockPartsAndStagesTheRest) {
    DealerFixture f;
    f.career().Money = 100000;
    // Set before buying to show which slots the purchase clears (cooler) and which it leaves for
    // the close step (suspension).
    f.career().Part(PartKind::Suspension) = "Sport alusta";
    f.career().Part(PartKind::Cooler) = "Iso cooler";
    f.Buy("Picture97");  // Peugeot 205: no flags
    const auto& c = f.career();
    EXPECT_EQ(c.Part(PartKind::Engine), "1.8s-4");
    EXPECT_EQ(c.Part(PartKind::Carburettor), "50mm 1-k Dellorto");
    EXPECT_EQ(c.Part(PartKind::Gearbox), "4-v");
    EXPECT_EQ(c.Part(PartKind::Head), "16-v twincam");
    EXPECT_EQ(c.Part(PartKind::Cam), "vakio nokka");
    EXPECT_EQ(c.Part(PartKind::Intake), "ruiskun imusarja");
    EXPECT_EQ(c.Part(PartKind::ExhaustManifold), "Tehdas Peltisarja");
    EXPECT_EQ(c.Part(PartKind::ExhaustPipe), "2.5´x2 Walker");
    EXPECT_EQ(c.Part(PartKind::Rim), "13´-Aluvanteet");
    EXPECT_EQ(c.Part(PartKind::Tyre), "vakio kumet");
    EXPECT_EQ(c.Part(PartKind::Turbo), "");
    // The earlier cooler is gone because the Peugeot has none.
    EXPECT_EQ(c.Part(PartKind::Cooler), "");
    EXPECT_EQ(c.Part(PartKind::FinalDrive), "");
    EXPECT_EQ(c.Part(PartKind::Suspension), "Sport alusta");  // the close step's
    const auto& d = f.game.Dealer().State();
    // These two jobs are staged for a car with no flags; the flag-driven jobs below stay off.
    EXPECT_TRUE(d.Staged(WorkshopJob::tasapaino).Enabled);
    EXPECT_TRUE(d.Staged(WorkshopJob::kytkin).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::sips).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::kartaani).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::lukko).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::ahto).Enabled);
    EXPECT_FALSE(d.StagedRearAxleList);
    // The staged upgrade lists are exactly the expansion of the model's catalogue entry.
    EXPECT_EQ(d.StagedUpgrades, ExpandUpgrades(CarModelOf(FindCarByKey("Picture97"))));

    // A car that is not on the lot ignores the click: the career's parts still show the Peugeot.
    f.Buy("Picture57");  // not on the lot yet
    EXPECT_EQ(c.Part(PartKind::Engine), "1.8s-4");
    f.career().Trophies.Win(Trophy::MMPokaali);
    // Reopening recomputes the lot, so the trophy just won takes effect only now.
    f.game.Dealer().Open();
    // Owning the staged Peugeot makes the dealer ask first; the scripted yes lets the second
    // purchase go through.
    f.host.Answers = {true};  // the Peugeot goes for nothing
    // The flags listed here turn on the final drive, turbo, three more workshop jobs and the
    // rear-axle list checked below.
    f.Buy("Picture57");  // Mitsubishi RC: P, A, L and W
    EXPECT_EQ(c.Part(PartKind::FinalDrive), "vakio perä");
    EXPECT_EQ(c.Part(PartKind::Turbo), "Japanilainen pikkuturbo");
    EXPECT_TRUE(d.Staged(WorkshopJob::kartaani).Enabled);
    EXPECT_TRUE(d.Staged(WorkshopJob::lukko).Enabled);
    EXPECT_TRUE(d.Staged(WorkshopJob::ahto).Enabled);
    EXPECT_TRUE(d.StagedRearAxleList);
}

// Only Close moves the staged car and its extras into the career, resets done workshop jobs and
// refills the shop lists from the model.
TEST(Dealer, ClosingHandsTheNewCarToTheHubAndShop) {
    DealerFixture f;
    f.career().Money = 20000;
    // Marked done beforehand to show that Close clears it for the new car.
    f.career().Workshop[WorkshopJob::putsari].Done = true;
    f.Buy("Picture95");  // BMW 316 E30, PAL
    EXPECT_FALSE(f.career().HasCar());  // nothing on the hub before the dealer closes
    f.game.Dealer().Close();
    const auto& c = f.career();
    EXPECT_EQ(c.Car, FindCarByKey("Picture95"));
    EXPECT_EQ(c.CarWeight, 1400);
    EXPECT_EQ(c.Part(PartKind::Suspension), "vakio alusta");
    EXPECT_TRUE(c.Workshop.IsOffered(WorkshopJob::kartaani));
    EXPECT_TRUE(c.Workshop.IsOffered(WorkshopJob::lukko));
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::ahto));
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::sips));
    // Close resets the done flag set before the purchase.
    EXPECT_FALSE(c.Workshop[WorkshopJob::putsari].Done);
    EXPECT_TRUE(c.FinalDriveListOpen);
    // The shop lists come from the BMW's upgrade expansion: its first engine, five turbos and
    // three coolers.
    EXPECT_EQ(c.ShopEngines.front(), "1.5s-4");
    EXPECT_EQ(c.ShopTurbos.size(), 5u);
    EXPECT_EQ(c.ShopCoolers.size(), 3u);
    EXPECT_GT(c.Horsepower, 0);  // the hub's figures follow the new car
    EXPECT_GT(c.Ratio, 0);
}

// Owning a car makes the purchase ask for confirmation; a no changes nothing, a yes charges the
// full price with no trade-in credit and keeps the fitted extras and tyre wear.
TEST(Dealer, BuyingWhileOwningACarAsksFirstThenReplacesItWithoutPayment) {
    DealerFixture f;
    f.BuyAndClose("Picture1", 7000);
    f.game.CarExtras().FitStereo();
    // Tyre wear and the stereo are set on the old car to show they carry over to the new one.
    f.career().TyreWear = 3;
    // The old car would go for nothing: the player is asked, and "Ei" changes nothing.
    f.host.Answers = {false};
    f.Buy("Picture42");
    ASSERT_EQ(f.host.Questions.size(), 1u);
    EXPECT_EQ(f.host.Questions[0], "Auton osto|Sinulla on jo auto. Jos ostat uuden, vanha autosi jää kauppiaalle "
                                   "ilman maksua. Ostetaanko silti?");
    // After the no, money, staged car and messages are all as before.
    EXPECT_EQ(f.career().Money, 7000);
    EXPECT_EQ(f.game.Dealer().State().StagedCar, FindCarByKey("Picture1"));
    EXPECT_TRUE(f.host.Messages.empty());

    f.host.Answers = {true};
    f.Buy("Picture42");
    // 7000 minus Picture42's 650 price: nothing is credited for the old Uno.
    EXPECT_EQ(f.career().Money, 7000 - 650);
    EXPECT_TRUE(f.game.CarExtras().State().Stereo);
    EXPECT_EQ(f.career().TyreWear, 3);
    f.game.Dealer().Close();
    EXPECT_EQ(f.career().Car, FindCarByKey("Picture42"));
}

// When the new car is the same model the career already holds, Close leaves the career's workshop
// state, suspension and shop lists alone, though the purchase itself still rewrote the part slots
// and charged the price.
TEST(Dealer, BuyingTheModelTheHubShowsHandsNothingOver) {
    DealerFixture f;
    // Picture95 costs 13000, so 37000 is left after this first purchase.
    f.BuyAndClose("Picture95", 37000);
    auto& c = f.career();
    c.Workshop[WorkshopJob::tasapaino].Done = true;
    c.Workshop[WorkshopJob::tasapaino].Offered = false;
    c.Part(PartKind::Suspension) = "Sport alusta";
    c.Part(PartKind::Engine) = "2.3s-6";
    // A one-item list that Close would replace if it handed anything over.
    c.ShopEngines = {"vain tämä"};
    f.host.Answers = {true};
    f.Buy("Picture95");
    f.game.Dealer().Close();
    // The second purchase charges the full 13000 again.
    EXPECT_EQ(c.Money, 37000 - 13000);
    EXPECT_EQ(c.Part(PartKind::Engine), "1.6s-4");  // the purchase still changed the parts
    EXPECT_TRUE(c.Workshop[WorkshopJob::tasapaino].Done);
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::tasapaino));
    EXPECT_EQ(c.Part(PartKind::Suspension), "Sport alusta");
    EXPECT_EQ(c.ShopEngines, (std::vector<std::string>{"vain tämä"}));
}

// The sell button quotes a trade-in price of a base plus twice the horsepower, and a missing part
// drops the horsepower to 0 so only the base is quoted.
TEST(Dealer, TradeInQuoteAddsTwiceTheHorsepowerUnlessAPartIsMissing) {
    DealerFixture f;
    f.BuyAndClose("Picture66");
    f.career().Horsepower = 210;
    f.game.Dealer().HoverSell();
    EXPECT_EQ(f.game.Dealer().State().NameLabel, "Dodge");
    // 30000 base plus 2 × 210 horsepower gives 30420.
    EXPECT_EQ(f.game.Dealer().State().PriceLabel, "30420");

    f.career().Part(PartKind::Tyre).clear();
    f.game.Dealer().HoverSell();
    // Hovering sell recomputes the performance, and with the tyre slot empty the horsepower comes
    // out 0, leaving the 30000 base.
    EXPECT_EQ(f.career().Horsepower, 0);
    EXPECT_EQ(f.game.Dealer().State().PriceLabel, "30000");
}

// One row of the incomplete-car sale table: whether a stereo is fitted, the scripted answer to the
// buyer's offer, the money expected afterwards and the exact messages expected.
struct IncompleteSale {
    bool Stereo;
    bool Accept;
    int MoneyGained;
    std::vector<std::string> Messages;
};

// A car missing a part draws an offer of 70% of the base, here 21000 of 30000; the stereo adds
// 1500 only when the offer is taken, giving 22500, and a refusal keeps the car staged and pays
// nothing.
TEST(Dealer, IncompleteCarSellsForSeventyPercentAndTheStereoOnlyThen) {
    const std::vector<IncompleteSale> cases = {
        {false, false, 0, {}},
        {false, true, 21000, {"Myit juuri autosi..."}},
        {true, true, 22500,
         {"Jaa, tuo on oikeen hi-fi auto. Jos kerran stereot tulee kaupan päälle, niin maksan 1500 lisää auton "
          "hintaan.",
          "Myit juuri autosi..."}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << "stereo " << t.Stereo << " accept " << t.Accept);
        DealerFixture f;
        // Leftover 0, so career money before the sale is 0 and MoneyGained is the whole payment.
        f.BuyAndClose("Picture66", 0);
        if (t.Stereo) f.game.CarExtras().FitStereo();
        // Emptying the cam slot makes the car incomplete and triggers the buyer's question.
        f.career().Part(PartKind::Cam).clear();
        f.host.Answers = {t.Accept};
        // The second value, 0.9, keeps the sale rumour out of the news.
        f.random.Script({0.5, 0.9});  // ignition, then no rumour
        f.game.Dealer().Sell();
        ASSERT_EQ(f.host.Questions.size(), 1u);
        EXPECT_EQ(f.host.Questions[0],
                  "Valittava autonostaja|Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:21000, "
                  "suostutko?");
        EXPECT_EQ(f.career().Money, t.MoneyGained);
        EXPECT_EQ(f.host.Messages, t.Messages);
        // The staged car is cleared only when the sale is accepted.
        EXPECT_EQ(f.game.Dealer().State().StagedCar == CarId::None, t.Accept);
    }
}

// A complete car sells without a question, pays the base plus twice the horsepower with no stereo
// bonus, and clears parts, extras, the sponsor and the adjustments.
TEST(Dealer, CompleteCarSellsWithoutQuestionOrStereoBonus) {
    DealerFixture f;
    f.BuyAndClose("Picture66", 0);
    f.career().Horsepower = 100;
    f.game.CarExtras().FitStereo();
    f.game.CarExtras().FitGauges();
    f.game.CarExtras().FitDice();
    f.game.CarExtras().FitSteeringWheel();
    f.career().SponsorIndex = 4;
    // Both rolls at 0.0 give the lowest ignition setting of -5 and the first rumour text checked
    // in the news below.
    f.random.Script({0.0, 0.0});  // ignition −5, rumour 1
    f.game.Dealer().Sell();
    const auto& c = f.career();
    EXPECT_TRUE(f.host.Questions.empty());
    // 30000 base plus 2 × 100 horsepower is 30200; the fitted stereo adds nothing on a complete
    // car.
    EXPECT_EQ(c.Money, 30200);
    for (const auto& part : c.Parts) EXPECT_EQ(part, "");
    EXPECT_FALSE(f.game.CarExtras().State().Stereo);
    EXPECT_EQ(c.SponsorIndex, 0);
    EXPECT_FALSE(f.game.CarExtras().State().Gauges || f.game.CarExtras().State().Dice);
    EXPECT_FALSE(f.game.CarExtras().State().SteeringWheel);
    EXPECT_EQ(f.game.Adjustments().Settings().IgnitionTiming, -5);
    // The sale resets the front clearance slider to 10, which the career shows as a front
    // clearance of 20.
    EXPECT_EQ(f.game.Adjustments().Settings().FrontClearanceSlider, 10);
    EXPECT_EQ(c.FrontClearance, 20);
    EXPECT_EQ(f.game.News().Latest(),
              "Pelaaja vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun Pelaaja nähtiin paikallisessa "
              "autoliikkeessä myyvän autoansa. Seuraavaa merkkivalintaa odotellaankin jo innoissaan.");

    // Closing hands the empty car to the hub; the shop keeps the sold car's lists.
    f.game.Dealer().Close();
    // After the sale and Close the hub holds no car and a weight of 0, but the shop lists stay
    // those of the sold Dodge.
    EXPECT_FALSE(c.HasCar());
    EXPECT_EQ(c.CarWeight, 0);
    EXPECT_EQ(c.Part(PartKind::Suspension), "vakio alusta");
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::tasapaino));
    EXPECT_TRUE(c.FinalDriveListOpen);
    EXPECT_EQ(c.ShopEngines, ExpandUpgrades(CarModelOf(FindCarByKey("Picture66"))).Engines);
    EXPECT_EQ(c.Horsepower, 0);
}

// Selling with no car only posts a refusal; with a car, a rumour roll of 0.2 puts the second
// rumour text into the news.
TEST(Dealer, SellingWithoutACarIsRefusedAndTheSecondRumourGoesToTheMagazine) {
    DealerFixture f;
    f.game.Dealer().Sell();
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Sinulla ei ole autoa.."}));

    // Picture1 costs 3000, leaving 3000 marks before the sale.
    f.BuyAndClose("Picture1", 3000);
    f.random.Script({0.5, 0.2});
    f.game.Dealer().Sell();
    EXPECT_EQ(f.game.News().Latest(),
              "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto jolla ajaa Pelaaja. "
              "Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään varmaa ei ole tiedossa.");
}

// The motorbike cheat word puts the bike on the lot while the dealer is open; buying it posts an
// extra remark, and selling it quotes the bike's own text but still pays base plus twice the
// horsepower.
TEST(Dealer, MotorbikeKeepsItsRefusalTextButCanBeSold) {
    DealerFixture f;
    f.game.Hub().SetDriverTeamName("vilppi kaksi pyörää");
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Mopo")));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kauppa));
    EXPECT_EQ(f.host.Messages.back(), "Moottoripyörä lisätty kauppaan");
    f.career().Money = 5000;
    f.host.Messages.clear();
    f.Buy("Mopo");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Kaupat tehty...",
                                                         "Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu..."}));
    f.career().Horsepower = 40;
    // 3000 base plus 2 × 40 horsepower gives the 3080 quote, which the sale then pays.
    f.game.Dealer().HoverSell();
    EXPECT_EQ(f.game.Dealer().State().NameLabel, "Tämä on autokauppa, ei pyöräkauppa!!");
    EXPECT_EQ(f.game.Dealer().State().PriceLabel, "3080");
    f.random.Script({0.5, 0.9});
    f.game.Dealer().Sell();
    EXPECT_EQ(f.career().Money, 3080);
}

// One row of the lot table: the career start year, keys expected on the lot and keys expected off
// it.
struct YearCase {
    int Year;
    std::vector<std::string_view> Offered;
    std::vector<std::string_view> NotOffered;
};

// The start year decides the first lot; cars unlocked later by a trophy, a division or a new year
// stay on the lot even after the condition that unlocked them is gone.
TEST(Dealer, TheYearDecidesTheLotAndUnlockedCarsStay) {
    const std::vector<YearCase> cases = {
        {1959, {"Picture96", "Picture50", "Picture53"}, {"Picture2", "Picture90", "Picture71", "Picture42", "Picture93"}},
        {1960, {"Picture2", "Picture90", "Picture25"}, {"Picture71", "Picture42"}},
        {1980, {"Picture71", "Picture42", "Picture63", "Picture92"}, {"Picture93", "Picture29"}},
        {1990, {"Picture93", "Picture29", "Picture63", "Picture92", "Picture2"}, {"Picture33", "Mopo", "Murre"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Year);
        DealerFixture f(t.Year);
        for (auto key : t.Offered) EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey(key))) << key;
        for (auto key : t.NotOffered) EXPECT_FALSE(f.game.Dealer().State().IsOffered(FindCarByKey(key))) << key;
    }

    DealerFixture f(1959);
    // Twelve cars on the lot for a 1959 start.
    EXPECT_EQ(f.game.Dealer().State().Offered.count(), 12u);
    f.career().Trophies.Win(Trophy::MMPokaali);
    // The trophy and the division are set together and take effect on the next Open.
    f.career().Division = Division::TopFuel;
    f.game.Dealer().Open();
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture57")));
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture36")));
    EXPECT_FALSE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture35")));
    // The trophy and the class may go; the cars stay on the lot for the run.
    f.career().Trophies.ClearAll();
    f.career().Division = Division::Fifth;
    f.career().Year = 1960;
    f.game.Dealer().Open();
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture57")));
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture70")));
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture2")));
    // Nothing added earlier is removed: the twelve 1959 cars plus those added since make 29 in
    // all.
    EXPECT_EQ(f.game.Dealer().State().Offered.count(), 12u + 10u + 3u + 4u);

    // A completed run together with this trophy unlocks four more keys on the next Open.
    f.career().CompletedRuns = 1;
    f.career().Trophies.Win(Trophy::Pikkupokaali);
    f.game.Dealer().Open();
    for (auto key : {"Picture35", "Picture74", "Picture75", "Mopoauto"})
        EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey(key))) << key;
}

// Cheat words typed as the team name add their cars to the lot and mark the career as having used
// cheats; only the race-car word also opens the dealer.
TEST(Dealer, CheatWordsPutTheirCarsOnTheLot) {
    DealerFixture f;
    // Closed first to show that these two words do not open the lot.
    f.game.Dealer().Close();
    f.game.Hub().SetDriverTeamName("vilppitraktori");
    f.game.Hub().SetDriverTeamName("vilppi ruohon leikkuri");
    // The two words together yield a single message.
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Traktori lisätty kauppaan"}));
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Traktori")));
    EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey("Murre")));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kauppa));
    EXPECT_TRUE(f.career().CheatsUsed);

    f.game.Hub().SetDriverTeamName("vilppikisa-autot");
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kauppa));
    EXPECT_EQ(f.host.Messages.back(), "Kirivoautot lisätty listaan..");
    // The race-car word adds every race-car key but leaves Picture57, which still needs its
    // trophy, off the lot.
    for (auto key : kRaceCarKeys) EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey(key))) << key;
    EXPECT_FALSE(f.game.Dealer().State().IsOffered(FindCarByKey("Picture57")));
}

// The player's own car needs a picture before it can be bought; once set, it sells at its list
// price, skips the stock-list check and stages parts and jobs from its drive and ratings.
TEST(Dealer, OwnCarNeedsAPictureAndBuysWithItsDriveAndStars) {
    DealerFixture f;
    f.career().Money = 10000;
    // No own car has been set yet, so the click only posts the refusal.
    f.game.Dealer().ClickCar(CarId::Own);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Et ole valinnut editoitua autoa"}));

    f.host.Messages.clear();
    OwnCarOffer own;
    own.HasPicture = true;
    own.PriceLabel = "8500";
    own.ListPrice = 8500;
    own.Weight = 900;
    own.Drive = "Taka";
    own.Ratings.Gearbox = "**";
    f.game.Dealer().SetOwnCar(own);
    f.career().PartsInventory = {"vakio nokka"};  // the own car doesn't look at the stock list
    f.game.Dealer().HoverCar(CarId::Own);
    EXPECT_EQ(f.game.Dealer().State().NameLabel, "Oma editoitu auto");
    f.game.Dealer().ClickCar(CarId::Own);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Kaupat tehty..."}));
    // 10000 minus the 8500 list price leaves 1500.
    EXPECT_EQ(f.career().Money, 1500);
    EXPECT_EQ(f.career().Part(PartKind::Rim), "13´-Peltivanteet");
    EXPECT_EQ(f.career().Part(PartKind::FinalDrive), "vakio perä");
    EXPECT_TRUE(f.game.Dealer().State().Staged(WorkshopJob::kartaani).Enabled);
    EXPECT_FALSE(f.game.Dealer().State().Staged(WorkshopJob::ahto).Enabled);
    // Six gearboxes are staged for this offer, whose gearbox rating is "**".
    EXPECT_EQ(f.game.Dealer().State().StagedUpgrades.Gearboxes.size(), 6u);
    f.game.Dealer().Close();
    EXPECT_EQ(f.career().Car, CarId::Own);
    EXPECT_EQ(f.career().CarWeight, 900);

    f.game.Dealer().Open();
    f.career().Horsepower = 0;
    f.game.Dealer().HoverSell();
    EXPECT_EQ(f.game.Dealer().State().NameLabel, "Editoitu auto");
    // With 0 horsepower the quote adds nothing, so 6800 is the own car's base trade-in.
    EXPECT_EQ(f.game.Dealer().State().PriceLabel, "6800");
}

// Winning every trophy and letting the hub tick once puts three fun cars on the lot but not the
// motorbike, which needs its cheat word.
TEST(Dealer, WinningTheGamePutsTheFunCarsOnTheLot) {
    DealerFixture f;
    for (int t = 0; t < kTrophyCount; ++t) f.career().Trophies.Win(static_cast<Trophy>(t));
    f.game.Hub().Tick();
    for (auto key : {"Murre", "Traktori", "Mopoauto"})
        EXPECT_TRUE(f.game.Dealer().State().IsOffered(FindCarByKey(key))) << key;
    EXPECT_FALSE(f.game.Dealer().State().IsOffered(FindCarByKey("Mopo")));
}

}  // namespace
}  // namespace kirivo
