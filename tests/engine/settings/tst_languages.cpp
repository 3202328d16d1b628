/*
 * Checks the settings layer's language tables and lookups. It covers the fixed lists of target,
 * spoken and interface languages and start sounds, and how each lookup treats an unknown code. It
 * also covers how an interface localization is picked from a preferred list, how the stored choice
 * is read back from a SettingsStore file, and how locale environment variables become language
 * tags. Each table-driven check pairs a `_data` slot that adds rows with a slot that reads them
 * through QFETCH, so a new case is one more `newRow` line.
 */
#include "TestSupport.h"

#include "engine/settings/Languages.h"
#include "engine/settings/SettingsStore.h"

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void tables()
    {
        const QList<TargetLanguage> &targets = TargetLanguage::all();
        QCOMPARE(targets.size(), 18);
        // The braced value sits in parentheses because its commas would otherwise split the
        // QCOMPARE macro's arguments.
        QCOMPARE(targets.first(), (TargetLanguage{"off", "Off (keep source language)", false}));
        QCOMPARE(targets.at(1), (TargetLanguage{"en", "English", false}));
        QCOMPARE(targets.at(6), (TargetLanguage{"pt-BR", "Portuguese (Brazil)", true}));
        QCOMPARE(targets.last(), (TargetLanguage{"vi", "Vietnamese", true}));
        QStringList codes;
        for (const TargetLanguage &t : targets) {
            codes << t.code;
            // Only "off" and "en" need no model, so any entry added to the table must follow this
            // rule or the loop fails.
            QCOMPARE(t.requiresAI, t.code != QLatin1String("off") && t.code != QLatin1String("en"));
        }
        QCOMPARE(codes, (QStringList{"off", "en", "es", "fr", "de", "it", "pt-BR", "nl", "pl", "da", "no", "sv", "tr",
                                     "zh-CN", "zh-TW", "ja", "ko", "vi"}));

        QStringList spoken;
        for (const Language &l : Language::all())
            spoken << l.code;
        QCOMPARE(spoken, (QStringList{"auto", "en", "ru", "uk", "es", "de", "fr", "it", "pt", "pl", "nl", "tr", "cs",
                                      "zh", "ja", "ko", "ar", "hi", "he"}));
        QCOMPARE(Language::all().first(), (Language{"auto", "Auto detect"}));
        // Index 18 is the last of the 19 spoken codes listed above, so a new language appended to
        // the table moves this check.
        QCOMPARE(Language::all().at(18), (Language{"he", "Hebrew"}));

        QCOMPARE(AppLanguage::all().size(), 12);
        // The "system" entry carries an empty display name.
        QCOMPARE(AppLanguage::all().first(), (AppLanguage{"system", ""}));
        QCOMPARE(AppLanguage::all().at(4), (AppLanguage{"ru", "Русский"}));
        QCOMPARE(AppLanguage::all().at(6), (AppLanguage{"ja", "日本語"}));
        QCOMPARE(AppLanguage::all().last(), (AppLanguage{"zh-Hans", "简体中文"}));

        QCOMPARE(StartSound::names(), (QStringList{"Off", "Basso", "Blow", "Bottle", "Frog", "Funk", "Glass", "Hero",
                                                   "Morse", "Ping", "Pop", "Purr", "Sosumi", "Submarine", "Tink"}));
    }

    // Whether a menu lets a target be chosen: the model is asked only for a
    // target that needs it, and no model to ask leaves only those needing none.
    void targetsThatCanBePicked_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("haveModel");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("off, no model") << "off" << false << true << QStringList();
        QTest::newRow("english, no model") << "en" << false << true << QStringList();
        QTest::newRow("english, model asked nothing") << "en" << true << true << QStringList();
        QTest::newRow("french, no model") << "fr" << false << false << QStringList();
        QTest::newRow("french, the model reads it") << "fr" << true << true << QStringList{"fr"};
        QTest::newRow("japanese, the model does not") << "ja" << true << false << QStringList{"ja"};
    }
    void targetsThatCanBePicked()
    {
        QFETCH(QString, code);
        QFETCH(bool, haveModel);
        QFETCH(bool, picked);
        QFETCH(QStringList, asked);
        QStringList seen;
        // With no model this stays an empty std::function; otherwise the lambda records every code
        // it is asked about and reads only "fr".
        std::function<bool(const QString &)> modelReads;
        if (haveModel)
            modelReads = [&seen](const QString &c) {
                seen << c;
                return c == QLatin1String("fr");
            };
        // Example: "ja" with a model is asked once, so `seen` is {"ja"}, and it answers false, so
        // the target cannot be picked; "en" is never asked.
        QCOMPARE(TargetLanguage::lookup(code).canBePicked(modelReads), picked);
        QCOMPARE(seen, asked);
    }

    void lookups()
    {
        const TargetLanguage english{"en", "English", false};
        QCOMPARE(TargetLanguage::lookup("en"), english);
        // Target lookup ignores case and falls back to English for an empty or unknown code.
        QCOMPARE(TargetLanguage::lookup("EN"), english);
        QCOMPARE(TargetLanguage::lookup(""), english);
        QCOMPARE(TargetLanguage::lookup("xx"), english);
        QCOMPARE(TargetLanguage::lookup("off"), (TargetLanguage{"off", "Off (keep source language)", false}));
        QCOMPARE(TargetLanguage::lookup("zh-TW").displayName, QStringLiteral("Chinese (Traditional)"));

        // Spoken-language lookup is stricter: a regional form or different case is not matched,
        // and the result falls back to "auto".
        QCOMPARE(Language::lookup("pt-BR"), (Language{"auto", "Auto detect"}));
        QCOMPARE(Language::lookup("pt"), (Language{"pt", "Portuguese"}));
        QCOMPARE(Language::lookup("De"), (Language{"auto", "Auto detect"}));

        // No prefix matching either: a bare "pt" is not found and yields the "system" entry.
        QCOMPARE(AppLanguage::find("pt"), (AppLanguage{"system", ""}));
        QCOMPARE(AppLanguage::find("pt-PT"), (AppLanguage{"pt-PT", "Português (Portugal)"}));

        QCOMPARE(StartSound::validated("Off"), QStringLiteral("Off"));
        QCOMPARE(StartSound::validated("Tink"), QStringLiteral("Tink"));
        // Sound names are matched case-sensitively, and anything not in the list becomes
        // "Submarine".
        QCOMPARE(StartSound::validated("tink"), QStringLiteral("Submarine"));
        QCOMPARE(StartSound::validated(""), QStringLiteral("Submarine"));
    }

    void interfaceLanguageChoice_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        // "en" is the fallback whenever no preferred entry matches, even when it is the only one
        // shipped.
        const QStringList shipped{"en", "de", "pt-BR", "zh-Hans"};
        QTest::newRow("exact") << QStringList{"de"} << shipped << "de";
        QTest::newRow("region falls back to the language") << QStringList{"de-AT"} << shipped << "de";
        QTest::newRow("underscore form") << QStringList{"pt_BR"} << shipped << "pt-BR";
        QTest::newRow("first wanted that exists") << QStringList{"fr", "zh-Hans", "de"} << shipped << "zh-Hans";
        QTest::newRow("nothing matches") << QStringList{"fr"} << shipped << "en";
        QTest::newRow("no translations at all") << QStringList{"de"} << QStringList{"en"} << "en";
        const QStringList portuguese{"en", "pt-BR", "pt-PT"};
        // A bare "pt" means Brazilian, while Portugal and other regions prefer pt-PT and settle
        // for pt-BR only when pt-PT is not shipped.
        QTest::newRow("pt alone is Brazilian") << QStringList{"pt"} << portuguese << "pt-BR";
        QTest::newRow("pt of Portugal") << QStringList{"pt-PT"} << portuguese << "pt-PT";
        QTest::newRow("pt of Angola writes European") << QStringList{"pt-AO"} << portuguese << "pt-PT";
        QTest::newRow("pt of Portugal, only Brazilian shipped") << QStringList{"pt-PT"} << shipped << "pt-BR";
        QTest::newRow("Chinese of the mainland") << QStringList{"zh-CN"} << shipped << "zh-Hans";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << shipped << "zh-Hans";
        QTest::newRow("Simplified script with region") << QStringList{"zh-Hans-HK"} << shipped << "zh-Hans";
        // Traditional Chinese never falls back to the Simplified "zh-Hans", so the search goes on
        // to the next preference or ends at English.
        QTest::newRow("Traditional of Taiwan has none") << QStringList{"zh-TW"} << shipped << "en";
        QTest::newRow("Traditional script has none") << QStringList{"zh-Hant", "de"} << shipped << "de";
        // "en-GB" reduces to "en", which is shipped, so it wins before "de" is considered.
        QTest::newRow("English asked first wins") << QStringList{"en-GB", "de"} << shipped << "en";
    }
    void interfaceLanguageChoice()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QCOMPARE(AppLanguage::bestLocalization(preferred, available), chosen);
    }

    void storedChoice()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("settings.json"));
        // An empty store gives "system".
        QCOMPARE(AppLanguage::storedChoice(store), QStringLiteral("system"));
        store.setValue("AppleLanguages", QStringList{"uk"});
        // A second store opened on the same file sees the value, so setValue has reached disk;
        // with no "appLanguage" key the first "AppleLanguages" entry is used.
        QCOMPARE(AppLanguage::storedChoice(SettingsStore(dir.filePath("settings.json"))), QStringLiteral("uk"));
        // Once "appLanguage" is set it wins over "AppleLanguages", even when it is "system".
        store.setValue("appLanguage", QStringLiteral("system"));
        QCOMPARE(AppLanguage::storedChoice(store), QStringLiteral("system"));
        store.setValue("appLanguage", QStringLiteral("pt-PT"));
        QCOMPARE(AppLanguage::storedChoice(store), QStringLiteral("pt-PT"));
    }

    void desktopLanguages_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("nothing set") << QStringList{} << QStringList{};
        QTest::newRow("LANG with encoding") << QStringList{"LANG=pt_PT.UTF-8"} << QStringList{"pt-PT"};
        QTest::newRow("modifier dropped") << QStringList{"LANG=de_AT.UTF-8@euro"} << QStringList{"de-AT"};
        // LANGUAGE entries come first in order, with empty ones skipped, and the locale variable
        // follows.
        QTest::newRow("LANGUAGE list before the locale")
            << QStringList{"LANGUAGE=fr_CA:fr::de", "LANG=ja_JP.UTF-8"} << QStringList{"fr-CA", "fr", "de", "ja-JP"};
        // Only the first of LC_ALL, LC_MESSAGES and LANG that is set counts.
        QTest::newRow("LC_ALL over LC_MESSAGES over LANG")
            << QStringList{"LC_ALL=uk_UA.UTF-8", "LC_MESSAGES=ru_RU", "LANG=pl_PL"} << QStringList{"uk-UA"};
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=ru_RU", "LANG=pl_PL"} << QStringList{"ru-RU"};
        // A C or POSIX locale yields nothing and also hides the variables below it, so "de_DE"
        // from LANG is not reported.
        QTest::newRow("C names no language") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << QStringList{};
        QTest::newRow("C.UTF-8 and POSIX too") << QStringList{"LANGUAGE=POSIX", "LANG=C.UTF-8"} << QStringList{};
        QTest::newRow("repeats once") << QStringList{"LANGUAGE=de_DE", "LANG=de_DE.UTF-8"} << QStringList{"de-DE"};
    }
    void desktopLanguages()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, languages);
        // The environment starts empty so the host's own locale variables cannot leak into a row.
        QProcessEnvironment env;
        for (const QString &pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QCOMPARE(AppLanguage::desktopLanguages(env), languages);
    }
};

ORVINTA_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
