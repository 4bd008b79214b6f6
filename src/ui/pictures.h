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

    // `relative` below the game folder, e.g. "kuvat/tausta.jpg". A screen's
    // background is drawn straight from here as the screen paints rather than
    // kept by the screen, so it goes with the screen (ForgetUnheld).
    QPixmap Get(const QString& relative, QSize fallbackSize = QSize(32, 32));

    // Names of pictures that could not be loaded since the last call.
    QStringList TakeMissing();

    // Lets go of every picture that only this cache still holds: when a screen
    // goes away, the pictures it drew as it painted (its background, the
    // intro's slides) are read again the next time they are needed instead of
    // staying decoded for the rest of the run.
    void ForgetUnheld();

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
