#include "shell/Language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpLanguage(QApplication& app) {
    // Owned by the application, so that it lives as long as the windows.
    auto* qtTranslator = new QTranslator(&app);
    if (qtTranslator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTranslator);
}
