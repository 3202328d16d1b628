#pragma once
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppSettings;
class LoginItem;
class SoundPlayer;

// The General page's logic: the interface language and its relaunch banner,
// launch at login, the tray icon, the start sound with its preview, the
// typewriter threshold and focus protection. The page binds to it only.
class GeneralSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(bool needsRelaunch READ needsRelaunch NOTIFY changed)
    Q_PROPERTY(QString relaunchError READ relaunchError NOTIFY changed)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(QString launchError READ launchError NOTIFY changed)
    Q_PROPERTY(bool showMenuBarIcon READ showMenuBarIcon WRITE setShowMenuBarIcon NOTIFY changed)
    Q_PROPERTY(QStringList soundNames READ soundNames CONSTANT)
    Q_PROPERTY(int soundIndex READ soundIndex NOTIFY changed)
    Q_PROPERTY(bool typewriter READ typewriter WRITE setTypewriter NOTIFY changed)
    Q_PROPERTY(int thresholdSeconds READ thresholdSeconds WRITE setThresholdSeconds NOTIFY changed)
    Q_PROPERTY(QString thresholdLabel READ thresholdLabel NOTIFY changed)
    Q_PROPERTY(bool protectFocus READ protectFocus WRITE setProtectFocus NOTIFY changed)
    Q_PROPERTY(int focusModeIndex READ focusModeIndex WRITE setFocusModeIndex NOTIFY changed)
public:
    // Which interface language runs, which the desktop asks for and which
    // catalogs the app carries.
    struct LanguageContext {
        QString running;
        QStringList systemPreferred;
        QStringList available;
        static LanguageContext current();
    };
    // Starts our executable again; false when it could not.
    using Relaunch = std::function<bool()>;

    // Everything handed in outlives the model.
    GeneralSectionModel(AppSettings &settings, LoginItem &loginItem, SoundPlayer &sounds, Relaunch relaunch,
                        LanguageContext languages = LanguageContext::current(), QObject *parent = nullptr);

    // Whether choosing `chosen` ("system" or a code) loads another catalog
    // at the next start than the one `running` now.
    static bool needsRelaunch(const LanguageContext &languages, const QString &chosen);

    QStringList languageNames() const;
    int languageIndex() const;
    Q_INVOKABLE void chooseLanguage(int index);
    bool needsRelaunch() const;
    QString relaunchError() const { return m_relaunchError; }
    Q_INVOKABLE void relaunch();
    // What the banner says when the new copy could not start.
    static QString relaunchFailedText();

    bool launchAtLogin() const { return m_launchAtLogin; }
    QString launchError() const { return m_launchError; }
    // Each time the page comes into view: the switch shows the entry's real
    // state and an old message goes.
    Q_INVOKABLE void syncLaunchAtLogin();
    // The user flipped the switch to `enabled`; it ends on the real state.
    Q_INVOKABLE void applyLaunchAtLogin(bool enabled);

    bool showMenuBarIcon() const;
    void setShowMenuBarIcon(bool show);

    QStringList soundNames() const;
    int soundIndex() const;
    // Stores the name and plays it once, also when it was already chosen.
    Q_INVOKABLE void chooseSound(int index);

    bool typewriter() const;
    void setTypewriter(bool on);
    int thresholdSeconds() const;
    void setThresholdSeconds(int seconds);
    QString thresholdLabel() const;

    bool protectFocus() const;
    void setProtectFocus(bool on);
    int focusModeIndex() const;
    void setFocusModeIndex(int index);

signals:
    void changed();

private:
    AppSettings &m_settings;
    LoginItem &m_loginItem;
    SoundPlayer &m_sounds;
    Relaunch m_relaunch;
    LanguageContext m_languages;
    bool m_launchAtLogin = false;
    QString m_launchError;
    QString m_relaunchError;
};
