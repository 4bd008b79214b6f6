#pragma once
// A small read-out of what a part or a setting does to the car: horsepower,
// ratio, grip and consumption, each with its change in green (better), red
// (worse) or amber (neither), on a dark plate of its own.
#include <QString>
#include <QWidget>

#include "cars/tuning_preview.h"

namespace kirivo::ui {

class FigureChangeView : public QWidget {
    Q_OBJECT
public:
    enum class Look {
        // A plate with its heading and a row a figure: only the change ("+12 hv").
        Changes,
        // One strip of four cells, each the figure itself with its change under
        // the caption; the heading goes to the tooltip.
        FiguresInRow,
    };
    FigureChangeView(const QString& heading, Look look, QWidget* parent);

    void ShowChange(const FigureChange& change);
    // Nothing to compare: the heading and `note` on the plate.
    void ShowNote(const QString& note);

    // What the rows say, for the player's tooltip and the tests: "Teho +12 hv" …
    QStringList Lines() const;
    QString Note() const { return note_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString heading_;
    Look look_;
    bool hasChange_ = false;
    FigureChange change_;
    QString note_;
};

}  // namespace kirivo::ui
