#include "ui/pictures.h"

#include <QPainter>

#include "common/asset_path.h"

namespace kirivo::ui {
namespace {

// Held as images: a pixmap must not outlive the application, and these last to the very end.
QHash<QString, QImage>& Remembered() {
    static QHash<QString, QImage> pictures;
    return pictures;
}

}  // namespace

void Pictures::Remember(const QString& name, const QImage& image) { Remembered().insert(name, image); }

bool Pictures::Remembers(const QString& name) { return Remembered().contains(name); }

QPixmap Pictures::Get(const QString& relative, QSize fallbackSize) {
    auto it = cache_.find(relative);
    if (it != cache_.end()) return *it;
    if (auto made = Remembered().constFind(relative); made != Remembered().constEnd())
        return *cache_.insert(relative, QPixmap::fromImage(*made));
    QPixmap pixmap;
    if (auto path = FindAsset(gameDir_, relative.toStdString())) pixmap.load(QString::fromStdString(path->string()));
    if (pixmap.isNull()) {
        missing_ << relative;
        pixmap = QPixmap(fallbackSize);
        pixmap.fill(QColor(0x1e, 0x24, 0x30));
        QPainter p(&pixmap);
        p.setPen(QColor(0x3a, 0x44, 0x58));
        p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    }
    cache_.insert(relative, pixmap);
    return pixmap;
}

QStringList Pictures::TakeMissing() {
    QStringList out;
    out.swap(missing_);
    return out;
}

}  // namespace kirivo::ui
