#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "cars/parts_catalogue.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "hub/hub.h"
#include "race_support.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

// The roll that makes IntRnd(n) + 1 come out as `k`.
double Roll(int n, int k) { return (k - 0.5) / n; }

// A 1980 career with a car and 20000 marks on the hub: a new season, no
// wins or losses, no nitrous, no boost, no cup.
struct MagazineFixture : TuningFixture {
    using TuningFixture::TuningFixture;
    Magazine& magazine() { return game.Magazine(); }
    const MagazineState& state() { return game.Magazine().State(); }
    // Buys an issue: cover `cover`, news item `item` with group `group` at the
    // first draw, postage `postage` (1..3), and a sales column of `adverts`
    // (each drawn with a stop number that goes on, the last one that stops).
    void Buy(int cover, int item, int group, int postage, std::initializer_list<int> adverts) {
        random.Script({Roll(4, cover), Roll(30, item), Roll(6, group), Roll(3, postage)});
        for (std::size_t i = 0; i < adverts.size(); ++i)
            random.Script({Roll(29, adverts.begin()[i]), Roll(6, i + 1 == adverts.size() ? 1 : 4)});
        game.Hub().Click(HubButton::Lehti);
        EXPECT_EQ(random.ScriptedLeft(), 0u);
        random.ClearScript();
    }
};

TEST(Magazine, BuyingAnIssueCostsTenAndDrawsCoverNewsAndSalesColumn) {
    MagazineFixture f;
    f.career().Money = 5;
    f.career().DriverTeamName = "Kuski - Tiimi";
    // Items 1, 5 and 18 do not fit a new 1980 season: the editor draws again
    // until item 23 does, and its group is the last one drawn.
    f.random.Script({Roll(4, 3), Roll(30, 1), Roll(6, 2), Roll(30, 5), Roll(6, 3), Roll(30, 18), Roll(6, 4),
                     Roll(30, 23), Roll(6, 1), Roll(3, 3), Roll(29, 24), Roll(6, 2), Roll(29, 24), Roll(6, 1)});
    f.game.Hub().Click(HubButton::Lehti);
    EXPECT_EQ(f.random.ScriptedLeft(), 0u);
    EXPECT_EQ(f.career().Money, -5);  // the price is paid even on credit
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Lehti));
    EXPECT_EQ(f.state().Cover, 3);
    EXPECT_EQ(f.state().CommentGroup, "fanit");
    EXPECT_EQ(f.game.News().Latest(),
              "Takavetoiset taas kovaa huutoa. Viime kirivokisoissa jäi taas etuvetoisille katkera maku suuhun. "
              "fanitkin kertovat takavetoisten lisäävän tunnelmaa kunnon burn-out:tilla ennen lähtöjä.");
    EXPECT_EQ(f.state().Postage, 80);
    EXPECT_EQ(f.state().Offers, (std::vector<int>{24, 24}));  // the same advert twice
    EXPECT_FALSE(f.state().SalesColumnShown);
    EXPECT_EQ(f.state().ChosenPart, "??");
}

TEST(Magazine, ANewSeasonIn1980PrintsOnlyTheItemsThatFitIt) {
    MagazineFixture f;
    std::set<int> printable;
    for (int item = 1; item <= 30; ++item)
        if (!f.magazine().NewsItem(item).empty()) printable.insert(item);
    std::set<int> expected = {4, 17};
    for (int item = 19; item <= 30; ++item) expected.insert(item);
    EXPECT_EQ(printable, expected);
    EXPECT_EQ(f.magazine().NewsItem(17),
              "5 sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella tasaista ja "
              "mestaruudesta saa taistella toden teolla.");
}

TEST(Magazine, EachNewsItemPrintsOnlyWhenItsConditionHolds) {
    struct Case {
        const char* what;
        int item;
        std::function<void(MagazineFixture&)> set;
        bool printed;
    };
    const Case cases[] = {
        {"one race left", 1, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 1; }, true},
        {"two races left: no season item", 1, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 2; }, false},
        {"two races left", 2, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 2; }, false},
        {"four races left", 2, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 4; }, true},
        {"five races left", 3, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 5; }, false},
        {"seven races left", 3, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 7; }, true},
        {"eight races left", 4, [](MagazineFixture& f) { f.career().DivisionRacesLeft = 8; }, false},
        // Wins and losses are counted as numbers: "9" would sort after "10".
        {"9 wins, 10 losses", 5, [](MagazineFixture& f) { f.career().RacesWon = 9, f.career().RacesLost = 10; }, false},
        {"10 wins, 9 losses", 5, [](MagazineFixture& f) { f.career().RacesWon = 10, f.career().RacesLost = 9; }, true},
        {"as many wins as losses", 5, [](MagazineFixture& f) { f.career().RacesWon = 3, f.career().RacesLost = 3; },
         false},
        {"nitrous fitted", 6, [](MagazineFixture& f) { f.career().Workshop[WorkshopJob::ilokaasu].Done = true; }, true},
        {"boost 1,9 bar", 7, [](MagazineFixture& f) { f.career().BoostPressure = 1.9; }, false},
        {"boost 2 bar", 7, [](MagazineFixture& f) { f.career().BoostPressure = 2.0; }, true},
        {"1974", 8, [](MagazineFixture& f) { f.career().Year = 1974; }, true},
        {"1984", 12, [](MagazineFixture& f) { f.career().Year = 1984; }, true},
        {"1969", 13, [](MagazineFixture& f) { f.career().Year = 1969; }, true},
        {"1970", 13, [](MagazineFixture& f) { f.career().Year = 1970; }, false},
        {"1970, not yet the seventies' item", 14, [](MagazineFixture& f) { f.career().Year = 1970; }, false},
        {"1979", 14, [](MagazineFixture& f) { f.career().Year = 1979; }, true},
        {"1981", 15, [](MagazineFixture& f) { f.career().Year = 1981; }, true},
        {"1990", 16, [](MagazineFixture& f) { f.career().Year = 1990; }, false},
        {"1991", 16, [](MagazineFixture& f) { f.career().Year = 1991; }, true},
        {"cup open", 18, [](MagazineFixture& f) { f.game.Hub().ShowCupButton(); }, true},
    };
    for (const Case& c : cases) {
        MagazineFixture f;
        c.set(f);
        EXPECT_EQ(!f.magazine().NewsItem(c.item).empty(), c.printed) << c.what;
    }

    MagazineFixture f;
    f.career().DriverTeamName = "Kuski - Tiimi";
    f.career().RacesWon = 10;
    EXPECT_EQ(f.magazine().NewsItem(5),
              "Kuski - Tiimi voittoputki jatkuu.Kuski - Tiimi tuntuu olevan hyvässä iskussa tälläkaudella ja on "
              "pitänyt kilpailupisteensä tasaisesti hyvissä asemissa.");
}

TEST(Magazine, TheSalesColumnSkipsAdvertsForPartsTheCarCannotTake) {
    {
        // One pass, and its only advert is for a rear axle the car has no use for.
        MagazineFixture f;
        f.career().FinalDriveListOpen = false;
        f.Buy(1, 17, 1, 1, {5});
        EXPECT_EQ(f.state().Postage, 30);
        EXPECT_TRUE(f.state().Offers.empty());
    }
    {
        // The turbo and cooler adverts follow the shop's era rules.
        MagazineFixture f("Picture2", 1974);
        f.game.Hub().Click(HubButton::Tekniikka);
        ASSERT_FALSE(f.game.PartsShop().ListEnabled(7));
        f.career().FinalDriveListOpen = true;
        f.Buy(1, 17, 1, 2, {6, 7, 5, 1});
        EXPECT_EQ(f.state().Postage, 50);
        EXPECT_EQ(f.state().Offers, (std::vector<int>{5, 1}));
    }
}

TEST(Magazine, OrderingDeliversEachKindOfPart) {
    struct Case {
        int advert;
        std::vector<std::string> stock;  // what arrives in the store
        int job;                         // a workshop job done, or −1
        float wear;                      // TyreWear after the order
    };
    const Case cases[] = {
        {16, {}, static_cast<int>(WorkshopJob::vauhtipyora), 10},
        {18, {}, static_cast<int>(WorkshopJob::kytkin), 10},
        {19, {}, static_cast<int>(WorkshopJob::mannat), 10},
        {23, {"14´-Peltivanteet", "185 Normaalikumet"}, -1, 15},
        {21, {"225 Normaalikumet"}, -1, 15},
        {1, {"2.0s-4"}, -1, 10},
        {24, {"Kissanpentuja"}, -1, 10},
        {26, {"Auto hi-fi laitteet"}, -1, 10},
    };
    for (const Case& c : cases) {
        MagazineFixture f;
        f.career().TyreWear = 10;
        f.stock().clear();
        f.Buy(1, 17, 1, 2, {c.advert});
        f.magazine().ToggleSalesColumn();
        EXPECT_TRUE(f.state().SalesColumnShown);
        f.magazine().ChooseAdvert(0);
        const SalesAdvert& advert = *SalesAdvertOf(c.advert);
        EXPECT_EQ(f.state().ChosenRow, 0);
        EXPECT_EQ(f.state().ChosenPart, advert.Part);
        EXPECT_EQ(f.state().ChosenPrice, advert.Price);
        EXPECT_EQ(f.state().Total, 50 + advert.Price);
        const int money = f.career().Money;
        const bool jobBefore = c.job >= 0 && f.career().Workshop.IsDone(static_cast<WorkshopJob>(c.job));
        EXPECT_FALSE(jobBefore) << c.advert;

        f.magazine().Order();
        EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Tilasit juuri osat..."}) << c.advert;
        EXPECT_EQ(f.career().Money, money - 50 - advert.Price) << c.advert;
        EXPECT_EQ(f.stock(), c.stock) << c.advert;
        if (c.job >= 0) {
            EXPECT_TRUE(f.career().Workshop.IsDone(static_cast<WorkshopJob>(c.job))) << c.advert;
        }
        EXPECT_EQ(f.career().TyreWear, c.wear) << c.advert;
        EXPECT_EQ(f.state().ChosenRow, -1);
        EXPECT_EQ(f.state().ChosenPart, "");
        EXPECT_EQ(f.state().ChosenPrice, 0);

        // Nothing is picked now: another press sends nothing.
        f.host.Messages.clear();
        const int after = f.career().Money + 1000;
        f.career().Money = after;
        f.magazine().Order();
        EXPECT_TRUE(f.host.Messages.empty());
        EXPECT_EQ(f.career().Money, after);
        EXPECT_EQ(f.stock(), c.stock);
    }
}

TEST(Magazine, OrderingNeedsTheWholeTotalInCash) {
    MagazineFixture f;
    f.stock().clear();
    f.Buy(1, 17, 1, 1, {13});  // "1.6s-4" for 600, postage 30
    // Nothing picked yet: the button answers, but nothing is sent.
    f.magazine().Order();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_TRUE(f.stock().empty());

    f.magazine().ChooseAdvert(0);
    f.career().Money = 629;
    f.magazine().Order();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei sinulla ole varaa tilata tuota osaa..."});
    EXPECT_EQ(f.career().Money, 629);
    EXPECT_EQ(f.state().ChosenPart, "1.6s-4");
    EXPECT_TRUE(f.stock().empty());

    f.career().Money = 630;
    f.magazine().Order();
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_EQ(f.stock(), std::vector<std::string>{"1.6s-4"});
}

TEST(Magazine, EveryPartTheSellersOfferIsOneTheShopKnows) {
    // What arrives in the store can be sold, advertised and fitted (or
    // refused) like anything else there; the workshop jobs never reach it.
    const std::set<std::string_view> jobs = {"Kartaani ja vauhtipyörä", "Tuplalevy kytkin", "Takomännät"};
    for (const SalesAdvert& advert : SalesAdverts()) {
        if (jobs.count(advert.Part) || advert.Part == "Vanteet ja kumet") continue;
        EXPECT_TRUE(FindCataloguePart(advert.Part) || FindExtraItem(advert.Part)) << advert.Part;
    }
    EXPECT_TRUE(FindCataloguePart("14´-Peltivanteet"));
    EXPECT_TRUE(FindCataloguePart("185 Normaalikumet"));

    // The kittens go round the shop: refused in the engine bay, advertised, sold.
    MagazineFixture f;
    f.stock() = {"Kissanpentuja", "Kissanpentuja"};
    f.game.Hub().Click(HubButton::Tekniikka);
    f.InstallFromStock("Kissanpentuja");
    EXPECT_EQ(f.LastMessage(), "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!");
    EXPECT_EQ(f.stock().size(), 2u);
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Advertise();
    f.game.PartsShop().SetAskingPrice("30");
    f.random.Script({0.0, 0.5});  // what a buyer would pay, the next entry's offer
    f.game.PartsShop().ConfirmAdvert();
    f.random.ClearScript();
    EXPECT_EQ(f.state().Adverts, std::vector<std::string>{"Kissanpentuja"});
    EXPECT_EQ(f.state().AdvertTotal, 30);
    f.game.PartsShop().SelectStockItem(0);
    const int money = f.career().Money;
    f.game.PartsShop().Sell();
    EXPECT_EQ(f.LastMessage(), "Myit juuri kissanpentusi pois.");
    EXPECT_EQ(f.career().Money, money + 10);
    EXPECT_TRUE(f.stock().empty());
}

TEST(Magazine, PanelsOpenAndCloseAndLeavingPutsBothAway) {
    MagazineFixture f;
    f.game.Magazine().Advertise("Garret 1", 700);
    f.game.Magazine().Advertise("vakio kumet", 80);
    f.Buy(2, 17, 1, 1, {1});
    EXPECT_EQ(f.state().Adverts, (std::vector<std::string>{"Garret 1", "vakio kumet"}));
    EXPECT_EQ(f.state().AdvertTotal, 780);
    f.magazine().ShowOwnAdverts();
    f.magazine().ToggleSalesColumn();
    EXPECT_TRUE(f.state().OwnAdvertsShown && f.state().SalesColumnShown);
    f.magazine().CloseOwnAdverts();
    EXPECT_FALSE(f.state().OwnAdvertsShown);
    f.magazine().ToggleSalesColumn();
    EXPECT_FALSE(f.state().SalesColumnShown);

    f.magazine().ToggleSalesColumn();
    f.magazine().ShowOwnAdverts();
    f.magazine().Leave();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Lehti));
    EXPECT_FALSE(f.state().SalesColumnShown || f.state().OwnAdvertsShown);

    // A new issue forgets the last one's pick along with its adverts.
    f.magazine().ToggleSalesColumn();
    f.magazine().ChooseAdvert(0);
    f.Buy(2, 17, 1, 1, {2});
    EXPECT_FALSE(f.state().SalesColumnShown);
    EXPECT_EQ(f.state().ChosenPart, "??");
    EXPECT_EQ(f.state().Total, 0);
}

TEST(Magazine, AnotherScreensNewsOpensTheMagazineFree) {
    // The dealer's rumour after a sale, shown over the dealer.
    {
        MagazineFixture f;
        const int money = f.career().Money;
        f.game.Hub().Click(HubButton::Kauppa);
        f.random.Script({0.0, 0.0});  // ignition, rumour 1
        f.game.Dealer().Sell();
        f.random.ClearScript();
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Lehti));
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kauppa));
        EXPECT_EQ(f.game.News().Latest().rfind("Pelaaja vaihtamassa valmistajaa.", 0), 0u);
        EXPECT_GT(f.career().Money, money);  // the car's price, and nothing taken for the magazine
    }
    // The parts shop's rumour as it closes; no rumour, no magazine.
    for (double roll : {0.0, 0.5}) {
        MagazineFixture f;
        f.game.Hub().Click(HubButton::Tekniikka);
        const int money = f.career().Money;
        f.random.Script({roll});
        f.game.PartsShop().Close();
        EXPECT_EQ(f.random.ScriptedLeft(), 0u);  // showing draws nothing new
        f.random.ClearScript();
        EXPECT_EQ(f.game.Screens().IsVisible(Screen::Lehti), roll == 0.0);
        EXPECT_EQ(f.career().Money, money);
    }
    // The race report waits under the race screen until the race is closed.
    {
        testing::RaceFixture f;
        f.Start();
        f.Launch();
        f.setRace().RevThreshold = 1000;
        f.setRace().Power = 50;
        f.setRace().OilSpill.Visible = true;
        f.setRace().RivalTop = 8700;
        f.setRace().PlayerSpeed = 100;
        f.setRace().PlayerTop = 8450;
        f.Run(0.9, 0.9, 0.9, {0.5, 0.3});  // top speed, news roll 2
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tie));
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Lehti));
        const std::string news = f.game.News().Latest();
        EXPECT_EQ(news.rfind("Uusi keskeytys konerikkoon.", 0), 0u);
        f.game.Race().Close();
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tie));
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Lehti));
        EXPECT_EQ(f.game.News().Latest(), news);
    }
}

}  // namespace
}  // namespace kirivo
