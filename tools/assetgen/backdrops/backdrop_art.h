#pragma once
// Painters of the full-screen backgrounds behind the later screens. Each gives
// an 800 x 600 picture with room left calm for the screen's own widgets.
#include <QImage>

namespace assetgen::art::backdrop {

constexpr int kW = 800, kH = 600;

// The world tour: a night map with the tour's countries lit and the flight
// routes between them.
QImage WorldTour();
// The sponsor screen: a press wall of made-up logo marks under a spotlight.
QImage SponsorWall();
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

}  // namespace assetgen::art::backdrop
