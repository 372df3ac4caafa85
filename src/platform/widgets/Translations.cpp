#include "platform/widgets/Translations.h"

#include "platform/utils/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace GK {

bool installQtTranslations(QCoreApplication* app)
{
    // The terminal speaks Chinese whatever the desktop's locale, so the catalogue is chosen by name.
    auto* translator = new QTranslator(app);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), "qt", "_", folder)) {
        TLOG_ERROR_S("Qt's Chinese translations are not in %1%; Qt's own texts stay English", folder);
        delete translator;
        return false;
    }
    return app->installTranslator(translator);
}

} // namespace GK
