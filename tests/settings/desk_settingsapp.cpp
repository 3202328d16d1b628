#include "TestSupport.h"

#include "engine/dictation/AppDelegate.h"
#include "app/AppServices.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "settings/sections/GeneralSectionModel.h"
#include "settings/sections/HotkeySectionModel.h"
#include "settings/sections/LanguageSectionModel.h"
#include "settings/SettingsWindow.h"
#include "settings/SettingsWindowModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QtTest>

// The settings window in the app as it starts, on the headless desktop: the
// pages change the settings file and the running engine follows.
class SettingsAppTest : public QObject
{
    Q_OBJECT

    static QJsonObject fileValues(const AppServices &services)
    {
        QFile file(services.settings()->store()->filePath());
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("values")).toObject()
                   : QJsonObject();
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void pagesChangeTheSettingsAndTheEngine()
    {
        AppServices services(
            PlatformServices::makeLinux(),
            AppInstance::Start::parse(QCoreApplication::arguments(), QCoreApplication::applicationFilePath()));
        services.delegate()->installHotkeys();
        services.showSettings();
        SettingsWindow *settings = services.settingsWindow();
        QQuickWindow *window = settings->window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Asked again, the one window comes forward.
        services.showSettings();
        QCOMPARE(settings->window(), window);

        settings->windowModel()->select(1);
        settings->hotkey()->select(2);
        QCOMPARE(services.delegate()->hotkey()->binding(), HotkeyBinding::chord(0xC0000, 49));
        QTRY_VERIFY(fileValues(services).contains(QStringLiteral("hotkeyBinding")));

        settings->windowModel()->select(0);
        settings->general()->setTypewriter(false);
        settings->general()->setThresholdSeconds(30);
        QCOMPARE(fileValues(services).value(QStringLiteral("insertionMode")).toString(), QStringLiteral("paste"));
        QCOMPARE(fileValues(services).value(QStringLiteral("typewriterThresholdSeconds")).toDouble(), 30.0);

        // Launch at login writes the autostart entry in the user's config folder.
        settings->general()->applyLaunchAtLogin(true);
        QVERIFY(settings->general()->launchAtLogin());
        const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/orvinta.desktop");
        QVERIFY(QFile::exists(entry));
        settings->general()->applyLaunchAtLogin(false);
        QVERIFY(!settings->general()->launchAtLogin());

        // The translate shortcut goes to the engine's translate hotkey.
        settings->windowModel()->select(2);
        settings->language()->clearShortcut();
        QCOMPARE(services.delegate()->translateToggle()->binding(), std::nullopt);

        // Closing the window while a recorder is open gives the hotkeys back.
        settings->windowModel()->select(1);
        settings->hotkey()->setRecording(true);
        QTRY_VERIFY(services.delegate()->hotkey()->isLetGo());
        window->close();
        QTRY_VERIFY(!services.delegate()->hotkey()->isLetGo());
        QVERIFY(!services.delegate()->translateToggle()->isLetGo());
    }
};

ORVINTA_TEST_MAIN(SettingsAppTest)
#include "desk_settingsapp.moc"
