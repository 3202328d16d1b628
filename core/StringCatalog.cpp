#include "core/StringCatalog.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

struct Installed {
    std::unique_ptr<QTranslator> english;
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> chosen;
    QString language = QStringLiteral("en");
};

Installed &installed()
{
    static Installed state;
    return state;
}

std::unique_ptr<QTranslator> load(const QString &path)
{
    auto translator = std::make_unique<QTranslator>();
    if (path.isEmpty() || !QFile::exists(path) || !translator->load(path))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Han characters are drawn differently in Japanese and in Chinese, and the
// desktop's font fallback chooses by the desktop's locale, not ours (with
// fonts-wqy-microhei and fonts-noto-cjk, a Chinese face for every language):
// a Japanese or Chinese interface names its own faces, proportional and
// monospaced, where the desktop has them.
StringCatalog::HanFaces hanFacesFor(const QString &language)
{
    StringCatalog::HanFaces faces;
    if (language == QLatin1String("ja"))
        faces = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans Mono CJK JP")};
    else if (language == QLatin1String("zh-Hans"))
        faces = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans Mono CJK SC")};
    else
        return {};
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !QFontDatabase::hasFamily(faces.sans)
        || !QFontDatabase::hasFamily(faces.mono))
        return {};
    return faces;
}

// The matching CJK face backs the usual font.
void preferFontsFor(const QString &language)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    static const QFont usual = QGuiApplication::font();
    static bool changed = false;
    if (const StringCatalog::HanFaces faces = hanFacesFor(language); !faces.sans.isEmpty()) {
        QFont font = usual;
        // The family the usual font resolves to: an alias such as "Sans
        // Serif" names no family, and Latin text would move to the CJK font.
        font.setFamilies({QFontInfo(usual).family(), faces.sans});
        QGuiApplication::setFont(font);
        changed = true;
    } else if (changed) {
        QGuiApplication::setFont(usual);
        changed = false;
    }
}

} // namespace

StringCatalog::HanFaces StringCatalog::hanFaces()
{
    return hanFacesFor(installedLanguage());
}

QString StringCatalog::monospaceFamily()
{
    const HanFaces faces = hanFaces();
    return faces.mono.isEmpty() ? QStringLiteral("monospace") : faces.mono;
}

QString StringCatalog::resourcePath(const QString &languageCode)
{
    QString code = languageCode;
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(":/i18n/orvinta_") + code + QStringLiteral(".qm");
}

QString StringCatalog::qtCatalogPath(const QString &languageCode)
{
    if (languageCode.isEmpty() || languageCode == QLatin1String("en"))
        return {};
    // Qt names its Simplified Chinese catalogs by the mainland region.
    QString name = languageCode == QLatin1String("zh-Hans") ? QStringLiteral("zh_CN") : languageCode;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // qt_<name>.qm pulls in qtbase, qtdeclarative, qtmultimedia and the other
    // modules' catalogs of that language.
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qt_") + name + QStringLiteral(".qm"));
}

void StringCatalog::ensureInstalled()
{
    if (!installed().english)
        install();
}

QString StringCatalog::installedLanguage()
{
    return installed().language;
}

QLocale StringCatalog::locale()
{
    const QLocale language(installed().language);
    const QLocale system = QLocale::system();
    return system.language() == language.language() ? system : language;
}

QString StringCatalog::joinSentences(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    // CJK symbols and punctuation, and the full-width forms: a stop there
    // takes up the room a space would.
    const char16_t last = first.back().unicode();
    const bool fullWidth = (last >= 0x3000 && last <= 0x303f) || (last >= 0xff01 && last <= 0xff65);
    return fullWidth ? first + second : first + QLatin1Char(' ') + second;
}

bool StringCatalog::install(const QString &languageCode)
{
    Installed &state = installed();
    if (!QCoreApplication::instance())
        return false;
    remove(state.chosen);
    remove(state.qt);
    state.language = QStringLiteral("en");
    preferFontsFor(state.language);
    if (!state.english) {
        state.english = load(resourcePath(QStringLiteral("en")));
        if (!state.english)
            qCWarning(lcHud) << "the English string catalog is missing";
    }
    if (languageCode.isEmpty() || languageCode == QLatin1String("en"))
        return bool(state.english);
    // Translators installed later are asked first: ours, then Qt's, then English.
    state.qt = load(qtCatalogPath(languageCode));
    if (!state.qt)
        qCInfo(lcHud) << "no Qt catalog for" << languageCode << "at" << qtCatalogPath(languageCode);
    state.chosen = load(resourcePath(languageCode));
    if (!state.chosen) {
        remove(state.qt);
        return false;
    }
    state.language = languageCode;
    preferFontsFor(languageCode);
    return true;
}
