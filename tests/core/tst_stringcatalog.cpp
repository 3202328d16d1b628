/*
 * Checks which interface language a start-up installs from the stored "appLanguage" setting and a
 * given desktop environment, and what installing a catalog changes in the running process: the
 * app's own texts, Qt's built-in texts, the application font and the localized names in the
 * language tables. StringCatalog::install changes process-wide state, so cleanup() calls it with
 * no argument after every test function. The tests that follow expect that state to show English,
 * as qtTextsFollowTheInterfaceLanguage does in its first check.
 */
#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "engine/settings/Languages.h"
#include "engine/settings/SettingsStore.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>

// The interface language a start loads, from the settings and the desktop's
// environment, and what loading it changes in the running process.
class StringCatalogTest : public QObject
{
    Q_OBJECT

    static QProcessEnvironment environment(const QStringList &pairs)
    {
        // Builds an environment from "NAME=value" strings: section('=', 0, 0) takes the name and
        // section('=', 1) takes everything after the first '=', so "LANGUAGE=zh_TW:ja" gives
        // LANGUAGE with value "zh_TW:ja". A string without '=' gets an empty value.
        QProcessEnvironment env;
        for (const QString &pair : pairs)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        return env;
    }

    static QString cancelButtonText()
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // Any '&' mnemonic marker is removed, so the comparisons depend only on the words Qt's own
        // catalog supplies for the standard Cancel button.
        return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
    }

private slots:
    // Runs after each test function, so a test that leaves German or Japanese installed does not
    // change what the next one sees.
    void cleanup() { StringCatalog::install(); }

    void startupLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("loaded");
        // Rows that pass an empty releaseText skip the exact comparison and only check that the
        // key was translated at all.
        QTest::addColumn<QString>("releaseText"); // checked where not empty

        const QString english = QStringLiteral("Release to transcribe");
        const QString german = QStringLiteral("Loslassen zum Transkribieren");
        const QString french = QStringLiteral("Relâchez pour transcrire");
        // The setting decides when it names a language.
        QTest::newRow("nothing stored, nothing set") << "" << QStringList{} << "en" << english;
        QTest::newRow("stored de over a French desktop") << "de" << QStringList{"LANG=fr_FR.UTF-8"} << "de" << german;
        QTest::newRow("stored en over a German desktop") << "en" << QStringList{"LANG=de_DE.UTF-8"} << "en" << english;
        // The stored pt-PT wins over a Brazilian desktop: the setting is taken as is, with no
        // desktop region mixed in.
        QTest::newRow("stored pt-PT") << "pt-PT" << QStringList{"LANG=pt_BR.UTF-8"} << "pt-PT"
                                      << "";
        QTest::newRow("stored zh-Hans") << "zh-Hans" << QStringList{} << "zh-Hans"
                                        << "";
        // A stored language without a catalog falls back to English, not to the desktop's German.
        QTest::newRow("stored language without a catalog")
            << "it" << QStringList{"LANG=de_DE.UTF-8"} << "en" << english;
        // "system" follows the desktop.
        QTest::newRow("system, French desktop") << "system" << QStringList{"LANG=fr_FR.UTF-8"} << "fr" << french;
        // The region picks between the two Portuguese catalogs: pt_PT gives pt-PT, while a bare
        // "pt" in the next row gives pt-BR.
        QTest::newRow("system, pt_PT.UTF-8") << "system" << QStringList{"LANG=pt_PT.UTF-8"} << "pt-PT"
                                             << "";
        QTest::newRow("system, pt alone") << "system" << QStringList{"LANG=pt"} << "pt-BR"
                                          << "";
        QTest::newRow("system, zh_CN") << "system" << QStringList{"LANG=zh_CN.UTF-8"} << "zh-Hans"
                                       << "";
        // LANGUAGE alone, with no LANG set, is enough, and the Singapore region also maps to
        // zh-Hans.
        QTest::newRow("system, zh_SG") << "system" << QStringList{"LANGUAGE=zh_SG"} << "zh-Hans"
                                       << "";
        // zh_TW has no catalog here, so with nothing else listed the start falls back to English.
        QTest::newRow("system, zh_TW alone") << "system" << QStringList{"LANG=zh_TW.UTF-8"} << "en" << english;
        // LANGUAGE is a colon-separated list tried in order: zh_TW has no catalog, so the next
        // entry, ja, is loaded.
        QTest::newRow("system, zh_TW then Japanese")
            << "system" << QStringList{"LANGUAGE=zh_TW:ja", "LANG=zh_TW.UTF-8"} << "ja"
            << "";
        // Both LANGUAGE entries fail, xx as unknown and it_IT as having no catalog, so LANG's
        // German is used next.
        QTest::newRow("system, unknown languages first")
            << "system" << QStringList{"LANGUAGE=xx:it_IT", "LANG=de_DE.UTF-8"} << "de" << german;
        QTest::newRow("system, only unknown languages")
            << "system" << QStringList{"LANGUAGE=xx:it", "LANG=ko_KR.UTF-8"} << "en" << english;
        QTest::newRow("system, English listed first")
            << "system" << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE"} << "en" << english;
        QTest::newRow("system, LC_ALL over LANG")
            << "system" << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << "de" << german;
        // LC_ALL=C takes precedence and yields English; LANG's German is never reached.
        QTest::newRow("system, LC_ALL=C") << "system" << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "en" << english;
        QTest::newRow("system, regional German") << "system" << QStringList{"LANG=de_CH.UTF-8"} << "de" << german;
    }
    void startupLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, environment);
        QFETCH(QString, loaded);
        QFETCH(QString, releaseText);
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("settings.json"));
        // An empty stored value leaves "appLanguage" unset in the fresh settings file, which the
        // first row uses for "nothing stored".
        if (!stored.isEmpty())
            store.setValue("appLanguage", stored);

        // installPreferred returns the code it actually loaded, which can differ from the stored
        // one after a fallback, as in the "it" row.
        QCOMPARE(AppLanguage::installPreferred(store, StringCatalogTest::environment(environment)), loaded);
        // The settings page's relaunch banner compares with this.
        QCOMPARE(AppLanguage::currentBundleLocalization(), loaded);
        const QString release = qtTrId("hud.release");
        if (!releaseText.isEmpty())
            QCOMPARE(release, releaseText);
        // qtTrId returns the id itself when no translation is found, so this holds even for rows
        // that skip the exact text.
        QVERIFY(release != QLatin1String("hud.release"));
    }

    void everyInterfaceLanguageHasItsCatalogs()
    {
        const QStringList available = AppLanguage::availableLocalizations();
        for (const AppLanguage &language : AppLanguage::all()) {
            // "system" is a choice that follows the desktop, not a language with catalogs of its
            // own, so it is skipped.
            if (language.code == QLatin1String("system"))
                continue;
            QVERIFY2(available.contains(language.code), qPrintable(language.code));
            QVERIFY2(StringCatalog::install(language.code), qPrintable(language.code));
            QCOMPARE(AppLanguage::currentBundleLocalization(), language.code);
            // English is exempt from the check for a Qt catalog file.
            if (language.code != QLatin1String("en"))
                QVERIFY2(QFile::exists(StringCatalog::qtCatalogPath(language.code)),
                         qPrintable(StringCatalog::qtCatalogPath(language.code)));
        }
    }

    // Two sentences meet as their language sets them: after a full-width
    // stop no space follows.
    void sentencesJoinAsTheirLanguageSetsThem_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("joined");
        QTest::newRow("English") << "It broke."
                                 << "Try again."
                                 << "It broke. Try again.";
        // A French space before "?" stays part of the first sentence, and one ordinary space still
        // separates the two sentences.
        QTest::newRow("French, with a question") << "Continuer ?"
                                                 << "Oui."
                                                 << "Continuer ? Oui.";
        // After the full-width stop 。 and, in the next row, after ！, the sentences join with no
        // space.
        QTest::newRow("Japanese") << "失敗しました。"
                                  << "再試行してください。"
                                  << "失敗しました。再試行してください。";
        QTest::newRow("Chinese, exclaiming") << "失败了！"
                                             << "请重试。"
                                             << "失败了！请重试。";
        // An empty first sentence gives the second alone, with no leading space.
        QTest::newRow("nothing first") << ""
                                       << "Try again."
                                       << "Try again.";
    }
    void sentencesJoinAsTheirLanguageSetsThem()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTEST(StringCatalog::joinSentences(first, second), "joined");
    }

    void qtTextsFollowTheInterfaceLanguage()
    {
        QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
        QVERIFY(StringCatalog::install("de"));
        QCOMPARE(cancelButtonText(), QStringLiteral("Abbrechen"));

        QNetworkAccessManager network;
        // A URL scheme that no backend handles fails without touching the network; unique_ptr
        // deletes the reply when the test ends.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl("nosuchscheme://host/file"))));
        // The reply finishes asynchronously, so the event loop must run before its error can be
        // read.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
        // The error string comes from Qt's network texts, so Qt's German catalog covers more than
        // widget texts.
        QCOMPARE(reply->errorString(), QStringLiteral("Das Protokoll \"nosuchscheme\" ist unbekannt"));

        // Back to English: Qt's German catalog goes with ours.
        QVERIFY(StringCatalog::install("en"));
        QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
        // Installing "en" succeeds and reports English as the current localization, which
        // unknownLanguageKeepsEnglish contrasts with a failed install.
        QCOMPARE(AppLanguage::currentBundleLocalization(), QStringLiteral("en"));
    }

    void hanTextDrawsWithTheInterfaceLanguagesFont()
    {
        // Captured before any install, so it stands for the font without a language-specific
        // family.
        const QFont usual = QGuiApplication::font();
        const QList<std::pair<QString, QString>> cases{{"ja", "Noto Sans CJK JP"}, {"zh-Hans", "Noto Sans CJK SC"}};
        for (const auto &[language, family] : cases) {
            // The family must be installed on the test machine; the failure message names the
            // setup script.
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family + " is missing: run scripts/setup.sh"));
            QVERIFY(StringCatalog::install(language));
            // The usual primary family stays first and the language's family is appended after it
            // in the family list.
            QCOMPARE(QGuiApplication::font().families(), (QStringList{QFontInfo(usual).family(), family}));
        }
        QVERIFY(StringCatalog::install("de"));
        // A language without its own family restores exactly the original application font.
        QCOMPARE(QGuiApplication::font(), usual);
    }

    void tableNamesFollowTheInterfaceLanguage()
    {
        QVERIFY(StringCatalog::install("de"));
        const TargetLanguage french = TargetLanguage::lookup("fr");
        QCOMPARE(french.localizedName(), QStringLiteral("Französisch"));
        // displayName stays English whatever catalog is installed; only localizedName() follows
        // it.
        QCOMPARE(french.displayName, QStringLiteral("French"));
        QCOMPARE(TargetLanguage::lookup("off").localizedName(), QStringLiteral("Aus (Sprache beibehalten)"));
        QCOMPARE(Language::lookup("auto").localizedName(), QStringLiteral("Automatisch erkennen"));
        QCOMPARE(StartSound::localizedName("Off"), QStringLiteral("Aus"));
        // A sound name with no entry in the catalog is returned unchanged.
        QCOMPARE(StartSound::localizedName("Glass"), QStringLiteral("Glass"));
        // Shortcuts as German keyboards label the keys.
        QCOMPARE(HotkeyBinding::chord(0xC0000, 49).displayName(), QStringLiteral("Strg+Alt+Leertaste"));
        QCOMPARE(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::RightOption).displayName(),
                 QStringLiteral("Rechte Alt-Taste halten"));
        // Every row of both tables has its name in the catalog: German names
        // them all differently but Hindi.
        for (const TargetLanguage &row : TargetLanguage::all())
            QVERIFY2(row.localizedName() != row.displayName, qPrintable(row.code));
        for (const Language &row : Language::all())
            QVERIFY2(row.localizedName() != row.displayName || row.code == QLatin1String("hi"), qPrintable(row.code));
    }

    void unknownLanguageKeepsEnglish()
    {
        QVERIFY(StringCatalog::install("de"));
        // Installing an unknown code fails and leaves English, not the German installed just
        // before it, for both the app's texts and Qt's.
        QVERIFY(!StringCatalog::install("xx"));
        QCOMPARE(AppLanguage::currentBundleLocalization(), QStringLiteral("en"));
        QCOMPARE(qtTrId("hud.release"), QStringLiteral("Release to transcribe"));
        QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
    }
};

ORVINTA_TEST_MAIN(StringCatalogTest)
#include "tst_stringcatalog.moc"
