/*
 * Checks SettingsStore, which keeps a map of values in a JSON file under a "values" object, and
 * AppSettings, which reads and writes typed settings through such a store. init() gives each test
 * an empty temporary folder. seed() writes raw values through a throwaway store, as an earlier run
 * would, and start() opens a new store and new settings over the same file, as a restart would.
 * fileValues() reads the file directly, bypassing the store, to check what JSON types landed on
 * disk. The tests cover defaults, restarts, migration from older keys, values the app cannot read,
 * and files that cannot be read or written.
 */
#include "TestSupport.h"

#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <limits>
#include <memory>

#include <sys/stat.h>

using SpecialKey = HotkeyBinding::SpecialKey;

class AppSettingsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The Orvinta folder does not exist until the store first writes;
    // writeFailureAndRecoveryAreTold relies on this to block it with a file.
    QString path() const { return m_dir->filePath("Orvinta/settings.json"); }

    // A store holding `values`, as an earlier run (or an older version) left it.
    void seed(const QVariantMap &values)
    {
        // Each setValue reaches the file as it is made, and the store is gone when seed returns,
        // so a later start() reads only what is on disk.
        SettingsStore store(path());
        for (auto it = values.begin(); it != values.end(); ++it)
            store.setValue(it.key(), it.value());
    }

    // A fresh start over the file: a new store and new settings.
    struct Start {
        // Declared before settings, so the settings, which were handed this store's pointer, are
        // destroyed first.
        std::unique_ptr<SettingsStore> store;
        std::unique_ptr<AppSettings> settings;
    };
    Start start() const
    {
        Start s;
        s.store = std::make_unique<SettingsStore>(path());
        s.settings = std::make_unique<AppSettings>(s.store.get());
        return s;
    }

    QJsonObject fileValues() const
    {
        QFile f(path());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // A missing file and invalid JSON both give an empty object.
        return QJsonDocument::fromJson(f.readAll()).object().value("values").toObject();
    }

private slots:
    void init()
    {
        // QTest runs init() before each test function and each data row, so no test sees another's
        // file.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void defaultsOnAnEmptyStore()
    {
        const Start s = start();
        const AppSettings &a = *s.settings;
        // Translation is off by default, yet the last target defaults to English, which switching
        // on brings back.
        QCOMPARE(a.targetLanguageCode(), QStringLiteral("off"));
        QCOMPARE(a.lastTargetLanguageCode(), QStringLiteral("en"));
        QCOMPARE(a.sourceLanguageCode(), QStringLiteral("auto"));
        QCOMPARE(a.hotkeyBinding(), HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QCOMPARE(a.aiCleanupEnabled(), false);
        QCOMPARE(a.hasOnboarded(), false);
        QCOMPARE(a.showMenuBarIcon(), true);
        QCOMPARE(a.soundOnStart(), true);
        QCOMPARE(a.cleanupTone(), CleanupTone::Conversational);
        QCOMPARE(a.startSoundName(), QStringLiteral("Submarine"));
        QCOMPARE(a.hotkeyTapToToggle(), false);
        QCOMPARE(a.insertionMode(), InsertionMode::AutoByDuration);
        QCOMPARE(a.typewriterThresholdSeconds(), 15.0);
        QCOMPARE(a.protectFocusTarget(), true);
        QCOMPARE(a.focusProtectionMode(), FocusProtectionMode::Reactivate);
        QCOMPARE(a.appLanguage(), QStringLiteral("system"));
        QCOMPARE(a.translateToggleBinding(), std::optional(HotkeyBinding::chord(0x1C0000, 17)));

        // Creating the settings writes the translate shortcut and its flag, nothing else.
        const QJsonObject written = fileValues();
        QCOMPARE(written.keys(), (QStringList{"translateToggleBinding", "translateToggleBindingSet"}));
        QCOMPARE(written.value("translateToggleBindingSet"), QJsonValue(true));
        // Read through the store, a binding is its JSON bytes, the same bytes toJson() gives.
        QCOMPARE(s.store->value("translateToggleBinding").toByteArray(), HotkeyBinding::chord(0x1C0000, 17).toJson());
    }

    void everyTypeSurvivesARestart()
    {
        {
            const Start s = start();
            AppSettings &a = *s.settings;
            a.setTargetLanguageCode("de");
            a.setSourceLanguageCode("uk");
            a.setHotkeyBinding(HotkeyBinding::chord(0xc0000, 49));
            a.setAiCleanupEnabled(true);
            a.setHasOnboarded(true);
            a.setShowMenuBarIcon(false);
            a.setCleanupTone(CleanupTone::Professional);
            a.setStartSoundName("Tink");
            a.setHotkeyTapToToggle(true);
            a.setInsertionMode(InsertionMode::Paste);
            a.setTypewriterThresholdSeconds(7.5);
            a.setProtectFocusTarget(false);
            a.setFocusProtectionMode(FocusProtectionMode::ClipboardOnly);
            a.setAppLanguage("ja");
            a.setTranslateToggleBinding(HotkeyBinding::holdSpecial(SpecialKey::CapsLock));
            // Switching off last keeps de as the last target, which is checked after the restart.
            a.setTargetLanguageCode("off");
        }
        const Start s = start();
        const AppSettings &a = *s.settings;
        QCOMPARE(a.targetLanguageCode(), QStringLiteral("off"));
        QCOMPARE(a.lastTargetLanguageCode(), QStringLiteral("de"));
        QCOMPARE(a.sourceLanguageCode(), QStringLiteral("uk"));
        QCOMPARE(a.hotkeyBinding(), HotkeyBinding::chord(0xc0000, 49));
        QCOMPARE(a.aiCleanupEnabled(), true);
        QCOMPARE(a.hasOnboarded(), true);
        QCOMPARE(a.showMenuBarIcon(), false);
        QCOMPARE(a.cleanupTone(), CleanupTone::Professional);
        QCOMPARE(a.startSoundName(), QStringLiteral("Tink"));
        QCOMPARE(a.hotkeyTapToToggle(), true);
        QCOMPARE(a.insertionMode(), InsertionMode::Paste);
        QCOMPARE(a.typewriterThresholdSeconds(), 7.5);
        QCOMPARE(a.protectFocusTarget(), false);
        QCOMPARE(a.focusProtectionMode(), FocusProtectionMode::ClipboardOnly);
        QCOMPARE(a.appLanguage(), QStringLiteral("ja"));
        QCOMPARE(a.translateToggleBinding(), std::optional(HotkeyBinding::holdSpecial(SpecialKey::CapsLock)));

        // The types on disk are the types written.
        const QJsonObject values = fileValues();
        // Flags stay JSON booleans and the threshold a JSON number, not strings.
        QVERIFY(values.value("showMenuBarIcon").isBool());
        QVERIFY(values.value("hotkeyTapToToggle").isBool());
        QVERIFY(values.value("typewriterThresholdSeconds").isDouble());
        QVERIFY(values.value("cleanupTone").isString());
        // A binding is written as a nested JSON object, although the store hands it out as a
        // QByteArray (checked below).
        QVERIFY(values.value("hotkeyBinding").isObject());
        // setAppLanguage also writes AppleLanguages, a one-element list holding the chosen code.
        QVERIFY(values.value("AppleLanguages").isArray());
        QCOMPARE(s.store->value("hotkeyBinding").typeId(), int(QMetaType::QByteArray));
        QCOMPARE(s.store->value("AppleLanguages").toStringList(), QStringList{"ja"});
    }

    void storeKeepsTypesApart()
    {
        {
            SettingsStore store(path());
            store.setValue("b", true);
            // Integers are stored as JSON numbers and so read back as doubles, as the comparison
            // with 3.0 below shows.
            store.setValue("i", 3);
            store.setValue("d", 2.25);
            store.setValue("s", QStringLiteral("true"));
            // Bytes including a NUL and 0xff must survive the round trip unchanged.
            store.setValue("data", QByteArray("\x00\xff{", 3));
            store.setValue("list", QStringList{"a", "b"});
            store.setValue("gone", 1);
            store.remove("gone");
            QVERIFY(store.lastWriteSucceeded());
        }
        const SettingsStore store(path());
        QCOMPARE(store.value("b"), QVariant(true));
        QCOMPARE(store.value("i"), QVariant(3.0));
        QCOMPARE(store.value("d"), QVariant(2.25));
        QCOMPARE(store.value("s"), QVariant(QStringLiteral("true")));
        QCOMPARE(store.value("data"), QVariant(QByteArray("\x00\xff{", 3)));
        QCOMPARE(store.value("list"), QVariant(QStringList{"a", "b"}));
        QVERIFY(!store.contains("gone"));
        // A removed key reads as an invalid QVariant, not as some default.
        QVERIFY(!store.value("gone").isValid());
        // No stray temporary files beside the settings.
        QCOMPARE(TestSupport::filesIn(QFileInfo(path()).absolutePath()), QStringList{"settings.json"});
    }

    // What the app does not own survives a write as it was found: unknown
    // keys of every JSON type among the values and beside them, and the parts
    // of a value the app does not use. A key the app sets or removes is its own.
    void unknownKeysSurviveAWrite()
    {
        const QJsonObject values{
            {"futureNull", QJsonValue::Null},
            {"futureObject", QJsonObject{{"nested", QJsonArray{1, "two", QJsonObject{{"deep", QJsonValue::Null}}}}}},
            {"futureNumbers", QJsonArray{1, 2.5}},
            {"futureFlag", false},
            {"futureText", "x"},
            {"futureData", QJsonObject{{"data", "AAE="}, {"kind", "raw"}}},
            {"hasOnboarded", true},
            {"removedByTheApp", QJsonObject{{"what", "it cannot read"}}},
        };
        // Keys beside values, null ones included, must also come back untouched.
        const QJsonObject file{
            {"version", 1},
            {"values", values},
            {"comment", "edited by hand"},
            {"sync", QJsonObject{{"device", 3}, {"off", QJsonValue::Null}}},
            {"nothing", QJsonValue::Null},
        };
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(file).toJson());
        f.close();
        {
            // Four values in the file are of shapes the store does not read, and loading warns
            // about them; QTest fails if any of the four expected warnings is missing.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not using unreadable setting"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not using unreadable setting"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not using unreadable setting"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not using unreadable setting"));
            SettingsStore store(path());
            // An object with data and kind fields is read as bytes.
            QCOMPARE(store.value("futureData"), QVariant(QByteArray("\x00\x01", 2)));
            // One write: the file is rewritten with this key added and removedByTheApp gone,
            // everything else kept.
            store.setValue("typewriterThresholdSeconds", 20);
            store.remove("removedByTheApp");
            QVERIFY(store.lastWriteSucceeded());
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonObject written = QJsonDocument::fromJson(f.readAll()).object();
        QJsonObject expected = values;
        expected.insert("typewriterThresholdSeconds", 20);
        expected.remove("removedByTheApp");
        // The values read back exactly as seeded, plus the two changes.
        QCOMPARE(written.take("values").toObject(), expected);
        QJsonObject rest = file;
        rest.remove("values");
        // Every top-level key other than values is unchanged, so the store rewrites only its own
        // object.
        QCOMPARE(written, rest);
    }

    void unreadableFileCountsAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not JSON") << QByteArray("{ not json");
        // Far beyond anything we write: another program's file, or a damaged
        // one, that would hold up every start if it were read.
        QTest::newRow("a megabyte and more")
            << QJsonDocument(QJsonObject{
                                 {"version", 1},
                                 {"values", QJsonObject{{"hasOnboarded", true}, {"padding", QString(1100000, 'x')}}},
                             })
                   .toJson();
    }
    void unreadableFileCountsAsEmpty()
    {
        QFETCH(QByteArray, contents);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
        f.close();
        // One warning for the unreadable file, and one naming the copy it was kept as:
        // settings.json.broken- followed by eight digits, a dash and six digits.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings file is unreadable"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the unreadable settings file as "
                                                              ".*settings\\.json\\.broken-\\d{8}-\\d{6}"));
        const Start s = start();
        // Nothing from the file is used; every setting is at its default.
        QCOMPARE(s.settings->hotkeyBinding(), HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QVERIFY(!s.settings->hasOnboarded());
        // The next write puts a readable file in its place...
        QVERIFY(s.store->lastWriteSucceeded());
        // The write came from creating AppSettings, which stores the translate shortcut and its
        // flag.
        QCOMPARE(SettingsStore(path()).value("translateToggleBindingSet"), QVariant(true));
        // ...and the user's broken file is still there, byte for byte.
        const QDir folder = QFileInfo(path()).absoluteDir();
        // Exactly one set-aside copy, holding the original bytes.
        const QStringList kept = folder.entryList({"settings.json.broken-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile broken(folder.filePath(kept.first()));
        QVERIFY(broken.open(QIODevice::ReadOnly));
        QCOMPARE(broken.readAll(), contents);
    }

    // Something at the settings path that is not a regular file is neither
    // read (a FIFO would hold up the start until someone writes to it) nor
    // set aside nor replaced: the settings then cannot be saved, and the
    // store says so.
    void pathThatIsNoFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link";
    }
    void pathThatIsNoFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        const QString folder = QFileInfo(path()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        // In the link case the FIFO lives beside the folder, and the settings path is a symlink to
        // it.
        const QString fifo = kind == "link" ? m_dir->filePath("pipe") : path();
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path()));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == "link")
            QVERIFY(QFile::link(fifo, path()));
        // True while the thing at the settings path is as it was created: still a folder, or still
        // a FIFO reached directly or through the link.
        const auto unchanged = [&] {
            struct stat st {};
            if (kind == "folder")
                return ::stat(QFile::encodeName(path()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
            return ::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode)
                   && QFileInfo(path()).isSymLink() == (kind == "link");
        };

        // Two warnings at start: reading is refused, and the first write from AppSettings (the
        // translate shortcut) fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings path is not a regular file"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write settings .* is not a regular file"));
        const Start s = start();
        QVERIFY(!s.settings->hasOnboarded());
        QVERIFY(!s.store->lastWriteSucceeded());
        QVERIFY(unchanged());

        // The spy is created after the first failure, so it counts only changes from here on.
        QSignalSpy told(s.store.get(), &SettingsStore::lastWriteSucceededChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write settings .* is not a regular file"));
        s.settings->setHasOnboarded(true);
        // Still failing: nothing new to tell.
        QCOMPARE(told.count(), 0);
        QVERIFY(s.settings->hasOnboarded()); // the running app still behaves as asked
        QVERIFY(unchanged());
        // QDir::System is needed for entryList to list FIFOs, so a set-aside copy of any kind
        // would be counted.
        QCOMPARE(QDir(folder).entryList({"settings.json.broken-*"}, QDir::AllEntries | QDir::System).size(), 0);
    }

    // A failed write is told once, and so is the next one that succeeds.
    void writeFailureAndRecoveryAreTold()
    {
        // The settings folder cannot be made while a file holds its name.
        const QString folder = QFileInfo(path()).absolutePath();
        // A plain file named like the folder makes creating the folder fail on every write.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SettingsStore store(path());
        QSignalSpy told(&store, &SettingsStore::lastWriteSucceededChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create settings folder"));
        store.setValue("a", 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create settings folder"));
        store.setValue("b", 2);
        // Two failures but one signal: lastWriteSucceededChanged fires only when the outcome
        // flips.
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), false);
        QVERIFY(!store.lastWriteSucceeded());

        QVERIFY(QFile::remove(folder));
        // With the blocker gone, the next write succeeds and the outcome flips back to true.
        store.setValue("c", 3);
        QCOMPARE(told.count(), 2);
        QCOMPARE(told.at(1).at(0).toBool(), true);
        // What could not be written before is on disk with the rest.
        const SettingsStore reread(path());
        // a failed on its own write, yet reached the file together with c, so the store kept it in
        // memory until a write went through.
        QCOMPARE(reread.value("a"), QVariant(1.0));
        QCOMPARE(reread.value("c"), QVariant(3.0));
    }

    void booleanReadings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("converted"); // hasOnboarded: Boolean conversion
        QTest::addColumn<bool>("typed");     // showMenuBarIcon: typed reading, default true
        QTest::newRow("true") << QVariant(true) << true << true;
        QTest::newRow("false") << QVariant(false) << false << false;
        QTest::newRow("number 1") << QVariant(1) << true << true;
        QTest::newRow("number 0") << QVariant(0) << false << true;
        QTest::newRow("string YES") << QVariant(QStringLiteral("YES")) << true << true;
        QTest::newRow("string true") << QVariant(QStringLiteral("true")) << true << true;
        QTest::newRow("string 1") << QVariant(QStringLiteral("1")) << true << true;
        QTest::newRow("string no") << QVariant(QStringLiteral("no")) << false << true;
        QTest::newRow("string false") << QVariant(QStringLiteral("false")) << false << true;
        QTest::newRow("string 0") << QVariant(QStringLiteral("0")) << false << true;
        // Bytes are not a Boolean for the lenient reading, and are not false for the typed one
        // either.
        QTest::newRow("data") << QVariant(QByteArray("1")) << false << true;
    }
    void booleanReadings()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, converted);
        QFETCH(bool, typed);
        // All four keys get the same raw value, so each row shows how every reader treats that
        // value.
        seed({{"hasOnboarded", stored},
              {"showMenuBarIcon", stored},
              {"translateToggleBindingSet", stored},
              {"typewriterThresholdSeconds", stored}});
        const Start s = start();
        QCOMPARE(s.settings->hasOnboarded(), converted);
        QCOMPARE(s.settings->showMenuBarIcon(), typed);
        // The flag is read the lenient way too: set means "the user's own
        // shortcut", here none stored.
        QCOMPARE(s.settings->translateToggleBinding().has_value(), !converted);
        // A number is only taken when it is one, and a threshold only when it
        // lies within the slider's 1 to 60 s.
        QCOMPARE(s.settings->typewriterThresholdSeconds(),
                 stored.typeId() == QMetaType::Int && stored.toInt() >= 1 ? stored.toDouble() : 15.0);
    }

    void thresholdOutsideTheSliderReadsAsDefault_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("read");
        // Both ends of the 1 to 60 range are accepted, and fractions inside it are kept as stored.
        QTest::newRow("lowest") << 1.0 << 1.0;
        QTest::newRow("highest") << 60.0 << 60.0;
        QTest::newRow("fraction inside") << 7.5 << 7.5;
        QTest::newRow("zero") << 0.0 << 15.0;
        QTest::newRow("negative") << -3.0 << 15.0;
        QTest::newRow("above 60") << 61.0 << 15.0;
        // Infinity and NaN fall outside the range too, and read as the default 15.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 15.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 15.0;
    }
    void thresholdOutsideTheSliderReadsAsDefault()
    {
        QFETCH(double, stored);
        QFETCH(double, read);
        seed({{"typewriterThresholdSeconds", stored}});
        QCOMPARE(start().settings->typewriterThresholdSeconds(), read);
    }

    void unreadableValuesFallBack_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        // Strings that name no known tone, mode or protection, and binding bytes whose chord
        // object is empty.
        QTest::newRow("unknown raw values") << QVariantMap{{"cleanupTone", "Casual"},
                                                           {"insertionMode", "type"},
                                                           {"focusProtectionMode", "ask"},
                                                           {"hotkeyBinding", QByteArray("{\"chord\":{}}")}};
        // Wrong types: a binding as a string instead of bytes, bytes instead of a string, and
        // numbers or Booleans where names belong.
        QTest::newRow("wrong types") << QVariantMap{
            {"cleanupTone", true},
            {"insertionMode", 1},
            {"focusProtectionMode", QByteArray("reactivate")},
            {"hotkeyBinding", QStringLiteral("{\"holdSpecial\":{\"_0\":\"fn\"}}")},
            {"startSoundName", 3},
            {"appLanguage", false},
            {"sourceLanguageCode", true}};
    }
    void unreadableValuesFallBack()
    {
        QFETCH(QVariantMap, stored);
        seed(stored);
        const Start s = start();
        // Each of these reads falls back to its default.
        QCOMPARE(s.settings->cleanupTone(), CleanupTone::Conversational);
        QCOMPARE(s.settings->insertionMode(), InsertionMode::AutoByDuration);
        QCOMPARE(s.settings->focusProtectionMode(), FocusProtectionMode::Reactivate);
        QCOMPARE(s.settings->hotkeyBinding(), HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QCOMPARE(s.settings->startSoundName(), QStringLiteral("Submarine"));
        QCOMPARE(s.settings->appLanguage(), QStringLiteral("system"));
        QCOMPARE(s.settings->sourceLanguageCode(), QStringLiteral("auto"));
    }

    void translationTargets_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("last");
        // The older translateEnabled key maps on to English and off to off; when
        // targetLanguageCode is present, it decides instead.
        QTest::newRow("nothing stored") << QVariantMap{} << "off"
                                        << "en";
        QTest::newRow("older key on") << QVariantMap{{"translateEnabled", true}} << "en"
                                      << "en";
        QTest::newRow("older key on as string") << QVariantMap{{"translateEnabled", "YES"}} << "en"
                                                << "en";
        QTest::newRow("older key off") << QVariantMap{{"translateEnabled", false}} << "off"
                                       << "en";
        QTest::newRow("new key wins over the older")
            << QVariantMap{{"targetLanguageCode", "fr"}, {"translateEnabled", false}} << "fr"
            << "fr";
        // A target outside the list reads as English, and the last target follows it.
        QTest::newRow("unlisted target is English") << QVariantMap{{"targetLanguageCode", "xx"}} << "en"
                                                    << "en";
        // While translation is on, a last target that is off or unlisted reads as the current
        // target: fr here.
        QTest::newRow("last off is replaced")
            << QVariantMap{{"targetLanguageCode", "fr"}, {"lastTargetLanguageCode", "off"}} << "fr"
            << "fr";
        QTest::newRow("unlisted last is replaced")
            << QVariantMap{{"targetLanguageCode", "fr"}, {"lastTargetLanguageCode", "xx"}} << "fr"
            << "fr";
        QTest::newRow("last kept while off")
            << QVariantMap{{"targetLanguageCode", "off"}, {"lastTargetLanguageCode", "ja"}} << "off"
            << "ja";
        // While off, a last target of off reads as English instead.
        QTest::newRow("last off while off is English")
            << QVariantMap{{"targetLanguageCode", "off"}, {"lastTargetLanguageCode", "off"}} << "off"
            << "en";
    }
    void translationTargets()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, target);
        QFETCH(QString, last);
        seed(stored);
        const Start s = start();
        QCOMPARE(s.settings->targetLanguageCode(), target);
        QCOMPARE(s.settings->lastTargetLanguageCode(), last);
    }

    void migrationIsNotWrittenBack()
    {
        // Only older keys are stored: the settings map them on read, without writing the new keys.
        seed({{"translateEnabled", true}, {"polishEnabled", true}});
        {
            const Start s = start();
            QCOMPARE(s.settings->targetLanguageCode(), QStringLiteral("en"));
            QCOMPARE(s.settings->aiCleanupEnabled(), true);
            QVERIFY(!s.store->contains("targetLanguageCode"));
            QVERIFY(!s.store->contains("lastTargetLanguageCode"));
            QVERIFY(!s.store->contains("aiCleanupEnabled"));
            // An assignment writes the new key, which wins from then on.
            s.settings->setAiCleanupEnabled(false);
        }
        // Once assigned, the new key wins over the older one.
        const Start s = start();
        QCOMPARE(s.settings->aiCleanupEnabled(), false);
        // The target was never assigned, so it still comes from translateEnabled.
        QCOMPARE(s.settings->targetLanguageCode(), QStringLiteral("en"));
    }

    void cleanupMigration_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("older key on") << QVariantMap{{"polishEnabled", true}} << true;
        QTest::newRow("new key off wins") << QVariantMap{{"aiCleanupEnabled", false}, {"polishEnabled", true}} << false;
        // The new key is read leniently too, so the number 1 means on.
        QTest::newRow("new key as number") << QVariantMap{{"aiCleanupEnabled", 1}} << true;
    }
    void cleanupMigration()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, on);
        seed(stored);
        QCOMPARE(start().settings->aiCleanupEnabled(), on);
    }

    void lastTargetIsNeverOff()
    {
        const Start s = start();
        AppSettings &a = *s.settings;
        a.setTargetLanguageCode("de");
        QCOMPARE(a.lastTargetLanguageCode(), QStringLiteral("de"));
        a.setTargetLanguageCode("off");
        QCOMPARE(a.targetLanguageCode(), QStringLiteral("off"));
        QCOMPARE(a.lastTargetLanguageCode(), QStringLiteral("de"));
        // Off and the empty string are refused as a last target, each with a warning, and the last
        // target stays de.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring last translation target"));
        a.setLastTargetLanguageCode("off");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring last translation target"));
        a.setLastTargetLanguageCode("");
        QCOMPARE(a.lastTargetLanguageCode(), QStringLiteral("de"));
        // An unlisted target is English, as a restart would read it.
        a.setTargetLanguageCode("xx");
        QCOMPARE(a.targetLanguageCode(), QStringLiteral("en"));
        QCOMPARE(a.lastTargetLanguageCode(), QStringLiteral("en"));
        // The English written at once is what a restart reads.
        QCOMPARE(start().settings->lastTargetLanguageCode(), QStringLiteral("en"));
    }

    // The switch the Language page and the translate shortcut share:
    // switching on brings back the last target, never English over it, and
    // leaves a target that is on alone; switching off keeps the last target.
    void translationSwitch_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("lastAfter");
        // Traced: target off and last ja; switching on sets the target to ja and leaves the last
        // target at ja.
        QTest::newRow("on from off") << "off"
                                     << "ja" << true << "ja"
                                     << "ja";
        QTest::newRow("on while on") << "de"
                                     << "de" << true << "de"
                                     << "de";
        // Switching off sets the target to off and keeps de as the last target.
        QTest::newRow("off while on") << "de"
                                      << "de" << false << "off"
                                      << "de";
        QTest::newRow("off while off") << "off"
                                       << "fr" << false << "off"
                                       << "fr";
    }
    void translationSwitch()
    {
        QFETCH(QString, target);
        QFETCH(QString, last);
        QFETCH(bool, on);
        QFETCH(QString, after);
        QFETCH(QString, lastAfter);
        // Seeded so that start() reads this pair of target and last target as it is.
        seed({{"targetLanguageCode", target}, {"lastTargetLanguageCode", last}});
        const Start s = start();
        AppSettings &a = *s.settings;
        // translationEnabled is true for any target except off.
        QCOMPARE(a.translationEnabled(), target != QLatin1String("off"));
        a.setTranslationEnabled(on);
        QCOMPARE(a.targetLanguageCode(), after);
        QCOMPARE(a.lastTargetLanguageCode(), lastAfter);
        QCOMPARE(a.translationEnabled(), on);
    }

    void unlistedSourceLanguageIsAuto()
    {
        // --model is not a listed source language, so it reads as auto.
        seed({{"sourceLanguageCode", "--model"}});
        const Start s = start();
        QCOMPARE(s.settings->sourceLanguageCode(), QStringLiteral("auto"));
        // Assigning an unlisted code also gives auto, while the listed he persists across a
        // restart.
        s.settings->setSourceLanguageCode("pt-BR");
        QCOMPARE(s.settings->sourceLanguageCode(), QStringLiteral("auto"));
        s.settings->setSourceLanguageCode("he");
        QCOMPARE(start().settings->sourceLanguageCode(), QStringLiteral("he"));
    }

    void translateShortcutFlag()
    {
        {
            // The user clears the shortcut: the data goes, the flag stays.
            const Start s = start();
            s.settings->setTranslateToggleBinding(std::nullopt);
            QVERIFY(!s.store->contains("translateToggleBinding"));
            // The flag stays true, so a restart does not bring back the default shortcut.
            QCOMPARE(s.store->value("translateToggleBindingSet"), QVariant(true));
        }
        {
            const Start s = start();
            // Flag set and no data: no shortcut.
            QCOMPARE(s.settings->translateToggleBinding(), std::nullopt);
            s.settings->setTranslateToggleBinding(HotkeyBinding::chord(0x120000, 3));
        }
        QCOMPARE(start().settings->translateToggleBinding(), std::optional(HotkeyBinding::chord(0x120000, 3)));

        // Unreadable shortcut data with the flag set: no shortcut, not the default.
        seed({{"translateToggleBinding", QByteArray("{}")}});
        QCOMPARE(start().settings->translateToggleBinding(), std::nullopt);
        // Without the flag the stored data is ignored and the default comes back.
        seed({{"translateToggleBindingSet", false}});
        // Only the flag changed: the {} data is still stored, but it is not used.
        QCOMPARE(start().settings->translateToggleBinding(), std::optional(HotkeyBinding::chord(0x1C0000, 17)));
    }

    void unencodableBindingIsNotStored()
    {
        const Start s = start();
        s.settings->setHotkeyBinding(HotkeyBinding::chord(0xc0000, 49));
        // This flags value is not stored: the earlier binding stays on disk, as the restart reads
        // it.
        s.settings->setHotkeyBinding(HotkeyBinding::chord(0x8000000000000000ULL, 1));
        QCOMPARE(start().settings->hotkeyBinding(), HotkeyBinding::chord(0xc0000, 49));
        // For the translate shortcut the same value removes the shortcut data written when the
        // settings were created.
        s.settings->setTranslateToggleBinding(HotkeyBinding::chord(0x8000000000000000ULL, 1));
        QVERIFY(!s.store->contains("translateToggleBinding"));
    }

    void interfaceLanguageList()
    {
        const Start s = start();
        s.settings->setAppLanguage("de");
        // A chosen language is also written as the one-element AppleLanguages list.
        QCOMPARE(s.store->value("AppleLanguages"), QVariant(QStringList{"de"}));
        s.settings->setAppLanguage("system");
        // system removes AppleLanguages, yet is itself stored under appLanguage.
        QVERIFY(!s.store->contains("AppleLanguages"));
        QCOMPARE(s.store->value("appLanguage"), QVariant(QStringLiteral("system")));
    }

    void assignmentNotifiesBeforeStoringEvenWhenEqual()
    {
        const Start s = start();
        AppSettings &a = *s.settings;
        QList<bool> storedWhenNotified;
        connect(&a, &AppSettings::hasOnboardedChanged, this,
                [&](bool) { storedWhenNotified << s.store->contains("hasOnboarded"); });
        QSignalSpy target(&a, &AppSettings::targetLanguageCodeChanged);
        QSignalSpy last(&a, &AppSettings::lastTargetLanguageCodeChanged);
        a.setHasOnboarded(false);
        a.setHasOnboarded(false);
        // The first call notifies before anything is stored; the second notifies again although
        // the value is unchanged, now after the first call stored it.
        QCOMPARE(storedWhenNotified, (QList<bool>{false, true}));
        // Setting off again notifies for the target, but not for the last target, which never
        // becomes off.
        a.setTargetLanguageCode("off");
        QCOMPARE(target.count(), 1);
        QCOMPARE(last.count(), 0);
        a.setTargetLanguageCode("es");
        QCOMPARE(target.count(), 2);
        // Setting es notifies for both, and the last target becomes es.
        QCOMPARE(last.count(), 1);
        QCOMPARE(last.last().first().toString(), QStringLiteral("es"));
    }

    void propertiesWorkThroughTheMetaObject()
    {
        const Start s = start();
        // setProperty returns true here, so startSoundName is a declared property and the write
        // went through.
        QVERIFY(s.settings->setProperty("startSoundName", QStringLiteral("Pop")));
        QCOMPARE(s.settings->property("startSoundName").toString(), QStringLiteral("Pop"));
        // The binding comes out of the QVariant as a HotkeyBinding equal to the default.
        QCOMPARE(s.settings->property("hotkeyBinding").value<HotkeyBinding>(),
                 HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QCOMPARE(s.settings->property("soundOnStart"), QVariant(true));
    }

    void appSettingsLiveInTheConfigFolder()
    {
        // The default file sits in an Orvinta folder under whatever XDG_CONFIG_HOME holds when the
        // test runs.
        QCOMPARE(SettingsStore::defaultPath(),
                 QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Orvinta/settings.json"));
    }
};

ORVINTA_TEST_MAIN(AppSettingsTest)
#include "tst_appsettings.moc"
