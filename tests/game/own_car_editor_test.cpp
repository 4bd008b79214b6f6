// The own-car editor and the hub's picture panel: the price, the wrapping
// buttons, the car handed to the dealer, and the BMP files of the save folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "cars/car_body.h"
#include "cars/dealer.h"
#include "cars/own_car_editor.h"
#include "common/bmp_picture.h"
#include "hub/car_picture_files.h"
#include "race_support.h"
#include "screens.h"
#include "state/garage.h"
#include "test_support.h"

namespace kirivo {
namespace {

using testing::GameFixture;
using testing::RaceFixture;

// A small car on a see-through ground: a red body, a dark window, a soft edge.
Picture SmallCar() {
    // 72 is 12 × 6, and every pixel starts at zero with alpha zero. Rows 2–4 and columns 1–10 are
    // the opaque body, one opaque pixel inside is the window, and the half-alpha pixel at column 0
    // is the soft edge.
    Picture p{12, 6, std::vector<std::uint32_t>(72, 0x00000000)};
    for (int y = 2; y < 5; ++y)
        for (int x = 1; x < 11; ++x) p.At(x, y) = 0xffd02020;
    p.At(5, 3) = 0xff202838;
    p.At(0, 3) = 0x80d02020;
    return p;
}

// The picture as it comes back from its file: the ground clear again, the
// soft edge laid over the dark panel colour.
Picture SmallCarReadBack() {
    Picture p = SmallCar();
    // Only the soft edge differs; every other pixel, the clear ground included, reads back
    // unchanged.
    p.At(0, 3) = 0xff772228;
    return p;
}

TEST(OwnCarEditor, PriceIsNoughtUntilAButtonIsPressedThenFollowsTheStarsAndTheWeight) {
    GameFixture f;
    OwnCarEditor& editor = f.game.OwnCarEditor();
    f.game.Dealer().Open();
    f.game.Dealer().OpenEditor();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Edit));
    // With no button pressed yet, both the editor and the dealer's price label show 0.
    EXPECT_EQ(editor.State().Price, 0);
    f.game.Dealer().HoverCar(CarId::Own);
    EXPECT_EQ(f.game.Dealer().State().PriceLabel, "0");

    // Every rating "*" and 1100 kg: 3000 + 6000 − 2200.
    editor.PressWeight();
    EXPECT_EQ(editor.State().Weight, 1100);
    // The price is the sum of the six rating prices, plus 6000, minus 2 × weight. Six ratings at
    // one star give 6 × 500 = 3000, and 1100 kg takes off 2200.
    EXPECT_EQ(editor.State().Price, 6800);
    f.game.Dealer().HoverCar(CarId::Own);
    EXPECT_EQ(f.game.Dealer().State().PriceLabel, "6800");

    // The drive costs nothing either way.
    editor.ToggleDrive();
    EXPECT_EQ(editor.State().Drive, "Taka");
    EXPECT_EQ(editor.State().Price, 6800);
    editor.ToggleDrive();
    EXPECT_EQ(editor.State().Drive, "Etu");
}

TEST(OwnCarEditor, EachRatingPricesItsStarsAndFiveStarsWrapToOne) {
    // What one rating adds at one to five stars; the other five stay at one star (2500).
    struct Row {
        OwnCarRating rating;
        std::array<int, 5> prices;
    };
    const Row rows[] = {
        {OwnCarRating::Engine, {500, 3000, 5000, 10000, 25000}},
        {OwnCarRating::Head, {500, 2000, 3000, 5000, 10000}},
        {OwnCarRating::FuelSystem, {500, 2000, 5000, 7000, 10000}},
        {OwnCarRating::Gearbox, {500, 2000, 5000, 10000, 20000}},
        {OwnCarRating::Turbo, {500, 3000, 5000, 10000, 20000}},
        {OwnCarRating::Cooler, {500, 3000, 5000, 10000, 20000}},
    };
    const std::array<std::string, 5> stars = {"*", "**", "***", "****", "*****"};
    for (const Row& row : rows) {
        GameFixture f;
        OwnCarEditor& editor = f.game.OwnCarEditor();
        for (int press = 1; press <= 6; ++press) {
            editor.PressRating(row.rating);
            // The ratings start at one star, and each press moves up one. Presses 1–4 give two to
            // five stars, press 5 wraps back to one (tier 0), and press 6 gives two stars again.
            // For example, Engine on press 4: 2500 + 25000 + 6000 − 2000 = 31500.
            const int tier = press % 5;
            SCOPED_TRACE(::testing::Message() << "rating " << static_cast<int>(row.rating) << ", press " << press);
            EXPECT_EQ(editor.Rating(row.rating), stars[static_cast<std::size_t>(tier)]);
            EXPECT_EQ(editor.State().Price, 2500 + row.prices[static_cast<std::size_t>(tier)] + 6000 - 2000);
        }
    }
}

TEST(OwnCarEditor, WeightRunsUpToThreeTonnesAndStartsAgainFromEightHundred) {
    GameFixture f;
    OwnCarEditor& editor = f.game.OwnCarEditor();
    std::vector<int> weights;
    // The weight starts at 1000. 22 presses go 1100 to 3000 (20 steps), then wrap to 800 and 900.
    for (int press = 0; press < 22; ++press) {
        editor.PressWeight();
        weights.push_back(editor.State().Weight);
    }
    std::vector<int> expected;
    for (int w = 1100; w <= 3000; w += 100) expected.push_back(w);
    expected.push_back(800);
    expected.push_back(900);
    EXPECT_EQ(weights, expected);
    // Ends at 900 kg, which takes off 1800.
    EXPECT_EQ(editor.State().Price, 3000 + 6000 - 1800);
}

TEST(OwnCarEditor, ACarPutOnSaleWithoutABodyLeavesThePlaceEmpty) {
    GameFixture f;
    f.game.Career().Money = 50000;
    f.game.Dealer().Open();
    f.game.Dealer().OpenEditor();
    // With no body chosen the car is still listed and the editor closes back to the dealer.
    // Clicking the car is then refused, and no money changes hands.
    f.game.OwnCarEditor().PutOnSale();
    EXPECT_EQ(f.host.Messages.back(), "Auto lisätty myyntilistalle");
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Edit));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kauppa));
    EXPECT_FALSE(f.game.Dealer().OwnCar().HasPicture);
    f.game.Dealer().ClickCar(CarId::Own);
    EXPECT_EQ(f.host.Messages.back(), "Et ole valinnut editoitua autoa");
    EXPECT_EQ(f.game.Career().Money, 50000);
}

TEST(CarPictureFiles, NamesThatAreNoPlainFileNameAreRefusedAndNothingIsWritten) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "Kirjoita tiedostolle ensin nimi."},
        {"   ", "Kirjoita tiedostolle ensin nimi."},
        {"../auto", "Tiedoston nimessä ei voi olla merkkejä / tai \\."},
        {"kansio/auto", "Tiedoston nimessä ei voi olla merkkejä / tai \\."},
        {"kansio\\auto", "Tiedoston nimessä ei voi olla merkkejä / tai \\."},
        {"..", "Tiedoston nimessä ei voi olla kahta pistettä peräkkäin."},
        {"auto..uusi", "Tiedoston nimessä ei voi olla kahta pistettä peräkkäin."},
        {"auto\tuusi", "Tiedoston nimessä on merkki, jota ei voi käyttää."},
        {"auto\nuusi", "Tiedoston nimessä on merkki, jota ei voi käyttää."},
        {"auto\xc2\x85uusi", "Tiedoston nimessä on merkki, jota ei voi käyttää."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CarPictureFiles& panel = f.game.CarPictureFiles();
        panel.Open();
        panel.SetName(c.name);
        panel.MakeBmpFile(SmallCar());
        EXPECT_EQ(f.host.Messages, (std::vector<std::string>{c.message}));
        EXPECT_EQ(panel.State().NameBox, c.name);
        EXPECT_TRUE(f.game.Files().SavedFiles(".bmp").empty());
    }
}

TEST(CarPictureFiles, APictureWrittenIsListedAndReadsBackTheSame) {
    GameFixture f;
    CarPictureFiles& panel = f.game.CarPictureFiles();
    panel.Open();
    EXPECT_EQ(panel.State().NameBox, "Kirjoita tähän nimi");
    panel.SetName("Kori");
    panel.MakeBmpFile(SmallCar());
    // The name box keeps its ".bmp", so the same press again adds another.
    EXPECT_EQ(panel.State().NameBox, "Kori.bmp");
    panel.MakeBmpFile(SmallCar());
    EXPECT_EQ(panel.State().NameBox, "Kori.bmp.bmp");
    EXPECT_TRUE(f.host.Messages.empty());
    ASSERT_EQ(panel.State().Files.size(), 2u);
    EXPECT_EQ(panel.State().Files[0].Name, "Kori.bmp");
    EXPECT_EQ(panel.State().Files[1].Name, "Kori.bmp.bmp");
    // Only the finished files are left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir.Path), {}), 3);  // and data/

    panel.Choose("Kori.bmp");
    ASSERT_NE(panel.State().Preview, nullptr);
    EXPECT_EQ(panel.State().NameBox, "Kori.bmp");
    // The preview matches the read-back form, not SmallCar itself, because the soft edge comes
    // back changed.
    EXPECT_EQ(panel.State().Preview->Image, SmallCarReadBack());

    // On the hub's car, and on that car only.
    EXPECT_EQ(panel.HubPicture(), nullptr);
    f.game.Career().Car = FindCarByKey("Picture12");
    panel.PutOnCar();
    ASSERT_NE(panel.HubPicture(), nullptr);
    EXPECT_EQ(panel.HubPicture()->FileName, "Kori.bmp");
    f.game.Career().Car = FindCarByKey("Picture13");
    EXPECT_EQ(panel.HubPicture(), nullptr);
}

TEST(CarPictureFiles, AFileThatIsNoPictureOrAWriteThatFailsChangesNothing) {
    GameFixture f;
    CarPictureFiles& panel = f.game.CarPictureFiles();
    // Putting on a picture before choosing a file only gives a message.
    panel.PutOnCar();
    EXPECT_EQ(f.host.Messages.back(), "Valitse ensin listasta .bmp tiedosto.");

    f.dir.Write("Kirje.bmp", "Hei! Tämä ei ole kuva.");
    // Vajaa.bmp holds only the first 80 bytes of a valid encoding.
    f.dir.Write("Vajaa.bmp", EncodeBmp(SmallCar()).substr(0, 80));
    // A folder of the picture's name cannot be written over.
    std::filesystem::create_directory(f.dir.Path / "Kansio.bmp");
    panel.Open();
    panel.SetName("Kori");
    panel.MakeBmpFile(SmallCar());
    panel.Choose("Kori.bmp");
    ASSERT_NE(panel.State().Preview, nullptr);

    // Each failed Choose gives its message and keeps the earlier preview and name box.
    for (const char* unreadable : {"Kirje.bmp", "Vajaa.bmp", "Kansio.bmp"}) {
        SCOPED_TRACE(unreadable);
        panel.Choose(unreadable);
        EXPECT_EQ(f.host.Messages.back(),
                  std::string("Tiedostoa ") + unreadable + " ei voitu avata. Se ei ole .bmp kuva, jota peli osaa lukea.");
        EXPECT_EQ(panel.State().NameBox, "Kori.bmp");
        EXPECT_EQ(panel.State().Preview->FileName, "Kori.bmp");
    }

    panel.SetName("Kansio");
    // The name becomes Kansio.bmp, which is a folder, so the write fails. The box keeps "Kansio"
    // without the ".bmp" a successful save adds, and the folder is left standing.
    panel.MakeBmpFile(SmallCar());
    EXPECT_EQ(f.host.Messages.back(), "Kuvaa ei voitu tallentaa tiedostoon Kansio.bmp. Tarkista, että levyllä on "
                                      "tilaa ja kansioon saa kirjoittaa.");
    EXPECT_EQ(panel.State().NameBox, "Kansio");
    EXPECT_TRUE(std::filesystem::is_directory(f.dir.Path / "Kansio.bmp"));
}

TEST(BmpPicture, PaintProgramsFilesAreReadWithTheirGroundMadeSeeThrough) {
    // A 3 × 2 picture in 8 bits with a palette, rows from the top, on a white
    // ground: white, blue, white / white, white, white.
    std::string bmp = "BM";
    auto put = [&bmp](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // File size: the 14-byte file header, the 40-byte info header, an 8-byte two-colour palette,
    // and two 3-byte rows each padded to 4 bytes. The next fields are the pixel-data offset, the
    // info size, a width of 3 and a height of −2, which stores the rows from the top.
    put(14 + 40 + 8 + 8, 4);
    put(0, 4);
    put(14 + 40 + 8, 4);
    put(40, 4);
    put(3, 4);
    put(static_cast<std::uint32_t>(-2), 4);
    put(1, 2);
    put(8, 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    // Byte 46 is the info header's colours-used field, 14 + 32 bytes into the file.
    bmp[46] = 2;  // two colours in the palette
    put(0x00ffffff, 4);
    put(0x000000ff, 4);
    // Row one holds palette indices 0, 1, 0 plus a pad byte; row two holds three zeros plus a pad.
    bmp += std::string("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
    auto decoded = DecodeBmp(bmp);
    ASSERT_TRUE(decoded.has_value());
    // Decoding gives opaque pixels everywhere, so palette index 1 comes out as opaque blue.
    EXPECT_EQ(decoded->Pixels, (std::vector<std::uint32_t>{0xffffffff, 0xff0000ff, 0xffffffff, 0xffffffff,
                                                            0xffffffff, 0xffffffff}));
    ClearBackground(*decoded);
    // ClearBackground turns the white ground pixels to 0 and leaves the blue one alone.
    EXPECT_EQ(decoded->Pixels, (std::vector<std::uint32_t>{0, 0xff0000ff, 0, 0, 0, 0}));
}

TEST(OwnCarEditor, AnOwnCarIsPaintedPutOnSaleBoughtRacedParkedAndDrivenOut) {
    RaceFixture f("Picture1");
    // A body painted from the car in use.
    f.game.CarPictureFiles().Open();
    f.game.CarPictureFiles().SetName("Oma kori");
    f.game.CarPictureFiles().MakeBmpFile(SmallCar());
    f.game.CarPictureFiles().Close();

    f.game.Dealer().Open();
    f.game.Dealer().OpenEditor();
    OwnCarEditor& editor = f.game.OwnCarEditor();
    ASSERT_EQ(editor.State().BodyFiles.size(), 1u);
    editor.ChooseBody("Oma kori.bmp");
    EXPECT_EQ(editor.State().ChosenFile, "Oma kori.bmp");
    editor.PressRating(OwnCarRating::Engine);
    editor.PressRating(OwnCarRating::Gearbox);
    editor.ToggleDrive();
    editor.PutOnSale();
    // 3000 + 2000 stars at one, engine and gearbox at two, and 1000 kg.
    EXPECT_EQ(editor.State().Price, 2000 + 3000 + 2000 + 6000 - 2000);
    ASSERT_TRUE(f.game.Dealer().OwnCar().HasPicture);
    EXPECT_EQ(f.game.Dealer().OwnCar().Body->FileName, "Oma kori.bmp");

    f.c().Money = 20000;
    f.host.Answers = {true};  // the Uno stays with the dealer
    f.game.Dealer().ClickCar(CarId::Own);
    EXPECT_EQ(f.host.Messages.back(), "Kaupat tehty...");
    EXPECT_EQ(f.c().Money, 20000 - 11000);
    f.game.Dealer().Close();
    EXPECT_EQ(f.c().Car, CarId::Own);
    EXPECT_EQ(f.c().CarWeight, 1000);
    EXPECT_EQ(f.c().Part(PartKind::Engine), "1.2s-4");
    EXPECT_EQ(f.c().Part(PartKind::FinalDrive), "vakio perä");
    // Buying the own car also fills the shop's engine list, with 12 entries.
    EXPECT_EQ(f.c().ShopEngines.size(), 12u);
    EXPECT_GT(f.c().Horsepower, 0);

    // Down the strip like any other car.
    f.host.Messages.clear();
    f.Start();
    // If the race screen fails to open, the first host message is printed to show why.
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tie)) << (f.host.Messages.empty() ? "" : f.host.Messages[0]);
    f.Launch();
    f.RunToEnd();
    EXPECT_TRUE(f.race().Result.Visible);
    f.game.Race().Close();
    EXPECT_EQ(f.c().Car, CarId::Own);

    // Into the garage as "Editoitu" and out again.
    Garage& garage = f.game.Garage();
    garage.Open();
    // Driving in writes the car to Editoitu.tal and leaves the career with no car.
    garage.DriveIn();
    EXPECT_EQ(f.c().Car, CarId::None);
    EXPECT_TRUE(std::filesystem::exists(f.dir.Path / "Editoitu.tal"));
    garage.Choose("Editoitu.tal");
    garage.DriveOut();
    EXPECT_EQ(f.host.Messages.back(), "Auto ajettu tallista");
    EXPECT_EQ(f.c().Car, CarId::Own);
    EXPECT_EQ(f.c().CarWeight, 1000);
    EXPECT_EQ(f.c().Part(PartKind::FinalDrive), "vakio perä");
    // Driving out also stages the own car at the dealer.
    EXPECT_EQ(f.game.Dealer().State().StagedCar, CarId::Own);
}

}  // namespace
}  // namespace kirivo
