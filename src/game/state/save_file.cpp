// Placeholder bodies until the save format lands.
#include "state/save_file.h"

namespace kirivo {
std::string EncodeStoredLines(const std::vector<std::string>&) { return {}; }
std::optional<std::vector<std::string>> DecodeStoredLines(std::string_view) { return std::nullopt; }
int SaveIndexOfCar(CarId) { return 0; }
CarId CarOfSaveIndex(int) { return CarId::None; }
std::string_view StickerName(int) { return {}; }
std::string NormaliseSaveName(std::string_view typed) { return std::string(typed) + ".sav"; }
std::string SaveNameRefusal(std::string_view) { return {}; }
std::vector<std::string> SaveLines(const CareerState&) { return {}; }
std::optional<std::string> ReadSaveLines(const std::vector<std::string>&, CareerState&) { return "x"; }
std::optional<SavePreview> ReadSavePreview(const std::vector<std::string>&) { return std::nullopt; }
std::string IntLine(long long v) { return std::to_string(v); }
std::string FloatLine(double v) { return std::to_string(v); }
std::string FlagLine(bool v) { return v ? "True" : "False"; }
std::optional<long long> ReadIntLine(std::string_view) { return std::nullopt; }
std::optional<double> ReadFloatLine(std::string_view) { return std::nullopt; }
std::optional<bool> ReadFlagLine(std::string_view) { return std::nullopt; }
}  // namespace kirivo
