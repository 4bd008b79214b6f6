#pragma once
// Which screens and panels are showing. The rules open and close screens by
// changing this set; the Qt layer makes its widgets match after every event.
#include <bitset>

namespace kirivo {

// Every screen and panel the game has, by its name in the game.
enum class Screen : int {
    Kirivo,     // the hub
    Talli2,     // garage panel over the hub
    Tyosto,     // engine workshop panel over the hub
    Kauppa,     // car dealer
    Edit,       // own-car editor over the dealer
    Tekniikka,  // parts shop
    Saadot,     // adjustments
    Taulukko,   // points tables
    Spon,       // sponsors, fuel and nitrous
    Lehti,      // magazine
    Kiskuri,    // loan shark's panel over the hub
    Editoi,     // the car picture panel over the hub
    Veikkaus,   // betting coupon
    Asetukset,  // save dialog "Tilanteet"
    Tie,        // quarter-mile race
    Pitka,      // 1000 m race
    Anim,       // intro
    Alku,       // start screen
    Loppu,      // end of the game
    Topten,     // honour board
    Cup,        // the knockout bracket of every cup and competition
    Osa,        // class competitions
    Maailma,    // the world tour's map
    Count,
};
inline constexpr int kScreenCount = static_cast<int>(Screen::Count);

// Whether a screen lies over the hub in its place, so that opening another
// one from the hub's menu puts it away.
struct ScreenInfo {
    Screen Which;
    bool OverHub;
};

// In the order of Screen.
inline constexpr ScreenInfo kScreenInfo[kScreenCount] = {
    {Screen::Kirivo, false},
    {Screen::Talli2, true},
    {Screen::Tyosto, true},
    {Screen::Kauppa, true},
    {Screen::Edit, true},
    {Screen::Tekniikka, true},
    {Screen::Saadot, true},
    {Screen::Taulukko, true},
    {Screen::Spon, true},
    {Screen::Lehti, true},
    {Screen::Kiskuri, false},
    {Screen::Editoi, true},
    {Screen::Veikkaus, true},
    {Screen::Asetukset, true},
    {Screen::Tie, false},
    {Screen::Pitka, false},
    {Screen::Anim, false},
    {Screen::Alku, false},
    {Screen::Loppu, false},
    {Screen::Topten, false},
    {Screen::Cup, false},
    {Screen::Osa, true},
    {Screen::Maailma, true},
};

constexpr bool ScreenInfoInOrder() {
    for (int i = 0; i < kScreenCount; ++i)
        if (static_cast<int>(kScreenInfo[i].Which) != i) return false;
    return true;
}
static_assert(ScreenInfoInOrder(), "one row per screen, in the order of Screen");

class Screens {
public:
    bool IsVisible(Screen s) const { return visible_.test(Index(s)); }
    void Show(Screen s) { visible_.set(Index(s)); }
    void Hide(Screen s) { visible_.reset(Index(s)); }
    void HideAll() { visible_.reset(); }
    // What a menu button does first: every screen and panel that the screen it
    // opens could overlap goes away.
    void HideOverlapping() {
        for (const ScreenInfo& info : kScreenInfo)
            if (info.OverHub) Hide(info.Which);
    }

private:
    static int Index(Screen s) { return static_cast<int>(s); }
    std::bitset<kScreenCount> visible_;
};

}  // namespace kirivo
