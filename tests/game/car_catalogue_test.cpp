/*
 * Checks the car catalogue: each row's key is unique and round-trips through FindCarByKey, CarAt
 * and CarKeyOf, chosen rows keep their exact names, prices and stock parts, and every stock part
 * and upgrade notation expands to names in the master lists. The helpers Car and InMaster look a
 * row up by key and test whether a name is in a master list. Later tests pin how ExpandUpgrades,
 * ExpandNumbered and ExpandEngines order their output and reject bad ranges. The last test shows
 * how OwnCarUpgrades lengthens its lists as the star ratings rise, with StarCount reading an empty
 * rating as five.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cars/car_catalogue.h"

namespace kirivo {
namespace {

using Names = std::vector<std::string>;

// Looks a row up by key. An unknown key fails the running test without stopping it, but CarModelOf
// is still called with whatever id came back, so later checks on that row see whatever CarModelOf
// gives for that id.
const CarModel& Car(std::string_view key) {
    CarId id = FindCarByKey(key);
    EXPECT_TRUE(IsCatalogueCar(id)) << key;
    return CarModelOf(id);
}

// Linear search over the master list; a name matches only when equal as a whole string, with case
// and spacing exact.
bool InMaster(std::span<const std::string_view> master, std::string_view name) {
    return std::find(master.begin(), master.end(), name) != master.end();
}

TEST(CarCatalogue, EveryKeyIsUniqueAndFindsItsRowBack) {
    std::set<std::string_view> keys;
    for (int i = 0; i < kCatalogueSize; ++i) {
        const CarModel& car = Catalogue()[i];
        // insert reports false as its second member when the key is already in the set, so a
        // duplicate fails and the message names the key.
        EXPECT_TRUE(keys.insert(car.Key).second) << car.Key;
        // Lookup by key must land on the same index i, and CarKeyOf must give that key back, so
        // the catalogue order and the key lookup agree for each row.
        EXPECT_EQ(FindCarByKey(car.Key), CarAt(i));
        EXPECT_EQ(CarKeyOf(CarAt(i)), car.Key);
    }
    // Picture1 through Picture102 inclusive must all be present, 102 picture keys, besides the
    // four named keys checked on the next line.
    for (int n = 1; n <= 102; ++n) EXPECT_TRUE(keys.count("Picture" + std::to_string(n))) << n;
    for (auto key : {"Mopoauto", "Mopo", "Murre", "Traktori"}) EXPECT_TRUE(keys.count(key)) << key;
    // Oma resolves to the own car rather than a catalogue row. Picture103, one past the last
    // picture, resolves to None, and None in turn gives an empty key.
    EXPECT_EQ(FindCarByKey("Oma"), CarId::Own);
    EXPECT_EQ(FindCarByKey("Picture103"), CarId::None);
    EXPECT_EQ(CarKeyOf(CarId::None), "");
}

TEST(CarCatalogue, RowsKeepTheirExactNamesAndStockParts) {
    // Picture14 is checked field by field; an empty Turbo means the car has no turbo.
    const CarModel& escort = Car("Picture14");
    EXPECT_EQ(escort.Name, "Ford RS Escort 1.8i");
    EXPECT_EQ(escort.Price, 13000);
    EXPECT_EQ(escort.Weight, 1400);
    EXPECT_EQ(escort.Engine, "1.8s-4");
    EXPECT_EQ(escort.FuelSystem, "2-piste ruisku");
    // The accent marks in rim names are part of the stored text and must match exactly; Picture89
    // uses ´ and Murre uses ' below.
    EXPECT_EQ(escort.Rims, "13´-Aluvanteet");
    EXPECT_EQ(escort.Head, "16-v twincam");
    EXPECT_EQ(escort.Intake, "ruiskun imusarja");
    EXPECT_EQ(escort.ExhaustManifold, "vakio sarja");
    EXPECT_EQ(escort.ExhaustPipe, "2.5´x2 Walker");
    EXPECT_EQ(escort.Turbo, "");
    EXPECT_EQ(escort.TradeInLabel, "Escort");
    EXPECT_EQ(escort.TradeInBase, 10000);

    const CarModel& mitsu = Car("Picture57");
    EXPECT_EQ(mitsu.Name, "Mitsubishi RC 2.2 ti");
    EXPECT_EQ(mitsu.ExhaustManifold, "Tehdas Peltisarja");
    EXPECT_EQ(mitsu.Turbo, "Japanilainen pikkuturbo");
    // HasFlag takes one character, and all four letters must be set on this row.
    EXPECT_TRUE(mitsu.HasFlag('P') && mitsu.HasFlag('A') && mitsu.HasFlag('L') && mitsu.HasFlag('W'));

    EXPECT_EQ(Car("Picture89").Rims, "12´- Minin vanteet");
    EXPECT_EQ(Car("Murre").Rims, "10'-Murren vanteet");
    EXPECT_EQ(Car("Picture77").Name, "Saab 9000 2,0i turbo");
    EXPECT_EQ(Car("Picture66").TradeInLabel, "Dodge");
    EXPECT_EQ(Car("Picture49").TradeInBase, 49000);  // more than it costs, as the dealer lists it
}

TEST(CarCatalogue, EveryCarHasATradeInBelowItsPriceWhereTheListGaveNone) {
    // For each of these eight rows the catalogue must supply a non-empty trade-in label and a base
    // that is above zero and strictly below the price; a car priced 5000, for example, needs a
    // base from 1 to 4999.
    for (auto key : {"Picture96", "Picture97", "Picture98", "Picture99", "Picture100", "Picture101", "Picture102",
                     "Mopo"}) {
        const CarModel& car = Car(key);
        EXPECT_FALSE(car.TradeInLabel.empty()) << key;
        EXPECT_GT(car.TradeInBase, 0) << key;
        EXPECT_LT(car.TradeInBase, car.Price) << key;
    }
}

TEST(CarCatalogue, StockPartsAndUpgradesAllExpandToKnownNames) {
    // SCOPED_TRACE tags every failure inside the loop with the row's key, so a failing stock part
    // names its car.
    for (const CarModel& car : Catalogue()) {
        SCOPED_TRACE(std::string(car.Key));
        EXPECT_TRUE(InMaster(MasterEngines(), car.Engine));
        EXPECT_TRUE(InMaster(MasterFuelSystems(), car.FuelSystem));
        EXPECT_TRUE(InMaster(MasterGearboxes(), car.Gearbox));
        // Turbo may be empty for cars without one; only a named turbo has to appear in the master
        // list.
        EXPECT_TRUE(car.Turbo.empty() || InMaster(MasterTurbos(), car.Turbo));
        UpgradeLists lists;
        // The lists are constructed first and then assigned inside ASSERT_NO_THROW, because the
        // macro wraps its argument in its own statement. A throw stops this test at the first bad
        // row.
        ASSERT_NO_THROW(lists = ExpandUpgrades(car));
        // All six lists must hold at least one item, and the head list must start with the stock
        // head.
        for (auto* list : {&lists.Engines, &lists.Heads, &lists.FuelSystems, &lists.Gearboxes, &lists.Turbos,
                           &lists.Coolers})
            EXPECT_FALSE(list->empty());
        EXPECT_EQ(lists.Heads.front(), "vakio kansi");
    }
}

TEST(CarCatalogue, UpgradeNotationExpandsOverTheMasterOrder) {
    // Rows written out by hand.
    UpgradeLists talbot = ExpandUpgrades(Car("Picture83"));
    // Talbot's rows are given in full as the exact expected output, so any change to their
    // expansion fails here.
    EXPECT_EQ(talbot.Engines, (Names{"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4",
                                     "2.2s-4"}));
    EXPECT_EQ(talbot.Heads, (Names{"vakio kansi", "8-venttiilinen", "16-v twincam"}));
    // For the sixteen fuel systems, only the count and the last entry are pinned.
    EXPECT_EQ(talbot.FuelSystems.size(), 16u);
    EXPECT_EQ(talbot.FuelSystems.back(), "1-piste ruisku");
    EXPECT_EQ(talbot.Turbos, (Names{"Japanilainen pikkuturbo", "Katepillarin turbo", "Garret 1"}));
    EXPECT_EQ(talbot.Coolers, (Names{"Pieni cooler", "Normaali cooler", "Sports cooler"}));

    UpgradeLists peugeot = ExpandUpgrades(Car("Picture97"));
    // Peugeot's engines leave out names that Talbot's list has, such as 1.5s-4 and 1.7s-4. The
    // notation therefore picks single items and not only unbroken runs.
    EXPECT_EQ(peugeot.Engines, (Names{"1.3s-4", "1.6s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4"}));

    UpgradeLists jeep = ExpandUpgrades(Car("Picture50"));
    EXPECT_EQ(jeep.Engines, (Names{"2.5v-6", "3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8",
                                   "5.8v-8", "6.0v-8"}));
    EXPECT_EQ(jeep.Heads, (Names{"vakio kansi", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam",
                                 "32-v twincam"}));
    EXPECT_EQ(jeep.FuelSystems, (Names{"vakio kaasari", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex",
                                       "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto",
                                       "2x35mm Solexin tuplat", "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat"}));
    EXPECT_EQ(jeep.Turbos, (Names{"Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1"}));

    UpgradeLists mazda = ExpandUpgrades(Car("Picture9"));
    EXPECT_EQ(mazda.Gearboxes, (Names{"vakio laatikko", "automaatti", "4-v", "5-v", "5-v Sports", "6-v", "6-v Rally"}));
    EXPECT_EQ(mazda.Engines.front(), "1.6s-4");
    EXPECT_EQ(mazda.Engines.back(), "2.5s-6");
    // The list ends at 2.5s-6 yet must not contain 2.5s-5, so the items are selected one by one
    // rather than taken as a plain run to the end.
    EXPECT_EQ(std::count(mazda.Engines.begin(), mazda.Engines.end(), "2.5s-5"), 0);

    // Items given out of order still come out in master order.
    EXPECT_EQ(ExpandNumbered("5, 0–1", MasterGearboxes()), (Names{"vakio laatikko", "automaatti", "5-v"}));
    // A range whose end is no master engine name throws invalid_argument instead of giving a
    // partial list.
    EXPECT_THROW(ExpandEngines("1.0s-4…9.9v-99"), std::invalid_argument);
}

TEST(CarCatalogue, OwnCarListsGrowWithTheStars) {
    // Default ratings give the shortest lists: only the stock head, four gearboxes and two
    // coolers.
    OwnCarRatings r;
    UpgradeLists one = OwnCarUpgrades(r);
    EXPECT_EQ(one.Heads, (Names{"vakio kansi"}));
    EXPECT_EQ(one.Gearboxes, (Names{"vakio laatikko", "automaatti", "3-v", "4-v"}));
    EXPECT_EQ(one.Coolers, (Names{"Pieni cooler", "Normaali cooler"}));

    // Three turbo stars give four turbos, and two engine stars give twelve engines ending at
    // 2.5s-6.
    r.Turbo = "***";
    r.Engine = "**";
    UpgradeLists more = OwnCarUpgrades(r);
    EXPECT_EQ(more.Turbos, (Names{"Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto"}));
    EXPECT_EQ(more.Engines.size(), 12u);
    EXPECT_EQ(more.Engines.back(), "2.5s-6");

    r.Cooler = "kuusi";  // anything else counts as five stars
    EXPECT_EQ(OwnCarUpgrades(r).Coolers.size(), 6u);
    // StarCount counts asterisks. An empty rating reads as five, like the star-less text above
    // that gave six coolers.
    EXPECT_EQ(StarCount("****"), 4);
    EXPECT_EQ(StarCount(""), 5);
}

}  // namespace
}  // namespace kirivo
