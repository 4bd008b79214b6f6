/*
 * Sets the program-wide look before any window opens: the Finnish default locale, Qt's Finnish
 * qtbase texts, the game font at size 13 and the dialog style sheet.
 */
#include "ui/application_look.h"

#include <QLibraryInfo>
#include <QLocale>

#include "ui/style.h"

namespace kirivo::ui {

void GiveApplicationItsLook(QApplication& app, QTranslator& qtFinnish) {
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    // The translator is installed only when loading succeeds; otherwise Qt's own texts stay as
    // they are.
    if (qtFinnish.load(QLocale(QLocale::Finnish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFinnish);
    QApplication::setFont(style::Font(13));
    app.setStyleSheet(style::DialogSheet());
}

}  // namespace kirivo::ui
