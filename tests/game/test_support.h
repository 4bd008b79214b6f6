#pragma once
// A host that writes down every message and answers questions from a script,
// and a game folder made in a temporary directory.
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/host.h"
#include "common/random.h"
#include "game.h"
#include "state/career_state.h"
#include "shell/game_sound.h"

namespace kirivo::testing {

class RecordingHost : public Host {
public:
    void Message(const std::string& text) override { Messages.push_back(text); }
    bool Ask(const std::string& title, const std::string& text) override {
        Questions.push_back(title + "|" + text);
        if (Answers.empty()) return false;
        bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    std::deque<bool> Answers;
};

// A fresh folder below the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        Path = std::filesystem::temp_directory_path() /
               ("kirivo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(Path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    void Write(const std::string& relative, const std::string& content) const {
        auto p = Path / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    std::filesystem::path Path;
};

// A game whose folder holds the lowest division's rival names.
struct GameFixture {
    GameFixture() : game(host, random, dir.Path, dir.Path) {
        dir.Write("data/divari5.div",
                  "A.Yksi - Tiimi1\nB.Kaksi - Tiimi2\nC.Kolme - Tiimi3\nD.Neljä - Tiimi4\nE.Viisi - Tiimi5\n"
                  "F.Kuusi - Tiimi6\nG.Seitsemän - Tiimi7\nH.Kahdeksan - Tiimi8\nI.Yhdeksän - Tiimi9\nJ.Ylimääräinen - X\n");
        // This folder has no sounds, so a new career would only report them missing.
        game.Sound().SetSwitches({false, false});
    }
    TempDir dir;
    RecordingHost host;
    Random random{7};
    Game game;
};

}  // namespace kirivo::testing
