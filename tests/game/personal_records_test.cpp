#include <gtest/gtest.h>

#include <algorithm>

#include "cars/car_catalogue.h"
#include "hub/hub.h"
#include "hub/workshop.h"
#include "racing/division_season.h"
#include "state/garage.h"
#include "state/personal_records.h"
#include "state/save_dialog.h"
#include "state/save_file.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::TuningFixture;

const CarId kMustang = FindCarByKey("Picture25");
const CarId kBeetle = FindCarByKey("Picture1");

// Records with a bit of everything: two cars, one of them only ever on the
// 1000 m road, the own car, and every total.
PersonalRecordsData SomeRecords() {
    PersonalRecordsData r;
    r.Bests[kMustang] = {1234, 187, 4410};
    r.Bests[kBeetle] = {std::nullopt, std::nullopt, 6120};
    r.Bests[CarId::Own] = {999, 241, std::nullopt};
    r.Totals = {31, 18, 13, 45500, 12800, 3600};
    return r;
}

TEST(PersonalRecords, OnlyABetterRunIsARecordAndTimeAndTrapSpeedAreSeparate) {
    TuningFixture f;
    PersonalRecords& records = f.game.Records();
    struct Pass {
        int time, trap;
        bool newBest;
        int bestTime, bestTrap;
    };
    // The first pass is a record; after it a faster time and a higher trap
    // speed each move their own figure only.
    for (const Pass& p : {Pass{1500, 150, true, 1500, 150}, Pass{1550, 160, false, 1500, 160},
                          Pass{1500, 155, false, 1500, 160}, Pass{1480, 140, true, 1480, 160},
                          Pass{1600, 160, false, 1480, 160}}) {
        EXPECT_EQ(records.QuarterMilePass(kMustang, p.time, p.trap), p.newBest) << p.time;
        ASSERT_NE(records.BestsOf(kMustang), nullptr);
        EXPECT_EQ(records.BestsOf(kMustang)->QuarterMileHundredths, p.bestTime) << p.time;
        EXPECT_EQ(records.BestsOf(kMustang)->TrapSpeed, p.bestTrap) << p.time;
    }
    // The 1000 m best is the car's own too, and no other car's.
    EXPECT_TRUE(records.LongRacePass(kMustang, 5000));
    EXPECT_FALSE(records.LongRacePass(kMustang, 5000));
    EXPECT_TRUE(records.LongRacePass(kMustang, 4990));
    EXPECT_EQ(records.BestsOf(kMustang)->LongRaceHundredths, 4990);
    EXPECT_EQ(records.BestsOf(kMustang)->QuarterMileHundredths, 1480);
    EXPECT_EQ(records.BestsOf(kBeetle), nullptr);
    // No car, or no time on the clock, is no pass to keep.
    EXPECT_FALSE(records.QuarterMilePass(CarId::None, 1200, 150));
    EXPECT_FALSE(records.LongRacePass(kBeetle, 0));
    EXPECT_EQ(records.Data().Bests.size(), 1u);
}

TEST(PersonalRecords, SaveFileKeepsThemAndOlderFilesHaveNone) {
    CareerState saved;
    saved.Year = 1984;
    saved.Records = SomeRecords();
    const auto lines = SaveLines(saved);

    CareerState other;
    other.Records.Bests[kBeetle] = {1111, 111, 1111};
    other.Records.Totals.Races = 5;
    ASSERT_EQ(ReadSaveLines(lines, other), std::nullopt);
    EXPECT_EQ(other.Records, saved.Records);

    // The block as the first version wrote it: the same lines up to the log,
    // without the records. It reads, and brings no records with it.
    const auto tag = std::find(lines.begin(), lines.end(), kSaveExtensionTag);
    ASSERT_NE(tag, lines.end());
    std::vector<std::string> first(lines.begin(), tag + 1);
    first.push_back(" 1");
    CareerState setUp;
    std::optional<SaveExtras> extras;
    const auto blockLines = SaveLines(setUp);
    const auto setUpStart = std::find(blockLines.begin(), blockLines.end(), kSaveExtensionTag) + 2;
    // Level, completed runs, the fourteen set-up lines and an empty log.
    first.insert(first.end(), setUpStart, setUpStart + 2 + 14 + 1);
    other.Records = SomeRecords();
    ASSERT_EQ(ReadSaveLines(first, other, &extras), std::nullopt);
    EXPECT_TRUE(extras.has_value());
    EXPECT_EQ(other.Records, PersonalRecordsData{});
    // A save without the block at all has none either.
    std::vector<std::string> oldest(lines.begin(), tag);
    other.Records = SomeRecords();
    ASSERT_EQ(ReadSaveLines(oldest, other), std::nullopt);
    EXPECT_EQ(other.Records, PersonalRecordsData{});
}

TEST(PersonalRecords, ADamagedRecordRefusesTheSave) {
    CareerState saved;
    saved.Year = 1984;
    saved.Records.Bests[kMustang] = {1234, 187, 4410};
    const auto lines = SaveLines(saved);
    // The records follow the log: the count, the car, its three bests, then the totals.
    const std::size_t at = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "Picture25") - lines.begin());
    ASSERT_LT(at, lines.size());
    struct Damage {
        std::size_t line;
        std::string value;
    };
    for (const Damage& d : {Damage{at, "Ei autoa"}, Damage{at + 1, " 0"}, Damage{at + 2, "-5"},
                            Damage{at + 3, "puoli"}, Damage{at + 4, "-1"}, Damage{at - 1, " 500"}}) {
        auto damaged = lines;
        damaged[d.line] = d.value;
        CareerState c;
        const auto message = ReadSaveLines(damaged, c);
        ASSERT_TRUE(message.has_value()) << d.line << " " << d.value;
        EXPECT_NE(message->find("vioittunut"), std::string::npos) << *message;
    }
}

TEST(PersonalRecords, LoadingASaveBringsItsRecordsAndANewCareerStartsWithout) {
    TuningFixture f("Picture25");
    f.career().Records = SomeRecords();
    auto& saves = f.game.SaveDialog();
    saves.Open();
    saves.SetName("Ennätykset");
    saves.Save();
    f.game.Records().QuarterMilePass(kMustang, 1000, 300);
    f.game.Records().RaceCounted(true);
    saves.Preview("Ennätykset.sav");
    saves.Load();
    ASSERT_EQ(f.host.Messages.back(), "Tilanne avattu");
    EXPECT_EQ(f.game.Records().Data(), SomeRecords());

    f.game.StartScreen().NewCareer("Toinen", 1, 1980);
    EXPECT_EQ(f.game.Records().Data(), PersonalRecordsData{});
}

TEST(PersonalRecords, TheGarageKeepsTheCareersRecords) {
    TuningFixture f("Picture25");
    f.career().Records = SomeRecords();
    Garage& garage = f.game.Garage();
    garage.Open();
    garage.DriveIn();
    ASSERT_FALSE(f.career().HasCar());
    // A record set while the car stands parked is the career's as well.
    f.game.Records().LongRacePass(kBeetle, 6000);
    PersonalRecordsData expected = f.game.Records().Data();
    ASSERT_EQ(garage.State().Files.size(), 1u);
    garage.Choose(garage.State().Files.front());
    garage.DriveOut();
    ASSERT_TRUE(f.career().HasCar());
    EXPECT_EQ(f.game.Records().Data(), expected);
    EXPECT_EQ(f.game.Records().BestsOf(kBeetle)->LongRaceHundredths, 6000);
}

TEST(PersonalRecords, TotalsCountPartsMachiningAndRaces) {
    TuningFixture f("Picture1", 1980, 50000);
    f.game.Hub().Click(HubButton::Tekniikka);
    const int money = f.career().Money;
    f.Buy(1, "5.0v-8");
    ASSERT_EQ(f.LastMessage(), "Osa ostettu");
    const int partPrice = money - f.career().Money;
    EXPECT_GT(partPrice, 0);
    // Selling the part back is no spending undone.
    f.game.PartsShop().SelectStockItem(0);
    f.game.PartsShop().Sell();
    EXPECT_EQ(f.game.Records().Data().Totals.PartsSpending, partPrice);
    f.game.PartsShop().Close();

    f.game.Hub().Click(HubButton::Tyosto);
    const int jobPrice = f.game.Workshop().JobPrice(WorkshopJob::tasapaino);
    f.game.Workshop().BuyJob(WorkshopJob::tasapaino);
    ASSERT_TRUE(f.career().Workshop.IsDone(WorkshopJob::tasapaino));
    EXPECT_EQ(f.game.Records().Data().Totals.MachiningSpending, jobPrice);
    f.game.Workshop().Close();

    // A won division race pays its prize; a lost one and a dead heat pay none,
    // and a dead heat is no verdict to count.
    const int before = f.career().Money;
    f.game.DivisionSeason().Settle(RaceEnd::Finish, true, false);
    const int prize = f.career().Money - before;
    EXPECT_GT(prize, 0);
    f.game.DivisionSeason().Settle(RaceEnd::RivalFirst, false, false);
    f.game.DivisionSeason().Settle(RaceEnd::Finish, false, true);
    const CareerTotals& t = f.game.Records().Data().Totals;
    EXPECT_EQ(t.Races, 2);
    EXPECT_EQ(t.Wins, 1);
    EXPECT_EQ(t.Losses, 1);
    EXPECT_EQ(t.PrizeMoney, prize);
    EXPECT_EQ(t.PartsSpending, partPrice);
}

}  // namespace
}  // namespace kirivo
