#include <gtest/gtest.h>

#include "cars/dealer.h"
#include "test_support.h"

namespace kirivo {
namespace {

struct DealerFixture : testing::GameFixture {
    explicit DealerFixture(int year = 1980) {
        game.NewCareer("Pelaaja", 1, year);
        host.Messages.clear();
        game.HubClick(HubButton::Kauppa);
    }
    CareerState& career() { return game.Career; }
    // Hover and click, as the pointer does.
    void Buy(std::string_view key) { game.DealerClickCar(FindCarByKey(key)); }
    // Buys a car with `leftover` marks to spare and lets the hub have it.
    void BuyAndClose(std::string_view key, int leftover = 0) {
        career().Money = CarModelOf(FindCarByKey(key)).Price + leftover;
        Buy(key);
        game.CloseDealer();
        game.OpenDealer();
        host.Messages.clear();
    }
};

TEST(Dealer, OpeningShowsTheLotInPlaceOfTheHub) {
    DealerFixture f;
    EXPECT_TRUE(f.game.IsVisible(Screen::Kauppa));
    EXPECT_FALSE(f.game.IsVisible(Screen::Kirivo));
    f.game.CloseDealer();
    EXPECT_FALSE(f.game.IsVisible(Screen::Kauppa));
    EXPECT_TRUE(f.game.IsVisible(Screen::Kirivo));
}

TEST(Dealer, HoverShowsNameAndPriceOfTheCarOrButton) {
    DealerFixture f;
    EXPECT_EQ(f.game.Dealer.NameLabel, "Ei autoa");
    f.game.DealerHoverCar(FindCarByKey("Picture66"));
    EXPECT_EQ(f.game.Dealer.NameLabel, "Dodge Challenger 6.0 V8");
    EXPECT_EQ(f.game.Dealer.PriceLabel, "50000");
    f.game.DealerHoverClose();
    EXPECT_EQ(f.game.Dealer.NameLabel, "Sulje autokauppa");
    EXPECT_EQ(f.game.Dealer.PriceLabel, "50000");
    f.game.DealerHoverEditor();
    EXPECT_EQ(f.game.Dealer.NameLabel, "Voi liittää oman auton autokauppaan");
    f.game.DealerHoverSell();
    EXPECT_EQ(f.game.Dealer.NameLabel, "Ei ole autoa...");
}

TEST(Dealer, PurchaseChecksMoneyFirstThenTheStockList) {
    DealerFixture f;  // Fiat Uno costs 3000
    f.career().Money = 2999;
    f.career().PartsInventory = {"vakio nokka"};
    f.Buy("Picture1");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Ei ole varaa.."}));
    EXPECT_EQ(f.game.Dealer.StagedCar, CarId::None);

    f.host.Messages.clear();
    f.career().Money = 3000;
    f.Buy("Picture1");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Myy ensin pois käytetyt osat varastostasi"}));
    EXPECT_EQ(f.career().Money, 3000);

    f.host.Messages.clear();
    f.career().PartsInventory.clear();
    f.Buy("Picture1");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Kaupat tehty..."}));
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_EQ(f.game.Dealer.StagedCar, FindCarByKey("Picture1"));
    EXPECT_EQ(f.game.Dealer.StagedWeight, 1200);
}

TEST(Dealer, PurchaseWritesTheStockPartsAndStagesTheRest) {
    DealerFixture f;
    f.career().Money = 100000;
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
    EXPECT_EQ(c.Part(PartKind::Cooler), "");
    EXPECT_EQ(c.Part(PartKind::FinalDrive), "");
    EXPECT_EQ(c.Part(PartKind::Suspension), "Sport alusta");  // the close step's
    const auto& d = f.game.Dealer;
    EXPECT_TRUE(d.Staged(WorkshopJob::tasapaino).Enabled);
    EXPECT_TRUE(d.Staged(WorkshopJob::kytkin).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::sips).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::kartaani).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::lukko).Enabled);
    EXPECT_FALSE(d.Staged(WorkshopJob::ahto).Enabled);
    EXPECT_FALSE(d.StagedRearAxleList);
    EXPECT_EQ(d.StagedUpgrades, ExpandUpgrades(CarModelOf(FindCarByKey("Picture97"))));

    f.Buy("Picture57");  // not on the lot yet
    EXPECT_EQ(c.Part(PartKind::Engine), "1.8s-4");
    f.career().Trophies.Win(Trophy::MMPokaali);
    f.game.OpenDealer();
    f.Buy("Picture57");  // Mitsubishi RC: P, A, L and W
    EXPECT_EQ(c.Part(PartKind::FinalDrive), "vakio perä");
    EXPECT_EQ(c.Part(PartKind::Turbo), "Japanilainen pikkuturbo");
    EXPECT_TRUE(d.Staged(WorkshopJob::kartaani).Enabled);
    EXPECT_TRUE(d.Staged(WorkshopJob::lukko).Enabled);
    EXPECT_TRUE(d.Staged(WorkshopJob::ahto).Enabled);
    EXPECT_TRUE(d.StagedRearAxleList);
}

TEST(Dealer, ClosingHandsTheNewCarToTheHubAndShop) {
    DealerFixture f;
    f.career().Money = 20000;
    f.career().Workshop[WorkshopJob::putsari].Done = 1;
    f.Buy("Picture95");  // BMW 316 E30, PAL
    EXPECT_FALSE(f.career().HasCar());  // nothing on the hub before the dealer closes
    f.game.CloseDealer();
    const auto& c = f.career();
    EXPECT_EQ(c.Car, FindCarByKey("Picture95"));
    EXPECT_EQ(c.CarWeight, 1400);
    EXPECT_EQ(c.Part(PartKind::Suspension), "vakio alusta");
    EXPECT_TRUE(c.Workshop.IsOffered(WorkshopJob::kartaani));
    EXPECT_TRUE(c.Workshop.IsOffered(WorkshopJob::lukko));
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::ahto));
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::sips));
    EXPECT_EQ(c.Workshop[WorkshopJob::putsari].Done, 0);
    EXPECT_TRUE(c.FinalDriveListOpen);
    EXPECT_EQ(c.ShopEngines.front(), "1.5s-4");
    EXPECT_EQ(c.ShopTurbos.size(), 5u);
    EXPECT_EQ(c.ShopCoolers.size(), 3u);
    EXPECT_GT(c.Horsepower, 0);  // the hub's figures follow the new car
    EXPECT_GT(c.Ratio, 0);
}

TEST(Dealer, BuyingWhileOwningACarReplacesItWithoutPayment) {
    DealerFixture f;
    f.BuyAndClose("Picture1", 7000);
    f.game.Shop.Stereo = "Auto hi-fi laitteet";
    f.career().TyreWear = 3;
    f.Buy("Picture42");
    EXPECT_EQ(f.career().Money, 7000 - 650);
    EXPECT_EQ(f.game.Shop.Stereo, "Auto hi-fi laitteet");
    EXPECT_EQ(f.career().TyreWear, 3);
    f.game.CloseDealer();
    EXPECT_EQ(f.career().Car, FindCarByKey("Picture42"));
}

TEST(Dealer, BuyingTheModelTheHubShowsHandsNothingOver) {
    DealerFixture f;
    f.BuyAndClose("Picture95", 37000);
    auto& c = f.career();
    c.Workshop[WorkshopJob::tasapaino].Done = 1;
    c.Workshop[WorkshopJob::tasapaino].Offered = false;
    c.Part(PartKind::Suspension) = "Sport alusta";
    c.Part(PartKind::Engine) = "2.3s-6";
    c.ShopEngines = {"vain tämä"};
    f.Buy("Picture95");
    f.game.CloseDealer();
    EXPECT_EQ(c.Money, 37000 - 13000);
    EXPECT_EQ(c.Part(PartKind::Engine), "1.6s-4");  // the purchase still changed the parts
    EXPECT_EQ(c.Workshop[WorkshopJob::tasapaino].Done, 1);
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::tasapaino));
    EXPECT_EQ(c.Part(PartKind::Suspension), "Sport alusta");
    EXPECT_EQ(c.ShopEngines, (std::vector<std::string>{"vain tämä"}));
}

TEST(Dealer, TradeInQuoteAddsTwiceTheHorsepowerUnlessAPartIsMissing) {
    DealerFixture f;
    f.BuyAndClose("Picture66");
    f.career().Horsepower = 210;
    f.game.DealerHoverSell();
    EXPECT_EQ(f.game.Dealer.NameLabel, "Dodge");
    EXPECT_EQ(f.game.Dealer.PriceLabel, "30420");

    f.career().Part(PartKind::Tyre).clear();
    f.game.DealerHoverSell();
    EXPECT_EQ(f.career().Horsepower, 0);
    EXPECT_EQ(f.game.Dealer.PriceLabel, "30000");
}

struct IncompleteSale {
    bool Stereo;
    bool Accept;
    int MoneyGained;
    std::vector<std::string> Messages;
};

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
        f.BuyAndClose("Picture66", 0);
        if (t.Stereo) f.game.Shop.Stereo = "Auto hi-fi laitteet";
        f.career().Part(PartKind::Cam).clear();
        f.host.Answers = {t.Accept};
        f.random.Script({0.5, 0.9});  // ignition, then no rumour
        f.game.DealerSell();
        ASSERT_EQ(f.host.Questions.size(), 1u);
        EXPECT_EQ(f.host.Questions[0],
                  "Valittava autonostaja|Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:21000, "
                  "suostutko?");
        EXPECT_EQ(f.career().Money, t.MoneyGained);
        EXPECT_EQ(f.host.Messages, t.Messages);
        EXPECT_EQ(f.game.Dealer.StagedCar == CarId::None, t.Accept);
    }
}

TEST(Dealer, CompleteCarSellsWithoutQuestionOrStereoBonus) {
    DealerFixture f;
    f.BuyAndClose("Picture66", 0);
    f.career().Horsepower = 100;
    f.game.Shop.Stereo = "Auto hi-fi laitteet";
    f.game.RaceExtras = {true, true, 1};
    f.career().SponsorIndex = 4;
    f.random.Script({0.0, 0.0});  // ignition −5, rumour 1
    f.game.DealerSell();
    const auto& c = f.career();
    EXPECT_TRUE(f.host.Questions.empty());
    EXPECT_EQ(c.Money, 30200);
    for (const auto& part : c.Parts) EXPECT_EQ(part, "");
    EXPECT_EQ(f.game.Shop.Stereo, "");
    EXPECT_EQ(c.SponsorIndex, 0);
    EXPECT_FALSE(f.game.RaceExtras.Gauges || f.game.RaceExtras.Dice);
    EXPECT_EQ(f.game.RaceExtras.SteeringWheel, 0);
    EXPECT_EQ(f.game.Adjustments.IgnitionTiming, -5);
    EXPECT_EQ(f.game.Adjustments.FrontClearanceSlider, 10);
    EXPECT_EQ(c.FrontClearance, 20);
    EXPECT_EQ(c.ScratchA, 1);
    EXPECT_EQ(f.game.Magazine.Text,
              "Pelaaja vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun Pelaaja nähtiin paikallisessa "
              "autoliikkeessä myyvän autoansa. Seuraavaa merkkivalintaa odotellaankin jo innoissaan.");
    EXPECT_TRUE(f.game.IsVisible(Screen::Lehti));

    // Closing hands the empty car to the hub; the shop keeps the sold car's lists.
    f.game.CloseDealer();
    EXPECT_FALSE(c.HasCar());
    EXPECT_EQ(c.CarWeight, 0);
    EXPECT_EQ(c.Part(PartKind::Suspension), "vakio alusta");
    EXPECT_FALSE(c.Workshop.IsOffered(WorkshopJob::tasapaino));
    EXPECT_TRUE(c.FinalDriveListOpen);
    EXPECT_EQ(c.ShopEngines, ExpandUpgrades(CarModelOf(FindCarByKey("Picture66"))).Engines);
    EXPECT_EQ(c.Horsepower, 0);
}

TEST(Dealer, SellingWithoutACarIsRefusedAndTheSecondRumourGoesToTheMagazine) {
    DealerFixture f;
    f.game.DealerSell();
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Sinulla ei ole autoa.."}));

    f.BuyAndClose("Picture1", 3000);
    f.random.Script({0.5, 0.2});
    f.game.DealerSell();
    EXPECT_EQ(f.game.Magazine.Text,
              "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto jolla ajaa Pelaaja. "
              "Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään varmaa ei ole tiedossa.");
}

TEST(Dealer, MotorbikeKeepsItsRefusalTextButCanBeSold) {
    DealerFixture f;
    f.game.SetDriverTeamName("vilppi kaksi pyörää");
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Mopo")));
    EXPECT_TRUE(f.game.IsVisible(Screen::Kauppa));
    EXPECT_EQ(f.host.Messages.back(), "Moottoripyörä lisätty kauppaan");
    f.career().Money = 5000;
    f.host.Messages.clear();
    f.Buy("Mopo");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Kaupat tehty...",
                                                         "Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu..."}));
    f.career().Horsepower = 40;
    f.game.DealerHoverSell();
    EXPECT_EQ(f.game.Dealer.NameLabel, "Tämä on autokauppa, ei pyöräkauppa!!");
    EXPECT_EQ(f.game.Dealer.PriceLabel, "3080");
    f.random.Script({0.5, 0.9});
    f.game.DealerSell();
    EXPECT_EQ(f.career().Money, 3080);
}

struct YearCase {
    int Year;
    std::vector<std::string_view> Offered;
    std::vector<std::string_view> NotOffered;
};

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
        for (auto key : t.Offered) EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey(key))) << key;
        for (auto key : t.NotOffered) EXPECT_FALSE(f.game.Dealer.IsOffered(FindCarByKey(key))) << key;
    }

    DealerFixture f(1959);
    EXPECT_EQ(f.game.Dealer.Offered.count(), 12u);
    f.career().Trophies.Win(Trophy::MMPokaali);
    f.career().Division = "TopFuel";
    f.game.OpenDealer();
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Picture57")));
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Picture36")));
    EXPECT_FALSE(f.game.Dealer.IsOffered(FindCarByKey("Picture35")));
    // The trophy and the class may go; the cars stay on the lot for the run.
    f.career().Trophies.ClearAll();
    f.career().Division = "5";
    f.career().Year = 1960;
    f.game.OpenDealer();
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Picture57")));
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Picture70")));
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Picture2")));
    EXPECT_EQ(f.game.Dealer.Offered.count(), 12u + 10u + 3u + 4u);

    f.career().CompletedRuns = 1;
    f.career().Trophies.Win(Trophy::Pikkupokaali);
    f.game.OpenDealer();
    for (auto key : {"Picture35", "Picture74", "Picture75", "Mopoauto"})
        EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey(key))) << key;
}

TEST(Dealer, CheatWordsPutTheirCarsOnTheLot) {
    DealerFixture f;
    f.game.CloseDealer();
    f.game.SetDriverTeamName("vilppitraktori");
    f.game.SetDriverTeamName("vilppi ruohon leikkuri");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Traktori lisätty kauppaan"}));
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Traktori")));
    EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey("Murre")));
    EXPECT_FALSE(f.game.IsVisible(Screen::Kauppa));
    EXPECT_TRUE(f.career().CheatsUsed);

    f.game.SetDriverTeamName("vilppikisa-autot");
    EXPECT_TRUE(f.game.IsVisible(Screen::Kauppa));
    EXPECT_EQ(f.host.Messages.back(), "Kirivoautot lisätty listaan..");
    for (auto key : kRaceCarKeys) EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey(key))) << key;
    EXPECT_FALSE(f.game.Dealer.IsOffered(FindCarByKey("Picture57")));
}

TEST(Dealer, OwnCarNeedsAPictureAndBuysWithItsDriveAndStars) {
    DealerFixture f;
    f.career().Money = 10000;
    f.game.DealerClickCar(CarId::Own);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Et ole valinnut editoitua autoa"}));

    f.host.Messages.clear();
    f.game.OwnCar.HasPicture = true;
    f.game.OwnCar.PriceLabel = "8500";
    f.game.OwnCar.ListPrice = 8500;
    f.game.OwnCar.Weight = 900;
    f.game.OwnCar.Drive = "Taka";
    f.game.OwnCar.Ratings.Gearbox = "**";
    f.career().PartsInventory = {"vakio nokka"};  // the own car doesn't look at the stock list
    f.game.DealerHoverCar(CarId::Own);
    EXPECT_EQ(f.game.Dealer.NameLabel, "Oma editoitu auto");
    f.game.DealerClickCar(CarId::Own);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Kaupat tehty..."}));
    EXPECT_EQ(f.career().Money, 1500);
    EXPECT_EQ(f.career().Part(PartKind::Rim), "13´-Peltivanteet");
    EXPECT_EQ(f.career().Part(PartKind::FinalDrive), "vakio perä");
    EXPECT_TRUE(f.game.Dealer.Staged(WorkshopJob::kartaani).Enabled);
    EXPECT_FALSE(f.game.Dealer.Staged(WorkshopJob::ahto).Enabled);
    EXPECT_EQ(f.game.Dealer.StagedUpgrades.Gearboxes.size(), 6u);
    f.game.CloseDealer();
    EXPECT_EQ(f.career().Car, CarId::Own);
    EXPECT_EQ(f.career().CarWeight, 900);

    f.game.OpenDealer();
    f.career().Horsepower = 0;
    f.game.DealerHoverSell();
    EXPECT_EQ(f.game.Dealer.NameLabel, "Editoitu auto");
    EXPECT_EQ(f.game.Dealer.PriceLabel, "6800");
}

TEST(Dealer, WinningTheGamePutsTheFunCarsOnTheLot) {
    DealerFixture f;
    for (int t = 0; t < kTrophyCount; ++t) f.career().Trophies.Win(static_cast<Trophy>(t));
    f.game.HubTick();
    for (auto key : {"Murre", "Traktori", "Mopoauto"}) EXPECT_TRUE(f.game.Dealer.IsOffered(FindCarByKey(key))) << key;
    EXPECT_FALSE(f.game.Dealer.IsOffered(FindCarByKey("Mopo")));
}

}  // namespace
}  // namespace kirivo
