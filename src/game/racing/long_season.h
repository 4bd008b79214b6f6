#pragma once
// The 1000 m series season: the rivals' points after each race, the season
// end with promotion and relegation, and the next rival.
#include <array>
#include <string_view>

namespace kirivo {

struct GameContext;

// The nine series rivals who start a season in a series division (5 .. 0;
// anything below 0 is the top class too).
const std::array<std::string_view, 9>& LongRivalNames(int longDivision);

class LongSeason {
public:
    explicit LongSeason(GameContext& context) : ctx_(context) {}

    // What a closed 1000 m race leaves behind in the series: the rivals'
    // points, the season's end, and the next rival.
    void AfterRace();

private:
    void EndSeason();

    GameContext& ctx_;
};

}  // namespace kirivo
