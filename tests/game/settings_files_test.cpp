/*
 * Checks the two readers of small settings files. The sound switch file is written as two
 * space-padded CRLF lines (music, then effects) and is still read without the padding or the CR,
 * but one line, a non-number or an empty file reads as nothing. The ini reader matches section and
 * key regardless of case and spacing and reads only the named section; anything else gives back
 * the caller's default.
 */
#include <gtest/gtest.h>

#include "common/asset_path.h"
#include "state/settings_files.h"
#include "test_support.h"

namespace kirivo {
namespace {

using testing::TempDir;

TEST(SettingsFiles, SoundSwitchesRoundTrip) {
    TempDir dir;
    auto file = dir.Path / "data" / "musiikki.dat";
    EXPECT_EQ(ReadSoundSwitches(file), std::nullopt) << "no file yet";

    ASSERT_TRUE(WriteSoundSwitches(file, {true, false}));
    EXPECT_EQ(ReadWholeFile(file), " 1\r\n 0\r\n");
    auto read = ReadSoundSwitches(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Music);
    EXPECT_FALSE(read->Effects);

    dir.Write("data/musiikki.dat", "0\n1\n");
    read = ReadSoundSwitches(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->Music);
    EXPECT_TRUE(read->Effects);

    // Only one line, a word where a number should be, and an empty file: each must read as no
    // switches at all.
    for (const char* broken : {"1\r\n", "päällä\r\n1\r\n", ""}) {
        dir.Write("data/musiikki.dat", broken);
        EXPECT_EQ(ReadSoundSwitches(file), std::nullopt) << broken;
    }
}

TEST(SettingsFiles, IniInteger) {
    TempDir dir;
    auto file = dir.Path / "setup.ini";
    EXPECT_EQ(ReadIniInt(file, "Kirivo", "Ruudun koko", 0), 0) << "no file";

    struct Case {
        const char* text;
        int value;
    };
    // These cases cover a comment line and mixed case with padded key and value, the same key in
    // another section being passed over, a missing section, a value that is not a number, and a
    // key that only starts the same; the last three fall back to 7.
    for (const auto& tc : {Case{"[Kirivo]\r\nRuudun koko=1\r\n", 1},
                           Case{"; asetukset\n[kirivo]\n  ruudun KOKO = 1 \n", 1},
                           Case{"[Muu]\nRuudun koko=1\n[Kirivo]\nRuudun koko=-2\n", -2},
                           Case{"[Muu]\nRuudun koko=1\n", 7},
                           Case{"[Kirivo]\nRuudun koko=iso\n", 7},
                           Case{"[Kirivo]\nRuudun=1\n", 7}}) {
        dir.Write("setup.ini", tc.text);
        EXPECT_EQ(ReadIniInt(file, "Kirivo", "Ruudun koko", 7), tc.value) << tc.text;
    }
}

}  // namespace
}  // namespace kirivo
