#pragma once
// The magazine's pictures: the four covers of an issue, the sales column's
// page of small ads and the card of the player's own adverts, all painted to
// the places of ui/economy/magazine_layout.h; and the pieces of print the
// covers and the desk's news page share.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <filesystem>

namespace assetgen::art::backdrop {

// The masthead word set in its logotype and scaled into `box` (left aligned,
// centred in height).
QPainterPath MastheadPath(const QRectF& box);
// A printed photograph of a car at speed, panned, at dusk or by day.
QImage PhotoCar(QSize size, bool dusk, uint32_t seed);

// Cover `issue` (1..4) at the cover's size.
QImage MagazineCover(int issue);
// The sales column's page of readers' small ads, with its order coupon.
QImage SalesColumnPaper();
// The note card the player's own adverts are listed on.
QImage OwnAdvertsCard();

// kuvat/lehti/: kansi1.jpg … kansi4.jpg, myyntipalsta.jpg, omatosat.jpg.
bool MakeMagazinePictures(const std::filesystem::path& kuvat);

}  // namespace assetgen::art::backdrop
