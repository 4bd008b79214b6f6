// The career through the save dialog, the garage and the honour board, as the
// screens drive them.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "cars/performance.h"
#include "common/asset_path.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/end_of_game.h"
#include "state/garage.h"
#include "state/save_dialog.h"
#include "state/save_file.h"
#include "state/top_ten.h"
#include "tuning_support.h"

namespace kirivo {
namespace {

using testing::GameFixture;
using testing::TuningFixture;

// A missing or unreadable file reads as the empty string, so a comparison against a deleted file
// sees empty text and the helper itself never fails.
std::string FileText(const std::filesystem::path& p) { return ReadWholeFile(p).value_or(""); }

// Drives the dialog as a player would: open it, type the name, press save. The dialog chooses the
// final file name; for example, Kausi1.txt is saved as Kausi1.sav.
void SaveAs(GameFixture& f, const std::string& name) {
    f.game.SaveDialog().Open();
    f.game.SaveDialog().SetName(name);
    f.game.SaveDialog().Save();
}

// Load opens only a previewed file, so Preview must come first; without it Load reports that
// nothing is selected.
void Load(GameFixture& f, const std::string& file) {
    f.game.SaveDialog().Open();
    f.game.SaveDialog().Preview(file);
    f.game.SaveDialog().Load();
}

TEST(SaveDialog, SavedCareerComesBackAfterANewOne) {
    TuningFixture f("Picture1", 1980, 5432);
    auto& c = f.game.Career();
    // These fields are set away from a new career's values, so the later load can be seen to bring
    // them back.
    c.LoanDebt = 700;
    c.Score = 31;
    c.Trophies.Win(Trophy::Etupokaali);
    c.PartsInventory = {"1.3s-4", "vakio kumet"};
    c.DriverTeamName = "Matti - Öljy Team";
    SaveAs(f, "Kausi1.txt");
    // The typed extension is dropped at the first full stop and .sav is appended.
    EXPECT_EQ(f.game.SaveDialog().State().NameBox, "Kausi1.sav");
    EXPECT_EQ(f.host.Messages.back(), "Tilanne talletettu");
    EXPECT_EQ(f.game.SaveDialog().State().Files, std::vector<std::string>{"Kausi1.sav"});
    // Taken after saving, this copy is compared field by field once a new career has replaced the
    // state.
    const CareerState saved = c;

    // A new career with another name, difficulty and year replaces the state. The preview that
    // follows must read the file without touching the career.
    f.game.StartScreen().NewCareer("Toinen", 2, 1960);
    f.game.SaveDialog().Preview("Kausi1.sav");
    EXPECT_EQ(f.game.SaveDialog().State().Preview.Name, "Matti - Öljy Team");
    // Preview fields are text, so the money shows as the digits of the saved number.
    EXPECT_EQ(f.game.SaveDialog().State().Preview.Money, "5432");
    EXPECT_EQ(f.game.SaveDialog().State().Preview.Car, FindCarByKey("Picture1"));
    EXPECT_EQ(f.game.SaveDialog().State().Preview.Division, "5");
    EXPECT_EQ(f.game.Career().DriverTeamName, "Toinen") << "a preview leaves the career alone";
    f.game.SaveDialog().Load();
    EXPECT_EQ(f.host.Messages.back(), "Tilanne avattu");
    EXPECT_EQ(c.Money, 5432);
    EXPECT_EQ(c.LoanDebt, 700);
    EXPECT_EQ(c.Score, 31);
    EXPECT_EQ(c.Year, 1980);
    // The new career's difficulty of 2 is replaced by the saved value, which shows that the load
    // overwrote it.
    EXPECT_EQ(c.Difficulty, 1);
    EXPECT_EQ(c.Car, FindCarByKey("Picture1"));
    EXPECT_EQ(c.Parts, saved.Parts);
    EXPECT_EQ(c.PartsInventory, saved.PartsInventory);
    EXPECT_EQ(c.ShopEngines, saved.ShopEngines);
    EXPECT_TRUE(c.Trophies[Trophy::Etupokaali].OnShelf);
    // The loaded team name is copied into DriverName as well.
    EXPECT_EQ(c.DriverName, "Matti - Öljy Team");
    // Loading also stages the loaded car at the dealer and shows the main screen in place of the
    // save dialog's screen.
    EXPECT_EQ(f.game.Dealer().State().StagedCar, FindCarByKey("Picture1"));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Asetukset));
}

TEST(SaveDialog, ASecondSaveIsTheSameFileButTheDrawnRivals) {
    TuningFixture f("Picture25", 1980, 9000);
    // Unusual boost and tyre-wear values make any field that a save and load loses show up as a
    // differing line.
    f.game.Career().BoostPressure = 0;
    f.game.Career().TyreWear = 7.5f;
    SaveAs(f, "eka");
    Load(f, "eka.sav");
    SaveAs(f, "toka");
    // Both files are compared as decoded lines so that a difference can be reported by its line
    // number.
    auto first = DecodeStoredLines(FileText(f.dir.Path / "eka.sav"));
    auto second = DecodeStoredLines(FileText(f.dir.Path / "toka.sav"));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->size(), second->size());
    for (std::size_t i = 0; i < first->size(); ++i) {
        // i counts from zero, so i + 1 is the stored line's number, and the 120th to 123rd lines
        // are skipped.
        if (i + 1 >= 120 && i + 1 <= 123) continue;  // the next rivals are drawn again on loading
        EXPECT_EQ((*first)[i], (*second)[i]) << "line " << i + 1;
    }
}

TEST(SaveDialog, NamesThatArePathsAreRefusedAndNothingLeavesTheFolder) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // A file just outside the save folder is removed first, so that its absence afterwards proves
    // no save escaped the folder.
    const auto outside = f.dir.Path.parent_path() / "kirivo-ulkona.sav";
    std::filesystem::remove(outside);
    // Cut at its first full stop, "../kirivo-ulkona" becomes the harmless ".sav"; these stay paths.
    for (std::string name : {std::string("a/b"), std::string("sub/dir"), std::string("..\\x"),
                             std::string("x/../../kirivo-ulkona")}) {
        // Each refused name must produce exactly one message, and that message must not be the
        // success text.
        f.host.Messages.clear();
        SaveAs(f, name);
        ASSERT_EQ(f.host.Messages.size(), 1u) << name;
        EXPECT_NE(f.host.Messages[0], "Tilanne talletettu") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    // None of the refused names left a save in the folder either.
    EXPECT_TRUE(f.game.SaveDialog().State().Files.empty());

    // Nor can the list's click or delete reach outside.
    std::ofstream(outside) << "x";
    // Yes is queued in case a question is asked. The empty question list afterwards shows the
    // dialog refused the name before asking anything.
    f.host.Answers = {true};
    f.game.SaveDialog().SetName("../kirivo-ulkona.sav");
    f.game.SaveDialog().Delete();
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(f.host.Questions.empty());
    std::filesystem::remove(outside);
}

// The names in a folder, leftovers of a write included.
std::vector<std::string> FolderNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    // Symlinks are counted too, so a leftover link would also show. Sorting lets tests compare the
    // result against a fixed vector.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() || entry.is_symlink()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveDialog, AFailedWriteSaysSoAndKeepsTheOldSave) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    SaveAs(f, "vanha");
    // The old save's exact text, used to prove that the failed write leaves it byte for byte.
    const std::string before = FileText(f.dir.Path / "vanha.sav");
    // A disk that takes no more than a hundred bytes to a file makes the write fail half way.
    rlimit old{};
    // The current limit is saved for restoring. Both setrlimit and the signal handler are
    // process-wide and would affect later tests if left changed.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write instead fails with an error that the game must report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, to 100 bytes. A save holds well over a hundred lines, so the
    // write stops part way through.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Changing the money makes the new save differ from the old one, so an unchanged file proves
    // the old save survived.
    f.game.Career().Money = 99999;
    f.host.Messages.clear();
    SaveAs(f, "vanha");
    // Limits and handler are restored before any assertion, because a failing ASSERT would return
    // with them still in force.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    ASSERT_EQ(f.host.Messages.size(), 1u);
    EXPECT_NE(f.host.Messages[0], "Tilanne talletettu");
    EXPECT_EQ(FileText(f.dir.Path / "vanha.sav"), before);
    // The half-written temporary file is gone.
    EXPECT_EQ(FolderNames(f.dir.Path), std::vector<std::string>{"vanha.sav"});
}

TEST(SaveDialog, DamagedFilesAreRefusedAndTheCareerStaysAsItWas) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    SaveAs(f, "hyva");
    // Starts from a good save's decoded lines and damages copies of them in four ways.
    auto lines = *DecodeStoredLines(FileText(f.dir.Path / "hyva.sav"));
    // Only the first hundred lines are kept, so the file is too short.
    auto shortLines = std::vector<std::string>(lines.begin(), lines.begin() + 100);
    auto textInNumber = lines;
    // A word stands where the second line holds a number.
    textInNumber[1] = "paljon";
    auto listPastEnd = lines;
    // The 145th line is set to 50, a value the load must reject.
    listPastEnd[144] = " 50";
    std::string unshifted;
    // The same lines joined with CRLF but never passed through EncodeStoredLines, so the file
    // lacks the encoding that the stored format applies.
    for (const auto& l : lines) unshifted += l + "\r\n";
    const std::pair<std::string, std::string> files[] = {
        {"lyhyt.sav", EncodeStoredLines(shortLines)},
        {"teksti.sav", EncodeStoredLines(textInNumber)},
        {"lista.sav", EncodeStoredLines(listPastEnd)},
        {"selva.sav", unshifted},
    };
    for (const auto& [name, bytes] : files) f.dir.Write(name, bytes);

    f.game.Career().Money = 4321;
    f.game.Career().Year = 1985;
    // The snapshot is taken after the money and year are set to distinctive values. Every refused
    // load must leave these fields equal to it.
    const CareerState before = f.game.Career();
    for (const auto& [name, bytes] : files) {
        f.host.Messages.clear();
        // The good save's preview stands in the dialog, as if the first lines had read well.
        f.game.SaveDialog().Open();
        f.game.SaveDialog().Preview("hyva.sav");
        // Typing the damaged file's whole name selects that file in place of the good preview, so
        // Load reads and must reject the damaged file.
        f.game.SaveDialog().SetName(name);
        f.game.SaveDialog().Load();
        ASSERT_FALSE(f.host.Messages.empty()) << name;
        EXPECT_NE(f.host.Messages.back(), "Tilanne avattu") << name;
        EXPECT_EQ(f.game.Career().Money, before.Money) << name;
        EXPECT_EQ(f.game.Career().Year, before.Year) << name;
        EXPECT_EQ(f.game.Career().PartsInventory, before.PartsInventory) << name;
        EXPECT_EQ(f.game.Career().RivalHorsepower, before.RivalHorsepower) << name;
    }
}

TEST(SaveDialog, MessagesOfTheEmptyCases) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // With nothing chosen, Load, Delete and an empty Preview each give one message, in the order
    // listed below.
    f.game.SaveDialog().Open();
    f.game.SaveDialog().Load();
    f.game.SaveDialog().Delete();
    f.game.SaveDialog().Preview("");
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Ei ole valittuna mitään!", "Valitse ensin poistettava tiedosto",
                                                         "Ei löydy tiedostoa"}));
    SaveAs(f, "pois");
    f.game.SaveDialog().Preview("pois.sav");
    // Yes is queued as the answer to the delete question.
    f.host.Answers = {true};
    f.game.SaveDialog().Delete();
    // The question's title and body are joined by a vertical bar.
    EXPECT_EQ(f.host.Questions.back(), "Poista tilanne|Poistetaanko tilanne pois.sav?");
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path / "pois.sav"));
    EXPECT_TRUE(f.game.SaveDialog().State().Files.empty());
    // Deleting the previewed file also clears the preview and the name box, so the money shows the
    // empty preview's 0.
    EXPECT_EQ(f.game.SaveDialog().State().Preview.Money, "0");
    EXPECT_EQ(f.game.SaveDialog().State().NameBox, "");
}

TEST(SaveDialog, TheSavedFileIsTheChosenOneAndOnlyThePreviewedFileOpens) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Eka", 1, 1980);
    SaveAs(f, "eka");
    f.game.Career().DriverTeamName = "Toka";
    SaveAs(f, "toka");
    const SaveDialogState& s = f.game.SaveDialog().State();
    // After the second save, the dialog previews the file just written, not the one saved first.
    EXPECT_EQ(s.NameBox, "toka.sav");
    EXPECT_TRUE(s.Previewed);
    EXPECT_EQ(s.Preview.Name, "Toka");

    // A name typed over a previewed file leaves nothing to open.
    f.game.SaveDialog().Preview("eka.sav");
    // "toka" is not a whole entry of the list, where the file is "toka.sav", so typing it clears
    // the preview.
    f.game.SaveDialog().SetName("toka");
    EXPECT_FALSE(s.Previewed);
    EXPECT_EQ(s.Preview.Name, "");
    f.host.Messages.clear();
    f.game.SaveDialog().Load();
    // Load refuses with the nothing-selected message, and the career keeps the later name.
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei ole valittuna mitään!"});
    EXPECT_EQ(f.game.Career().DriverTeamName, "Toka");

    // A name of the list typed whole is that file, previewed, and it opens.
    f.game.SaveDialog().SetName("eka.sav");
    EXPECT_TRUE(s.Previewed);
    EXPECT_EQ(s.Preview.Name, "Eka");
    f.game.SaveDialog().Load();
    EXPECT_EQ(f.host.Messages.back(), "Tilanne avattu");
    EXPECT_EQ(f.game.Career().DriverTeamName, "Eka");
}

TEST(SaveDialog, DeleteTakesOnlyASaveOfTheListAndAsksFirst) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // Three files in the folder that are not saves, checked together with a .sav name that was
    // never written.
    f.dir.Write("setup.ini", "[Kirivo]\r\nRuudun koko=1\r\n");
    f.dir.Write("Topten.dat", "x");
    f.dir.Write("kirivo", "ohjelma");
    SaveAs(f, "eka");
    for (std::string name : {"setup.ini", "Topten.dat", "kirivo", "toka.sav"}) {
        f.host.Messages.clear();
        f.host.Answers = {true};
        f.game.SaveDialog().SetName(name);
        // Each refusal comes before any question, so the queued Yes is never used.
        f.game.SaveDialog().Delete();
        EXPECT_EQ(f.host.Messages,
                  std::vector<std::string>{"Tiedosto " + name + " ei ole listan tilanne, eikä sitä voi poistaa."})
            << name;
        EXPECT_TRUE(f.host.Questions.empty()) << name;
    }
    for (const char* kept : {"setup.ini", "Topten.dat", "kirivo"}) EXPECT_TRUE(std::filesystem::exists(f.dir.Path / kept));

    // A name as saving would take it, and only on Yes.
    f.host.Answers = {false};
    // The typed stem is completed to eka.sav, as saving would complete it. The No answer leaves
    // the file, and only the Yes that follows removes it.
    f.game.SaveDialog().SetName("eka");
    f.game.SaveDialog().Delete();
    EXPECT_EQ(f.host.Questions, std::vector<std::string>{"Poista tilanne|Poistetaanko tilanne eka.sav?"});
    EXPECT_TRUE(std::filesystem::exists(f.dir.Path / "eka.sav"));
    f.host.Answers = {true};
    f.game.SaveDialog().Delete();
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path / "eka.sav"));
    EXPECT_TRUE(f.game.SaveDialog().State().Files.empty());
}

TEST(SaveDialog, SetUpLogLevelAndRunsComeBackInAFreshGame) {
    TuningFixture f("Picture25", 1980, 9000);
    auto& setup = f.game.Adjustments().SettingsForTests();
    // Set-up values are moved away from their defaults so that losing them on load would be
    // visible.
    setup.GearSetting = 4;
    setup.FrontPressureSlider = 1;
    setup.RearPressureSlider = 6;
    setup.FrontClearanceSlider = 25;
    setup.RearClearanceSlider = 4;
    setup.IgnitionTiming = 4;
    setup.NitrousMixture = 3;
    setup.NitrousNozzle = 0;
    // The speed slider and the two gauge toggles are set through the screen's own methods rather
    // than through the raw settings.
    f.game.Adjustments().SetComputerSpeed(3);
    f.game.Adjustments().ClickAnalogueGauge();
    f.game.Adjustments().ClickConstantRevs();
    auto& c = f.game.Career();
    c.Difficulty = 3;
    c.CompletedRuns = 2;
    // A career log line that the fresh game must read back.
    f.game.Hub().AddLogLine("Nousu,Divisioona 4");
    SaveAs(f, "asetukset");  // the dialog recounts the car as it opens
    const CareerState saved = c;
    // Without its set-up the car would count otherwise: the test proves something.
    CareerState plain = saved;
    RecalculatePerformance(plain, AdjustmentSettings{});
    ASSERT_TRUE(plain.Horsepower != saved.Horsepower || plain.Ratio != saved.Ratio || plain.Grip != saved.Grip);

    testing::RecordingHost host;
    // A second game on the same folders, with its own host and seeded random, so nothing carries
    // over in memory from the first game.
    Random random{11};
    Game fresh(host, random, f.dir.Path, f.dir.Path);
    fresh.Sound().SetSwitches({false, false});
    // OpenFromStart opens the dialog as the start screen does, where Save and Close are disabled.
    fresh.SaveDialog().OpenFromStart();
    fresh.SaveDialog().Preview("asetukset.sav");
    fresh.SaveDialog().Load();
    ASSERT_EQ(host.Messages.back(), "Tilanne avattu");
    const CareerState& loaded = fresh.Career();
    EXPECT_EQ(loaded.Horsepower, saved.Horsepower);
    EXPECT_EQ(loaded.Ratio, saved.Ratio);
    EXPECT_EQ(loaded.Grip, saved.Grip);
    EXPECT_EQ(loaded.Consumption, saved.Consumption);
    // The hub shows the loaded horsepower, so the hub was refreshed from the loaded career.
    EXPECT_EQ(fresh.Hub().State().HorsepowerText, std::to_string(saved.Horsepower));
    EXPECT_EQ(loaded.Difficulty, 3) << "Mahdoton stays Mahdoton";
    EXPECT_EQ(loaded.CompletedRuns, 2);
    EXPECT_EQ(fresh.Hub().State().CareerLog, f.game.Hub().State().CareerLog);
    const AdjustmentSettings& a = fresh.Adjustments().Settings();
    const AdjustmentSettings& b = f.game.Adjustments().Settings();
    EXPECT_EQ(a.GearSetting, b.GearSetting);
    EXPECT_EQ(a.FrontPressureSlider, b.FrontPressureSlider);
    EXPECT_EQ(a.RearPressureSlider, b.RearPressureSlider);
    EXPECT_EQ(a.FrontClearanceSlider, b.FrontClearanceSlider);
    EXPECT_EQ(a.RearClearanceSlider, b.RearClearanceSlider);
    EXPECT_EQ(a.IgnitionTiming, b.IgnitionTiming);
    EXPECT_EQ(a.NitrousMixture, b.NitrousMixture);
    EXPECT_EQ(a.NitrousNozzle, b.NitrousNozzle);
    EXPECT_EQ(a.AnalogueChecked, b.AnalogueChecked);
    EXPECT_EQ(a.ConstantRevs, b.ConstantRevs);
    EXPECT_EQ(a.Gauge, b.Gauge);
    EXPECT_EQ(a.SpeedSlider, 3);
    // The animation delay must equal kSpeedDelays indexed by the slider's value, 3 here.
    EXPECT_EQ(a.AnimationDelay, kSpeedDelays[3]);
}

TEST(SaveDialog, ACareerWithoutANameSavesAndOpens) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // An empty team name is still a career that can be saved and loaded.
    f.game.Hub().SetDriverTeamName("");
    SaveAs(f, "nimeton");
    EXPECT_EQ(f.host.Messages.back(), "Tilanne talletettu");
    f.game.Hub().SetDriverTeamName("Joku muu");
    Load(f, "nimeton.sav");
    EXPECT_EQ(f.host.Messages.back(), "Tilanne avattu");
    EXPECT_EQ(f.game.Career().DriverTeamName, "");

    // A save needs a name of its own: nothing in front of ".sav" would be a hidden file.
    for (const char* name : {"", "   ", ".piilo"}) {
        f.host.Messages.clear();
        SaveAs(f, name);
        // Blank and spaces-only names are refused with one message. ".piilo", cut at its first
        // full stop, leaves nothing in front, so it gets the same message, and no file is written.
        EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Anna tilanteelle ensin nimi."}) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path / ".sav"));
    EXPECT_EQ(f.game.SaveDialog().State().Files, std::vector<std::string>{"nimeton.sav"});
}

TEST(SaveDialog, FilesWhoseNamesAreNotUtf8AreListedOpenedAndDeleted) {
    TuningFixture f("Picture1", 1980, 5000);
    f.game.Career().DriverTeamName = "Äijä";
    SaveAs(f, "tilapainen");
    // Named in the old code page, as a file brought from an older system is.
    const std::string oldName = "\xC4ij\xE4.sav";
    // Renamed on disk to bytes that are not valid UTF-8.
    std::filesystem::rename(f.dir.Path / "tilapainen.sav", f.dir.Path / oldName);
    f.game.SaveDialog().RefreshList();
    // The list shows the name as UTF-8 Äijä.sav while the file on disk keeps its old bytes; load
    // and delete must map back to those bytes.
    EXPECT_EQ(f.game.SaveDialog().State().Files, std::vector<std::string>{"Äijä.sav"});
    f.game.Career().DriverTeamName = "Joku";
    Load(f, "Äijä.sav");
    EXPECT_EQ(f.host.Messages.back(), "Tilanne avattu");
    EXPECT_EQ(f.game.Career().DriverTeamName, "Äijä");
    f.game.SaveDialog().Open();
    f.game.SaveDialog().Preview("Äijä.sav");
    f.host.Answers = {true};
    f.game.SaveDialog().Delete();
    // The file that is gone is the one under its old-code-page name.
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path / oldName));

    // A parked car too.
    f.game.Garage().DriveIn();
    // Parking wrote a file named after the car, Fiat Uno.tal, which is then renamed with an
    // old-code-page byte.
    std::filesystem::rename(f.dir.Path / "Fiat Uno.tal", f.dir.Path / "M\xF6kki.tal");
    f.game.Garage().RefreshList();
    EXPECT_EQ(f.game.Garage().State().Files, std::vector<std::string>{"Mökki.tal"});
    f.game.Garage().Choose("Mökki.tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.LastMessage(), "Auto ajettu tallista");
    EXPECT_EQ(f.game.Career().Car, FindCarByKey("Picture1"));
}

TEST(SaveDialog, NameFieldsKeepOnlyWhatAFileCanHold) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // "Ł" and an emoji have no place in the files' code page; a tab is no letter.
    const std::string typed = "Łasse 😀 Äijä´s\t€";
    f.game.StartScreen().SetName(typed);
    // Ł, the emoji and the tab are dropped while Ä, ´ and € are kept. The emoji sat between two
    // spaces, so "asse" is followed by two spaces.
    EXPECT_EQ(f.game.StartScreen().State().Name, "asse  Äijä´s€");
    f.game.Hub().SetDriverTeamName(typed);
    EXPECT_EQ(f.game.Career().DriverTeamName, "asse  Äijä´s€");
    f.game.SaveDialog().Open();
    f.game.SaveDialog().SetName("Ł😀a\tb");
    // The name box filters the same way, so only a and b are left.
    EXPECT_EQ(f.game.SaveDialog().State().NameBox, "ab");

    // What is saved comes back letter for letter.
    SaveAs(f, "nimi");
    f.game.Career().DriverTeamName = "x";
    Load(f, "nimi.sav");
    EXPECT_EQ(f.game.Career().DriverTeamName, "asse  Äijä´s€");
}

TEST(SaveDialog, FilesLargerThanAnyTheGameWritesAreRefusedUnread) {
    TuningFixture f("Picture1", 1980, 5000);
    // One byte past the largest file the game writes; it must be refused by its size, before it is
    // read.
    f.dir.Write("iso.sav", std::string(kMaxGameFileBytes + 1, '#'));
    f.game.SaveDialog().Open();
    f.host.Messages.clear();
    f.game.SaveDialog().Preview("iso.sav");
    f.game.SaveDialog().Load();
    // Preview reports the size and selects nothing, so the Load that follows gives the
    // nothing-selected message.
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Tiedosto iso.sav on liian suuri ollakseen Kirivon tilanne.",
                                                         "Ei ole valittuna mitään!"}));

    f.game.Garage().DriveIn();
    // The garage applies the same size limit, and the refused car file stays on disk.
    f.dir.Write("iso.tal", std::string(kMaxGameFileBytes + 1, ' '));
    f.game.Garage().RefreshList();
    f.game.Garage().Choose("iso.tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.LastMessage(), "Tallin tiedosto iso.tal on liian suuri, eikä sitä voi avata. Auto jää talliin.");
    EXPECT_TRUE(std::filesystem::exists(f.dir.Path / "iso.tal"));
}

TEST(SaveDialog, TheFiat600AndTheOwnCarAreSavedLoadedParkedAndDrivenOut) {
    TuningFixture f("Picture96", 1980, 5000);
    const CarId fiat = FindCarByKey("Picture96");
    ASSERT_EQ(f.game.Career().Car, fiat);
    const auto parts = f.game.Career().Parts;
    SaveAs(f, "fiat");
    // Only the car id is switched to the own car before the second save; the parts are left as
    // they are.
    f.game.Career().Car = CarId::Own;
    SaveAs(f, "oma");

    f.game.StartScreen().NewCareer("Toinen", 1, 1980);
    Load(f, "fiat.sav");
    EXPECT_EQ(f.game.Career().Car, fiat);
    EXPECT_EQ(f.game.Career().Parts, parts);
    EXPECT_EQ(f.game.Dealer().State().StagedCar, fiat);

    // Parking the loaded Fiat 600 writes a file named after the car and leaves the career without
    // a car.
    f.game.Garage().DriveIn();
    EXPECT_EQ(f.game.Garage().State().Files, std::vector<std::string>{"Fiat 600.tal"});
    EXPECT_FALSE(f.game.Career().HasCar());
    f.game.Garage().Choose("Fiat 600.tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.LastMessage(), "Auto ajettu tallista");
    EXPECT_EQ(f.game.Career().Car, fiat);
    EXPECT_EQ(f.game.Career().Parts, parts);

    Load(f, "oma.sav");
    EXPECT_EQ(f.game.Career().Car, CarId::Own);
}

TEST(SaveDialog, FromTheStartScreenTheDialogMustOpenOrStartOver) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    SaveAs(f, "talteen");
    // Answering Yes to starting over returns to the start screen and hides the main screen.
    f.host.Answers = {true};
    f.game.SaveDialog().StartOver();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Alku));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    f.game.StartScreen().OpenSaves();
    // Opened from the start screen, the dialog has Save and Close disabled, so the player can only
    // load or start over.
    EXPECT_FALSE(f.game.SaveDialog().State().SaveEnabled);
    EXPECT_FALSE(f.game.SaveDialog().State().CloseEnabled);
    f.game.SaveDialog().Close();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Asetukset)) << "Sulje does nothing here";
    f.game.SaveDialog().Preview("talteen.sav");
    f.game.SaveDialog().Load();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Alku));
    // After a load, saving is enabled again.
    EXPECT_TRUE(f.game.SaveDialog().State().SaveEnabled);
}

TEST(Garage, ParkedCarComesBackWithItsParts) {
    TuningFixture f("Picture1", 1980, 5000);
    // Performance is recounted first, so the snapshot's figures match its parts.
    RecalculatePerformance(f.game.Career(), f.game.Adjustments().Settings());
    const CareerState before = f.game.Career();
    f.game.Hub().Click(HubButton::Autotalli);
    f.game.Garage().DriveIn();
    EXPECT_EQ(f.LastMessage(), "Auto ajettu talliin");
    EXPECT_EQ(f.game.Garage().State().Files, std::vector<std::string>{"Fiat Uno.tal"});
    const auto& c = f.game.Career();
    EXPECT_FALSE(c.HasCar());
    EXPECT_EQ(c.TankRoom, 2220);
    EXPECT_TRUE(c.Part(PartKind::Engine).empty());
    // Parking also clears the dealer's staged car.
    EXPECT_EQ(f.game.Dealer().State().StagedCar, CarId::None);

    f.game.Garage().DriveOut();
    // Driving out with no file chosen gives a message and changes nothing.
    EXPECT_EQ(f.LastMessage(), "Et ole valinnut yhtään autoa tallistasi");
    f.game.Garage().Choose("Fiat Uno.tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.LastMessage(), "Auto ajettu tallista");
    EXPECT_EQ(c.Car, before.Car);
    EXPECT_EQ(c.Parts, before.Parts);
    EXPECT_EQ(c.ShopEngines, before.ShopEngines);
    // Driving out removes the parked file from the garage list.
    EXPECT_TRUE(f.game.Garage().State().Files.empty());
    EXPECT_EQ(f.game.Dealer().State().StagedCar, before.Car);
}

TEST(Garage, TwoCarsOfOneNameGetFilesOfTheirOwn) {
    TuningFixture f("Picture23", 1990, 100000);
    // The starting BMW is parked first, leaving the career free to buy the second car.
    f.game.Garage().DriveIn();
    // Money is topped up after parking so that buying Picture27 does not fail for lack of cash.
    f.game.Career().Money = 100000;
    f.game.Hub().Click(HubButton::Kauppa);
    f.game.Dealer().ClickCar(FindCarByKey("Picture27"));
    f.game.Dealer().Close();
    f.game.Garage().DriveIn();
    // Both cars are named BMW, so the second file gets a (2) suffix. Because a space sorts before
    // a full stop, that file is listed first.
    EXPECT_EQ(f.game.Garage().State().Files, (std::vector<std::string>{"BMW (2).tal", "BMW.tal"}));
    f.game.Garage().Choose("BMW.tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.game.Career().Car, FindCarByKey("Picture23"));
    f.game.Garage().DriveIn();
    f.game.Garage().Choose("BMW (2).tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.game.Career().Car, FindCarByKey("Picture27"));
}

TEST(Garage, AShortFileIsRefusedAndStaysInTheGarage) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    // A car file of only two lines is too short to read.
    f.dir.Write("Mini.tal", " 50\r\n 12\r\n");
    f.game.Garage().RefreshList();
    f.game.Garage().Choose("Mini.tal");
    f.game.Garage().DriveOut();
    EXPECT_FALSE(f.game.Career().HasCar());
    EXPECT_TRUE(std::filesystem::exists(f.dir.Path / "Mini.tal"));
    EXPECT_NE(f.host.Messages.back(), "Auto ajettu tallista");
}

TEST(Garage, AnUnknownCarNumberIsRefusedAndTheCarStaysInTheGarage) {
    TuningFixture f("Picture1", 1980, 5000);
    f.game.Garage().DriveIn();
    auto lines = *ReadDataLines(f.dir.Path / "Fiat Uno.tal");
    // The second line is set to 110; the refusal message names that line as rivi 2, and the file
    // stays in the garage.
    lines[1] = " 110";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    f.dir.Write("Fiat Uno.tal", text);
    f.game.Garage().Choose("Fiat Uno.tal");
    f.game.Garage().DriveOut();
    EXPECT_EQ(f.LastMessage(), "Tallin tiedosto on vioittunut (rivi 2), eikä sitä voi avata. Auto jää talliin.");
    EXPECT_FALSE(f.game.Career().HasCar());
    EXPECT_TRUE(std::filesystem::exists(f.dir.Path / "Fiat Uno.tal"));
}

TEST(EndOfGame, AllTrophiesEndTheGameAndTheScoreGoesOnTheBoard) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Mestari", 1, 1980);
    auto& c = f.game.Career();
    // Every trophy is won, so the Tick that follows ends the game.
    for (int t = 0; t < kTrophyCount; ++t) c.Trophies.Win(static_cast<Trophy>(t));
    c.Score = 50;
    c.Horsepower = 200;    // +40
    c.Money = 20000;       // +1 +3
    c.RacesWon = 3;        // +10 × (3 − 1)
    c.RacesLost = 1;
    // Having used cheats puts an asterisk on the board name, while the career's own team name
    // stays plain.
    c.CheatsUsed = true;
    f.game.Hub().Tick();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Loppu));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Topten));
    EXPECT_FALSE(f.game.Hub().State().Enabled);
    EXPECT_TRUE(f.game.EndOfGame().State().Text.starts_with("Onneksi olkoon erittäin paljon!!"));
    // 50 + 40 + 1 + 3 + 10 × 2 = 114, the sum of the amounts noted beside the fields above.
    EXPECT_EQ(c.Score, 114);
    EXPECT_EQ(f.game.TopTen().State().CurrentName, "Mestari *");
    EXPECT_EQ(c.DriverTeamName, "Mestari");
    EXPECT_EQ(f.game.TopTen().State().HighlightedPlace, 1);
    EXPECT_EQ(f.game.TopTen().State().Table.Names[0], "Mestari *");
    // Entering at first place moves every old entry down one, so the old ninth score, 20, is now
    // tenth.
    EXPECT_EQ(f.game.TopTen().State().Table.Scores[9], "20") << "the old tenth dropped out";
    EXPECT_FALSE(f.game.EndOfGame().State().MissedTheBoard);

    // Carrying on keeps the board as its own "Sulje" would.
    f.game.EndOfGame().ContinueAtHarderLevel();
    f.game.TopTen().Open();
    EXPECT_EQ(f.game.TopTen().State().Table.Names[0], "Mestari *");
    EXPECT_EQ(c.Difficulty, 2);
    EXPECT_TRUE(f.game.Hub().State().Enabled);
}

TEST(EndOfGame, ProfessionalTextListsTheWordsAndALowScoreMissesTheBoard) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Heikko", 2, 1980);
    for (int t = 0; t < kTrophyCount; ++t) f.game.Career().Trophies.Win(static_cast<Trophy>(t));
    // No score was raised and there were five losses, so the final score stays too low for the
    // board and no place is highlighted.
    f.game.Career().RacesLost = 5;
    f.game.Hub().Tick();
    const std::string& text = f.game.EndOfGame().State().Text;
    EXPECT_TRUE(text.starts_with("Todella mahtavaa!!!"));
    // The text for this level must quote both cheat words.
    EXPECT_NE(text.find("\"vilppiraha\""), std::string::npos);
    EXPECT_NE(text.find("\"vilppi osat\""), std::string::npos);
    EXPECT_NE(text.find("vaikeimmalla tasolla"), std::string::npos);
    EXPECT_TRUE(f.game.EndOfGame().State().MissedTheBoard);
    EXPECT_EQ(f.game.TopTen().State().HighlightedPlace, 0);
}

TEST(TopTen, ClearedBoardIsWrittenOnCloseAndReadBack) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    f.game.TopTen().Open();
    EXPECT_EQ(f.game.TopTen().State().Table.Names[0], "Ei nimeä");
    EXPECT_EQ(f.game.TopTen().State().Table.Scores[0], "100");
    EXPECT_EQ(f.game.TopTen().State().CurrentScore, "0");
    // Answers are used in order: No to the first Clear, which leaves the table as it was, then Yes
    // to the second.
    f.host.Answers = {false, true};
    f.game.TopTen().Clear();
    EXPECT_EQ(f.game.TopTen().State().Table.Names[0], "Ei nimeä");
    f.game.TopTen().Clear();
    EXPECT_EQ(f.host.Questions.back(), "Tyhjennä kunniataulu|Menetät kaikki ennätykset, oletko täysin varma?");
    // Close writes the cleared board; the file then decodes to twenty empty lines.
    f.game.TopTen().Close();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Topten));
    auto lines = DecodeStoredLines(FileText(f.dir.Path / "Topten.dat"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>(20, ""));
    f.game.TopTen().Open();
    EXPECT_EQ(f.game.TopTen().State().Table.Names[0], "");
}

TEST(TopTen, EmptyingTheBoardSoundsTheThirdClick) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    SilentSoundPlayer menu, race, intro;
    f.game.Sound().SetPlayers(&menu, &race, &intro);
    f.game.Sound().SetSwitches({false, true});
    // Only the third click is loaded, so only it can sound.
    menu.SelectSlot(kClick3);
    // Only the third click has a sample loaded, so a play count of one shows that clearing sounded
    // that slot.
    menu.LoadSample("ääni3.wav");
    f.game.TopTen().Open();
    // Opening the board plays nothing; clearing it plays once.
    EXPECT_EQ(menu.PlayCount(), 0);
    f.game.TopTen().Clear();
    EXPECT_EQ(menu.PlayCount(), 1);
}

TEST(TopTen, AnEditedBoardIsRefusedWithItsLineAndTheDefaultsStand) {
    GameFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    auto lines = TopTenLines(TopTenTable::Defaults());
    // A twenty-digit value goes in the 13th stored line, and the message counts lines from one, as
    // rivi 13.
    lines[12] = "12345678901234567890";
    f.dir.Write("Topten.dat", EncodeStoredLines(lines));
    f.game.TopTen().Open();
    EXPECT_EQ(f.host.Messages.back(),
              "Topten.dat on vioittunut (rivi 13), eikä sitä voi avata. Kunniataulukko alkaa alusta.");
    // The refused file leaves the default scores in place.
    EXPECT_EQ(f.game.TopTen().State().Table.Scores, TopTenTable::Defaults().Scores);
}

}  // namespace
}  // namespace kirivo
