#pragma once
// The start screen's and the career screens' pictures, and the few painting
// helpers they share: additive light, soft beams and the socket a button sits in.
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <functional>

#include "paint_common.h"

namespace assetgen::art::career {

// sinitausta.jpg: the blue evening over the strip, no panels.
QImage StartBackground();
// ladataan.jpg: the loading panel with the logo, a rev counter and the bar's trough.
QImage LoadingPanel();
// tilanne.jpg: the save dialog's office cabinet with the widgets' frames.
QImage SaveDialogPicture();
// kunniataulu.jpg: the lacquered honour board with its ten plates.
QImage HonourBoardPicture();
// ruutulippu.jpg: the waving chequered flag over the stadium at night.
QImage ChequeredFlagPicture();

// Light that is painted at 1/`shrink` scale, blurred and added onto `img`, so
// glows and beams stay soft without costing a full-size blur.
void AddLight(QImage& img, int shrink, int blurRadius, const std::function<void(QPainter&)>& paintFn);

// A soft wedge of light from `from` spreading to `halfWidth` either side of `to`.
void Beam(QPainter& p, QPointF from, QPointF to, double startHalfWidth, double halfWidth, QColor colour);

// The dark recess a push button sits in, a little larger than the button.
void ButtonSocket(QPainter& p, const QRectF& button);

// A stage where a car picture stands: dark backdrop, a spotlight from above,
// a glossy floor with the pool of light and the floor line at `floorY`.
void CarStage(QPainter& p, const QRectF& r, double floorY);

}  // namespace assetgen::art::career
