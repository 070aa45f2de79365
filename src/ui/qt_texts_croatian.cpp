/*
 * Looks for Qt's Croatian catalogue in Qt's own translations directory and installs it on the
 * application, changing nothing when it does not load.
 */
#include "ui/qt_texts_croatian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace zidolom {

void speakCroatianInQtTexts(QCoreApplication& application) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_hr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return;
    }
    // Installing does not take ownership; the parent deletes the translator once release() gives
    // it up.
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace zidolom
