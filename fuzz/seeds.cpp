/*
 * Builds starting inputs for the fuzz targets by driving a fresh game through its own dialogs and
 * screens, then reading back the file it wrote, so each seed is in the exact form the game stores.
 * SeedsFor picks the builders by target name. KnownBadInputs takes a good seed for a target and
 * pushes one value far out of range, either in a stored line (WithLine) or in a little-endian BMP
 * header field (WithField). Picture seeds come from the game's own BMP writer and from Encoded,
 * which writes the other BMP kinds by hand. Any other target name gets an empty list.
 */
#include "seeds.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "cars/car_catalogue.h"
#include "common/bmp_picture.h"
#include "common/text_code_page.h"
#include "harness.h"
#include "hub/car_picture_files.h"
#include "shell/start_screen.h"
#include "state/garage.h"
#include "state/personal_records.h"
#include "state/save_dialog.h"
#include "state/save_file.h"
#include "state/top_ten.h"

namespace kirivo::fuzz {
namespace {

// Throws rather than returning an empty string, so a writer that produced nothing stops the seed
// build instead of yielding a silently empty seed.
std::string SavedFile(const FuzzGame& g, const std::string& name) {
    auto bytes = ReadFile(g.SaveDir() / name);
    if (!bytes) throw std::runtime_error("the game did not write " + name);
    return *bytes;
}

// --- Saves, through the dialog's "Tallenna tilanne". ---

std::string SaveFromDialog(FuzzGame& g, const std::string& name) {
    // The dialog must be open before SetName and Save; the file lands in the save directory as the
    // given name plus ".sav".
    g.game.SaveDialog().Open();
    g.game.SaveDialog().SetName(name);
    g.game.SaveDialog().Save();
    return SavedFile(g, name + ".sav");
}

std::string NewCareerSave() {
    FuzzGame g;
    g.game.StartScreen().NewCareer("Uusi Kuski", 0, 1960);
    return SaveFromDialog(g, "uusi");
}

std::string CareerInProgressSave() {
    FuzzGame g;
    g.StartCareerInProgress(true);
    // Records of the car in use and of one raced only on the 1000 m road, and the totals.
    PersonalRecords& records = g.game.Records();
    // These calls fill both kinds of per-car record (a quarter-mile pass for the current car and a
    // long-race pass for another) and every running total, so the records block has something to
    // carry.
    records.QuarterMilePass(g.game.Career().Car, 1456, 162);
    records.LongRacePass(FindCarByKey("Picture1"), 5890);
    records.RaceCounted(true);
    records.RaceCounted(false);
    records.PrizeWon(1000);
    records.PaidForParts(2500);
    records.PaidForMachining(800);
    return SaveFromDialog(g, "kesken");
}

// Nine trophies, the world tour done, the hardest level, cheats, debts and full shop lists.
std::string ChampionSave() {
    FuzzGame g;
    g.StartCareerInProgress(true);
    CareerState& c = g.game.Career();
    // The loop stops one short of kTrophyCount, so the highest-numbered trophy stays unwon.
    for (int t = 0; t + 1 < kTrophyCount; ++t) c.Trophies.Win(static_cast<Trophy>(t));
    // The first member alternates between true and false by marker parity, while the second is
    // true for every marker, so both values of the first reach the file.
    for (int m = 0; m < kWorldMarkerCount; ++m) c.World[static_cast<WorldMarker>(m)] = {m % 2 == 0, true};
    c.Difficulty = 3;
    c.CompletedRuns = 2;
    c.CheatsUsed = true;
    // Negative money alongside a loan debt checks that both signs survive the money lines.
    c.Money = -4500;
    c.LoanDebt = 25000;
    c.Division = Division::TopFuel;
    c.LongDivision = 0;
    // A fractional value checks that the races-left line keeps its decimals.
    c.DivisionRacesLeft = 0.5f;
    c.Car = FindCarByKey("Mopo");
    c.ShopEngines = {"1.6s-4", "2.0s-4"};
    c.ShopHeads = {"vakio kansi"};
    c.ShopCoolers = {};
    c.BoostPressure = 1.2;
    // Letters outside ASCII and an accent sign make the team name exercise non-ASCII text.
    c.DriverTeamName = "Äijä Öhman´s - Team";
    return SaveFromDialog(g, "mestari");
}

// The own edited car has no number in the save's car table: an empty car line.
std::string OwnCarSave() {
    FuzzGame g;
    g.StartCareerInProgress(true);
    g.game.Career().Car = CarId::Own;
    g.game.Career().SponsorIndex = 0;
    return SaveFromDialog(g, "oma");
}

// A save from before the block of set-up and log: the same lines, ending with the lists.
std::string OldSave() {
    // Everything from the first extension tag onward is cut away. If no tag is found, find returns
    // end and every line is kept.
    const auto lines = DecodeStoredLines(CareerInProgressSave());
    std::vector<std::string> old(lines->begin(), std::find(lines->begin(), lines->end(), kSaveExtensionTag));
    return EncodeStoredLines(old);
}

// --- Parked cars, through the garage's "Aja talliin   >". ---

std::string ParkedCar(const std::function<void(CareerState&)>& change) {
    // The change is applied before DriveIn so the parked file reflects it. RefreshList runs before
    // Files is read, and anything other than exactly one file throws.
    FuzzGame g;
    g.StartCareerInProgress(true);
    change(g.game.Career());
    g.game.Garage().DriveIn();
    g.game.Garage().RefreshList();
    const auto& files = g.game.Garage().State().Files;
    if (files.size() != 1) throw std::runtime_error("parking a car did not write one garage file");
    return SavedFile(g, files.front());
}

// --- The honour board, through its "Sulje". ---

std::string Board(const std::function<void(FuzzGame&)>& change) {
    FuzzGame g;
    // Topten.dat is read only after Close, so whatever the change does while the board is open is
    // what ends up in the seed.
    g.game.TopTen().Open();
    change(g);
    g.game.TopTen().Close();
    return SavedFile(g, "Topten.dat");
}

// --- The sound switches, through the start screen's check boxes. ---

std::string Switches(bool music, bool effects) {
    FuzzGame g;
    g.game.StartScreen().SetMusicOn(music);
    g.game.StartScreen().SetEffectsOn(effects);
    // The two switches are set in turn through the start screen, and the file is then read from
    // the data folder under the save directory.
    return SavedFile(g, "data/musiikki.dat");
}

// --- Pictures. ---

// A little side view of a car on the see-through background, shaded from the
// roof down, with dark wheels, a pale window and a soft edge.
Picture PaintedCar() {
    // All 640 pixels start as 0, the see-through background, and only the painted shapes overwrite
    // them.
    Picture p;
    p.Width = 40;
    p.Height = 16;
    p.Pixels.assign(static_cast<std::size_t>(p.Width * p.Height), 0);
    // Rows 4 to 6 paint the cabin over x 10 to 27, and rows 7 to 11 paint the full body over x 2
    // to 37.
    for (int y = 4; y < 12; ++y)
        for (int x = y < 7 ? 10 : 2; x < (y < 7 ? 28 : 38); ++x) {
            // Red fades from 152 at y 4 to 68 at y 11, and green is a quarter of it. At y 4 this
            // gives 0xFF982620.
            const std::uint32_t shade = static_cast<std::uint32_t>(200 - 12 * y);
            p.At(x, y) = 0xFF000000u | shade << 16 | (shade / 4) << 8 | 0x20;
        }
    for (int x = 12; x < 26; ++x) p.At(x, 5) = 0xFF9CC8E8;
    // Wheels are centred at x 9 and 30 with y 12. A pixel is painted when its squared distance
    // from the centre is at most 10, so the bottom row y 15 fills only the centre column and its
    // two neighbours.
    for (int cx : {9, 30})
        for (int y = 10; y < 16; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                if ((x - cx) * (x - cx) + (y - 12) * (y - 12) <= 10) p.At(x, y) = 0xFF1A1A1A;
    // Row 3 is half-transparent above the cabin and fully transparent elsewhere.
    for (int x = 2; x < 38; ++x) p.At(x, 3) = (x >= 10 && x < 28) ? 0x80B03020 : 0;
    return p;
}

std::string GameBody() {
    FuzzGame g;
    g.StartCareerInProgress(true);
    CarPictureFiles& panel = g.game.CarPictureFiles();
    panel.Open();
    panel.SetName("Kori");
    panel.MakeBmpFile(PaintedCar());
    return SavedFile(g, "Kori.bmp");
}

// Both helpers write least significant byte first, as BMP fields are stored.
void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8 & 0xff);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// The other kinds of BMP paint programs write, which the game reads too: a
// header of 12, 40 or 108 bytes, 1 to 32 bits a pixel, a palette or colour
// masks, rows from the bottom or (a negative height) from the top.
struct OtherBmp {
    std::uint32_t HeaderBytes = 40;
    int Width = 13;
    int Height = 7;  // negative: rows from the top
    int Bits = 8;
    std::uint32_t Compression = 0;
    std::vector<std::uint32_t> Palette;  // 0xRRGGBB
    std::vector<std::uint32_t> Masks;    // after a 40-byte header, or inside a longer one
    std::function<std::uint32_t(int x, int y)> Pixel;
};

std::string Encoded(const OtherBmp& b) {
    const int rows = b.Height < 0 ? -b.Height : b.Height;
    // Rows are padded to whole 4-byte words. A width of 13 at 4 bits is 52 bits, giving 8 bytes;
    // at 8 bits it is 104 bits, giving 16 bytes.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(b.Width * b.Bits) + 31) / 32 * 4;
    const bool core = b.HeaderBytes == 12;
    // A 12-byte core header uses 3-byte palette entries, and the other headers use 4.
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(b.Palette.size()) * (core ? 3 : 4);
    // Masks only take their own bytes after a 40-byte header. In the 108-byte header they sit
    // inside the header itself.
    const std::uint32_t maskBytes = b.HeaderBytes == 40 ? static_cast<std::uint32_t>(b.Masks.size()) * 4 : 0;
    // 14 is the file header that starts with "BM".
    const std::uint32_t start = 14 + b.HeaderBytes + maskBytes + paletteBytes;
    std::string out = "BM";
    Put32(out, start + rowBytes * static_cast<std::uint32_t>(rows));
    Put32(out, 0);
    Put32(out, start);
    Put32(out, b.HeaderBytes);
    if (core) {
        Put16(out, static_cast<std::uint32_t>(b.Width));
        // The core header has no sign for direction, so it stores the row count rather than
        // Height.
        Put16(out, static_cast<std::uint32_t>(rows));
        Put16(out, 1);
        Put16(out, static_cast<std::uint32_t>(b.Bits));
    } else {
        Put32(out, static_cast<std::uint32_t>(b.Width));
        // A negative height goes in as its two's-complement bit pattern, which is how a top-down
        // picture is marked.
        Put32(out, static_cast<std::uint32_t>(b.Height));
        Put16(out, 1);
        Put16(out, static_cast<std::uint32_t>(b.Bits));
        Put32(out, b.Compression);
        Put32(out, rowBytes * static_cast<std::uint32_t>(rows));
        // These are the horizontal and vertical resolutions in pixels per metre. Then come the
        // number of colours used and 0 for important colours.
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, static_cast<std::uint32_t>(b.Palette.size()));
        Put32(out, 0);
        // The 108-byte form holds four masks, a 4-byte colour-space tag, and 48 zero bytes for the
        // rest: 40 + 16 + 4 + 48 = 108.
        if (b.HeaderBytes > 40) {
            for (std::size_t i = 0; i < 4; ++i) Put32(out, i < b.Masks.size() ? b.Masks[i] : 0);
            Put32(out, 0x73524742);  // "sRGB"
            out.append(b.HeaderBytes - 40 - 20, '\0');
        } else {
            for (std::uint32_t m : b.Masks) Put32(out, m);
        }
    }
    // Palette entries are written blue, green, red, followed by a zero byte except in the core
    // form.
    for (std::uint32_t c : b.Palette) {
        out += static_cast<char>(c & 0xff);
        out += static_cast<char>(c >> 8 & 0xff);
        out += static_cast<char>(c >> 16 & 0xff);
        if (!core) out += '\0';
    }
    for (int row = 0; row < rows; ++row) {
        // In bottom-up order the first stored row is the picture's last, y = rows - 1.
        const int y = b.Height < 0 ? row : rows - 1 - row;
        std::string line(rowBytes, '\0');
        for (int x = 0; x < b.Width; ++x) {
            const std::uint32_t v = b.Pixel(x, y);
            // Pixels narrower than a byte are packed from the high bits down. At 4 bits, x 2 fills
            // byte 1's high nibble (shift 4) and x 3 its low nibble (shift 0).
            if (b.Bits < 8) {
                const int bit = x * b.Bits;
                line[static_cast<std::size_t>(bit / 8)] = static_cast<char>(
                    static_cast<unsigned char>(line[static_cast<std::size_t>(bit / 8)]) | v << (8 - b.Bits - bit % 8));
            } else {
                // Wider pixels are stored as Bits / 8 bytes, low byte first.
                for (int k = 0; k < b.Bits / 8; ++k)
                    line[static_cast<std::size_t>(x * (b.Bits / 8) + k)] = static_cast<char>(v >> (8 * k) & 0xff);
            }
        }
        out += line;
    }
    return out;
}

// A stripe pattern a picture of any depth can hold: the background's colour at the edges.
std::uint32_t Stripe(int x, int y, int colours) {
    // Inside x 2..10 and y 1..5 the value cycles through 1 to colours - 1, and the border is 0.
    // With 2 colours every inner pixel is 1.
    return (x > 1 && x < 11 && y > 0 && y < 6) ? 1 + (x + y) % (colours - 1) : 0;
}

std::vector<std::uint32_t> Greys(int count) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < count; ++i) {
        // std::max keeps a count of 1 from dividing by zero. With 16 entries, v steps down by 17:
        // 255, 238, and so on.
        const std::uint32_t v = static_cast<std::uint32_t>(255 - i * 255 / std::max(1, count - 1));
        // Entry 0 has every channel at 0xff. Every later entry has blue at half of v.
        palette.push_back(v << 16 | v << 8 | (i == 0 ? 0xff : v / 2));
    }
    return palette;
}

std::vector<Seed> OtherPictures() {
    std::vector<Seed> seeds;
    // The initializer order follows OtherBmp: header size, width, height, bits, compression,
    // palette, masks, pixel function. Compression 3 is paired with masks.
    seeds.push_back(
        {"paletted-8bit", Encoded({40, 13, 7, 8, 0, Greys(16), {}, [](int x, int y) { return Stripe(x, y, 16); }})});
    seeds.push_back({"paletted-4bit-top-down",
                     Encoded({40, 13, -7, 4, 0, Greys(16), {}, [](int x, int y) { return Stripe(x, y, 16); }})});
    seeds.push_back({"mono-1bit", Encoded({40, 13, 7, 1, 0, {0xFF00FF, 0x202020}, {}, [](int x, int y) {
                                               return Stripe(x, y, 2);
                                           }})});
    seeds.push_back(
        {"core-header-4bit", Encoded({12, 13, 7, 4, 0, Greys(16), {}, [](int x, int y) { return Stripe(x, y, 16); }})});
    seeds.push_back({"plain-16bit", Encoded({40, 13, 7, 16, 0, {}, {}, [](int x, int y) {
                                                 return Stripe(x, y, 2) ? 0x7c00u | static_cast<std::uint32_t>(x)
                                                                        : 0x7c1fu;
                                             }})});
    seeds.push_back({"masked-16bit-565", Encoded({40, 13, 7, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, [](int x, int y) {
                                                      return Stripe(x, y, 2) ? 0x07E0u | static_cast<std::uint32_t>(y)
                                                                             : 0xF81Fu;
                                                  }})});
    seeds.push_back({"plain-32bit", Encoded({40, 13, 7, 32, 0, {}, {}, [](int x, int y) {
                                                 return Stripe(x, y, 2) ? 0x3060A0u + static_cast<std::uint32_t>(x)
                                                                        : 0xFF00FFu;
                                             }})});
    seeds.push_back(
        {"alpha-32bit-v4",
         Encoded({108, 13, -7, 32, 3, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, [](int x, int y) {
                      return Stripe(x, y, 2) ? 0xFF3060A0u - static_cast<std::uint32_t>(y) : 0u;
                  }})});
    return seeds;
}

// --- Known bad files: a good file of the game's own with one value far out. ---

std::string WithLine(const std::string& stored, std::size_t line, const std::string& value, bool shifted) {
    // line counts from 1, and at() throws past the end. A shifted file goes through the
    // stored-line codec; a plain one is rebuilt as code page 1252 text with CRLF endings.
    auto lines = shifted ? *DecodeStoredLines(stored) : SplitLines(DataText(stored));
    lines.at(line - 1) = value;
    if (shifted) return EncodeStoredLines(lines);
    std::string plain;
    for (const auto& l : lines) plain += Utf8ToCp1252(l) + "\r\n";
    return plain;
}

std::string WithField(std::string bytes, std::size_t at, std::uint32_t value) {
    // Overwrites four little-endian bytes at byte offset at; at() throws if the field runs past
    // the end.
    for (int k = 0; k < 4; ++k) bytes.at(at + static_cast<std::size_t>(k)) = static_cast<char>(value >> (8 * k) & 0xff);
    return bytes;
}

}  // namespace

// The game-driven builders run in full on every call, so each call makes fresh games.
std::vector<Seed> SeedsFor(std::string_view target) {
    if (target == "save")
        return {{"new-career", NewCareerSave()},
                {"career-in-progress", CareerInProgressSave()},
                {"champion", ChampionSave()},
                {"own-car", OwnCarSave()},
                {"before-the-block", OldSave()}};
    if (target == "garage")
        return {{"volvo-with-parts", ParkedCar([](CareerState&) {})},
                {"motorbike-machined", ParkedCar([](CareerState& c) {
                     c.Car = FindCarByKey("Mopo");
                     for (WorkshopJob j : {WorkshopJob::venttiilit, WorkshopJob::kori, WorkshopJob::kytkin,
                                           WorkshopJob::ahto, WorkshopJob::mannat})
                         c.Workshop[j] = {true, false};
                     c.BoostPressure = 1.2;
                     c.FrontClearance = 15;
                     c.RearClearance = 25;
                     c.TankRoom = 1000.5f;
                     c.ShopEngines = {"1.6s-4", "2.0s-4"};
                     c.ShopTurbos = {"T3"};
                 })},
                {"own-car", ParkedCar([](CareerState& c) {
                     c.Car = CarId::Own;
                     c.PartsInventory.clear();
                 })}};
    if (target == "topten")
        return {{"default-board", Board([](FuzzGame&) {})},
                {"finished-career", Board([](FuzzGame& g) {
                     g.game.TopTen().Close();
                     g.game.TopTen().ShowFinishedCareer("Matti - Öljy Team *", 95);
                 })},
                {"emptied-board", Board([](FuzzGame& g) {
                     g.host.Answers = {true};
                     g.game.TopTen().Clear();
                 })}};
    if (target == "sound_switches")
        return {{"music-and-effects", Switches(true, true)},
                {"effects-only", Switches(false, true)},
                {"music-only", Switches(true, false)},
                {"silent", Switches(false, false)}};
    if (target == "setup_ini")
        // The game never writes setup.ini; these are the forms its README and a player's editor give it.
        return {{"whole-screen", "[Kirivo]\r\nRuudun koko=1\r\n"},
                {"window", "[Kirivo]\nRuudun koko=0\n"},
                {"sections-and-comments",
                 "; Kirivon näyttö\r\n[Muuta]\r\nRuudun koko=1\r\n\r\n[KIRIVO]\r\n  ruudun KOKO = 1 \r\n# loppu\r\n"}};
    if (target == "rival_names") {
        std::vector<Seed> seeds;
        for (const auto& [name, text] : ShippedRivalNameFiles()) seeds.push_back({name, text});
        return seeds;
    }
    if (target == "car_body") {
        std::vector<Seed> seeds{{"game-body", GameBody()}};
        for (auto& s : OtherPictures()) seeds.push_back(std::move(s));
        return seeds;
    }
    return {};
}

std::vector<Seed> KnownBadInputs(std::string_view target) {
    if (target == "save") {
        const std::string save = CareerInProgressSave();
        auto bad = [&](const char* name, std::size_t line, const std::string& value) {
            return Seed{std::string("known-bad-") + name, WithLine(save, line, value, true)};
        };
        return {bad("money-past-int", 2, " 99999999999"),
                bad("money-at-int-edge", 2, " 2147483647"),
                bad("loan-below-int", 3, "-2147483649"),
                bad("car-number-5000", 4, " 5000"),
                bad("sticker-300", 12, " 300"),
                bad("week-5", 142, " 5"),
                bad("month-0", 143, " 0"),
                bad("year-far-future", 144, " 2147483647"),
                bad("level-9", 137, " 9"),
                bad("points-past-short", 84, " 40000"),
                bad("tank-past-float", 139, " 1" + std::string(40, '0')),
                bad("inventory-count-huge", 145, " 2000000000"),
                bad("races-left-huge", 8, " 1000000000"),
                bad("season-of-35-races", 8, " 035"),
                bad("long-season-of-12-races", 9, " 12")};
    }
    if (target == "garage") {
        std::string parked;
        // The garage cases reuse the "volvo-with-parts" seed, whose lines are plain rather than
        // shifted.
        for (const auto& s : SeedsFor("garage"))
            if (s.Name == "volvo-with-parts") parked = s.Bytes;
        auto bad = [&](const char* name, std::size_t line, const std::string& value) {
            return Seed{std::string("known-bad-") + name, WithLine(parked, line, value, false)};
        };
        return {bad("car-number-500", 2, " 500"),        bad("weight-past-int", 3, "99999999999"),
                bad("tyres-billion", 19, " 1000000000"), bad("clearance-99999", 46, " 99999"),
                bad("tank-below-empty", 49, "-5"),       bad("inventory-count-huge", 50, " 2147483647")};
    }
    if (target == "topten") {
        // The first topten seed is the default board, and its lines are edited in the shifted
        // form.
        const std::string board = SeedsFor("topten").front().Bytes;
        return {{"known-bad-score-past-int", WithLine(board, 11, "99999999999", true)},
                {"known-bad-score-huge", WithLine(board, 20, "-1" + std::string(30, '0'), true)}};
    }
    // Music and effects are two CRLF lines; only the first is pushed past range.
    if (target == "sound_switches") return {{"known-bad-music-past-long", " 99999999999999999999\r\n 1\r\n"}};
    if (target == "setup_ini") return {{"known-bad-size-past-int", "[Kirivo]\r\nRuudun koko=99999999999\r\n"}};
    if (target == "car_body") {
        const std::string body = SeedsFor("car_body").front().Bytes;
        // Standard BMP offsets: 10 is where pixel data starts, 14 the header size, 18 the width,
        // 22 the height, and 28 the bits per pixel.
        return {{"known-bad-width-past-int", WithField(body, 18, 0x7fffffff)},
                {"known-bad-height-int-min", WithField(body, 22, 0x80000000)},
                {"known-bad-pixels-far-out", WithField(body, 10, 0xffffffff)},
                {"known-bad-header-huge", WithField(body, 14, 0xffffffff)},
                {"known-bad-no-bits", WithField(body, 28, 0)}};
    }
    return {};
}

}  // namespace kirivo::fuzz
