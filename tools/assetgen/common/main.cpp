// kirivo_assetgen GAMEDIR: writes the game's pictures, sounds and music.
#include <QGuiApplication>
#include <cstdio>

#include "common/assetgen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "käyttö: kirivo_assetgen PELIKANSIO\n");
        return 2;
    }
    QGuiApplication app(argc, argv);  // fonts and painting need one
    std::filesystem::path dir(argv[1]);
    bool ok = assetgen::MakePictures(dir);
    ok = assetgen::MakeSounds(dir) && ok;
    ok = assetgen::MakeMusic(dir) && ok;
    return ok ? 0 : 1;
}
