#pragma once
// A list of file names the player picks from with a click: the picture files
// of the car editor and of the hub's picture panel.
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace kirivo::ui {

class FileNameList : public QListWidget {
public:
    FileNameList(QWidget* parent, const QRect& geometry, int fontSize, std::function<void(const std::string&)> pick);

    // Lists `names` (rebuilt only when they change) with the mark on `marked`,
    // or on none when it is not among them.
    void Show(std::vector<std::string> names, const std::string& marked);

private:
    std::vector<std::string> listed_;
};

}  // namespace kirivo::ui
