#include "ui/pictures.h"

#include <QPainter>

#include "common/asset_path.h"

namespace kirivo::ui {

QPixmap Pictures::Get(const QString& relative, QSize fallbackSize) {
    auto it = cache_.find(relative);
    if (it != cache_.end()) return *it;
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
