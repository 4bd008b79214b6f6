#pragma once
// The quarter-mile divisions, lowest first, with what each one means: the
// text the files and the screens use, the prize of a won race, how grand the
// strip is, the rivals' name file and car column, and where the season's end
// leads.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kirivo {

enum class Division : std::uint8_t { Fifth, Fourth, Third, Second, First, Funny, TopFuel };

struct DivisionRow {
    Division Id;
    std::string_view Text;       // "5" … "1", "Funny", "TopFuel": files, screens, the career log
    int Number;                  // 5 … 1, then 0 for the funny cars and −1 for the top fuel class
    int Prize;                   // marks for a won division race
    int StripGrade;              // added to the strip's roll: the higher the division, the grander
    std::string_view RivalFile;  // the rivals' names in data/
    int RivalColumn;             // the column of the rival car table
    Division Promotion;          // where winning the season leads
    Division Relegation;         // where finishing last leads
};

// Lowest first, in the order of Division.
inline constexpr std::array<DivisionRow, 7> kDivisions = {{
    {Division::Fifth, "5", 5, 100, 0, "divari5.div", 0, Division::Fourth, Division::Fifth},
    {Division::Fourth, "4", 4, 200, 1, "divari4.div", 1, Division::Third, Division::Fifth},
    {Division::Third, "3", 3, 300, 1, "divari3.div", 2, Division::Second, Division::Fourth},
    {Division::Second, "2", 2, 600, 2, "divari2.div", 3, Division::First, Division::Third},
    {Division::First, "1", 1, 1000, 3, "divari1.div", 4, Division::Funny, Division::Second},
    {Division::Funny, "Funny", 0, 1300, 3, "funny.div", 5, Division::TopFuel, Division::First},
    {Division::TopFuel, "TopFuel", -1, 1500, 4, "topfuel.div", 6, Division::Fifth, Division::TopFuel},
}};

constexpr const DivisionRow& DivisionInfo(Division d) { return kDivisions[static_cast<std::size_t>(d)]; }
constexpr std::string_view DivisionText(Division d) { return DivisionInfo(d).Text; }

// The division a file or a screen names: the texts above, and any other
// number below 2 as "1". No value for anything else.
std::optional<Division> DivisionFromText(std::string_view text);

}  // namespace kirivo
