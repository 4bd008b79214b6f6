// Writes every target's starting corpus: FOLDER/<target>/<name>, the good
// files the game's own writers make and the known bad files kept for good.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "harness.h"
#include "seeds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        for (const char* target :
             {"save", "garage", "topten", "setup_ini", "sound_switches", "rival_names", "car_body"}) {
            int count = 0;
            for (auto* list : {&kirivo::fuzz::SeedsFor, &kirivo::fuzz::KnownBadInputs})
                for (const auto& seed : (*list)(target)) {
                    kirivo::fuzz::WriteFile(folder / target / seed.Name, seed.Bytes);
                    ++count;
                }
            std::printf("%s: %d files\n", target, count);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
