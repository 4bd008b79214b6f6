// The real sound player on OpenAL Soft's null backend (and, once, its wave-file
// writer). Every sound and module it plays is made here, in a temporary folder.
#include "audio/openal_player.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_output.h"

// The process environment, which RunInChild copies so that a child inherits everything except the
// ALSOFT_ settings.
extern char** environ;

namespace {

using kirivo::SoundPlayer;
using kirivo::audio::OpenAlSoundPlayer;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A folder of its own per test, with a non-ASCII name like the game's "äänet".
class TempDir {
public:
    // mkdtemp replaces the XXXXXX in the buffer with the chosen name and creates the folder, so
    // pattern then holds its path. A failure throws before any test writes.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kirivo-ääni-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // The error_code overload keeps the destructor from throwing when removal fails.
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// A sine tone as a 16-bit WAV.
void WriteWav(const std::string& path, int channels, int rate, double seconds, double amplitude = 0.5) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A fatal assertion here returns from WriteWav only; the test goes on and fails at its own
    // LoadSample check.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // 0.05 s at 22050 Hz gives 1102 frames (1102.5 truncated). 0.05 s in stereo at 11025 Hz gives
    // 551 frames, which is 1102 floats.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> data(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Interleaved layout: frame i's value for channel c sits at i × channels + c, and
            // every channel gets the same 440 Hz value.
            data[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<float>(amplitude * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / rate));
        }
    }
    // libsndfile converts the floats to the 16-bit PCM chosen in info.format.
    sf_writef_float(file, data.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The smallest ProTracker module that plays: one square-wave sample, one pattern
// whose third row breaks to the next order, which does not exist -- so the song
// is three rows (about a third of a second) and then ends.
void WriteTinyModule(const std::string& path) {
    // 1084 header bytes plus one pattern of 1024 bytes. cell() below gives 16 bytes per row, so
    // the pattern is 64 rows of four 4-byte cells, and the sample data is appended after it.
    std::vector<std::uint8_t> mod(1084 + 1024, 0);
    std::memcpy(mod.data(), "kirivo test", 11);
    constexpr int kSampleWords = 500;
    std::uint8_t* sample1 = mod.data() + 20;
    // Lengths and periods are stored high byte first: 500 is stored as 1 and 244, and 428 below as
    // 1 and 172.
    sample1[22] = kSampleWords >> 8;
    sample1[23] = kSampleWords & 0xFF;
    sample1[25] = 64;  // volume
    sample1[29] = 1;   // no loop
    mod[950] = 1;      // song length: one order
    mod[951] = 127;
    std::memcpy(mod.data() + 1080, "M.K.", 4);
    // Byte address of a pattern cell: row 2, channel 0 is 1084 + (2 × 4 + 0) × 4 = 1116.
    auto cell = [&](int row, int channel) { return mod.data() + 1084 + (row * 4 + channel) * 4; };
    constexpr int kPeriod = 428;
    std::uint8_t* note = cell(0, 0);
    note[0] = kPeriod >> 8;  // sample number's high nibble is 0
    note[1] = kPeriod & 0xFF;
    note[2] = 0x10;          // sample 1, no effect
    std::uint8_t* breakCell = cell(2, 0);
    breakCell[2] = 0x0D;     // pattern break
    // 1000 sample bytes follow the pattern, switching between two values every 16 bytes.
    for (int i = 0; i < kSampleWords * 2; ++i) mod.push_back((i / 16) % 2 ? 0x9C : 0x64);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(mod.data()),
                                                static_cast<std::streamsize>(mod.size()));
}

// Polls until the condition holds; the limit only keeps a broken player from
// hanging the run.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
    // The condition is checked before the deadline, so one that is already true returns true at
    // once, and one that turns true on the last poll still counts.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Each test gets a fresh folder and player. player is declared after dir, so it is destroyed
// first, while its files still exist.
class AudioPlayer : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp skips the test body.
    void SetUp() override { ASSERT_TRUE(player.OpenOutput(44100)) << "no OpenAL null device"; }

    TempDir dir;
    OpenAlSoundPlayer player;
};

TEST_F(AudioPlayer, SampleLoadsPlaysOnceLoopsAndFrees) {
    const std::string mono = dir.File("ääni1.wav");
    const std::string stereo = dir.File("v8.wav");
    WriteWav(mono, 1, 22050, 0.05);
    WriteWav(stereo, 2, 11025, 0.05);

    // Two slots with different files, mono 22050 Hz in slot 1 and stereo 11025 Hz in slot 10, show
    // that the calls act on the selected slot.
    player.SelectSlot(1);
    ASSERT_TRUE(player.LoadSample(mono));
    EXPECT_TRUE(player.SampleLoaded());
    player.PlaySample(false);
    EXPECT_TRUE(player.SampleVoicePlaying());
    EXPECT_FALSE(player.SampleVoiceLooping());
    // The 50 ms one-shot must stop on its own well before WaitUntil's 5 s limit.
    EXPECT_TRUE(WaitUntil([&] { return !player.SampleVoicePlaying(); })) << "a one-shot sample never finished";

    player.SelectSlot(10);
    ASSERT_TRUE(player.LoadSample(stereo));
    player.PlaySample(true);
    EXPECT_TRUE(player.SampleVoiceLooping());
    std::this_thread::sleep_for(200ms);  // four times the sample's length
    EXPECT_TRUE(player.SampleVoicePlaying());
    player.StopSample();
    EXPECT_FALSE(player.SampleVoicePlaying());

    // Slots are separate: freeing 10 leaves 1 alone.
    player.FreeSample();
    EXPECT_FALSE(player.SampleLoaded());
    // Slot 10 is now empty, so playing it starts no voice.
    player.PlaySample(true);
    EXPECT_FALSE(player.SampleVoicePlaying());
    player.SelectSlot(1);
    EXPECT_TRUE(player.SampleLoaded());
}

TEST_F(AudioPlayer, PlaybackRateSetsPitchAgainstTheSamplesOwnRate) {
    const std::string engine = dir.File("s4.wav");
    WriteWav(engine, 1, 22050, 0.1);
    player.SelectSlot(10);
    ASSERT_TRUE(player.LoadSample(engine));
    player.PlaySample(true);

    struct Case {
        double hz;
        float pitch;
    };
    // Pitch is the asked rate over the sample's own 22050 Hz: 44100 gives 2, 11025 gives 0.5 and
    // 29000 gives about 1.315. Zero, negative and NaN rates fall back to 1. A huge rate is held at
    // kMaxPitch, and 1 Hz, a pitch of about 0.000045, is held at kMinPitch.
    const Case cases[] = {
        {44100.0, 2.0f},
        {11025.0, 0.5f},
        {29000.0, 29000.0f / 22050.0f},
        {0.0, 1.0f},  // back to the sample's own rate
        {1e9, OpenAlSoundPlayer::kMaxPitch},
        {1.0, OpenAlSoundPlayer::kMinPitch},
        {-500.0, 1.0f},
        {std::numeric_limits<double>::quiet_NaN(), 1.0f},
    };
    for (const Case& c : cases) {
        player.SetSamplePlaybackRate(c.hz);
        EXPECT_FLOAT_EQ(player.SampleVoicePitch(), c.pitch) << "at " << c.hz << " Hz";
        // Changing the rate must not stop the looping voice.
        EXPECT_TRUE(player.SampleVoicePlaying()) << "at " << c.hz << " Hz";
    }

    // A fresh sample in the slot plays at its own rate again.
    player.SetSamplePlaybackRate(30000.0);
    // Loading into the slot after a 30000 Hz rate must reset the pitch to 1.
    ASSERT_TRUE(player.LoadSample(engine));
    EXPECT_FLOAT_EQ(player.SampleVoicePitch(), 1.0f);
}

TEST_F(AudioPlayer, BrokenSampleFilesAreRefusedAndKeepTheOldSample) {
    const std::string good = dir.File("Kassa.wav");
    WriteWav(good, 1, 22050, 0.05);
    const std::string text = dir.File("teksti.wav");
    WriteText(text, "tämä ei ole ääntä");
    const std::string empty = dir.File("tyhjä.wav");
    WriteText(empty, "");

    player.SelectSlot(4);
    ASSERT_TRUE(player.LoadSample(good));
    // Four failures: a file that is not there, text, an empty file, and dir.File(""), which names
    // the folder itself. None of them may drop the good sample.
    for (const std::string& bad : {dir.File("puuttuu.wav"), text, empty, dir.File("")}) {
        EXPECT_FALSE(player.LoadSample(bad)) << bad;
        EXPECT_TRUE(player.SampleLoaded()) << bad;
    }
    player.SelectSlot(5);
    // A failed load into an empty slot leaves it empty, and playing it then does nothing.
    EXPECT_FALSE(player.LoadSample(text));
    EXPECT_FALSE(player.SampleLoaded());
    player.PlaySample(false);  // nothing there: nothing happens
    EXPECT_FALSE(player.SampleVoicePlaying());
}

TEST_F(AudioPlayer, SlotNumbersOutsideOneToElevenSelectNothing) {
    const std::string wav = dir.File("paukku.wav");
    WriteWav(wav, 1, 22050, 0.05);
    // Zero, past the slot count, negative and far out of range: every call on these is a no-op and
    // reports nothing loaded or playing.
    for (int slot : {0, 12, -1, 1000}) {
        player.SelectSlot(slot);
        EXPECT_FALSE(player.LoadSample(wav)) << slot;
        player.PlaySample(true);
        player.SetSamplePlaybackRate(20000.0);
        player.StopSample();
        player.FreeSample();
        EXPECT_FALSE(player.SampleLoaded()) << slot;
        EXPECT_FALSE(player.SampleVoicePlaying()) << slot;
    }
    // Both ends of the valid range load.
    for (int slot : {1, SoundPlayer::kSlotCount}) {
        player.SelectSlot(slot);
        EXPECT_TRUE(player.LoadSample(wav)) << slot;
    }
}

TEST(AudioOutput, InstancesShareOneDeviceThatClosesWithTheLast) {
    TempDir dir;
    const std::string wav = dir.File("valo1.wav");
    WriteWav(wav, 1, 22050, 0.2);

    auto menu = kirivo::CreateSoundPlayer();
    auto race = kirivo::CreateSoundPlayer();
    auto intro = kirivo::CreateSoundPlayer();
    ASSERT_TRUE(menu->OpenOutput(44100));
    ASSERT_TRUE(race->OpenOutput(44100));
    ASSERT_TRUE(intro->OpenOutput(44100));
    // Opening an instance that is already open still succeeds.
    EXPECT_TRUE(menu->OpenOutput(44100)) << "a second open of the same instance";
    for (auto* p : {menu.get(), race.get(), intro.get()}) {
        p->SelectSlot(1);
        ASSERT_TRUE(p->LoadSample(wav));
        p->PlaySample(true);
    }
    // Each instance has its own voices: freeing one leaves the others' samples.
    race->FreeSample();
    EXPECT_TRUE(menu->SampleLoaded());
    EXPECT_TRUE(intro->SampleLoaded());

    // Closing one instance drops its samples but leaves the shared device open for the other two.
    menu->Close();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->SampleLoaded());
    EXPECT_TRUE(OpenAlSoundPlayer::OutputDeviceOpen());
    EXPECT_TRUE(intro->SampleLoaded());
    // Destroying an open instance releases its share as Close does; intro still holds the device.
    race.reset();  // gone without Close
    EXPECT_TRUE(OpenAlSoundPlayer::OutputDeviceOpen());
    intro->Close();
    EXPECT_FALSE(OpenAlSoundPlayer::OutputDeviceOpen());

    // A later open starts the device again from scratch.
    ASSERT_TRUE(menu->OpenOutput(44100));
    EXPECT_TRUE(OpenAlSoundPlayer::OutputDeviceOpen());
    menu->SelectSlot(1);
    EXPECT_TRUE(menu->LoadSample(wav));
    menu.reset();
    EXPECT_FALSE(OpenAlSoundPlayer::OutputDeviceOpen());
}

TEST(AudioOutput, TheDeviceRestsWhileNothingSounds) {
    TempDir dir;
    const std::string wav = dir.File("klik.wav");
    WriteWav(wav, 1, 22050, 0.05);
    auto menu = kirivo::CreateSoundPlayer();
    auto race = kirivo::CreateSoundPlayer();
    ASSERT_TRUE(menu->OpenOutput(44100));
    ASSERT_TRUE(race->OpenOutput(44100));
    // With two open instances and nothing playing, one Update each is enough to pause the device.
    menu->Update();
    race->Update();
    EXPECT_TRUE(OpenAlSoundPlayer::OutputDevicePaused());

    // A looping engine keeps it going while a click comes and goes.
    race->SelectSlot(2);
    ASSERT_TRUE(race->LoadSample(wav));
    race->PlaySample(true);
    menu->SelectSlot(1);
    ASSERT_TRUE(menu->LoadSample(wav));
    menu->PlaySample(false);
    // PlaySample wakes the device at once, without waiting for an Update.
    EXPECT_FALSE(OpenAlSoundPlayer::OutputDevicePaused());
    EXPECT_TRUE(menu->Sounding());
    // Waits up to 200 × 5 ms = 1 s for the 50 ms click to end.
    for (int i = 0; i < 200 && menu->Sounding(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(menu->Sounding());
    // menu is silent now but race's loop still sounds, so this Update must not pause the shared
    // device.
    menu->Update();
    EXPECT_FALSE(OpenAlSoundPlayer::OutputDevicePaused());
    EXPECT_TRUE(race->Sounding());

    // StopSample acts on the selected slot, so slot 2 is selected again first. After it nothing
    // sounds, and race's Update pauses the device.
    race->SelectSlot(2);
    race->StopSample();
    race->Update();
    EXPECT_TRUE(OpenAlSoundPlayer::OutputDevicePaused());
    // The next sound wakes it.
    menu->SelectSlot(1);
    menu->PlaySample(false);
    EXPECT_FALSE(OpenAlSoundPlayer::OutputDevicePaused());
}

TEST(AudioOutput, PlayerWithoutOutputShrugsOffEveryCall) {
    TempDir dir;
    const std::string wav = dir.File("ahto.wav");
    const std::string mod = dir.File("hidas.mo3");
    WriteWav(wav, 1, 22050, 0.05);
    WriteTinyModule(mod);
    int ends = 0;
    OpenAlSoundPlayer player;
    player.SetEndOfTrackHandler([&] { ++ends; });
    // Round 0 runs on a player that was never opened. Round 1 runs on the same player after the
    // open and Close at the end of round 0.
    for (int round = 0; round < 2; ++round) {  // never opened, then opened and closed
        EXPECT_FALSE(player.IsOpen());
        player.SelectSlot(3);
        EXPECT_FALSE(player.LoadSample(wav));
        player.PlaySample(false);
        player.SetSamplePlaybackRate(15000.0);
        player.StopSample();
        player.FreeSample();
        EXPECT_FALSE(player.SampleLoaded());
        EXPECT_FALSE(player.LoadModule(mod));
        player.PlayModule();
        EXPECT_FALSE(player.ModulePlaying());
        player.StopModule();
        player.UnloadModule();
        player.Update();
        player.Close();
        // The open, load and play at the end of each round leave a track playing when Close is
        // called; that close must not count as an end.
        ASSERT_TRUE(player.OpenOutput(44100));
        ASSERT_TRUE(player.LoadModule(mod));
        player.PlayModule();
        player.Close();
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(AudioPlayer, ModulePlaysToItsEndAndRaisesEndOfTrackOnce) {
    // The game's music files end in .mo3 whatever is inside.
    const std::string mod = dir.File("teema.mo3");
    WriteTinyModule(mod);
    int ends = 0;
    player.SetEndOfTrackHandler([&] { ++ends; });

    ASSERT_TRUE(player.LoadModule(mod));
    EXPECT_TRUE(player.ModuleLoaded());
    for (int play = 1; play <= 2; ++play) {
        player.PlayModule();
        EXPECT_TRUE(player.ModulePlaying());
        // No Update while it plays: the music must not need the UI thread.
        ASSERT_TRUE(WaitUntil([&] { return !player.ModulePlaying(); })) << "the track never ended";
        // The end has happened but no Update has run yet, so the handler has not been called:
        // end-of-track is delivered from Update.
        EXPECT_EQ(ends, play - 1);
        // Five Updates over about 50 ms: the handler must run exactly once across them, not once
        // per call.
        for (int i = 0; i < 5; ++i) {
            player.Update();
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(ends, play) << "end-of-track is raised once per end";
        EXPECT_TRUE(player.ModuleLoaded()) << "a finished track can be played again";
    }
}

TEST_F(AudioPlayer, ModuleStopUnloadAndReloadAtAnyTime) {
    const std::string mod = dir.File("punk.mo3");
    WriteTinyModule(mod);
    int ends = 0;
    player.SetEndOfTrackHandler([&] { ++ends; });

    ASSERT_TRUE(player.LoadModule(mod));
    player.PlayModule();
    player.StopModule();
    EXPECT_FALSE(player.ModulePlaying());
    player.PlayModule();
    EXPECT_TRUE(player.ModulePlaying());
    // Loading over a playing track replaces it and leaves it stopped.
    ASSERT_TRUE(player.LoadModule(mod)) << "loading over a playing track";
    EXPECT_FALSE(player.ModulePlaying());
    player.PlayModule();
    player.UnloadModule();
    EXPECT_FALSE(player.ModuleLoaded());
    // With nothing loaded, PlayModule does nothing.
    player.PlayModule();
    EXPECT_FALSE(player.ModulePlaying());

    // Stopped tracks never report an end, even if the stop came as it ran out.
    ASSERT_TRUE(player.LoadModule(mod));
    player.PlayModule();
    ASSERT_TRUE(WaitUntil([&] { return !player.ModulePlaying(); }));
    // The track has already run out, but StopModule comes before any Update, so the pending end
    // must be dropped.
    player.StopModule();
    for (int i = 0; i < 5; ++i) player.Update();
    EXPECT_EQ(ends, 0);

    player.PlayModule();
    player.Close();  // while playing
    EXPECT_FALSE(player.ModulePlaying());
}

TEST_F(AudioPlayer, FilesThatAreNotModulesAreRefused) {
    const std::string text = dir.File("tekno1.mo3");
    WriteText(text, "ei moduuli vaan tekstiä, joka on vähän pidempi kuin otsikko");
    const std::string empty = dir.File("tekno2.mo3");
    WriteText(empty, "");
    // The same four kinds of bad path as for samples; each must leave no module loaded and nothing
    // playing.
    for (const std::string& bad : {dir.File("puuttuu.mo3"), text, empty, dir.File("")}) {
        EXPECT_FALSE(player.LoadModule(bad)) << bad;
        EXPECT_FALSE(player.ModuleLoaded()) << bad;
        player.PlayModule();
        EXPECT_FALSE(player.ModulePlaying()) << bad;
    }
}

// OpenAL reads its configuration once per process, so the tests that need
// another backend run in a child of this same binary, with their own
// environment. The child sees kChildVar set and does the OpenAL half.
constexpr const char* kChildVar = "KIRIVO_AUDIO_CHILD";

// The defaults describe a failed run: passed stays false when the spawn or the wait fails.
struct ChildRun {
    bool passed = false;
    std::string output;  // the child's stdout
    std::string errors;  // the child's stderr
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep the first argument from being read as a function declaration. A
    // file that cannot be opened gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ChildRun RunInChild(const TempDir& dir, const std::string& testName, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // The parent's ALSOFT_ variables are dropped so that the child's OpenAL sees only the
        // settings in extraEnv.
        if (entry.rfind("ALSOFT_", 0) != 0) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    env.push_back(std::string(kChildVar) + "=1");
    std::vector<char*> envp;
    // envp points into env's strings, which outlive the posix_spawn call below.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Linux's /proc link to this very test binary; the filter makes the child run only the named
    // test.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + testName;
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    const std::string outPath = dir.File("child.out");
    const std::string errPath = dir.File("child.err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout and stderr go to files in dir, which are read back after it exits.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    int status = 0;
    // A failed spawn or wait returns the default run, with passed false and no output.
    if (spawned != 0 || waitpid(child, &status, 0) != child) return run;
    // Passes only on a normal exit with status 0; a crash or a signal counts as a failure.
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.output = ReadAll(outPath);
    run.errors = ReadAll(errPath);
    return run;
}

// True only in a child started by RunInChild, which always sets kChildVar.
bool InChild() { return std::getenv(kChildVar) != nullptr; }

TEST(AudioWaveOutput, PlayedSampleReachesTheWaveFile) {
    // In the child, the sample is played through whatever backend the environment chose and the
    // test returns; the parent checks the result.
    if (InChild()) {
        OpenAlSoundPlayer player;
        ASSERT_TRUE(player.OpenOutput(44100)) << "the wave-file backend did not open";
        player.SelectSlot(7);
        ASSERT_TRUE(player.LoadSample(std::getenv("KIRIVO_WAVE_SAMPLE")));
        player.PlaySample(false);
        ASSERT_TRUE(WaitUntil([&] { return !player.SampleVoicePlaying(); }));
        player.Close();  // closing the device finishes the file
        return;
    }
    TempDir dir;
    const std::string sample = dir.File("räjähdys.wav");
    const std::string output = dir.File("out.wav");
    const std::string config = dir.File("alsoft.conf");
    WriteWav(sample, 1, 22050, 0.25);
    // The config points the wave backend at out.wav in the same folder.
    WriteText(config, "[wave]\nfile = " + output + "\n");

    const ChildRun run = RunInChild(dir, "AudioWaveOutput.PlayedSampleReachesTheWaveFile",
                                    {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + config, "KIRIVO_WAVE_SAMPLE=" + sample});
    ASSERT_TRUE(run.passed) << run.output << run.errors;

    SF_INFO info{};
    SNDFILE* file = sf_open(output.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << "no wave file written";
    // The buffer is sized from the frame and channel counts in the file's header.
    std::vector<float> data(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t frames = sf_readf_float(file, data.data(), info.frames);
    sf_close(file);
    ASSERT_GT(frames, 0);
    double sum = 0.0;
    // RMS over every value: a 0.5-amplitude sine on its own gives about 0.35 and all-zero frames
    // give 0, so 0.01 separates sound from silence.
    for (float v : data) sum += static_cast<double>(v) * v;
    const double rms = std::sqrt(sum / static_cast<double>(data.size()));
    EXPECT_GT(rms, 0.01) << "the device wrote " << frames << " frames of silence";
}

TEST(AudioOutput, WithoutADeviceOpenFailsQuietlyAndTheRestIsHarmless) {
    if (InChild()) {
        TempDir dir;
        const std::string wav = dir.File("ääni2.wav");
        const std::string mod = dir.File("funk.mo3");
        WriteWav(wav, 1, 22050, 0.05);
        WriteTinyModule(mod);
        auto menu = kirivo::CreateSoundPlayer();
        auto race = kirivo::CreateSoundPlayer();
        // Both instances fail to open with the unknown driver, and no shared device is left open.
        EXPECT_FALSE(menu->OpenOutput(44100));
        EXPECT_FALSE(race->OpenOutput(44100));
        EXPECT_FALSE(menu->IsOpen());
        EXPECT_FALSE(OpenAlSoundPlayer::OutputDeviceOpen());
        menu->SelectSlot(2);
        EXPECT_FALSE(menu->LoadSample(wav));
        menu->PlaySample(true);
        menu->SetSamplePlaybackRate(12000.0);
        EXPECT_FALSE(menu->LoadModule(mod));
        menu->PlayModule();
        EXPECT_FALSE(menu->ModulePlaying());
        menu->Update();
        menu->Close();
        return;
    }
    TempDir dir;
    // No backend by that name: OpenAL has nothing to open, whatever the machine.
    const ChildRun run =
        RunInChild(dir, "AudioOutput.WithoutADeviceOpenFailsQuietlyAndTheRestIsHarmless", {"ALSOFT_DRIVERS=ei-mitaan"});
    ASSERT_TRUE(run.passed) << run.output << run.errors;
    // The child's stderr must be empty: a quiet failure writes nothing there.
    EXPECT_EQ(run.errors, "") << "the player should leave stderr to the game";
}

}  // namespace
