/*
 * Reads a painted car body BMP into a shared, read-only CarBody that carries its listed name and a
 * fresh serial. Also words the Finnish messages shown when a typed file name is refused or a
 * listed file will not read as a picture.
 */
#include "cars/car_body.h"

namespace kirivo {

std::shared_ptr<const CarBody> ReadCarBodyFile(const ListedFile& file) {
    // Shared by every call and never reset, so serials run 1, 2, 3 and so on over the whole run,
    // and none of them equals the 0 that a default CarBody holds.
    static std::uint64_t readings = 0;
    auto image = ReadCarBody(file.Path);
    // A failed read returns before the counter moves, so no serial is spent on it.
    if (!image) return nullptr;
    auto body = std::make_shared<CarBody>();
    body->FileName = file.Name;
    body->Image = std::move(*image);
    body->Serial = ++readings;
    return body;
}

std::string BmpNameRefusal(std::string_view typedName) {
    // Names that are empty or only spaces are refused before any other check.
    if (typedName.find_first_not_of(' ') == std::string_view::npos) return "Kirjoita tiedostolle ensin nimi.";
    if (typedName.find('/') != std::string_view::npos || typedName.find('\\') != std::string_view::npos)
        return "Tiedoston nimessä ei voi olla merkkejä / tai \\.";
    if (typedName.find("..") != std::string_view::npos)
        return "Tiedoston nimessä ei voi olla kahta pistettä peräkkäin.";
    for (std::size_t i = 0; i < typedName.size(); ++i) {
        const auto byte = static_cast<unsigned char>(typedName[i]);
        // The control characters of ASCII, and those of Latin-1 as UTF-8 spells them.
        const bool latinControl = byte == 0xc2 && i + 1 < typedName.size() &&
                                  static_cast<unsigned char>(typedName[i + 1]) >= 0x80 &&
                                  static_cast<unsigned char>(typedName[i + 1]) <= 0x9f;
        if (byte < 0x20 || byte == 0x7f || latinControl) return "Tiedoston nimessä on merkki, jota ei voi käyttää.";
    }
    // An empty refusal means the name is accepted.
    return {};
}

std::string UnreadableBmpMessage(std::string_view fileName) {
    return "Tiedostoa " + std::string(fileName) + " ei voitu avata. Se ei ole .bmp kuva, jota peli osaa lukea.";
}

}  // namespace kirivo
