// The fuzz targets of fuzz/ in every test run, without clang: each target's
// good files (all must be applied), its known bad files (all must be
// refused), and a few thousand seeded changes of the good files, every one
// held to the target's promises. A broken promise names the input's file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"
#include "mutator.h"
#include "seeds.h"

namespace kirivo::fuzz {
namespace {

// Inputs of each target; KIRIVO_FUZZ_PASS_INPUTS sets another number.
std::size_t InputsPerTarget() {
    if (const char* set = std::getenv("KIRIVO_FUZZ_PASS_INPUTS")) return std::strtoull(set, nullptr, 10);
    return 3000;
}

const TargetInfo& TargetNamed(const std::string& name) {
    for (const auto& t : Targets())
        if (t.Name == name) return t;
    throw std::runtime_error("no fuzz target " + name);
}

// Runs one input; on a broken promise keeps the input in a file and says where.
std::optional<std::string> Failure(const TargetInfo& target, const std::string& input, const std::string& label) {
    std::string why;
    try {
        NoteOutcome(Outcome::None);
        target.Run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        return std::nullopt;
    } catch (const PromiseBroken& broken) {
        why = std::string("promise broken: ") + broken.what();
    } catch (const std::exception& e) {
        why = std::string("exception escaped the game: ") + e.what();
    }
    const auto kept = std::filesystem::temp_directory_path() / ("kirivo-fuzz-pass-" + target.Name + "-" + label);
    std::ofstream(kept, std::ios::binary) << input;
    return why + "\n  input: " + kept.string() + "\n  replay: build-fuzz/fuzz/kirivo_fuzz_" + target.Name + " " +
           kept.string();
}

class FuzzPass : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzPass, GoodFilesApplyBadOnesAreRefusedAndMutationsKeepThePromises) {
    const TargetInfo& target = TargetNamed(GetParam());
    const auto seeds = SeedsFor(target.Name);
    ASSERT_FALSE(seeds.empty());
    std::vector<std::string> good;
    for (const auto& seed : seeds) {
        auto failure = Failure(target, seed.Bytes, seed.Name);
        ASSERT_FALSE(failure) << seed.Name << ": " << *failure;
        EXPECT_EQ(LastOutcome(), Outcome::Applied) << "the game's own file " << seed.Name << " was not applied";
        good.push_back(seed.Bytes);
    }
    for (const auto& bad : KnownBadInputs(target.Name)) {
        auto failure = Failure(target, bad.Bytes, bad.Name);
        ASSERT_FALSE(failure) << bad.Name << ": " << *failure;
        EXPECT_EQ(LastOutcome(), Outcome::Refused) << bad.Name << " was not refused";
    }

    // Seeded by the target's name (FNV-1a), so each target's inputs are the same in every run.
    std::uint64_t seed = 0xcbf29ce484222325ULL;
    for (unsigned char ch : target.Name) seed = (seed ^ ch) * 0x100000001b3ULL;
    Mutator mutator(seed, target.Kind, good);
    std::size_t applied = 0, refused = 0;
    const std::size_t count = InputsPerTarget();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string input = mutator.Next();
        auto failure = Failure(target, input, std::to_string(i));
        ASSERT_FALSE(failure) << "mutated input " << i << ": " << *failure;
        (LastOutcome() == Outcome::Applied ? applied : refused)++;
    }
    // A pass that only ever refuses (or only applies) tests one half of the promise.
    if (count >= 100) {
        EXPECT_GT(applied, 0u) << "no mutated input was applied";
        EXPECT_GT(refused, 0u) << "no mutated input was refused";
    }
    RecordProperty("applied", static_cast<int>(applied));
    RecordProperty("refused", static_cast<int>(refused));
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzPass,
                         ::testing::Values("save", "garage", "topten", "setup_ini", "sound_switches", "rival_names",
                                           "car_body"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kirivo::fuzz
