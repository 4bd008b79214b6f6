#include <gtest/gtest.h>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "cars/performance.h"
#include "cars/tuning_preview.h"
#include "hub/car_gauges.h"
#include "hub/hub.h"
#include "hub/workshop.h"
#include "race_support.h"
#include "racing/season_standing.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

// What a preview must leave as it found it: the career's parts, figures,
// machining, tyres and boost.
struct CareerSnapshot {
    explicit CareerSnapshot(const CareerState& c)
        : Parts(c.Parts), Figures(FiguresOf(c)), TyreWear(c.TyreWear), Boost(c.BoostPressure), Money(c.Money) {
        for (int i = 0; i < kWorkshopJobCount; ++i) {
            Done[static_cast<std::size_t>(i)] = c.Workshop.IsDone(static_cast<WorkshopJob>(i));
            Offered[static_cast<std::size_t>(i)] = c.Workshop.IsOffered(static_cast<WorkshopJob>(i));
        }
    }
    bool operator==(const CareerSnapshot&) const = default;
    std::array<std::string, kPartKindCount> Parts;
    CarFigures Figures;
    float TyreWear;
    double Boost;
    std::int32_t Money;
    std::array<bool, kWorkshopJobCount> Done{};
    std::array<bool, kWorkshopJobCount> Offered{};
};

// In the shop of a rear-wheel-drive car with a supercharger, the pressures
// at a place the fitter can leave them.
struct PreviewShop : TuningFixture {
    PreviewShop() : TuningFixture("Picture66", 1980, 100000) {
        game.Adjustments().SettingsForTests().FrontPressureSlider = 3;
        game.Adjustments().SettingsForTests().RearPressureSlider = 3;
        game.Hub().Click(HubButton::Tekniikka);
        host.Messages.clear();
    }
    // The draws that leave the ignition and the pressures where they are.
    void KeepSettingsOnFitting() {
        const AdjustmentSettings& a = game.Adjustments().Settings();
        random.Script({(a.IgnitionTiming + 5.5) / 10, (a.FrontPressureSlider + 0.5) / 7,
                       (a.RearPressureSlider + 0.5) / 7});
    }
};

TEST(TuningPreview, APartPreviewIsWhatFittingItThenGives) {
    struct Case {
        int code;
        const char* name;
        bool fromShop;
    };
    const Case cases[] = {
        {1, "7.0v-10", true},           // a new engine: balancing and pistons on offer again
        {2, "32-v twincam", true},      // a head: the head work on offer again
        {3, "290 ralli nokka", true},
        {4, "Kisa viritys ruisku", true},  // injection: the chip on offer again
        {5, "6-v Rally", true},
        {6, "superlyhyt", true},        // the locking differential on offer again
        {7, "Kisa TwinTurbo", true},    // a new turbo runs no boost
        {11, "17´-Aluvanteet", true},
        {12, "305 Pehmeäseos", true},   // new tyres with their whole life
        {12, "145 Normaalikumet", false},  // tyres from the stock keep the wear the car has
        {13, "ruiskuturbon imusarja", true},
        {14, "80 mm alusta", true},     // the suspension works through the adjustments: nothing yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewShop f;
        // Machining and boost that the new part may undo.
        for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::venttiilit, WorkshopJob::lukko,
                                WorkshopJob::ahto, WorkshopJob::mannat})
            f.career().Workshop[job] = WorkshopOption{true, false};
        f.career().BoostPressure = 1.2;
        f.career().TyreWear = 4;
        RecalculatePerformance(f.career(), f.game.Adjustments().Settings());
        if (!c.fromShop) f.stock().push_back(c.name);

        const CareerSnapshot before(f.career());
        f.random.Script({});  // a preview that drew would throw here
        const FigureChange preview =
            PreviewPart(f.career(), f.game.Adjustments().Settings(), c.name, c.fromShop);
        f.random.ClearScript();
        EXPECT_TRUE(CareerSnapshot(f.career()) == before);
        EXPECT_FALSE(preview.Refused());
        EXPECT_EQ(preview.Before, FiguresOf(f.career()));

        f.KeepSettingsOnFitting();
        if (c.fromShop) {
            f.Buy(c.code, c.name, true);
        } else {
            // The shop has the old tyres taken off first; the preview shows the swap.
            if (!ShopCategoryOf(c.code)->RemoveFirst.empty()) f.game.PartsShop().RemoveInstalledPart(c.code);
            f.InstallFromStock(c.name);
        }
        f.random.ClearScript();
        ASSERT_EQ(f.part(ShopCategoryOf(c.code)->Field), c.name);
        EXPECT_EQ(preview.After, FiguresOf(f.career()));
    }
}

TEST(TuningPreview, APartTheShopWouldRefuseShowsTheRefusalAndNoChange) {
    PreviewShop f;  // the Dodge has a supercharger
    const FigureChange header =
        PreviewPart(f.career(), f.game.Adjustments().Settings(), "Sports Peltisarja", true);
    EXPECT_EQ(header.Refusal, "Et voi asentaa peltisarjaa turbon kanssa!!");
    EXPECT_EQ(header.Before, header.After);
    EXPECT_FALSE(header.Changes());
    f.part(PartKind::Turbo).clear();
    const FigureChange cooler = PreviewPart(f.career(), f.game.Adjustments().Settings(), "Iso cooler", true);
    EXPECT_EQ(cooler.Refusal, "Mitä sinä coolerilla ilman turboa???");
    // A magazine oddity goes nowhere near the figures.
    const FigureChange dice = PreviewPart(f.career(), f.game.Adjustments().Settings(), "Nopat ja kuuset", false);
    EXPECT_FALSE(dice.Refused());
    EXPECT_FALSE(dice.Changes());
}

TEST(TuningPreview, AJobPreviewIsWhatTheWorkshopThenGives) {
    // Each job once, a repeatable one both ways, the body's lightening with its weight.
    const WorkshopJob jobs[] = {WorkshopJob::tasapaino, WorkshopJob::vauhtipyora, WorkshopJob::kori,
                                WorkshopJob::kytkin,    WorkshopJob::rajoitin,    WorkshopJob::putsari,
                                WorkshopJob::ahto,      WorkshopJob::lukko};
    for (WorkshopJob job : jobs) {
        SCOPED_TRACE(std::string(WorkshopJobName(job)));
        TuningFixture f("Picture66", 1990, 100000);
        f.part(PartKind::ExhaustManifold) = "Turbon pakosarja";  // worth more while the wastegate is for sale
        f.game.Hub().Click(HubButton::Tyosto);
        for (int round = 0; round < (IsRepeatableJob(job) ? 2 : 1); ++round) {
            const CareerSnapshot before(f.career());
            const FigureChange preview = PreviewWorkshopJob(f.career(), f.game.Adjustments().Settings(), job);
            EXPECT_TRUE(CareerSnapshot(f.career()) == before);
            f.game.Workshop().BuyJob(job);
            EXPECT_EQ(preview.After, FiguresOf(f.career())) << "round " << round;
        }
    }
    // The lightened body shows in the weight as well.
    TuningFixture g("Picture66", 1990, 100000);
    const FigureChange body = PreviewWorkshopJob(g.career(), g.game.Adjustments().Settings(), WorkshopJob::kori);
    EXPECT_EQ(body.After.Weight, body.Before.Weight - 200);
}

TEST(TuningPreview, TheHeldBoostSliderPreviewsWhatLettingGoSets) {
    TuningFixture f("Picture66", 1990, 100000);
    f.game.Hub().Click(HubButton::Saadot);
    const AdjustmentSettings& a = f.game.Adjustments().Settings();
    // Without the wastegate the slider sets nothing, and the preview says so.
    const FigureChange none = PreviewBoost(f.career(), a, 3);
    EXPECT_FALSE(none.Changes());
    f.career().Workshop[WorkshopJob::ahto].Done = true;
    for (int position : {0, 2, a.BoostMax, a.BoostMax + 3}) {
        SCOPED_TRACE(position);
        const FigureChange preview = PreviewBoost(f.career(), a, position);
        EXPECT_EQ(preview.Before, FiguresOf(f.career()));
        f.game.Adjustments().SetBoost(position);
        EXPECT_EQ(preview.After, FiguresOf(f.career()));
    }
}

TEST(TuningPreview, TheDifferencesAreWrittenWithTheirSigns) {
    FigureChange change;
    change.Before = CarFigures{200, 2.7, -5.5, 21.12, 1700};
    change.After = CarFigures{212, 2.2, -4.5, 21.6, 1700};
    const auto lines = DifferenceLines(change);
    EXPECT_EQ(lines[0].Value, "+12 hv");
    EXPECT_EQ(lines[0].Mood, ChangeMood::Better);
    EXPECT_EQ(lines[1].Value, "-0,5");
    EXPECT_EQ(lines[1].Mood, ChangeMood::Neutral);
    EXPECT_EQ(lines[2].Value, "+1");
    EXPECT_EQ(lines[3].Value, "+0,48");
    EXPECT_EQ(lines[3].Mood, ChangeMood::Worse);
    EXPECT_EQ(DifferenceSummary(change), "teho +12 hv, välitys -0,5, pito +1, kulutus +0,48");
    change.After = change.Before;
    EXPECT_EQ(lines[0].Value, "+12 hv");
    EXPECT_EQ(DifferenceSummary(change), "ei muuta auton lukemia");
    change.After.Weight -= 200;
    change.After.Grip -= 0.5;
    EXPECT_EQ(DifferenceSummary(change), "pito -0,5, paino -200 kg");
    EXPECT_EQ(DifferenceLines(change)[0].Value, "±0 hv");
}

TEST(TuningPreview, TheDealersFiguresAreTheHubsAfterBuying) {
    for (const char* key : {"Picture1", "Picture66", "Picture2", "Picture42"}) {
        SCOPED_TRACE(key);
        TuningFixture f(key, 1990);
        const CarId car = FindCarByKey(key);
        const CarFigures delivered = DeliveredFigures(car);
        EXPECT_EQ(delivered.Horsepower, f.career().Horsepower);
        EXPECT_EQ(delivered.Weight, CarModelOf(car).Weight);
    }
    EXPECT_EQ(DealerFactsLine(FindCarByKey("Picture66")),
              std::to_string(DeliveredFigures(FindCarByKey("Picture66")).Horsepower) + " hv  ·  1700 kg  ·  takaveto");
    EXPECT_EQ(DriveOf(FindCarByKey("Picture1")), "etuveto");
}

TEST(CarGauges, FuelAndTyresAtTheirEnds) {
    CareerState c;
    c.Car = CarAt(0);
    struct FuelCase {
        float room;
        double fraction;
        bool warning;
        const char* tooltip;
    };
    const FuelCase fuel[] = {
        {0, 1, false, "Bensaa jäljellä: 46 litraa (100 %)"},
        {1110, 0.5, false, "Bensaa jäljellä: 23 litraa (50 %)"},
        {1800, 420.0 / 2220, true, "Bensaa jäljellä: 8 litraa (18 %)\nBensa on vähissä, tankkaa ennen seuraavaa kisaa."},
        {2220, 0, true, "Bensaa jäljellä: 0 litraa (0 %)\nTankki on tyhjä: et pääse kisoihin ennen kuin tankkaat."},
        {2300, 0, true, "Bensaa jäljellä: 0 litraa (0 %)\nTankki on tyhjä: et pääse kisoihin ennen kuin tankkaat."},
    };
    for (const FuelCase& f : fuel) {
        c.TankRoom = f.room;
        const GaugeReading r = FuelGauge(c);
        EXPECT_DOUBLE_EQ(r.Fraction, f.fraction) << f.room;
        EXPECT_EQ(r.Warning, f.warning) << f.room;
        EXPECT_EQ(r.Tooltip, f.tooltip);
    }

    struct TyreCase {
        const char* tyre;
        float wear;
        double fraction;
        bool warning;
        const char* tooltip;
    };
    const TyreCase tyres[] = {
        {"305 Pehmeäseos", 19, 1, false, "Renkaiden kunto: kestävät vielä 18 kisaa"},
        {"vakio kumet", 7, 0.5, false, "Renkaiden kunto: kestävät vielä 6 kisaa"},
        {"vakio kumet", 2, 2.0 / 14, true, "Renkaiden kunto: kestävät vielä 1 kisan\nKuluneet renkaat heikentävät pitoa."},
        {"vakio kumet", 1, 1.0 / 14, true,
         "Renkaiden kunto: loppuun ajetut!\nSeuraavassa kisassa ne räjähtävät, vaihda renkaat."},
        {"", 10, 0, false, "Renkaiden kunto: autossa ei ole renkaita"},
    };
    for (const TyreCase& t : tyres) {
        c.Part(PartKind::Tyre) = t.tyre;
        c.TyreWear = t.wear;
        const GaugeReading r = TyreGauge(c);
        EXPECT_DOUBLE_EQ(r.Fraction, t.fraction) << t.tyre << " " << t.wear;
        EXPECT_EQ(r.Warning, t.warning) << t.wear;
        EXPECT_EQ(r.Tooltip, t.tooltip);
    }
}

TEST(CarGauges, TheTyresTheGaugeCallsDoneBurstInTheNextRace) {
    // At wear 2 the gauge promises one more race, at 1 none: the race agrees.
    for (float wear : {2.0F, 1.0F}) {
        testing::RaceFixture f;
        f.c().TyreWear = wear;
        const bool lastOne = TyreGauge(f.c()).Tooltip.find("loppuun") != std::string::npos;
        f.Start();
        f.Launch();
        f.RunToEnd();
        ASSERT_TRUE(f.race().Result.Visible);
        EXPECT_EQ(f.c().Part(PartKind::Tyre).empty(), lastOne) << wear;
    }
}

TEST(SeasonStanding, TheRaceCardTellsTheRacesLeftAndThePlace) {
    testing::RaceFixture f;
    f.c().DivisionRacesLeft = 8;
    f.c().PlayerPoints = 2;
    f.c().RivalPoints = {3, 2, 5, 0, 1, 2, 4, 0, 0};  // three ahead; equal points put the player first
    EXPECT_EQ(DivisionPlace(f.c()), 4);
    f.Start();
    EXPECT_EQ(f.game.Race().CardHeading(), "Divisioona 5  ·  kisa 3/10  ·  8 jäljellä  ·  sija 4.");
    f.Launch();
    f.setRace().PlayerTop = 8900;
    f.setRace().RivalTop = 8499;
    f.RunToEnd();
    ASSERT_TRUE(f.race().Result.Visible);
    // Won: a point more and the race run; the number of the race holds.
    EXPECT_EQ(f.game.Race().CardHeading(), "Divisioona 5  ·  kisa 3/10  ·  7 jäljellä  ·  sija 3.");

    CareerState c;
    c.PlayerLongPoints = 0;
    c.LongRivalPoints = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(LongPlace(c), 10);
    EXPECT_EQ(RacesLeftText(0), "0 jäljellä");
    EXPECT_EQ(PlaceText(10), "sija 10.");
}

}  // namespace
}  // namespace kirivo
