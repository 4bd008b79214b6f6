#pragma once
// The own-car editor's pictures.
#include <QImage>
#include <QSize>

#include <filesystem>

namespace assetgen::art {

// editori.jpg: the editor page (800 x 600), the parts panel, the blueprint
// board the painted body stands on, the file panel and the counter.
QImage OwnCarEditorBackground();
// editoi.jpg: the hub's picture panel with its small blueprint board.
QImage CarPicturePanelBackground();
// The own car's side view when its painted body is not at hand: the
// grey-blue saloon, at the showroom's or the dealer's thumbnail size.
QImage OwnCarPicture(QSize size);

// Writes the three into `dir` (kuvat/): editori.jpg, editoi.jpg,
// autot/Oma.png and autot/pienet/Oma.png.
bool MakeCarEditorPictures(const std::filesystem::path& dir);

}  // namespace assetgen::art
