#pragma once
// The world tour `Maailma`: a map with five country competitions and, once
// they are all won, the world cup.
#include <array>
#include <string>
#include <string_view>

#include "racing/bracket.h"

namespace kirivo {

struct GameContext;

// The six places of the map, in the order they are drawn.
enum class WorldPlace : int { Saksa, Venaja, Ranska, Englanti, Usa, Maailmacup };
inline constexpr int kWorldPlaceCount = 6;

struct WorldPlaceInfo {
    WorldPlace Place;
    Competition Which;
    std::string_view Name;  // `Nimi` while pointed at
    int HorsepowerLimit;
    int Fee;
    std::string_view Picture;  // the flag's stem under kuvat/
};
const WorldPlaceInfo& WorldPlaceInfoOf(WorldPlace place);

struct WorldTourState {
    std::string Name = "Valitse osallistumis maa";  // `Nimi`
    std::string LimitText;  // `HPRaja`
    std::string FeeText;    // `Maksaa`
    bool FlagShown = false;  // `Lippu`
    WorldPlace Pointed = WorldPlace::Saksa;
    std::array<bool, kWorldPlaceCount> PlaceVisible{true, true, true, true, true, false};
};

class WorldTour {
public:
    explicit WorldTour(GameContext& context) : ctx_(context) {}
    const WorldTourState& State() const { return state_; }

    // The class screen's "Maailma cup", after its checks and its week.
    void Open();
    void Point(WorldPlace place);  // the pointer over a place
    void PointAway();              // the pointer over the empty map
    void Click(WorldPlace place);
    void Close();  // "Sulje"

private:
    GameContext& ctx_;
    WorldTourState state_;
};

}  // namespace kirivo
