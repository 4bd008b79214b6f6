#pragma once
// What the whole program shares before its first window: the Finnish locale,
// Qt's own texts in Finnish (the buttons of its dialogs), the game's font and
// the dialogs' style.
#include <QApplication>
#include <QTranslator>

namespace kirivo::ui {

// `qtFinnish` must live as long as the application.
void GiveApplicationItsLook(QApplication& app, QTranslator& qtFinnish);

}  // namespace kirivo::ui
