#pragma once
#include <QString>

// The app's texts by their dotted keys ("hud.release"). English is always
// loaded underneath, so a key another language lacks still reads in English.
class StringCatalog
{
public:
    // Loads English and, when given and available, `languageCode` (e.g. "de",
    // "pt-BR") on top. Returns false when the requested language has no
    // catalog. Call again to switch.
    static bool install(const QString &languageCode = QString());
    // Loads English unless a catalog is loaded already; views call this so
    // they never show bare keys.
    static void ensureInstalled();
    // `translated` as qtTrId(id) answered it, or `englishDefault` when no
    // catalog knew the key (qtTrId then answers the key itself).
    static QString orDefault(const QString &translated, const char *id, const QString &englishDefault)
    {
        return translated == QLatin1String(id) ? englishDefault : translated;
    }
    // The catalog files compiled into the app, e.g. ":/i18n/orvinta_en.qm".
    static QString resourcePath(const QString &languageCode);
};
