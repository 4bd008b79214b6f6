#pragma once
// ennatykset.jpg: the records page of the garage panel.
#include <QImage>

namespace assetgen::art::career {

// The 610 × 530 records board: a powder-coated steel board on the garage
// wall, a chequered lintel, the lit title plate, the dark timing well for the
// cars' bests and six totals plates, each with its own small emblem. The
// page's widgets bring every word and figure.
QImage RecordBookPicture();

}  // namespace assetgen::art::career
