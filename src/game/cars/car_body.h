#pragma once
// A car body the player painted: a BMP of the save folder, read once and then
// held, so the car keeps its look even if the file changes or goes away.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/bmp_picture.h"
#include "state/game_files.h"

namespace kirivo {

struct CarBody {
    std::string FileName;      // as the file list shows it
    Picture Image;             // the background already see-through
    std::uint64_t Serial = 0;  // every reading has its own, so a screen knows a new one from the old
};

// Reads a listed BMP file; nullptr when it cannot be read as a picture.
std::shared_ptr<const CarBody> ReadCarBodyFile(const ListedFile& file);

// The one refusal of a file name typed for a BMP file, empty when the name will
// do: a name is only a name, never a way into another folder.
std::string BmpNameRefusal(std::string_view typedName);

// Told when a listed file cannot be read as a picture.
std::string UnreadableBmpMessage(std::string_view fileName);

}  // namespace kirivo
