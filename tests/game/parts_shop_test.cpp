/*
 * Tests for the parts shop screen, driven the way a player would drive it: the hub opens the
 * screen, and the shop's own methods then buy, install, remove, sell and advertise parts. Each
 * test builds a fixture, writes career state straight into it, calls shop methods, and then checks
 * the career's money, stock and fitted parts, the shop's State, the car extras, the magazine and
 * the host's messages. Offers, pressures and rumours depend on random draws, so the tests script
 * those draws to make results exact. Closing the shop and clicking the hub button again is how a
 * test forces the shop to rebuild its lists after the career has changed.
 */
#include <gtest/gtest.h>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/car_extras.h"
#include "cars/parts_catalogue.h"
#include "cars/parts_shop.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

// Fixture that is already inside the shop: the car and year go to TuningFixture, and then the
// hub's Tekniikka button is clicked. With no arguments it uses "Picture1" in 1980.
struct Shop : TuningFixture {
    explicit Shop(std::string_view car = "Picture1", int year = 1980) : TuningFixture(car, year) {
        game.Hub().Click(HubButton::Tekniikka);
        // Opening the shop may post messages of its own, so they are cleared here; LastMessage and
        // Messages checks then see only what the test itself triggers.
        host.Messages.clear();
    }
};

TEST(PartsCatalogue, EveryCategoryHoldsItsPartsInShopOrder) {
    // Pairs of category code and expected part count, for codes 1 through 14; for example,
    // category 1 must hold 33 parts.
    const std::pair<int, std::size_t> counts[] = {{1, 33}, {2, 10}, {3, 9},  {4, 19},  {5, 10}, {6, 4},  {7, 8},
                                                  {8, 6},  {9, 7},  {10, 9}, {11, 14}, {12, 18}, {13, 5}, {14, 5}};
    // The streamed code names the failing category in the test output.
    for (auto [code, count] : counts) EXPECT_EQ(CataloguePartsOf(code).size(), count) << code;
    EXPECT_EQ(CataloguePartsOf(1).front().Name, "1.0s-4");
    EXPECT_EQ(CataloguePartsOf(1).back().Name, "10.5v-12");
    EXPECT_EQ(CataloguePartsOf(14).back().Name, "Konin säädettävä");
    // Every tyre has its life and mark width.
    for (const CataloguePart& tyre : CataloguePartsOf(12)) EXPECT_NE(TyreFiguresOf(tyre.Name), nullptr) << tyre.Name;
    // ShopCategoryOf returns a pointer that is dereferenced without a check, so categories 9 and
    // 10 must exist or the test crashes.
    EXPECT_EQ(ShopCategoryOf(9)->Title, "Pakosarjat");
    EXPECT_EQ(ShopCategoryOf(10)->Title, "Putkistot");
}

TEST(PartsShop, OpeningNeedsACarOrStockAndRebuildsTheFixedLists) {
    // A bare game with a fresh career, set up so that it has no car and an empty stock.
    testing::GameFixture bare;
    bare.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // Messages from starting the career are cleared so that the next check compares the whole list
    // against the single refusal.
    bare.host.Messages.clear();
    // With neither a car nor any stock, the click is refused: the screen stays hidden and exactly
    // one message is shown.
    bare.game.Hub().Click(HubButton::Tekniikka);
    EXPECT_FALSE(bare.game.Screens().IsVisible(Screen::Tekniikka));
    EXPECT_EQ(bare.host.Messages, std::vector<std::string>{"Sinulla ei ole autoa eikä varastossa osia..."});
    // Parts in stock are reason enough to come in.
    bare.game.Career().PartsInventory = {"vakio kumet"};
    bare.game.Hub().Click(HubButton::Tekniikka);
    EXPECT_TRUE(bare.game.Screens().IsVisible(Screen::Tekniikka));

    Shop f;
    // Opening starts the label timer; Close stops it again, as the last test shows.
    EXPECT_TRUE(f.game.PartsShop().State().LabelTimer.Running);
    // Kept as a reference and read again after the shop is reopened, so the check relies on List
    // returning the shop's own storage, which is rebuilt in place.
    const auto& cams = f.game.PartsShop().List(3);
    EXPECT_EQ(cams.back(), "290 ralli nokka");
    EXPECT_EQ(f.game.PartsShop().List(9).back(), "Sports Peltisarja");
    // Thirteen rims before any success; the light carbon rim is added to this list only after the
    // career conditions below are met.
    EXPECT_EQ(f.game.PartsShop().List(11).size(), 13u);
    // Success opens the sharper cams, the rally manifold and the light carbon rims.
    f.career().Division = Division::First;
    f.career().Trophies.Win(Trophy::smpokaali);
    f.career().CompletedRuns = 1;
    // Closing and clicking again is what rebuilds the fixed lists from the changed career.
    f.game.PartsShop().Close();
    f.game.Hub().Click(HubButton::Tekniikka);
    // The last three cams of the rebuilt list are the sharper ones that success unlocks.
    const std::vector<std::string> tail(cams.end() - 3, cams.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"320 ralli nokka", "350 ralli nokka", "400 super nokka"}));
    EXPECT_EQ(f.game.PartsShop().List(9).back(), "Ralli Peltisarja");
    const auto& rims = f.game.PartsShop().List(11);
    // The carbon rim must come directly after the 17´ alloys in the rebuilt list.
    EXPECT_EQ(*(std::find(rims.begin(), rims.end(), "17´-Aluvanteet") + 1), "12´-Hiilikuitu");
}

TEST(PartsShop, EraRulesForTurbosAndCoolers) {
    struct Case {
        int year;
        bool turbos, coolers;
    };
    // Turbos are allowed from 1975 and coolers only from 1977; in 1974 both lists are disabled.
    for (Case c : {Case{1974, false, false}, Case{1975, true, false}, Case{1976, true, false}, Case{1977, true, true}}) {
        TuningFixture f("Picture2", c.year);
        // Both parts are fitted before the shop opens, so opening in an earlier year must also
        // strip them from the car, as the last two checks show.
        f.part(PartKind::Turbo) = "Garret 1";
        f.part(PartKind::Cooler) = "Pieni cooler";
        f.game.Hub().Click(HubButton::Tekniikka);
        EXPECT_EQ(f.game.PartsShop().ListEnabled(7), c.turbos) << c.year;
        EXPECT_EQ(f.game.PartsShop().ListEnabled(8), c.coolers) << c.year;
        EXPECT_EQ(f.part(PartKind::Turbo).empty(), !c.turbos) << c.year;
        EXPECT_EQ(f.part(PartKind::Cooler).empty(), !c.coolers) << c.year;
    }
}

TEST(PartsShop, BuyingChecksInOrderAndTakesTheExactPrice) {
    Shop f;
    // Money first: exactly the price is enough, one mark less is not.
    f.career().Money = 6599;
    // Without the install flag, Buy puts the part into stock.
    f.Buy(1, "5.0v-8");
    EXPECT_EQ(f.LastMessage(), "Ei sinulla ole varaa!!");
    f.career().Money = 6600;
    f.Buy(1, "5.0v-8");
    EXPECT_EQ(f.LastMessage(), "Osa ostettu");
    EXPECT_EQ(f.career().Money, 0);
    EXPECT_EQ(f.stock(), std::vector<std::string>{"5.0v-8"});

    // Nothing chosen, then a stock part chosen.
    f.career().Money = 1000;
    // The selection and price are wiped by hand to test the empty-handed refusal.
    f.game.PartsShop().StateForTests().Selected.clear();
    f.game.PartsShop().StateForTests().Price = 0;
    f.game.PartsShop().Buy();
    EXPECT_EQ(f.LastMessage(), "Ei ole järkeä maksaa tyhjästä");
    // Selecting a stock entry sets the offer price, so the price is zeroed again to reach the
    // buying-from-yourself refusal; the money stays 1000.
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().StateForTests().Price = 0;
    f.game.PartsShop().Buy();
    EXPECT_EQ(f.LastMessage(), "Etkai sinä nyt itseltäsi osia osta?!?!");
    EXPECT_EQ(f.career().Money, 1000);

    // With auto install the compatibility rules come before the empty test.
    f.game.PartsShop().SetAutoInstall(true);
    // A cooler with no turbo fitted: with auto install on, the cooler rule answers first, even
    // though the entry is from stock and the price is 0.
    f.game.PartsShop().StateForTests().Selected = "Pieni cooler";
    f.game.PartsShop().StateForTests().SelectedFromStock = true;
    f.game.PartsShop().StateForTests().Price = 0;
    f.game.PartsShop().Buy();
    EXPECT_EQ(f.LastMessage(), "Mitä sinä coolerilla ilman turboa???");
}

TEST(PartsShop, BuyingTyresIntoStockStillSetsWearMarksAndPressures) {
    Shop f;
    // Low wear before the purchase; the check below shows the tyres reset it to 20 even though
    // they only go into stock.
    f.career().TyreWear = 2;
    // The two draws fix the pressure sliders at 6 for the front and 0 for the rear.
    f.random.Script({0.99, 0.0});
    f.Buy(12, "225 Normaalikumet");
    EXPECT_EQ(f.career().TyreWear, 20);
    // The mark width 90 comes from this tyre's figures.
    EXPECT_EQ(f.game.CarExtras().State().TyreMarkWidth, 90);
    EXPECT_EQ(f.game.Adjustments().Settings().FrontPressureSlider, 6);
    EXPECT_EQ(f.game.Adjustments().Settings().RearPressureSlider, 0);
    EXPECT_EQ(f.stock().back(), "225 Normaalikumet");
}

TEST(PartsShop, AutoInstallKeepsTheOldPartButScrapsAnOldSuspension) {
    Shop f;
    const std::string oldEngine = f.part(PartKind::Engine);
    // The install flag fits the new engine at once, and the replaced engine goes into stock.
    f.Buy(1, "1.8s-4", true);
    EXPECT_EQ(f.part(PartKind::Engine), "1.8s-4");
    EXPECT_EQ(f.stock(), std::vector<std::string>{oldEngine});
    // After installing, the category tag is reset to 0.
    EXPECT_EQ(f.game.PartsShop().State().CategoryTag, 0);
    // The first stock entry is selected afterwards, with its offer; the picture is cleared.
    EXPECT_EQ(f.game.PartsShop().State().Selected, oldEngine);
    EXPECT_TRUE(f.game.PartsShop().State().SelectedFromStock);
    EXPECT_EQ(f.game.PartsShop().State().PictureCode, 0);

    // An old suspension is scrapped rather than stocked, so the stock still holds only the old
    // engine.
    f.Buy(14, "60 mm alusta", true);
    EXPECT_EQ(f.part(PartKind::Suspension), "60 mm alusta");
    EXPECT_EQ(f.stock(), std::vector<std::string>{oldEngine});
}

TEST(PartsShop, CompatibilityRulesRefuseBothWaysButNotIntoStock) {
    // A cooler needs a turbo.
    {
        Shop f;
        // Refused when fitting, and the cooler slot stays empty; the same part bought into stock
        // succeeds.
        f.Buy(8, "Normaali cooler", true);
        EXPECT_EQ(f.LastMessage(), "Mitä sinä coolerilla ilman turboa???");
        EXPECT_TRUE(f.part(PartKind::Cooler).empty());
        f.Buy(8, "Normaali cooler");
        EXPECT_EQ(f.LastMessage(), "Osa ostettu");
        // Installing from stock applies the same cooler rule.
        f.InstallFromStock("Normaali cooler");
        EXPECT_EQ(f.LastMessage(), "Mitä sinä coolerilla ilman turboa???");
        // Once a turbo is fitted, the same install goes through silently.
        f.part(PartKind::Turbo) = "Garret 1";
        f.host.Messages.clear();
        f.InstallFromStock("Normaali cooler");
        EXPECT_TRUE(f.host.Messages.empty());
        EXPECT_EQ(f.part(PartKind::Cooler), "Normaali cooler");
    }
    // A header manifold and a turbo do not go together, whichever comes first.
    {
        Shop f;
        f.part(PartKind::Turbo) = "Garret 1";
        // A header manifold is refused while a turbo is fitted; after the turbo is cleared, the
        // manifold goes on.
        f.Buy(9, "Tehdas Peltisarja", true);
        EXPECT_EQ(f.LastMessage(), "Et voi asentaa peltisarjaa turbon kanssa!!");
        f.part(PartKind::Turbo).clear();
        f.Buy(9, "Tehdas Peltisarja", true);
        EXPECT_EQ(f.part(PartKind::ExhaustManifold), "Tehdas Peltisarja");
        // With the manifold fitted, a turbo is refused for installing but can still be bought into
        // stock.
        f.Buy(7, "Garret 1", true);
        EXPECT_EQ(f.LastMessage(), "Et voi asentaa turboa peltisarjan kanssa!!");
        EXPECT_TRUE(f.part(PartKind::Turbo).empty());
        f.Buy(7, "Garret 1");
        EXPECT_EQ(f.LastMessage(), "Osa ostettu");
        // Taking the manifold off lifts the ban.
        f.game.PartsShop().RemoveInstalledPart(9);
        EXPECT_TRUE(f.part(PartKind::ExhaustManifold).empty());
        f.host.Messages.clear();
        f.InstallFromStock("Garret 1");
        EXPECT_EQ(f.part(PartKind::Turbo), "Garret 1");
        EXPECT_TRUE(f.host.Messages.empty());
    }
    // The ban follows the manifold that is fitted, however it came: the Peugeot leaves the dealer with one.
    {
        // This car starts with a header manifold, which the ASSERT confirms before the turbo is
        // tried.
        Shop f("Picture97");
        ASSERT_TRUE(IsHeaderManifold(f.part(PartKind::ExhaustManifold)));
        f.Buy(7, "Garret 1", true);
        EXPECT_EQ(f.LastMessage(), "Et voi asentaa turboa peltisarjan kanssa!!");
        EXPECT_TRUE(f.part(PartKind::Turbo).empty());
    }
}

TEST(PartsShop, InstallingFromStockWantsTheOldPartOffFirst) {
    Shop f;
    struct Case {
        int code;
        std::string_view part;
        std::string_view message;
    };
    // Categories whose fitted part must be removed before a stock part can go on, each with its
    // own refusal.
    const Case cases[] = {
        {1, "2.0s-4", "Irroita ensin vanha pannu"},   {2, "16-v twincam", "Irroita ensin vanha kantesi"},
        {4, "vakio kaasari", "Irroita ensin vanha kaasarisi"}, {5, "5-v", "Irroita ensin vanha lootasi"},
        {11, "14´-Aluvanteet", "Irroita ensin vanha vanteesi"},
    };
    // Enough money for every purchase in the loop.
    f.career().Money = 100000;
    for (const Case& c : cases) {
        f.Buy(c.code, c.part);
        f.InstallFromStock(c.part);
        EXPECT_EQ(f.LastMessage(), c.message);
        // A refused install leaves the part in stock.
        EXPECT_NE(f.StockIndexOf(c.part), -1);
    }
    // Off with the old engine (into the stock), on with the new.
    const std::string old = f.part(PartKind::Engine);
    // Removing the engine appends it to the end of the stock.
    f.game.PartsShop().RemoveInstalledPart(1);
    EXPECT_EQ(f.LastMessage(), "Moottori irroitettu ja lisätty osiin");
    EXPECT_EQ(f.stock().back(), old);
    // With the slot empty, the new engine goes on and its stock entry is consumed.
    f.InstallFromStock("2.0s-4");
    EXPECT_EQ(f.part(PartKind::Engine), "2.0s-4");
    EXPECT_EQ(f.StockIndexOf("2.0s-4"), -1);
    // Intakes have no such test: a second one goes on over the first, which joins the stock.
    const std::string oldIntake = f.part(PartKind::Intake);
    ASSERT_FALSE(oldIntake.empty());
    f.Buy(13, "turbon imusarja");
    f.host.Messages.clear();
    // The intake swaps silently: the new one is fitted, its entry leaves the stock, and the old
    // intake is appended.
    f.InstallFromStock("turbon imusarja");
    EXPECT_EQ(f.part(PartKind::Intake), "turbon imusarja");
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(f.StockIndexOf("turbon imusarja"), -1);
    EXPECT_EQ(f.stock().back(), oldIntake);
    // Nothing selected.
    f.game.PartsShop().StateForTests().StockIndex = -1;
    f.game.PartsShop().InstallFromStock();
    EXPECT_EQ(f.LastMessage(), "Ei ole yhtään osaa valittuna");
}

TEST(PartsShop, InstallingOffersTheMatchingJobsAgain) {
    Shop f("Picture25");
    // A reference, so the checks below see what the installs do to the career's workshop.
    auto& w = f.career().Workshop;
    // Each of these six jobs starts done and not offered, so the checks can see the installs undo
    // and re-offer them.
    for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::mannat, WorkshopJob::laskettu, WorkshopJob::sips,
                            WorkshopJob::lukko, WorkshopJob::ahto}) {
        w[job].Done = true;
        w[job].Offered = false;
    }
    f.career().Money = 100000;
    // Horsepower before the installs, compared at the end.
    const int hp = f.career().Horsepower;
    f.random.Script({0.0, 0.5});  // the ignition's new random setting: −5; then the offer for the old engine
    f.game.PartsShop().RemoveInstalledPart(1);
    f.Buy(1, "7.0v-10", true);
    // The first draw, 0.0, set the new ignition timing to -5.
    EXPECT_EQ(f.game.Adjustments().Settings().IgnitionTiming, -5);
    f.random.ClearScript();
    // With the script cleared, each install below draws freely; these installs, together with the
    // engine, cover all six jobs.
    f.Buy(2, "32-v twincam", true);
    f.Buy(4, "4-piste ruisku", true);
    f.Buy(6, "superlyhyt", true);
    f.Buy(7, "Twinturbo", true);
    for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::mannat, WorkshopJob::laskettu, WorkshopJob::sips,
                            WorkshopJob::lukko, WorkshopJob::ahto}) {
        // The streamed cast names the failing job in the test output.
        EXPECT_FALSE(w.IsDone(job)) << static_cast<int>(job);
        EXPECT_TRUE(w.IsOffered(job)) << static_cast<int>(job);
    }
    // A carburettor does not bring the chip back.
    w[WorkshopJob::sips].Offered = false;
    // A carburettor is also category 4, yet it leaves the chip job unoffered.
    f.Buy(4, "2x45mm Weberin tuplat", true);
    EXPECT_FALSE(w.IsOffered(WorkshopJob::sips));
    // The hub's figures follow at once.
    EXPECT_GT(f.career().Horsepower, hp);
}

TEST(PartsShop, RemovingParts) {
    Shop f;  // the Fiat drives its front wheels
    // A final drive on a front-drive car cannot be removed: it is refused with a message and stays
    // fitted.
    f.part(PartKind::FinalDrive) = "vakio perä";
    f.game.PartsShop().RemoveInstalledPart(6);
    EXPECT_EQ(f.LastMessage(), "No eikai etuvetosten (perää) kukaan osta");
    EXPECT_EQ(f.part(PartKind::FinalDrive), "vakio perä");
    // An empty turbo slot gives the nothing-to-remove message.
    f.part(PartKind::Turbo).clear();
    f.game.PartsShop().RemoveInstalledPart(7);
    EXPECT_EQ(f.LastMessage(), "Ei ole mitään irroitettavaa");
    // The motorbikes' engines come off and are kept; a name the shop never heard of is scrapped.
    f.part(PartKind::Engine) = "1000 Cu s-2";
    f.game.PartsShop().RemoveInstalledPart(1);
    EXPECT_EQ(f.stock().back(), "1000 Cu s-2");
    // An unknown head name is cleared from the car but not stocked, while the usual removal
    // message is still shown.
    f.part(PartKind::Head) = "Ihmekansi";
    f.game.PartsShop().RemoveInstalledPart(2);
    EXPECT_TRUE(f.part(PartKind::Head).empty());
    EXPECT_EQ(f.StockIndexOf("Ihmekansi"), -1);
    EXPECT_EQ(f.LastMessage(), "Kansi irroitettu ja lisätty osiin");
    // The stereo.
    f.game.PartsShop().RemoveStereo();
    EXPECT_EQ(f.LastMessage(), "Ei ole stereoita!!");
    f.game.CarExtras().FitStereo();
    f.game.PartsShop().RemoveStereo();
    EXPECT_EQ(f.LastMessage(), "Auto hi-fi laitteisto irroitettu ja lisätty osiin");
    EXPECT_FALSE(f.game.CarExtras().State().Stereo);
    EXPECT_EQ(f.stock().back(), "Auto hi-fi laitteet");
}

TEST(PartsShop, ResaleOffersCarryARandomBonus) {
    Shop f;
    // A turbo, film tyres, a catalogue piston set and an oddity, each with its own way of pricing.
    f.stock() = {"Garret 1", "Elokuva Renkaat", "Tekomännät", "Kissanpentuja"};
    struct Case {
        int index;
        double draw;
        int offer;
    };
    // Lower draws give bigger bonuses. For example, the turbo offer is 2000 plus 50 at 0.1, plus
    // 30 at 0.5 and plus 0 at 0.9. The film tyres are worth 0, "Tekomännät" give 50 or 0, and the
    // kittens give 10.
    for (Case c : {Case{0, 0.1, 2050}, Case{0, 0.5, 2030}, Case{0, 0.9, 2000}, Case{1, 0.1, 0}, Case{2, 0.1, 50},
                   Case{2, 0.9, 0}, Case{3, 0.1, 10}}) {
        // Each selection takes a single draw for its offer.
        f.random.Script({c.draw});
        f.game.PartsShop().SelectStockItem(c.index);
        EXPECT_EQ(f.game.PartsShop().State().Price, c.offer) << c.index << " " << c.draw;
    }
    // After the loop the kittens are selected, and they have no picture, so the code is 0.
    EXPECT_EQ(f.game.PartsShop().State().PictureCode, 0);  // the kittens have no category picture
    f.random.Script({0.1});
    f.game.PartsShop().SelectStockItem(0);
    // Selecting the turbo again shows category 7's picture; its offer is 2050 at draw 0.1.
    EXPECT_EQ(f.game.PartsShop().State().PictureCode, 7);

    // Selling pays the offer shown; an oddity has its own word on the way out. The
    // offers after the first do not matter.
    f.random.ClearScript();
    const int money = f.career().Money;
    // Sell pays the Price already shown, 2050, without drawing again.
    f.game.PartsShop().Sell();
    EXPECT_EQ(f.career().Money, money + 2050);
    f.game.PartsShop().SelectStockItem(f.StockIndexOf("Kissanpentuja"));
    f.game.PartsShop().Sell();
    // Selling the kittens gives their own message.
    EXPECT_EQ(f.LastMessage(), "Myit juuri kissanpentusi pois.");
    f.game.PartsShop().StateForTests().StockIndex = -1;
    f.game.PartsShop().Sell();
    EXPECT_EQ(f.LastMessage(), "Ei ole yhtään osaa valittuna");
}

TEST(PartsShop, OdditiesFromTheMagazine) {
    Shop f;
    // One useless oddity and four oddities that have car-extras flags.
    f.stock() = {"Paukkulaakerit", "Nopat ja kuuset", "Auto hi-fi laitteet", "Ralli ratti & penkki",
                 "Sports mittaristo"};
    // The exhaust bearings are refused with a message and stay in stock.
    f.InstallFromStock("Paukkulaakerit");
    EXPECT_EQ(f.LastMessage(), "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!");
    EXPECT_NE(f.StockIndexOf("Paukkulaakerit"), -1);
    // Each of the other four sets its flag and leaves the stock, so only the bearings remain.
    f.InstallFromStock("Nopat ja kuuset");
    EXPECT_TRUE(f.game.CarExtras().State().Dice);
    f.InstallFromStock("Auto hi-fi laitteet");
    EXPECT_TRUE(f.game.CarExtras().State().Stereo);
    f.InstallFromStock("Ralli ratti & penkki");
    EXPECT_TRUE(f.game.CarExtras().State().SteeringWheel);
    f.InstallFromStock("Sports mittaristo");
    EXPECT_TRUE(f.game.CarExtras().State().Gauges);
    EXPECT_EQ(f.stock(), std::vector<std::string>{"Paukkulaakerit"});
}

TEST(PartsShop, ASecondOddityOfAKindSwapsWithTheFittedOne) {
    struct Case {
        std::string_view item;
        // A pointer to the member of CarExtrasState that should be set for this item.
        bool CarExtrasState::*fitted;
    };
    const Case cases[] = {{"Auto hi-fi laitteet", &CarExtrasState::Stereo},
                          {"Sports mittaristo", &CarExtrasState::Gauges},
                          {"Ralli ratti & penkki", &CarExtrasState::SteeringWheel},
                          {"Nopat ja kuuset", &CarExtrasState::Dice}};
    for (const Case& c : cases) {
        Shop f;
        // Two copies of the oddity and a tyre, so the check can see that the swap keeps the
        // stock's order and length.
        f.stock() = {std::string(c.item), std::string(c.item), "vakio kumet"};
        // The first install sets the flag and removes one copy from the stock.
        f.InstallFromStock(c.item);
        ASSERT_TRUE(f.game.CarExtras().State().*c.fitted) << c.item;
        EXPECT_EQ(f.stock(), (std::vector<std::string>{std::string(c.item), "vakio kumet"})) << c.item;
        // The second goes in and the first comes out into the stock in its place: none is lost.
        f.InstallFromStock(c.item);
        EXPECT_TRUE(f.game.CarExtras().State().*c.fitted) << c.item;
        EXPECT_EQ(f.stock(), (std::vector<std::string>{std::string(c.item), "vakio kumet"})) << c.item;
    }
}

TEST(PartsShop, SellingASpareGaugeClusterLeavesTheFittedOne) {
    Shop f;
    // Two clusters: one to fit and one to keep as a spare.
    f.stock() = {"Sports mittaristo", "Sports mittaristo"};
    f.InstallFromStock("Sports mittaristo");
    ASSERT_TRUE(f.game.CarExtras().State().Gauges);
    const int money = f.career().Money;
    // The offer is drawn when the item is selected, so clearing the script before Sell does not
    // change the 280.
    f.random.Script({0.9});  // no bonus on the offer
    f.game.PartsShop().SelectStockItem(0);
    f.random.ClearScript();
    f.game.PartsShop().Sell();
    EXPECT_EQ(f.career().Money, money + 280);
    // Only the spare leaves the stock; the fitted cluster stays on the car.
    EXPECT_TRUE(f.stock().empty());
    EXPECT_TRUE(f.game.CarExtras().State().Gauges);
}

TEST(PartsShop, TheRimsACarCameWithAreRimsToKeepAndFitAgain) {
    // Every car's own rims belong with the rims, whether the shop sells them or not.
    for (const CarModel& car : Catalogue()) EXPECT_EQ(CategoryOfPart(car.Rims), 11) << car.Key << " " << car.Rims;
    // A name known nowhere has category 0.
    EXPECT_EQ(CategoryOfPart("Ihmevanne"), 0);

    Shop f;  // the Uno's rims are not among the shop's
    const std::string rims = f.part(PartKind::Rim);
    // The ASSERT confirms these rims are not in the shop catalogue, so the checks below exercise
    // the non-catalogue path.
    ASSERT_EQ(FindCataloguePart(rims), nullptr);
    // The rims come off with the rim message and go into stock.
    f.game.PartsShop().RemoveInstalledPart(11);
    EXPECT_EQ(f.LastMessage(), "Vanteet irroitettu ja lisätty osiin");
    EXPECT_TRUE(f.part(PartKind::Rim).empty());
    ASSERT_EQ(f.stock(), std::vector<std::string>{rims});
    f.game.PartsShop().SelectStockItem(0);
    // The picture still comes from category 11 through CategoryOfPart.
    EXPECT_EQ(f.shop().PictureCode, 11);
    f.host.Messages.clear();
    // Installing puts them back on silently and empties the stock.
    f.game.PartsShop().InstallFromStock();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(f.part(PartKind::Rim), rims);
    EXPECT_TRUE(f.stock().empty());
}

TEST(PartsShop, OnlyTheEntryThePlayerPickedIsSoldAdvertisedOrFitted) {
    using Action = void (PartsShop::*)();
    struct Case {
        const char* name;
        Action action;
    };
    const Case cases[] = {{"Myy", &PartsShop::Sell},
                          {"Lehteen myyntiin", &PartsShop::Advertise},
                          {"Valmis", &PartsShop::ConfirmAdvert},
                          {"Asenna osa", &PartsShop::InstallFromStock}};
    for (const Case& c : cases) {
        Shop f;
        f.stock() = {"Garret 1", "180 nokka"};
        // Draw 0.1 gives the turbo its 2050 offer, which the ASSERT confirms.
        f.random.Script({0.1});
        f.game.PartsShop().SelectStockItem(0);
        f.random.ClearScript();
        ASSERT_EQ(f.shop().Price, 2050);
        // ConfirmAdvert only acts on an open asking panel, so Advertise opens it first.
        if (c.action == &PartsShop::ConfirmAdvert) f.game.PartsShop().Advertise();
        // A save is loaded: another stock, with a part worth nothing where the turbo was.
        f.stock() = {"Elokuva Renkaat", "180 nokka"};
        const auto money = f.career().Money;
        const auto parts = f.career().Parts;
        f.host.Messages.clear();
        (f.game.PartsShop().*c.action)();
        // Every action must see that the picked entry no longer matches the stock, and so must
        // change nothing: no money, no stock, no parts, no advert and no panel.
        EXPECT_EQ(f.career().Money, money) << c.name;
        EXPECT_EQ(f.stock(), (std::vector<std::string>{"Elokuva Renkaat", "180 nokka"})) << c.name;
        EXPECT_EQ(f.career().Parts, parts) << c.name;
        EXPECT_TRUE(f.game.Magazine().State().Adverts.empty()) << c.name;
        EXPECT_FALSE(f.shop().AskingPanelShown) << c.name;
        // The stale selection and its offer are gone; a plain refusal says why.
        EXPECT_TRUE(f.shop().Selected.empty()) << c.name;
        EXPECT_EQ(f.shop().Price, 0) << c.name;
        // ConfirmAdvert is left out of the message check, since the only requirement here is that
        // it places no advert.
        if (c.action != &PartsShop::ConfirmAdvert) {
            EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei ole yhtään osaa valittuna"}) << c.name;
        }
    }

    // The rest of the game clears the selection when it replaces the stock; the
    // film tyres then go for their own offer of nothing.
    Shop f;
    f.stock() = {"Garret 1"};
    f.game.PartsShop().SelectStockItem(0);
    f.stock() = {"Elokuva Renkaat"};
    // ClearSelection resets all three fields: Selected to empty, StockIndex to -1 and Price to 0.
    f.game.PartsShop().ClearSelection();
    EXPECT_TRUE(f.shop().Selected.empty());
    EXPECT_EQ(f.shop().StockIndex, -1);
    EXPECT_EQ(f.shop().Price, 0);
    const auto money = f.career().Money;
    // A fresh selection of the film tyres gets an offer of 0, so selling removes them and pays
    // nothing.
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Sell();
    EXPECT_EQ(f.career().Money, money);
    EXPECT_TRUE(f.stock().empty());

    // A selection left from an earlier visit does not outlive a changed stock.
    f.stock() = {"Garret 1"};
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Close();
    f.stock() = {"Elokuva Renkaat"};
    // Reopening the shop over the changed stock drops the earlier visit's selection and offer.
    f.game.Hub().Click(HubButton::Tekniikka);
    EXPECT_TRUE(f.shop().Selected.empty());
    EXPECT_EQ(f.shop().Price, 0);
}

TEST(PartsShop, TheBoostGoesWithTheTurbo) {
    struct Case {
        const char* how;
        // A plain function pointer, which the captureless lambdas below convert to.
        void (*takeOff)(Shop&);
    };
    const Case cases[] = {
        {"taken off", [](Shop& f) { f.game.PartsShop().RemoveInstalledPart(7); }},
        {"replaced", [](Shop& f) { f.Buy(7, "Garret 1", true); }},
        {"dropped by the year", [](Shop& f) {
             // 1974 forbids turbos, so reopening strips the turbo from the car.
             f.career().Year = 1974;
             f.game.PartsShop().Close();
             f.game.Hub().Click(HubButton::Tekniikka);
         }},
    };
    for (const Case& c : cases) {
        Shop f("Picture25");  // a Mustang with a blower
        f.career().Money = 100000;
        const int hp = f.career().Horsepower;
        // Marking the ahto job done is what makes the boost adjustable.
        f.career().Workshop[WorkshopJob::ahto].Done = true;
        // The boost is set on the adjustments screen; SetBoost(3) gives a pressure of 1.2 and more
        // horsepower.
        f.game.Hub().Click(HubButton::Saadot);
        f.game.Adjustments().SetBoost(3);
        ASSERT_EQ(f.career().BoostPressure, 1.2);
        ASSERT_GT(f.career().Horsepower, hp);
        // Back to the shop, where each case removes or replaces the turbo.
        f.game.Hub().Click(HubButton::Tekniikka);
        c.takeOff(f);
        // Whichever way the turbo goes, the pressure drops to 0 and the readout shows "0".
        EXPECT_EQ(f.career().BoostPressure, 0) << c.how;
        EXPECT_EQ(f.game.Adjustments().BoostReadout(), "0") << c.how;
    }
}

TEST(PartsShop, AdvertisingKeepsTheAskingPriceWithinReach) {
    Shop f;
    f.stock() = {"Elokuva Renkaat", "Garret 1", "vakio kumet"};
    // The magazine's roll; a placed advert then shows the offer for the stock's new first entry.
    auto confirm = [&f](double roll) {
        // The first draw is the magazine's roll; the second prices the new first stock entry once
        // the advert takes the old one.
        f.random.Script({roll, 0.5});
        f.game.PartsShop().ConfirmAdvert();
        f.random.ClearScript();
    };
    // The film tyres bring nothing, so the ceiling is the roll itself: 30 + 20 = 50.
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Advertise();
    EXPECT_TRUE(f.game.PartsShop().State().AskingPanelShown);
    // One mark over the ceiling of 50 is refused, and the panel stays open for another try.
    f.game.PartsShop().SetAskingPrice("51");
    confirm(0.4);
    EXPECT_EQ(f.LastMessage(), "Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi");
    EXPECT_TRUE(f.game.PartsShop().State().AskingPanelShown);
    // Exactly the ceiling is accepted: the panel closes and the advert is placed.
    f.game.PartsShop().SetAskingPrice("50");
    confirm(0.4);
    EXPECT_FALSE(f.game.PartsShop().State().AskingPanelShown);
    EXPECT_EQ(f.game.Magazine().State().Adverts, std::vector<std::string>{"Elokuva Renkaat"});
    EXPECT_EQ(f.game.Magazine().State().AdvertTotal, 50);
    // The advertised entry leaves the stock, so the turbo moves to the front.
    EXPECT_EQ(f.stock().front(), "Garret 1");

    // A turbo: (2000 + 30) × 2 + 30 = 4090 at the lowest roll.
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Advertise();
    f.game.PartsShop().SetAskingPrice("4090");
    confirm(0.0);
    // Advert totals add up: 50 + 4090 = 4140.
    EXPECT_EQ(f.game.Magazine().State().AdvertTotal, 4140);

    // Six adverts are the most the magazine takes.
    while (!f.game.Magazine().AdvertsFull()) f.game.Magazine().Advertise("Garret 1", 0);
    ASSERT_EQ(f.game.Magazine().State().Adverts.size(), 6u);
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Advertise();
    // With six adverts, Advertise refuses without opening the panel.
    EXPECT_EQ(f.LastMessage(), "Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan..");
    EXPECT_FALSE(f.game.PartsShop().State().AskingPanelShown);
}

TEST(PartsShop, TheTimerRefreshesTheLabelsAndTheTyreTooltipShowsWear) {
    Shop f;
    // Fitting rims straight into the career does not change the labels.
    f.part(PartKind::Rim) = "16´-Aluvanteet";
    EXPECT_NE(f.game.PartsShop().State().Labels[10], "16´-Aluvanteet");
    // The labels change only on Tick; Labels[10] is the label that shows the fitted rims.
    f.game.PartsShop().Tick();
    EXPECT_EQ(f.game.PartsShop().State().Labels[10], "16´-Aluvanteet");
    f.career().TyreWear = 12;
    // The tooltip shows the current wear next to the 10-20% range.
    EXPECT_EQ(f.game.PartsShop().TyreLabelTooltip(), "Renkaat ovat kuluneet: 12%/10-20%. Irroitatko ne??");
}

TEST(PartsShop, ClosingMaySetOffARumour) {
    Shop f;
    f.career().DriverName = "Ville";
    // The draw 0.0 makes closing start a rumour about the driver.
    f.random.Script({0.0});
    f.game.PartsShop().Close();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tekniikka));
    EXPECT_FALSE(f.game.PartsShop().State().LabelTimer.Running);
    // rfind with start position 0 checks that the news item begins with the driver's name and the
    // phrase.
    EXPECT_EQ(f.game.News().Latest().rfind("Ville vaihtaa tekniikkaa.", 0), 0u);
}

}  // namespace
}  // namespace kirivo
