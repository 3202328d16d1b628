#include "engine/settings/Languages.h"

#include "engine/settings/SettingsStore.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {
// Where qt_add_translations places the compiled catalogues.
const QString translationsDir = QStringLiteral(":/i18n");
const QString translationPrefix = QStringLiteral("orvinta_");
QString activeLocalization;
} // namespace

const QList<TargetLanguage> &TargetLanguage::all()
{
    static const QList<TargetLanguage> rows = {
        {QStringLiteral("off"), QStringLiteral("Off (keep source language)"), false},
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
    return {QStringLiteral("en"), QStringLiteral("English"), false};
}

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
        {QStringLiteral("auto"), QStringLiteral("Auto detect")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Russian")},
        {QStringLiteral("uk"), QStringLiteral("Ukrainian")},
        {QStringLiteral("es"), QStringLiteral("Spanish")},
        {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("fr"), QStringLiteral("French")},
        {QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("pt"), QStringLiteral("Portuguese")},
        {QStringLiteral("pl"), QStringLiteral("Polish")},
        {QStringLiteral("nl"), QStringLiteral("Dutch")},
        {QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("cs"), QStringLiteral("Czech")},
        {QStringLiteral("zh"), QStringLiteral("Chinese")},
        {QStringLiteral("ja"), QStringLiteral("Japanese")},
        {QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("ar"), QStringLiteral("Arabic")},
        {QStringLiteral("hi"), QStringLiteral("Hindi")},
        {QStringLiteral("he"), QStringLiteral("Hebrew")},
    };
    return rows;
}

Language Language::lookup(const QString &code)
{
    for (const Language &row : all())
        if (row.code == code)
            return row;
    return all().first();
}

const QList<AppLanguage> &AppLanguage::all()
{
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
    return all().first();
}

QStringList AppLanguage::preferredLanguages(const SettingsStore &store)
{
    const QStringList chosen = store.value(QStringLiteral("AppleLanguages")).toStringList();
    if (!chosen.isEmpty())
        return chosen;
    return QLocale::system().uiLanguages();
}

QString AppLanguage::bestLocalization(const QStringList &preferred, const QStringList &available)
{
    const auto normal = [](QString code) { return code.replace(QLatin1Char('_'), QLatin1Char('-')); };
    for (const QString &wanted : preferred) {
        const QString code = normal(wanted);
        for (const QString &have : available)
            if (normal(have).compare(code, Qt::CaseInsensitive) == 0)
                return have;
        const QString language = code.section(QLatin1Char('-'), 0, 0);
        for (const QString &have : available)
            if (normal(have).compare(language, Qt::CaseInsensitive) == 0)
                return have;
    }
    return QStringLiteral("en");
}

QString AppLanguage::currentBundleLocalization()
{
    return activeLocalization.isEmpty() ? QStringLiteral("en") : activeLocalization;
}

QStringList AppLanguage::availableLocalizations()
{
    QStringList available{QStringLiteral("en")};
    const QStringList files = QDir(translationsDir).entryList({translationPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        available << file.mid(translationPrefix.size()).chopped(3);
    return available;
}

QString AppLanguage::installTranslation(QCoreApplication *app, const SettingsStore &store)
{
    activeLocalization = bestLocalization(preferredLanguages(store), availableLocalizations());
    if (activeLocalization != QLatin1String("en")) {
        auto *translator = new QTranslator(app);
        if (translator->load(translationPrefix + activeLocalization, translationsDir))
            app->installTranslator(translator);
        else
            qCWarning(lcSettings) << "cannot load the translation for" << activeLocalization;
    }
    return activeLocalization;
}

const QStringList &StartSound::names()
{
    static const QStringList list = {
        QStringLiteral("Off"), QStringLiteral("Basso"), QStringLiteral("Blow"), QStringLiteral("Bottle"),
        QStringLiteral("Frog"), QStringLiteral("Funk"), QStringLiteral("Glass"), QStringLiteral("Hero"),
        QStringLiteral("Morse"), QStringLiteral("Ping"), QStringLiteral("Pop"), QStringLiteral("Purr"),
        QStringLiteral("Sosumi"), QStringLiteral("Submarine"), QStringLiteral("Tink"),
    };
    return list;
}

QString StartSound::validated(const QString &name)
{
    return names().contains(name) ? name : QStringLiteral("Submarine");
}
