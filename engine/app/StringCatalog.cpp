/*
 * Keeps up to two translators installed on the application: English, loaded once from the
 * compiled-in resources and never removed, and an optional chosen language installed after it so
 * that it is consulted first. Both live in a function-local static reached through installed().
 * install() removes the previous chosen translator before it loads the next one.
 */
#include "engine/app/StringCatalog.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <memory>

namespace {

struct Installed
{
    std::unique_ptr<QTranslator> english;
    std::unique_ptr<QTranslator> chosen;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// Answers null and installs nothing when the file is absent or fails to load. Otherwise the
// translator is already installed when it is handed back, so whoever holds the pointer must keep
// it alive.
std::unique_ptr<QTranslator> load(const QString &path)
{
    auto translator = std::make_unique<QTranslator>();
    if (!QFile::exists(path) || !translator->load(path))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

QString StringCatalog::resourcePath(const QString &languageCode)
{
    QString code = languageCode;
    // For example, "pt-BR" becomes ":/i18n/orvinta_pt_BR.qm".
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(":/i18n/orvinta_") + code + QStringLiteral(".qm");
}

void StringCatalog::ensureInstalled()
{
    if (!installed().english)
        install();
}

bool StringCatalog::install(const QString &languageCode)
{
    Installed &state = installed();
    // Without an application object nothing can be installed, and any earlier choice stays in
    // place.
    if (!QCoreApplication::instance())
        return false;
    if (state.chosen)
        QCoreApplication::removeTranslator(state.chosen.get());
    state.chosen.reset();
    if (!state.english) {
        state.english = load(resourcePath(QStringLiteral("en")));
        if (!state.english)
            qCWarning(lcHud) << "the English string catalog is missing";
    }
    if (languageCode.isEmpty() || languageCode == QLatin1String("en"))
        return bool(state.english);
    // Translators installed later are asked first.
    state.chosen = load(resourcePath(languageCode));
    if (!state.chosen)
        state.chosen = load(resourcePath(languageCode.section(QLatin1Char('-'), 0, 0)));
    return bool(state.chosen);
}
