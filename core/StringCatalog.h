#pragma once
#include <QLocale>
#include <QString>

// The app's texts by their dotted keys ("hud.release"). English is always
// loaded underneath, so a key another language lacks still reads in English.
// Qt's own catalogs for the same language come with it, so texts Qt makes
// (standard buttons, network errors) follow the interface language.
// Process-wide because Qt's translator list, which qtTrId reads, is.
class StringCatalog
{
public:
    // Loads English and, when given and available, `languageCode` (an
    // interface language code such as "de", "pt-BR", "zh-Hans") on top.
    // Returns false when the requested language has no catalog. Call again to
    // switch.
    static bool install(const QString &languageCode = QString());
    // Loads English unless a catalog is loaded already; views call this so
    // they never show bare keys.
    static void ensureInstalled();
    // The interface language whose catalog is loaded; "en" before any.
    static QString installedLanguage();
    // How the interface language writes numbers and units: the desktop's own
    // conventions where it speaks that language (a region's, such as de_CH),
    // else the language's.
    static QLocale locale();
    // Two sentences one after the other as the interface language sets
    // them: a space between them, none after a full-width stop (Japanese,
    // Chinese).
    static QString joinSentences(const QString &first, const QString &second);
    // The faces that draw Han characters in the interface language's own
    // forms (Japanese or Simplified Chinese), where the desktop has them;
    // empty for every other language. The usual font falls back to `sans`.
    struct HanFaces {
        QString sans;
        QString mono;
    };
    static HanFaces hanFaces();
    // The family of monospaced texts (key names, file sizes): the language's
    // own monospaced CJK face, or the desktop's monospace. A family of its
    // own for each language, as QML's font takes one family.
    static QString monospaceFamily();
    // `translated` as qtTrId(id) answered it, or `englishDefault` when no
    // catalog knew the key (qtTrId then answers the key itself).
    static QString orDefault(const QString &translated, const char *id, const QString &englishDefault)
    {
        return translated == QLatin1String(id) ? englishDefault : translated;
    }
    // The catalog files compiled into the app, e.g. ":/i18n/orvinta_en.qm".
    static QString resourcePath(const QString &languageCode);
    // Qt's own catalog for an interface language in Qt's translations folder,
    // e.g. ".../qt_zh_CN.qm" for "zh-Hans"; empty for English.
    static QString qtCatalogPath(const QString &languageCode);
};
