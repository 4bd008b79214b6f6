#pragma once
// Pictures of the game folder, looked up without regard to case and kept for
// the run. A missing or unreadable picture is reported once by name and drawn
// as a plain plate, so the screen still works.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace kirivo::ui {

class Pictures {
public:
    explicit Pictures(std::filesystem::path gameDir) : gameDir_(std::move(gameDir)) {}

    // `relative` below the game folder, e.g. "kuvat/tausta.jpg".
    QPixmap Get(const QString& relative, QSize fallbackSize = QSize(32, 32));

    // Names of pictures that could not be loaded since the last call.
    QStringList TakeMissing();

    // A picture made while the game runs (a car body the player painted),
    // known by `name` to every Get from now on, as if it were a file.
    static void Remember(const QString& name, const QImage& image);
    static bool Remembers(const QString& name);

private:
    std::filesystem::path gameDir_;
    QHash<QString, QPixmap> cache_;
    QStringList missing_;
};

}  // namespace kirivo::ui
