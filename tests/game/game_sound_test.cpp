/*
 * Tests how the sound layer loads samples, picks music tracks and opens or closes its players. A
 * fixture writes a placeholder file for every sample and track the tables name, and hands the game
 * three silent players: menu, race and intro. Each test sets the music and effects switches and
 * drives the game through Sound, Hub, StartScreen or SaveDialog. It then reads the players' slot,
 * module and play-count state. Random draws are scripted, so the track chosen at each step is
 * fixed.
 */
#include <gtest/gtest.h>

#include "hub/hub.h"
#include "shell/sound_tables.h"
#include "shell/start_screen.h"
#include "state/save_dialog.h"
#include "test_support.h"

namespace kirivo {
namespace {

struct SoundFixture : testing::GameFixture {
    SoundFixture() {
        // Every file the tables name exists with a few bytes in it, so a missing-file message can
        // only come from a file a test removes itself.
        for (const auto& f : kMenuSamples) dir.Write(std::string(f.Path), "RIFF");
        for (const auto& f : kRaceSamples) dir.Write(std::string(f.Path), "RIFF");
        for (auto t : kGameTracks) dir.Write("Musa/" + std::string(t), "mod");
        for (auto t : kShortTracks) dir.Write("Musa/" + std::string(t), "mod");
        // The players are attached before anything loads or plays; they are the tests' only view
        // of what the sound layer did.
        game.Sound().SetPlayers(&menu, &race, &intro);
        game.Sound().SetSwitches({});
    }
    SilentSoundPlayer menu, race, intro;
};

TEST(GameSound, EffectsOffLoadsNothingAndPlaysNothing) {
    SoundFixture f;
    // The first field is the music switch and the second the effects switch. Music stays as it
    // was, and effects go off.
    f.game.Sound().SetSwitches({f.game.Sound().MusicOn(), false});
    f.game.Sound().LoadSamples();
    f.game.Sound().PlayEffect(kClick);
    f.game.Hub().Hover(HubButton::Kauppa);
    // Every slot of both players is checked, so a sample loaded into any slot of either player
    // fails the test.
    for (int slot = 1; slot <= SoundPlayer::kSlotCount; ++slot) {
        f.menu.SelectSlot(slot);
        f.race.SelectSlot(slot);
        EXPECT_FALSE(f.menu.SampleLoaded() || f.race.SampleLoaded()) << slot;
    }
    EXPECT_EQ(f.menu.PlayCount(), 0);
}

TEST(GameSound, SamplesGoToTheirSlotsAndAMissingOneIsNamed) {
    SoundFixture f;
    // One sample is gone: loading goes on, and the host gets exactly one message naming that path.
    std::filesystem::remove(f.dir.Path / "äänet/Kassa.wav");
    f.game.Sound().LoadSamples();
    ASSERT_EQ(f.host.Messages.size(), 1u);
    EXPECT_NE(f.host.Messages[0].find("äänet/Kassa.wav"), std::string::npos);
    f.menu.SelectSlot(kCash);
    EXPECT_FALSE(f.menu.SampleLoaded());
    f.menu.SelectSlot(kHover);
    EXPECT_TRUE(f.menu.SampleLoaded());
    f.race.SelectSlot(11);
    EXPECT_TRUE(f.race.SampleLoaded());
    // Race slot 10 is the one LoadSamples leaves empty, while slot 11 beside it is filled.
    f.race.SelectSlot(10);
    EXPECT_FALSE(f.race.SampleLoaded()) << "the engine is loaded at each launch";
    f.game.Sound().PlayEffect(kClick);
    EXPECT_EQ(f.menu.PlayCount(), 1);
}

TEST(GameSound, MusicPlaysRandomTracksOneAfterAnother) {
    SoundFixture f;
    // The first draw, 0.0, gives tekno1.mo3; the second, 11.5/12, gives funk2.mo3 when that track
    // ends.
    f.random.Script({0.0, 11.5 / 12});
    f.game.Sound().StartMusic();
    EXPECT_TRUE(f.menu.ModulePlaying());
    EXPECT_NE(f.menu.ModulePath().find("tekno1.mo3"), std::string::npos);

    f.menu.FinishTrack();  // the app wires the player's end-of-track to the game
    // OnTrackEnded only queues the next track: its path is set but nothing plays until
    // StartPendingTrack is called.
    f.game.Sound().OnTrackEnded();
    EXPECT_TRUE(f.game.Sound().TrackStartPending());
    EXPECT_FALSE(f.menu.ModulePlaying()) << "the next track starts after a short pause";
    EXPECT_NE(f.menu.ModulePath().find("funk2.mo3"), std::string::npos);
    f.game.Sound().StartPendingTrack();
    EXPECT_TRUE(f.menu.ModulePlaying());
    EXPECT_FALSE(f.game.Sound().TrackStartPending());
}

TEST(GameSound, MusicOffNeverPlaysATrack) {
    SoundFixture f;
    f.game.Sound().SetSwitches({false, f.game.Sound().EffectsOn()});
    f.game.Sound().StartMusic();
    // Neither starting music nor a track ending queues anything while music is off.
    f.game.Sound().OnTrackEnded();
    EXPECT_FALSE(f.menu.ModulePlaying());
    EXPECT_FALSE(f.game.Sound().TrackStartPending());
    EXPECT_TRUE(f.menu.ModulePath().empty());
}

TEST(GameSound, TheCardOpensOnlyForACareerWithMusicOrEffects) {
    // Both switches off: the career starts, and the sound card is never touched.
    SoundFixture off;
    // With both switches off, a new career leaves all three players closed.
    off.game.Sound().SetSwitches({false, false});
    off.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    EXPECT_FALSE(off.menu.IsOpen() || off.race.IsOpen() || off.intro.IsOpen());

    // Either switch alone is enough for all three players to open, and they open only when the
    // career starts.
    for (SoundSettings on : {SoundSettings{true, false}, SoundSettings{false, true}}) {
        SoundFixture f;
        f.game.Sound().SetSwitches(on);
        EXPECT_FALSE(f.menu.IsOpen());  // nothing before the career starts
        f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
        EXPECT_TRUE(f.menu.IsOpen() && f.race.IsOpen() && f.intro.IsOpen());
    }
}

TEST(GameSound, ChangeTrackPlaysAShortTrackOnlyWithMusicOn) {
    SoundFixture f;
    f.random.Script({0.0});
    f.game.Sound().StartMusic();
    // ChangeTrack draws from the short tracks; a draw of 0.999 lands on lyhyt5.mo3.
    f.random.Script({0.999});
    f.game.Sound().ChangeTrack();
    EXPECT_TRUE(f.menu.ModulePlaying());
    EXPECT_NE(f.menu.ModulePath().find("Musa/lyhyt5.mo3"), std::string::npos);

    // Music off: no draw, and the silence stays.
    SoundFixture off;
    off.game.Sound().SetSwitches({false, true});
    // An empty script: with music off, ChangeTrack is expected not to draw at all.
    off.random.Script({});
    off.game.Sound().ChangeTrack();
    EXPECT_TRUE(off.menu.ModulePath().empty());
}

TEST(GameSound, AGivenUpCareerClosesThePlayerAndTheNextOneHasItsSoundsBack) {
    SoundFixture f;
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    ASSERT_TRUE(f.menu.ModulePlaying());
    // One yes answer is queued for the question the host is asked while starting over.
    f.host.Answers = {true};
    f.game.SaveDialog().Open();
    f.game.SaveDialog().StartOver();
    EXPECT_FALSE(f.menu.IsOpen());
    EXPECT_FALSE(f.menu.ModulePlaying());

    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    EXPECT_TRUE(f.menu.IsOpen());
    EXPECT_TRUE(f.menu.ModulePlaying());
    // The count is taken after the new career starts, so only the click below is measured.
    const int clicks = f.menu.PlayCount();
    f.game.Sound().PlayEffect(kClick);
    EXPECT_EQ(f.menu.PlayCount(), clicks + 1) << "the samples came back with the player";
}

}  // namespace
}  // namespace kirivo
