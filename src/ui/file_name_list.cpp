/*
 * A list of names that only a mouse click picks from. Show rebuilds the rows only when the names
 * differ and then moves the mark. A click looks up the clicked row's name in listed_ and hands it
 * to the pick callback.
 */
#include "ui/file_name_list.h"

#include <QSignalBlocker>

#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

FileNameList::FileNameList(QWidget* parent, const QRect& geometry, int fontSize,
                           std::function<void(const std::string&)> pick)
    : QListWidget(parent) {
    setGeometry(geometry);
    setFont(style::Font(fontSize));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only a click chooses a file, so the keyboard must not move the selection.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QListWidget::itemClicked, this, [this, pick = std::move(pick)](QListWidgetItem* item) {
        const int r = row(item);
        // The rows were built from listed_ in the same order, so a row inside its bounds is that
        // name's index.
        if (r >= 0 && r < static_cast<int>(listed_.size())) pick(listed_[static_cast<std::size_t>(r)]);
    });
}

void FileNameList::Show(std::vector<std::string> names, const std::string& marked) {
    // Silences the list's own signals while the code clears rows and sets the mark.
    const QSignalBlocker block(this);
    if (names != listed_) {
        listed_ = std::move(names);
        clear();
        for (const auto& name : listed_) addItem(Text(name));
    }
    int markedRow = -1;
    // When a name appears twice, the last match gets the mark.
    for (std::size_t i = 0; i < listed_.size(); ++i)
        if (listed_[i] == marked) markedRow = static_cast<int>(i);
    if (currentRow() != markedRow) setCurrentRow(markedRow);
    // A current row of -1 leaves no row current; this also drops any selection still left on the
    // list.
    if (markedRow < 0) clearSelection();
}

}  // namespace kirivo::ui
