// Faults the fuzz targets of fuzz/ found in the readers of outside files, each
// shown as the player would meet it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "common/bmp_picture.h"
#include "common/decimal.h"
#include "shell/start_screen.h"
#include "state/save_file.h"
#include "test_support.h"

namespace kirivo {
namespace {

using testing::GameFixture;

// The C library's locale as the window layer leaves it: set from the
// desktop's language. One that writes decimals with a comma, while it lasts.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        for (const char* name : {"fi_FI.UTF-8", "fi_FI.utf8", "fi_FI", "sv_FI.UTF-8", "de_DE.UTF-8", "de_DE.utf8",
                                 "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
                active_ = true;
                return;
            }
        std::setlocale(LC_ALL, "C");
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, "C"); }
    bool Active() const { return active_; }

private:
    bool active_ = false;
};

TEST(Decimal, FiguresAndSavesAreTheSameOnADesktopThatWritesDecimalsWithAComma) {
    CommaDecimalLocale finnish;
    if (!finnish.Active()) GTEST_SKIP() << "no locale with a decimal comma here (a Finnish one: localedef, LOCPATH)";
    EXPECT_EQ(FormatDecimal(4.3), "4,3");
    EXPECT_EQ(FormatDecimal(350), "350");
    EXPECT_EQ(ParseDecimal("2,88"), 2.88);
    EXPECT_EQ(ParseDecimal(" 7.5"), 7.5);

    CareerState c;
    c.TyreWear = 7.5f;
    c.TankRoom = 480.25f;
    c.SponsorPay = 350.5;
    c.BoostPressure = 1.2;
    c.DivisionRacesLeft = 0.5f;
    CareerState back;
    ASSERT_FALSE(ReadSaveLines(SaveLines(c), back));
    EXPECT_EQ(back.TyreWear, 7.5f);
    EXPECT_EQ(back.TankRoom, 480.25f);
    EXPECT_EQ(back.SponsorPay, 350.5);
    EXPECT_EQ(back.BoostPressure, 1.2);
    EXPECT_EQ(back.DivisionRacesLeft, 0.5f);
}

TEST(SaveFile, ASeasonHasNoMoreThanTenRacesLeft) {
    // With 35 races left, the first race capped every rival's points at -24.
    CareerState c;
    c.DivisionRacesLeft = 10;
    c.LongRacesLeft = 0.5f;
    CareerState loaded;
    ASSERT_FALSE(ReadSaveLines(SaveLines(c), loaded));
    EXPECT_EQ(loaded.DivisionRacesLeft, 10);
    EXPECT_EQ(loaded.LongRacesLeft, 0.5f);
    for (std::size_t line : {8u, 9u}) {
        auto lines = SaveLines(c);
        lines[line - 1] = " 35";
        EXPECT_EQ(ReadSaveLines(lines, loaded), "Tilannetiedosto on vioittunut (rivi " + std::to_string(line) +
                                                    "), eikä sitä voi avata. Nykyinen tilanne säilyy ennallaan.");
    }
}

TEST(RivalNames, ANameKeepsWhatASaveCanHoldSoItComesBackFromOne) {
    GameFixture f;
    // A hand-edited file: a stray control character, a letter outside the code
    // page, a tab; the rest of the names as usual.
    f.dir.Write("data/divari5.div",
                "A.Yksi\x02 - Tiimi1\nB.\xC5\x81odz - Tiimi2\nC.Kolme\t- Tiimi3\nD.Neljä - Tiimi4\nE.Viisi - Tiimi5\n"
                "F.Kuusi - Tiimi6\nG.Seitsemän - Tiimi7\nH.Kahdeksan - Tiimi8\nI.Yhdeksän - Tiimi9\n");
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    const auto& names = f.game.Career().RivalName;
    EXPECT_EQ(names[0], "A.Yksi - Tiimi1");
    EXPECT_EQ(names[1], "B.odz - Tiimi2");
    EXPECT_EQ(names[2], "C.Kolme- Tiimi3");
    EXPECT_EQ(names[3], "D.Neljä - Tiimi4");

    const auto lines = DecodeStoredLines(EncodeStoredLines(SaveLines(f.game.Career())));
    ASSERT_TRUE(lines.has_value());
    CareerState loaded;
    ASSERT_FALSE(ReadSaveLines(*lines, loaded));
    EXPECT_EQ(loaded.RivalName, names);
}

// A BMP file of the plainest kind: the 40-byte header, no palette, no masks.
std::string PlainBmp(int width, int height, int bits, const std::string& pixels, std::uint32_t compression = 0,
                     const std::string& masks = "") {
    std::string bmp = "BM";
    auto put = [&bmp](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto start = static_cast<std::uint32_t>(14 + 40 + masks.size());
    put(start + static_cast<std::uint32_t>(pixels.size()), 4);
    put(0, 4);
    put(start, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    put(compression, 4);
    for (int i = 0; i < 5; ++i) put(0, 4);
    return bmp + masks + pixels;
}

TEST(BmpPicture, ThePlainestSmallPicturesRead) {
    // One pixel in 24 bits is 58 bytes, shorter than a header with colour masks would be.
    auto one = DecodeBmp(PlainBmp(1, 1, 24, std::string("\x30\x20\x10\x00", 4)));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->Pixels, std::vector<std::uint32_t>{0xff102030});
    auto two = DecodeBmp(PlainBmp(2, 1, 32, std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8)));
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->Pixels, (std::vector<std::uint32_t>{0xff030201, 0xff060504}));
}

TEST(BmpPicture, ColourMasksMustEachBeOneRunOfBits) {
    auto masks = [](std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        std::string m;
        for (std::uint32_t v : {red, green, blue})
            for (int i = 0; i < 4; ++i) m += static_cast<char>((v >> (8 * i)) & 0xff);
        return m;
    };
    const std::string pixels("\xff\xff\x00\x00", 4);  // one 16-bit pixel, all bits set, padded
    auto good = DecodeBmp(PlainBmp(1, 1, 16, pixels, 3, masks(0xF800, 0x07E0, 0x001F)));
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->Pixels, std::vector<std::uint32_t>{0xffffffff});
    // A mask with a gap would spill a colour into its neighbours.
    EXPECT_FALSE(DecodeBmp(PlainBmp(1, 1, 16, pixels, 3, masks(0xF00F, 0x07E0, 0x0010))).has_value());
    EXPECT_FALSE(DecodeBmp(PlainBmp(1, 1, 16, pixels, 3, masks(0xF800, 0x0501, 0x001F))).has_value());
}

}  // namespace
}  // namespace kirivo
