/*
 * Holds the fixed language tables behind the settings: translation targets, transcriber source
 * languages, interface languages and start sounds. Each table is a static list built on first use
 * and searched in order. Row names are stored in English and translated on request through the
 * string catalog, keyed by code. At startup installPreferred picks the interface catalog. It takes
 * the stored choice, or else the desktop's locale variables, and expands each wanted code into
 * fallbacks. It matches those against the catalogs compiled into the resources, settles on English
 * when none fits, and installs the result.
 */
#include "engine/settings/Languages.h"

#include "core/StringCatalog.h"
#include "engine/settings/SettingsStore.h"
#include "platform/Logging.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QProcessEnvironment>

namespace {
// Where qt_add_translations places the compiled catalogues.
const QString translationsDir = QStringLiteral(":/i18n");
// Catalog files are named prefix, code, ".qm": availableLocalizations turns "orvinta_pt_BR.qm"
// into "pt-BR" by cutting the prefix and the last three characters, then swapping the underscore.
const QString translationPrefix = QStringLiteral("orvinta_");

// The rows' names in the interface language, by code; one key per code, as
// both tables give a code the same English name.
const char *nameKey(const QString &code)
{
    // One table serves target and source rows alike, so it covers codes found in only one of them,
    // such as "pt" and "pt-BR" or "zh" and "zh-CN". A code absent here yields a null key.
    static const QHash<QString, const char *> keys = {
        {QString(TargetLanguage::offCode),
         //% "Off (keep source language)"
         QT_TRID_NOOP("language.off")},
        {QStringLiteral("auto"),
         //% "Auto detect"
         QT_TRID_NOOP("language.auto")},
        {QStringLiteral("en"),
         //% "English"
         QT_TRID_NOOP("language.en")},
        {QStringLiteral("es"),
         //% "Spanish"
         QT_TRID_NOOP("language.es")},
        {QStringLiteral("fr"),
         //% "French"
         QT_TRID_NOOP("language.fr")},
        {QStringLiteral("de"),
         //% "German"
         QT_TRID_NOOP("language.de")},
        {QStringLiteral("it"),
         //% "Italian"
         QT_TRID_NOOP("language.it")},
        {QStringLiteral("pt"),
         //% "Portuguese"
         QT_TRID_NOOP("language.pt")},
        {QStringLiteral("pt-BR"),
         //% "Portuguese (Brazil)"
         QT_TRID_NOOP("language.pt-BR")},
        {QStringLiteral("nl"),
         //% "Dutch"
         QT_TRID_NOOP("language.nl")},
        {QStringLiteral("pl"),
         //% "Polish"
         QT_TRID_NOOP("language.pl")},
        {QStringLiteral("da"),
         //% "Danish"
         QT_TRID_NOOP("language.da")},
        {QStringLiteral("no"),
         //% "Norwegian"
         QT_TRID_NOOP("language.no")},
        {QStringLiteral("sv"),
         //% "Swedish"
         QT_TRID_NOOP("language.sv")},
        {QStringLiteral("tr"),
         //% "Turkish"
         QT_TRID_NOOP("language.tr")},
        {QStringLiteral("cs"),
         //% "Czech"
         QT_TRID_NOOP("language.cs")},
        {QStringLiteral("ru"),
         //% "Russian"
         QT_TRID_NOOP("language.ru")},
        {QStringLiteral("uk"),
         //% "Ukrainian"
         QT_TRID_NOOP("language.uk")},
        {QStringLiteral("zh"),
         //% "Chinese"
         QT_TRID_NOOP("language.zh")},
        {QStringLiteral("zh-CN"),
         //% "Chinese (Simplified)"
         QT_TRID_NOOP("language.zh-CN")},
        {QStringLiteral("zh-TW"),
         //% "Chinese (Traditional)"
         QT_TRID_NOOP("language.zh-TW")},
        {QStringLiteral("ja"),
         //% "Japanese"
         QT_TRID_NOOP("language.ja")},
        {QStringLiteral("ko"),
         //% "Korean"
         QT_TRID_NOOP("language.ko")},
        {QStringLiteral("vi"),
         //% "Vietnamese"
         QT_TRID_NOOP("language.vi")},
        {QStringLiteral("ar"),
         //% "Arabic"
         QT_TRID_NOOP("language.ar")},
        {QStringLiteral("hi"),
         //% "Hindi"
         QT_TRID_NOOP("language.hi")},
        {QStringLiteral("he"),
         //% "Hebrew"
         QT_TRID_NOOP("language.he")},
    };
    return keys.value(code, nullptr);
}

// A code with no key keeps its English name untranslated.
QString localized(const QString &code, const QString &english)
{
    const char *key = nameKey(code);
    if (!key)
        return english;
    // Installed before the lookup, since qtTrId consults only translators already installed.
    StringCatalog::ensureInstalled();
    // qtTrId returns the id itself when no translation exists, which is why the key is passed
    // alongside the English fallback.
    return StringCatalog::orDefault(qtTrId(key), key, english);
}
} // namespace

QString TargetLanguage::localizedName() const
{
    return localized(code, displayName);
}

QString Language::localizedName() const
{
    return localized(code, displayName);
}

const QList<TargetLanguage> &TargetLanguage::all()
{
    // Row order is menu order, with the Off row first; the boolean is false only for Off and
    // English.
    static const QList<TargetLanguage> rows = {
        {QString(offCode), QStringLiteral("Off (keep source language)"), false},
        {QStringLiteral("en"), QStringLiteral("English"), false},
        {QStringLiteral("es"), QStringLiteral("Spanish"), true},
        {QStringLiteral("fr"), QStringLiteral("French"), true},
        {QStringLiteral("de"), QStringLiteral("German"), true},
        {QStringLiteral("it"), QStringLiteral("Italian"), true},
        {QStringLiteral("pt-BR"), QStringLiteral("Portuguese (Brazil)"), true},
        {QStringLiteral("nl"), QStringLiteral("Dutch"), true},
        {QStringLiteral("pl"), QStringLiteral("Polish"), true},
        {QStringLiteral("da"), QStringLiteral("Danish"), true},
        {QStringLiteral("no"), QStringLiteral("Norwegian"), true},
        {QStringLiteral("sv"), QStringLiteral("Swedish"), true},
        {QStringLiteral("tr"), QStringLiteral("Turkish"), true},
        {QStringLiteral("zh-CN"), QStringLiteral("Chinese (Simplified)"), true},
        {QStringLiteral("zh-TW"), QStringLiteral("Chinese (Traditional)"), true},
        {QStringLiteral("ja"), QStringLiteral("Japanese"), true},
        {QStringLiteral("ko"), QStringLiteral("Korean"), true},
        {QStringLiteral("vi"), QStringLiteral("Vietnamese"), true},
    };
    return rows;
}

TargetLanguage TargetLanguage::lookup(const QString &code)
{
    for (const TargetLanguage &row : all())
        if (row.code == code)
            return row;
    // An unlisted code gives an English row built here: lookup("xx") yields code "en", the same as
    // a stored unknown target reads back.
    return {QStringLiteral("en"), QStringLiteral("English"), false};
}

bool TargetLanguage::canBePicked(const std::function<bool(const QString &code)> &modelReads) const
{
    // Rows not needing the model are always pickable. The others need a callback that answers true
    // for this code, and a null callback counts as no.
    return !requiresAI || (modelReads && modelReads(code));
}

// Unlike lookup, this tells an unlisted code apart from English instead of folding it into
// English.
bool TargetLanguage::isListed(const QString &code)
{
    for (const TargetLanguage &row : all())
        if (row.code == code)
            return true;
    return false;
}

const QList<Language> &Language::all()
{
    static const QList<Language> rows = {
        {QStringLiteral("auto"), QStringLiteral("Auto detect")}, {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Russian")},       {QStringLiteral("uk"), QStringLiteral("Ukrainian")},
        {QStringLiteral("es"), QStringLiteral("Spanish")},       {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("fr"), QStringLiteral("French")},        {QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("pt"), QStringLiteral("Portuguese")},    {QStringLiteral("pl"), QStringLiteral("Polish")},
        {QStringLiteral("nl"), QStringLiteral("Dutch")},         {QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("cs"), QStringLiteral("Czech")},         {QStringLiteral("zh"), QStringLiteral("Chinese")},
        {QStringLiteral("ja"), QStringLiteral("Japanese")},      {QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("ar"), QStringLiteral("Arabic")},        {QStringLiteral("hi"), QStringLiteral("Hindi")},
        {QStringLiteral("he"), QStringLiteral("Hebrew")},
    };
    return rows;
}

Language Language::lookup(const QString &code)
{
    for (const Language &row : all())
        if (row.code == code)
            return row;
    // An unknown source code falls back to the first row, "auto", so the transcriber gets
    // automatic detection rather than an unlisted code.
    return all().first();
}

const QList<AppLanguage> &AppLanguage::all()
{
    // Each interface language is named in its own language; the "system" row has no name here.
    static const QList<AppLanguage> rows = {
        {QStringLiteral("system"), QString()},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pt-PT"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
    };
    return rows;
}

AppLanguage AppLanguage::find(const QString &code)
{
    for (const AppLanguage &row : all())
        if (row.code == code)
            return row;
    // An unknown code gives the "system" row.
    return all().first();
}

QString AppLanguage::storedChoice(const SettingsStore &store)
{
    // An empty stored value counts as no choice.
    const QString chosen = store.value(QStringLiteral("appLanguage")).toString();
    if (!chosen.isEmpty())
        return chosen;
    const QStringList written = store.value(QStringLiteral("AppleLanguages")).toStringList();
    // Without an explicit choice, the first entry of the stored language list is used. With
    // neither, "system" means follow the desktop.
    return written.isEmpty() ? QStringLiteral("system") : written.first();
}

QStringList AppLanguage::desktopLanguages(const QProcessEnvironment &environment)
{
    // LANGUAGE is a colon-separated priority list and comes first.
    QStringList names = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Of these, only the first one set is appended, keeping the usual precedence of LC_ALL over
    // LC_MESSAGES over LANG.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QString::fromLatin1(variable));
        if (!value.isEmpty()) {
            names << value;
            break;
        }
    }
    QStringList languages;
    for (QString name : names) {
        // Drops the encoding and modifier and uses hyphens: "pt_BR.UTF-8" becomes "pt-BR", and
        // "sr_RS@latin" becomes "sr-RS".
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        // C and POSIX name no language; repeats keep only their first, higher-priority position.
        if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") || languages.contains(name))
            continue;
        languages << name;
    }
    return languages;
}

QString AppLanguage::startupLocalization(const QString &stored, const QStringList &desktop,
                                         const QStringList &available)
{
    // A stored choice other than "system" is the only language tried. If no catalog matches it,
    // the result is English, not the desktop's language.
    if (!stored.isEmpty() && stored != QLatin1String("system"))
        return bestLocalization({stored}, available);
    return bestLocalization(desktop, available);
}

namespace {

// The catalogs to try for one wanted language, best first.
QStringList candidatesFor(const QString &wanted)
{
    // After underscores become hyphens, the first part is the language. The first four-letter part
    // is the script, title-cased, and the first two- or three-letter part is the region:
    // "zh_hant_tw" gives zh, Hant and TW.
    QStringList parts =
        QString(wanted).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString language = parts.takeFirst().toLower();
    QString script;
    QString region;
    for (const QString &part : parts) {
        if (part.size() == 4 && script.isEmpty())
            script = part.left(1).toUpper() + part.mid(1).toLower();
        else if ((part.size() == 2 || part.size() == 3) && region.isEmpty())
            region = part.toUpper();
    }
    // The wanted code itself is always tried first, exactly as given.
    QStringList candidates{wanted};
    // Bare "zh" is never a candidate here: "zh-CN" gives [zh-CN, zh-Hans], while "zh-TW" or
    // "zh-Hant" give only themselves. "zh-Hans-TW" counts as Simplified because its script decides
    // before its region.
    if (language == QLatin1String("zh")) {
        static const QStringList traditional{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")};
        const bool isTraditional = script == QLatin1String("Hant")
                                   || (script.isEmpty() && traditional.contains(region));
        // Traditional readers get no Simplified catalog: their next language.
        if (!isTraditional)
            candidates << QStringLiteral("zh-Hans");
        return candidates;
    }
    if (language == QLatin1String("pt")) {
        static const QStringList european{QStringLiteral("PT"), QStringLiteral("AO"), QStringLiteral("MZ"),
                                          QStringLiteral("CV"), QStringLiteral("GW"), QStringLiteral("ST"),
                                          QStringLiteral("TL")};
        // Regions in the list count as European; any other region, or none, counts as Brazilian.
        const QString own = european.contains(region) ? QStringLiteral("pt-PT") : QStringLiteral("pt-BR");
        const QString other = own == QLatin1String("pt-PT") ? QStringLiteral("pt-BR") : QStringLiteral("pt-PT");
        // Own region first, then bare pt, then the other region: "pt-AO" gives [pt-AO, pt-PT, pt,
        // pt-BR], and plain "pt" gives [pt, pt-BR, pt, pt-PT].
        candidates << own << language << other;
        return candidates;
    }
    // Other languages step down through script to the bare language: "sr-Latn-RS" gives
    // [sr-Latn-RS, sr-Latn, sr].
    if (!script.isEmpty())
        candidates << language + QLatin1Char('-') + script;
    candidates << language;
    return candidates;
}

} // namespace

QString AppLanguage::bestLocalization(const QStringList &preferred, const QStringList &available)
{
    const auto normal = [](QString code) { return code.replace(QLatin1Char('_'), QLatin1Char('-')); };
    // Preference order dominates: every candidate of the first wanted language is tried against
    // every catalog before the next wanted language is considered. The catalog's own spelling is
    // returned.
    for (const QString &wanted : preferred)
        for (const QString &candidate : candidatesFor(wanted))
            for (const QString &have : available)
                if (normal(have).compare(normal(candidate), Qt::CaseInsensitive) == 0)
                    return have;
    // With no match the result is English, which availableLocalizations always lists.
    return QStringLiteral("en");
}

QString AppLanguage::installPreferred(const SettingsStore &store, const QProcessEnvironment &environment)
{
    const QString language =
        startupLocalization(storedChoice(store), desktopLanguages(environment), availableLocalizations());
    // A failed English install is not logged, since English is listed even when no catalog file
    // exists for it.
    if (!StringCatalog::install(language) && language != QLatin1String("en"))
        qCWarning(lcSettings) << "cannot load the catalog for" << language;
    // Returns what the catalog reports as installed, which after a failed install need not be the
    // language chosen above.
    return StringCatalog::installedLanguage();
}

QString AppLanguage::currentBundleLocalization()
{
    return StringCatalog::installedLanguage();
}

QString AppLanguage::nameInRunningText(const QString &languageName)
{
    static const QStringList lowerCase{QStringLiteral("ru"),   QStringLiteral("uk"), QStringLiteral("pl"),
                                       QStringLiteral("fr"),   QStringLiteral("es"), QStringLiteral("pt-BR"),
                                       QStringLiteral("pt-PT")};
    // Only interfaces that write language names in lower case mid-sentence are adjusted. Others,
    // and an empty name, pass through unchanged.
    if (languageName.isEmpty() || !lowerCase.contains(currentBundleLocalization()))
        return languageName;
    // Only the first letter: a name may hold a country's, which keeps its
    // capital ("portugués (Brasil)").
    const QLocale locale(currentBundleLocalization());
    // The locale's own casing rules lower the first character.
    return locale.toLower(languageName.left(1)) + languageName.mid(1);
}

QStringList AppLanguage::availableLocalizations()
{
    // English heads the list and is present even without a catalog file.
    QStringList available{QStringLiteral("en")};
    const QStringList files =
        QDir(translationsDir).entryList({translationPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files) {
        QString code = file.mid(translationPrefix.size()).chopped(3);
        code.replace(QLatin1Char('_'), QLatin1Char('-'));
        // Files differing only in underscore versus hyphen, such as "orvinta_pt_BR.qm" and
        // "orvinta_pt-BR.qm", add a single "pt-BR".
        if (!available.contains(code))
            available << code;
    }
    return available;
}

const QStringList &StartSound::names()
{
    // The list holds both the off entry and defaultName, so validated only ever returns a listed
    // name.
    static const QStringList list = {
        QString(off),
        QStringLiteral("Basso"),
        QStringLiteral("Blow"),
        QStringLiteral("Bottle"),
        QStringLiteral("Frog"),
        QStringLiteral("Funk"),
        QStringLiteral("Glass"),
        QStringLiteral("Hero"),
        QStringLiteral("Morse"),
        QStringLiteral("Ping"),
        QStringLiteral("Pop"),
        QStringLiteral("Purr"),
        QStringLiteral("Sosumi"),
        QString(defaultName),
        QStringLiteral("Tink"),
    };
    return list;
}

QString StartSound::validated(const QString &name)
{
    // Any name not in the list becomes defaultName, not off, so an unknown stored sound still
    // plays.
    return names().contains(name) ? name : QString(defaultName);
}

QString StartSound::localizedName(const QString &name)
{
    // Audible names are sound names shown as they are. Only the silent choice is translated, and
    // without a translation the name itself is shown.
    if (isAudible(name))
        return name;
    StringCatalog::ensureInstalled();
    //% "Off"
    return StringCatalog::orDefault(qtTrId("settings.general.soundOnStart.off"), "settings.general.soundOnStart.off",
                                    name);
}
