#pragma once
// The save file: the career as lines of text, every character shifted by a
// small constant so the file is not read by eye. Reading goes into a copy of
// the career first, so a damaged file never leaves the career half loaded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cars/adjustments.h"
#include "cars/car_id.h"
#include "state/career_state.h"

namespace kirivo {

// How far every character of a stored line is raised in the code page.
inline constexpr int kStoredShift = 3;

// Plain lines → the stored bytes: each line in Windows-1252, every byte raised
// by kStoredShift (modulo 256), each line ended by CR LF.
std::string EncodeStoredLines(const std::vector<std::string>& lines);
// The stored bytes → plain UTF-8 lines. A line may end in CR LF or LF alone.
// No value when an un-shifted character is a control character, which is what
// a file shifted by another amount (or not a save at all) gives.
std::optional<std::vector<std::string>> DecodeStoredLines(std::string_view bytes);

// The save file's car numbers: 1..100 to the dealer's cars, and past them
// 101..107 for the seven cheap cars of every year and 108 for the own car. A
// car with several numbers is written with the highest (the motorbike 99, the
// Dodge Challenger 68); a car without a number (the rally edition) gives 0.
int SaveIndexOfCar(CarId car);
// Every number of the table loads; an unknown number gives CarId::None.
CarId CarOfSaveIndex(int index);
inline constexpr int kCarTableSize = 108;

// The sponsors by the number of the sticker on the bonnet (1..26); empty for
// any other number.
std::string_view StickerName(int index);
inline constexpr int kStickerTableSize = 26;

// "Kausi1.txt" → "Kausi1.sav", "abc" → "abc.sav", "a.b" → "a.b.sav", "" → ".sav".
std::string NormaliseSaveName(std::string_view typed);
// Why a (normalised) save name cannot be used as a file name in the save
// folder, as the message the player sees; empty when it can. A name is a
// file name, never a path: "/", "\", ".." and control characters are refused.
std::string SaveNameRefusal(std::string_view name);

// What a save keeps besides the career record: the car's set-up on the
// adjustments screen and the hub's career log.
struct SaveExtras {
    CarSetup Setup;
    std::vector<std::string> CareerLog;
};

// After the seven lists a save goes on with this line and a block of its own:
// a version number, then the fields of that version (the true level, the
// finished runs, the set-up, the log; from version 2 the personal records). A version adds its fields after the
// earlier ones, so any version reads the fields it knows and leaves the rest.
// A save that ends with its lists is read as it always was.
inline constexpr std::string_view kSaveExtensionTag = "[Kirivo lisätiedot]";
inline constexpr int kSaveExtensionVersion = 2;

// The plain lines of a save: 144 fixed lines, the seven lists, the extension.
std::vector<std::string> SaveLines(const CareerState& career, const SaveExtras& extras = {});

// Reads the plain lines of a save into `career` (which should be a copy of the
// running career: fields the file does not hold keep their values). Applies
// the load's own rules too: the name line sets DriverName as well, and the six
// class and world trophies whose mark reads 1 go on the shelf; a workshop job
// whose "offered" the file does not keep is offered unless done. `extras`, when
// given, gets a value when the file has the extension. On a short or damaged
// file, or a number outside what the game can give it, gives the message for
// the player and `career` must be thrown away.
std::optional<std::string> ReadSaveLines(const std::vector<std::string>& lines, CareerState& career,
                                         std::optional<SaveExtras>* extras = nullptr);

// The dialog's preview: the first six lines only.
struct SavePreview {
    std::string Name;              // line 5
    CarId Car = CarId::None;       // line 4
    std::string Money = "0";       // line 2, as a whole number
    std::string Horsepower = "0";  // line 1, as a whole number
    std::string Division;          // line 6
};
// No value when the six lines are not there, not in their forms or outside
// what the game can give them.
std::optional<SavePreview> ReadSavePreview(const std::vector<std::string>& lines);

// Value forms shared with the garage files.
// int: " 12" / "-3"; float: " 9,5" / " 10" / "-3,5"; flag: "True" / "False".
std::string IntLine(long long value);
std::string FloatLine(double value);
std::string FlagLine(bool value);
std::optional<long long> ReadIntLine(std::string_view line);
std::optional<double> ReadFloatLine(std::string_view line);
std::optional<bool> ReadFlagLine(std::string_view line);

}  // namespace kirivo
