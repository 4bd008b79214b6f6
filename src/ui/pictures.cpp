#include "ui/pictures.h"

#include <QPainter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
    // Read as an image, not with QPixmap::load: that would also put every
    // picture into Qt's own pixmap cache, a second holder that keeps up to
    // ten megabytes of pictures alive after this cache has let go of them.
    if (auto path = FindAsset(gameDir_, relative.toStdString()))
        pixmap = QPixmap::fromImage(QImage(QString::fromStdString(path->string())));
    if (pixmap.isNull()) {
        // A picture let go of and asked for again is told of only once.
        if (!missing_.contains(relative)) missing_ << relative;
        pixmap = QPixmap(fallbackSize);
        pixmap.fill(QColor(0x1e, 0x24, 0x30));
        QPainter p(&pixmap);
        p.setPen(QColor(0x3a, 0x44, 0x58));
        p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    }
    cache_.insert(relative, pixmap);
    return pixmap;
}

void Pictures::ForgetUnheld() {
    bool forgot = false;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->isDetached()) {
            it = cache_.erase(it);
            forgot = true;
        } else {
            ++it;
        }
    }
#ifdef __GLIBC__
    // A picture of a megabyte or two is freed into the middle of the heap,
    // where the allocator would otherwise keep its pages: give them back.
    if (forgot) malloc_trim(0);
#endif
}

QStringList Pictures::TakeMissing() {
    QStringList out;
    out.swap(missing_);
    return out;
}

}  // namespace kirivo::ui
