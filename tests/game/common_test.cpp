/*
 * Tests for shared helpers: comma decimals, floor and half-even rounding, a random source with
 * scripted draws, UTF-8 and Windows-1252 conversion, and asset files with case-insensitive lookup,
 * size limits and atomic writes. The random tests use Script to queue fixed draws, which Rnd
 * returns in order until the script is cleared. Each asset test works inside its own TempDir.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/asset_path.h"
#include "common/decimal.h"
#include "common/random.h"
#include "common/rounding.h"
#include "common/text_code_page.h"
#include "test_support.h"

namespace kirivo {
namespace {

TEST(Decimal, FormatsWithACommaAndReadsBoth) {
    EXPECT_EQ(FormatDecimal(4.3), "4,3");
    EXPECT_EQ(FormatDecimal(-3.5), "-3,5");
    // 0.24 * 12 is not exactly 2.88 in binary floating point, yet it prints as "2,88".
    EXPECT_EQ(FormatDecimal(0.24 * 12), "2,88");
    EXPECT_EQ(FormatDecimal(50), "50");
    // Negative zero prints without a sign.
    EXPECT_EQ(FormatDecimal(-0.0), "0");
    EXPECT_EQ(ParseDecimal(" 2,3 "), 2.3);
    EXPECT_EQ(ParseDecimal("2.3"), 2.3);
    EXPECT_EQ(ParseDecimal("-12"), -12);
    // Each of these inputs gives an empty optional: blank text, letters, a second comma, an inner
    // minus or a lone comma.
    for (const char* bad : {"", "  ", "abc", "1,2,3", "1-2", ","}) EXPECT_FALSE(ParseDecimal(bad)) << bad;
    // NumericValue returns 0 for empty text, where ParseDecimal would return nothing.
    EXPECT_EQ(NumericValue(""), 0);
}

TEST(Rounding, FloorAndHalfEven) {
    EXPECT_EQ(Floor(-3.5), -4);
    EXPECT_EQ(Floor(3.99), 3);
    // Half-even rounding: 99.5 goes up to the even 100, 100.5 goes down to 100, and -2.5 goes to
    // -2.
    EXPECT_EQ(RoundHalfEven(99.5), 100);
    EXPECT_EQ(RoundHalfEven(100.5), 100);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
    Random r;
    r.Script({0.0, 0.999999, 0.5});
    // IntRnd scales a draw into 0..n-1. For example, 0.999999 * 12 = 11.99999 floors to 11, and
    // 0.5 * 12 = 6.
    EXPECT_EQ(IntRnd(r, 12), 0);
    EXPECT_EQ(IntRnd(r, 12), 11);
    EXPECT_EQ(IntRnd(r, 12), 6);
    r.ClearScript();
    for (int i = 0; i < 1000; ++i) {
        double v = r.Rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Random, AScriptThatRunsOutIsAnErrorUntilItIsCleared) {
    Random r;
    r.Script({0.25});
    r.Script({0.5});  // a second script queues behind the first
    EXPECT_EQ(r.ScriptedLeft(), 2u);
    EXPECT_EQ(r.Rnd(), 0.25);
    EXPECT_EQ(r.Rnd(), 0.5);
    // Once the queue is empty, every call throws instead of falling back to the engine.
    EXPECT_THROW(r.Rnd(), ScriptedDrawsRanOut);
    EXPECT_THROW(r.Rnd(), ScriptedDrawsRanOut) << "it stays an error";

    // Cleared, the draws are the engine's again: the same as an unscripted one's with the same seed.
    r.Script({0.75, 0.75});
    r.ClearScript();
    EXPECT_EQ(r.ScriptedLeft(), 0u);
    Random unscripted;
    // Scripted draws take nothing from the engine, so after clearing, r matches a fresh Random
    // draw for draw.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Rnd(), unscripted.Rnd());
}

TEST(TextCodePage, RoundTripsFinnishLettersAndTheAccent) {
    std::string text = "Äijä öljyä – 3´ Walker €";
    std::string bytes = Utf8ToCp1252(text);
    // Each character becomes one byte, so the byte count equals the UTF-8 character count.
    EXPECT_EQ(bytes.size(), Utf8Length(text));
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC4);
    EXPECT_EQ(Cp1252ToUtf8(bytes), text);
    // DecodeDataText accepts both code-page bytes and UTF-8 text.
    EXPECT_EQ(DecodeDataText(bytes), text) << "old code page files are read too";
    EXPECT_EQ(DecodeDataText(text), text);
    // A character that the code page cannot hold becomes "?".
    EXPECT_EQ(Utf8ToCp1252("漢"), "?");
}

TEST(TextCodePage, StorableTextKeepsOnlyWhatTheCodePageHolds) {
    EXPECT_EQ(KeepStorableText("Äijä´s € – Öky"), "Äijä´s € – Öky");
    // Characters the code page cannot hold are dropped, but the spaces around them stay.
    EXPECT_EQ(KeepStorableText("Łukasz 😀 漢 ok"), "ukasz   ok");
    // Tabs, line ends and other control bytes are removed.
    EXPECT_EQ(KeepStorableText("a\tb\r\nc\x7F"), "abc");
    EXPECT_EQ(KeepStorableText("\xC4\xFF broken"), " broken") << "bytes that are no UTF-8 are dropped too";
    // Letters in the code page's extended range survive the full round trip.
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(KeepStorableText("Ž€ŸœŠ"))), "Ž€ŸœŠ");
}

TEST(AssetPath, FindsFilesWhateverTheCapitals) {
    testing::TempDir dir;
    dir.Write("data/divari5.div", "x\n");
    dir.Write("äänet/Kassa.wav", "y");
    // Lookup ignores case in every path part, including non-ASCII letters, and returns the
    // capitals used on disk.
    auto a = FindAsset(dir.Path, "data/Divari5.div");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->filename(), "divari5.div");
    // A leading slash still resolves inside the root.
    auto b = FindAsset(dir.Path, "/ÄÄNET/kassa.WAV");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->filename(), "Kassa.wav");
    EXPECT_FALSE(FindAsset(dir.Path, "data/puuttuu.div"));
    // A path that climbs out of the root is not found.
    EXPECT_FALSE(FindAsset(dir.Path, "../etc/passwd"));
}

TEST(AssetPath, ReadsDataLinesInEitherEncodingAndLineEnd) {
    testing::TempDir dir;
    // a.div is in the code page with CRLF line ends; b.div is UTF-8 with LF and no final newline.
    // Both must give the same two lines.
    dir.Write("a.div", "S.L\xE4j\xE4 - Datsun\r\nB\r\n");
    dir.Write("b.div", "S.Läjä - Datsun\nB");
    auto a = ReadDataLines(dir.Path / "a.div");
    auto b = ReadDataLines(dir.Path / "b.div");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, (std::vector<std::string>{"S.Läjä - Datsun", "B"}));
    EXPECT_EQ(*a, *b);
    EXPECT_FALSE(ReadDataLines(dir.Path / "none.div"));
}

TEST(AssetPath, FilesLargerThanAnyOfTheGameAreNotRead) {
    testing::TempDir dir;
    // Exactly kMaxGameFileBytes can be read; one more byte fails with TooLarge.
    dir.Write("iso.dat", std::string(kMaxGameFileBytes + 1, 'x'));
    dir.Write("juuri.dat", std::string(kMaxGameFileBytes, 'x'));
    FileReadFailure why = FileReadFailure::None;
    EXPECT_EQ(ReadWholeFile(dir.Path / "iso.dat", &why), std::nullopt);
    EXPECT_EQ(why, FileReadFailure::TooLarge);
    EXPECT_EQ(ReadDataLines(dir.Path / "iso.dat", &why), std::nullopt);
    EXPECT_EQ(why, FileReadFailure::TooLarge);
    EXPECT_EQ(ReadWholeFile(dir.Path / "juuri.dat", &why)->size(), kMaxGameFileBytes);
    // A successful read sets why back to None.
    EXPECT_EQ(why, FileReadFailure::None);
    EXPECT_EQ(ReadWholeFile(dir.Path / "ei.dat", &why), std::nullopt);
    EXPECT_EQ(why, FileReadFailure::Missing);
}

// The names in a folder, hidden ones and links too.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Sorting keeps the comparison independent of the order the directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AssetPath, AtomicWriteNeverGoesThroughALinkAndLeavesNothingBehind) {
    testing::TempDir dir;
    testing::TempDir outside;
    outside.Write("kohde", "vanha");
    std::filesystem::create_directories(dir.Path / "tallennukset");
    const auto folder = dir.Path / "tallennukset";
    // A link planted where the game writes, and one under the old fixed temporary name.
    std::filesystem::create_symlink(outside.Path / "kohde", folder / "x.sav");
    std::filesystem::create_symlink(outside.Path / "kohde", folder / "y.sav.uusi");
    ASSERT_TRUE(WriteFileAtomically(folder / "x.sav", "uusi"));
    ASSERT_TRUE(WriteFileAtomically(folder / "y.sav", "toinen"));
    // The file the link points to keeps its old content.
    EXPECT_EQ(ReadWholeFile(outside.Path / "kohde"), "vanha");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "x.sav")) << "the link itself is replaced";
    EXPECT_EQ(ReadWholeFile(folder / "x.sav"), "uusi");
    EXPECT_EQ(ReadWholeFile(folder / "y.sav"), "toinen");
    // The planted y.sav.uusi link is left untouched, and no temporary file remains.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"x.sav", "y.sav", "y.sav.uusi"}));

    // A failed write (no such folder) leaves nothing either.
    EXPECT_FALSE(WriteFileAtomically(folder / "puuttuu" / "z.sav", "z"));
    // A failed write adds no file to the folder.
    EXPECT_EQ(Names(folder).size(), 3u);
}

}  // namespace
}  // namespace kirivo
