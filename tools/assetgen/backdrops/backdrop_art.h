#pragma once
// Painters of the full-screen backgrounds behind the later screens. Each gives
// an 800 x 600 picture with room left calm for the screen's own widgets.
#include <QImage>
#include <filesystem>

namespace assetgen::art::backdrop {

constexpr int kW = 800, kH = 600;

// The world tour: a night map with the tour's countries lit and the flight
// routes between them.
QImage WorldTour();
// The sponsor screen: a press wall of made-up logo marks under a spotlight.
QImage SponsorWall();
// The knockout bracket: a tree of name plates on a carbon board, the final in
// the middle and the winner's plinth under a spotlight at the top.
QImage BracketBoard();
// The magazine: an open car magazine lying on a desk under a lamp.
QImage Magazine();
// The betting screen: deep red velvet with quilting and a few gold glints.
QImage BettingVelvet();
// The betting coupon: a printed slip on the velvet, its stub with the matches
// parted from the stake and buttons by a perforation.
QImage BettingCoupon();
// The coupon's settlement form: the stub alone, torn off, on a narrow strip of
// the velvet (betting_layout's kNarrowForm).
QImage BettingSettlement();
// The class competitions: a hall of the five classes' banners with the panels
// for the class buttons, the description and the fee and limit (class_layout).
QImage ClassHall();
// The world tour's flags, drawn as waving cloth at world_layout's kFlagPicture size.
enum class FlagKind { Germany, Russia, France, England, Usa, WorldCup };
QImage Flag(FlagKind kind);
// liput/Saksa.png, Venaja.png, Ranska.png, Englanti.png, USA.png, Maailmacup.png under `kuvat`.
bool MakeFlagPictures(const std::filesystem::path& kuvat);

}  // namespace assetgen::art::backdrop
