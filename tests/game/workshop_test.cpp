/*
 * Tests the workshop jobs: their prices and captions per cylinder count, when the panel opens,
 * which jobs the year shows, buying on credit, the jobs that toggle, nitrous and horsepower
 * effects, and the reset when the car changes. They also cover the cheat words that fit stereo and
 * accessories, do every workshop job, or fill the parts lists. Most tests build a TuningFixture,
 * open the workshop from the hub and then call BuyJob directly, checking money, done flags and the
 * last message.
 */
#include <gtest/gtest.h>

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "hub/workshop.h"
#include "shell/start_screen.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

TEST(Workshop, PricesAndCaptionsFollowTheCylinders) {
    struct Case {
        WorkshopJob job;
        int cylinders;
        int price;
        std::string_view caption;
    };
    // Balancing costs 1600 at 4 cylinders and 4800 at 12, which is 400 per cylinder. The kori and
    // ilokaasu captions end in "mk", and ilokaasu writes its price with a thousands dot.
    const Case cases[] = {
        {WorkshopJob::tasapaino, 4, 1600, "Moottorin tasapainotus 1600"},
        {WorkshopJob::tasapaino, 12, 4800, "Moottorin tasapainotus 4800"},
        {WorkshopJob::avarrettu, 4, 1000, "Avarruta imu ja pako aukot 1000"},
        {WorkshopJob::venttiilit, 6, 900, "Muotoile venttiilit 900"},
        {WorkshopJob::mannat, 8, 4000, "Asenna Takomännät 4000"},
        {WorkshopJob::kori, 8, 1500, "Kevennytä koria 1500 mk"},
        {WorkshopJob::ilokaasu, 4, 15000, "Ilokaasujärjestelmä 15.000 mk"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkshopPrice(c.job, c.cylinders), c.price);
        EXPECT_EQ(WorkshopCaption(c.job, c.cylinders), c.caption);
    }
    // The panel writes the priced captions from the fitted engine when it opens.
    TuningFixture f;  // the Fiat's four-cylinder
    f.game.Hub().Click(HubButton::Tyosto);
    EXPECT_EQ(f.game.Workshop().State().Captions[static_cast<int>(WorkshopJob::tasapaino)],
              "Moottorin tasapainotus 1600");
    // Pistons cost 4000 on eight cylinders and 2000 here, so JobPrice reads the fitted engine's
    // cylinder count.
    EXPECT_EQ(f.game.Workshop().JobPrice(WorkshopJob::mannat), 2000);
}

TEST(Workshop, OpeningRules) {
    {
        // Without a car the hub refuses the workshop, and only that refusal is compared.
        testing::GameFixture bare;
        bare.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
        bare.host.Messages.clear();
        bare.game.Hub().Click(HubButton::Tyosto);
        EXPECT_EQ(bare.host.Messages, std::vector<std::string>{"Sinulla ei ole autoa..."});
        EXPECT_FALSE(bare.game.Screens().IsVisible(Screen::Tyosto));
    }
    TuningFixture f;
    // 49 and 50 bracket the opening fee: one mark short gives the message and leaves the panel
    // shut.
    f.career().Money = 49;
    f.game.Hub().Click(HubButton::Tyosto);
    EXPECT_EQ(f.LastMessage(), "Ei ole varaa..");
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tyosto));
    f.career().Money = 50;
    f.game.Hub().Click(HubButton::Tyosto);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tyosto));
    // The nitrous system is on offer only to those with 10000 marks.
    EXPECT_FALSE(f.game.Workshop().JobClickable(WorkshopJob::ilokaasu));
    f.career().Money = 10000;
    // Clicking the hub button again makes the panel weigh the new money.
    f.game.Hub().Click(HubButton::Tyosto);
    EXPECT_TRUE(f.game.Workshop().JobClickable(WorkshopJob::ilokaasu));
}

TEST(Workshop, YearRulesShowTheNewerJobs) {
    struct Case {
        WorkshopJob job;
        int year;
        bool shown;
    };
    const Case cases[] = {
        {WorkshopJob::ahto, 1977, false},     {WorkshopJob::ahto, 1978, true},  {WorkshopJob::sips, 1979, false},
        {WorkshopJob::sips, 1980, true},      {WorkshopJob::ilokaasu, 1984, false},
        {WorkshopJob::ilokaasu, 1985, true},  {WorkshopJob::kori, 1960, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh career at its own year, so the visibility comes only from the
        // year.
        TuningFixture f("Picture25", c.year);
        EXPECT_EQ(f.game.Workshop().JobVisible(c.job), c.shown) << static_cast<int>(c.job) << " " << c.year;
        if (!c.shown) {
            // A hidden box cannot be pressed either.
            const int money = f.career().Money;
            // BuyJob is called without the panel, and the money must stay the same.
            f.game.Workshop().BuyJob(c.job);
            EXPECT_EQ(f.career().Money, money);
        }
    }
}

TEST(Workshop, BuyingGoesOnCreditWhenShort) {
    TuningFixture f;
    f.game.Hub().Click(HubButton::Tyosto);
    // The money is lowered after opening, so the opening check passed with the fixture's 20000.
    f.career().Money = 1000;
    const int weight = f.career().CarWeight;
    f.game.Workshop().BuyJob(WorkshopJob::kori);
    EXPECT_EQ(f.LastMessage(), "Jouduit ostamaan velaksi");
    // 1000 - 1500 = -500: a short wallet still buys, and the balance goes negative.
    EXPECT_EQ(f.career().Money, -500);
    EXPECT_EQ(f.career().CarWeight, weight - 200);
    // A purchase also closes the workshop panel.
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tyosto));
    EXPECT_TRUE(f.career().Workshop.IsDone(WorkshopJob::kori));
    EXPECT_FALSE(f.game.Workshop().JobClickable(WorkshopJob::kori));
    // A done job cannot be bought twice.
    f.game.Workshop().BuyJob(WorkshopJob::kori);
    EXPECT_EQ(f.career().Money, -500);

    // Each job has its own word for an empty wallet.
    f.career().Money = 10;
    f.game.Workshop().BuyJob(WorkshopJob::rajoitin);
    EXPECT_EQ(f.LastMessage(), "Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi");
    f.game.Workshop().BuyJob(WorkshopJob::putsari);
    EXPECT_EQ(f.LastMessage(), "Rahat loppu.");
    EXPECT_EQ(f.career().Money, 10 - 50 - 700);
}

TEST(Workshop, TheRepeatableJobsToggleAndChargeEachPress) {
    TuningFixture f;
    f.game.Hub().Click(HubButton::Tyosto);
    const int money = f.career().Money;
    // A second press undoes the job, but both presses are charged: 2 x 50 = 100. The job stays
    // clickable.
    f.game.Workshop().BuyJob(WorkshopJob::rajoitin);
    EXPECT_TRUE(f.career().Workshop.IsDone(WorkshopJob::rajoitin));
    f.game.Workshop().BuyJob(WorkshopJob::rajoitin);
    EXPECT_FALSE(f.career().Workshop.IsDone(WorkshopJob::rajoitin));
    EXPECT_EQ(f.career().Money, money - 100);
    EXPECT_TRUE(f.game.Workshop().JobClickable(WorkshopJob::rajoitin));
    // Putsari's 700 on top of the 100 makes 800.
    f.game.Workshop().BuyJob(WorkshopJob::putsari);
    EXPECT_TRUE(f.career().Workshop.IsDone(WorkshopJob::putsari));
    EXPECT_EQ(f.career().Money, money - 800);
}

TEST(Workshop, NitrousClearsTheDueCheckAndJobsMoveTheFigures) {
    // Picture25 in 1986 shows the nitrous job, which appears from 1985. 30000 - 15000 leaves
    // 15000.
    TuningFixture f("Picture25", 1986, 30000);
    // Marks the nitrous check as due, so the purchase can be seen clearing it.
    f.game.Adjustments().NitrousUsed();
    f.game.Hub().Click(HubButton::Tyosto);
    f.game.Workshop().BuyJob(WorkshopJob::ilokaasu);
    EXPECT_EQ(f.career().Money, 15000);
    EXPECT_FALSE(f.game.Adjustments().Settings().NitrousCheckDue);
    EXPECT_TRUE(f.career().Workshop.IsDone(WorkshopJob::ilokaasu));

    const int hp = f.career().Horsepower;
    // Balancing adds 10 horsepower to the car's figure.
    f.game.Workshop().BuyJob(WorkshopJob::tasapaino);
    EXPECT_EQ(f.career().Horsepower, hp + 10);
}

TEST(Workshop, ACarPurchaseResetsTheJobs) {
    // 100000 pays for all four jobs, so none of them goes on credit.
    TuningFixture f("Picture25", 1986, 100000);
    auto& w = f.career().Workshop;
    f.game.Hub().Click(HubButton::Tyosto);
    for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::kytkin, WorkshopJob::mannat, WorkshopJob::Valitys})
        f.game.Workshop().BuyJob(job);
    f.game.Workshop().Close();
    f.game.Hub().Click(HubButton::Kauppa);
    // Selling and buying another car is what triggers the reset.
    f.game.Dealer().Sell();
    f.game.Dealer().ClickCar(FindCarByKey("Picture1"));
    f.game.Dealer().Close();
    for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::kytkin, WorkshopJob::mannat}) {
        EXPECT_FALSE(w.IsDone(job)) << static_cast<int>(job);
        EXPECT_TRUE(f.game.Workshop().JobClickable(job)) << static_cast<int>(job);
    }
    // The gearbox adjustment stays with the driver.
    EXPECT_TRUE(w.IsDone(WorkshopJob::Valitys));
    EXPECT_FALSE(f.game.Workshop().JobClickable(WorkshopJob::kartaani));
}

// Types into the team-name field every cheat word bound to the effect. With no matching word
// nothing is typed.
void TypeCheat(TuningFixture& f, CheatEffect effect) {
    for (const auto& c : CheatWords())
        if (c.Effect == effect) f.game.Hub().SetDriverTeamName(std::string(c.Word));
}

TEST(TuningCheats, StereoAndAccessories) {
    TuningFixture f;
    TypeCheat(f, CheatEffect::Stereo);
    EXPECT_TRUE(f.game.CarExtras().State().Stereo);
    EXPECT_EQ(f.LastMessage(), "Soitin kiinni ja bassot asennettu takaluukkuun.");
    // Any cheat word marks the career as having used cheats.
    EXPECT_TRUE(f.career().CheatsUsed);
    TypeCheat(f, CheatEffect::Accessories);
    EXPECT_TRUE(f.game.CarExtras().State().Dice);
    EXPECT_TRUE(f.game.CarExtras().State().Gauges);
    EXPECT_TRUE(f.game.CarExtras().State().SteeringWheel);
    EXPECT_EQ(f.LastMessage(), "Lisävarusteet asennettu autoon.");
}

TEST(TuningCheats, WorkshopDoesEveryJobAndBillsTheNitrous) {
    // Starting money of 500 is what leaves the nitrous system on credit.
    TuningFixture f("Picture1", 1980, 500);
    f.game.Adjustments().NitrousUsed();
    TypeCheat(f, CheatEffect::Workshop);
    // 500 + 14250 is short of the 15000 the nitrous system costs.
    EXPECT_EQ(f.host.Messages,
              (std::vector<std::string>{"Jouduit ostamaan velaksi", "Kaikki työstöt lisätty, jopa mahdottomatkin."}));
    // 500 + 14250 - 15000 = -250, and the credit message comes before the cheat's own message.
    EXPECT_EQ(f.career().Money, -250);
    // Every job is done, even ilokaasu, which the year 1980 would keep hidden.
    for (int i = 0; i < kWorkshopJobCount; ++i)
        EXPECT_TRUE(f.career().Workshop.IsDone(static_cast<WorkshopJob>(i))) << i;
    EXPECT_FALSE(f.game.Adjustments().Settings().NitrousCheckDue);
    // The cheat leaves the workshop panel open.
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tyosto));
}

TEST(TuningCheats, PartsFillsTheListsAndOpensTheShop) {
    // A 1970 career with Picture2, so the cheat's lists can be told apart from the car's normal
    // ones.
    TuningFixture f("Picture2", 1970);
    TypeCheat(f, CheatEffect::Parts);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tekniikka));
    EXPECT_EQ(f.game.PartsShop().List(1).size(), 19u);
    EXPECT_EQ(f.game.PartsShop().List(1).front(), "2.5s-6");
    EXPECT_EQ(f.game.PartsShop().List(2).size(), 9u);
    EXPECT_EQ(f.game.PartsShop().List(4).size(), 16u);
    EXPECT_EQ(f.game.PartsShop().List(7).size(), 7u);
    EXPECT_EQ(f.game.PartsShop().List(3).back(), "400 super nokka");
    EXPECT_EQ(f.game.PartsShop().List(11).size(), 14u);
    EXPECT_EQ(f.game.PartsShop().List(12).size(), 18u);
    // The cheat leaves lists 13 and 14 empty.
    EXPECT_TRUE(f.game.PartsShop().List(13).empty());
    EXPECT_TRUE(f.game.PartsShop().List(14).empty());
    EXPECT_EQ(f.LastMessage(),
              "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa kadota "
              "kunnes kirjoitat koodin uudestaan");
    // Opening the shop again rebuilds the lists every car gets.
    f.game.PartsShop().Close();
    // Opening the shop from the hub rebuilds the lists. List 3 loses the cheat's last part, but
    // list 1 keeps 19 entries.
    f.game.Hub().Click(HubButton::Tekniikka);
    EXPECT_EQ(f.game.PartsShop().List(3).back(), "290 ralli nokka");
    EXPECT_EQ(f.game.PartsShop().List(1).size(), 19u);
}

}  // namespace
}  // namespace kirivo
