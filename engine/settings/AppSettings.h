#pragma once
#include "engine/settings/CleanupTone.h"
#include "engine/settings/FocusProtectionMode.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "engine/settings/InsertionMode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class SettingsStore;

// Every user setting, read once from the settings store when the object is
// made and written back the moment a property is assigned. Each assignment,
// also of an equal value, first notifies (so views update) and then stores.
// GUI thread only.
class AppSettings : public QObject, public FocusProtectionSettings
{
    Q_OBJECT
    Q_PROPERTY(
        QString targetLanguageCode READ targetLanguageCode WRITE setTargetLanguageCode NOTIFY targetLanguageCodeChanged)
    Q_PROPERTY(QString lastTargetLanguageCode READ lastTargetLanguageCode WRITE setLastTargetLanguageCode NOTIFY
                   lastTargetLanguageCodeChanged)
    Q_PROPERTY(
        QString sourceLanguageCode READ sourceLanguageCode WRITE setSourceLanguageCode NOTIFY sourceLanguageCodeChanged)
    Q_PROPERTY(HotkeyBinding hotkeyBinding READ hotkeyBinding WRITE setHotkeyBinding NOTIFY hotkeyBindingChanged)
    Q_PROPERTY(bool aiCleanupEnabled READ aiCleanupEnabled WRITE setAiCleanupEnabled NOTIFY aiCleanupEnabledChanged)
    Q_PROPERTY(bool hasOnboarded READ hasOnboarded WRITE setHasOnboarded NOTIFY hasOnboardedChanged)
    Q_PROPERTY(bool showMenuBarIcon READ showMenuBarIcon WRITE setShowMenuBarIcon NOTIFY showMenuBarIconChanged)
    Q_PROPERTY(bool soundOnStart READ soundOnStart CONSTANT)
    Q_PROPERTY(CleanupTone cleanupTone READ cleanupTone WRITE setCleanupTone NOTIFY cleanupToneChanged)
    Q_PROPERTY(QString startSoundName READ startSoundName WRITE setStartSoundName NOTIFY startSoundNameChanged)
    Q_PROPERTY(bool hotkeyTapToToggle READ hotkeyTapToToggle WRITE setHotkeyTapToToggle NOTIFY hotkeyTapToToggleChanged)
    Q_PROPERTY(InsertionMode insertionMode READ insertionMode WRITE setInsertionMode NOTIFY insertionModeChanged)
    Q_PROPERTY(double typewriterThresholdSeconds READ typewriterThresholdSeconds WRITE setTypewriterThresholdSeconds
                   NOTIFY typewriterThresholdSecondsChanged)
    Q_PROPERTY(
        bool protectFocusTarget READ protectFocusTarget WRITE setProtectFocusTarget NOTIFY protectFocusTargetChanged)
    Q_PROPERTY(FocusProtectionMode focusProtectionMode READ focusProtectionMode WRITE setFocusProtectionMode NOTIFY
                   focusProtectionModeChanged)
    Q_PROPERTY(QString appLanguage READ appLanguage WRITE setAppLanguage NOTIFY appLanguageChanged)
    Q_PROPERTY(std::optional<HotkeyBinding> translateToggleBinding READ translateToggleBinding WRITE
                   setTranslateToggleBinding NOTIFY translateToggleBindingChanged)

public:
    // Settings over `store` (which must outlive them); tests give each their
    // own file, and a second instance over the same file is a restart.
    explicit AppSettings(SettingsStore *store, QObject *parent = nullptr);
    ~AppSettings() override;

    SettingsStore *store() const { return m_store; }

    // Control-Alt-Super-T.
    static HotkeyBinding defaultTranslateToggleBinding();
    // Hold the right Super key.
    static HotkeyBinding defaultHotkeyBinding();

    QString targetLanguageCode() const { return m_targetLanguageCode; }
    // Not TargetLanguage::offCode: also becomes the last target. A code missing from the table
    // is English, as it would be when read back.
    void setTargetLanguageCode(const QString &code);

    // Translation is on while the target is not TargetLanguage::offCode.
    // Switching it off sets that code; switching it on brings back the last
    // target, and leaves a target that is already on as it is.
    bool translationEnabled() const;
    void setTranslationEnabled(bool on);

    // Never TargetLanguage::offCode and always a listed code; other values
    // are refused.
    QString lastTargetLanguageCode() const { return m_lastTargetLanguageCode; }
    void setLastTargetLanguageCode(const QString &code);

    // Goes onto the transcriber's command line, so only listed codes are
    // kept: anything else is "auto".
    QString sourceLanguageCode() const { return m_sourceLanguageCode; }
    void setSourceLanguageCode(const QString &code);

    HotkeyBinding hotkeyBinding() const { return m_hotkeyBinding; }
    void setHotkeyBinding(const HotkeyBinding &binding);

    bool aiCleanupEnabled() const { return m_aiCleanupEnabled; }
    void setAiCleanupEnabled(bool on);

    bool hasOnboarded() const { return m_hasOnboarded; }
    void setHasOnboarded(bool done);

    bool showMenuBarIcon() const { return m_showMenuBarIcon; }
    void setShowMenuBarIcon(bool show);

    // Read, never offered nor written: the start sound follows startSoundName.
    bool soundOnStart() const { return m_soundOnStart; }

    CleanupTone cleanupTone() const { return m_cleanupTone; }
    void setCleanupTone(CleanupTone tone);

    QString startSoundName() const { return m_startSoundName; }
    void setStartSoundName(const QString &name);

    bool hotkeyTapToToggle() const { return m_hotkeyTapToToggle; }
    void setHotkeyTapToToggle(bool on);

    InsertionMode insertionMode() const { return m_insertionMode; }
    void setInsertionMode(InsertionMode mode);

    double typewriterThresholdSeconds() const { return m_typewriterThresholdSeconds; }
    void setTypewriterThresholdSeconds(double seconds);

    bool protectFocusTarget() const override { return m_protectFocusTarget; }
    void setProtectFocusTarget(bool on);

    FocusProtectionMode focusProtectionMode() const override { return m_focusProtectionMode; }
    void setFocusProtectionMode(FocusProtectionMode mode);

    // "system" or an interface language code; a choice other than "system"
    // is also stored as the language list the next start uses.
    QString appLanguage() const { return m_appLanguage; }
    void setAppLanguage(const QString &code);

    // None: no translate shortcut. Assigning also marks the shortcut as the
    // user's, so clearing it survives a restart.
    std::optional<HotkeyBinding> translateToggleBinding() const { return m_translateToggleBinding; }
    void setTranslateToggleBinding(const std::optional<HotkeyBinding> &binding);

    // What the app keeps for itself between starts and never shows: read
    // from the store at each call, and assigning only stores.
    // Launch at login was switched on once, by the first start.
    bool launchAtLoginDefaultApplied() const;
    void setLaunchAtLoginDefaultApplied(bool applied);
    // The user dismissed the card saying that hotkeys and typing reach only
    // X11 windows in this (Wayland) session. No permission or setting
    // changes that, so the dismissal holds for every later start.
    bool x11WindowsOnlyCardDismissed() const;
    void setX11WindowsOnlyCardDismissed(bool dismissed);
    // The file a quit kept the text it could not type in, and the one it
    // kept a recording in because its text did not come in time, until a
    // start has said where they are; empty: none, and assigning empty
    // removes the entry.
    QString untypedTextFile() const;
    void setUntypedTextFile(const QString &file);
    QString unfinishedRecordingFile() const;
    void setUnfinishedRecordingFile(const QString &file);
    // The untyped text's file, from any thread, where these settings cannot
    // be used (the process ends without its event loop): written to the
    // settings file at `settingsPath`, read afresh for it.
    static void storeUntypedTextFile(const QString &settingsPath, const QString &file);

signals:
    void targetLanguageCodeChanged(const QString &code);
    void lastTargetLanguageCodeChanged(const QString &code);
    void sourceLanguageCodeChanged(const QString &code);
    void hotkeyBindingChanged(const HotkeyBinding &binding);
    void aiCleanupEnabledChanged(bool on);
    void hasOnboardedChanged(bool done);
    void showMenuBarIconChanged(bool show);
    void cleanupToneChanged(CleanupTone tone);
    void startSoundNameChanged(const QString &name);
    void hotkeyTapToToggleChanged(bool on);
    void insertionModeChanged(InsertionMode mode);
    void typewriterThresholdSecondsChanged(double seconds);
    void protectFocusTargetChanged(bool on);
    void focusProtectionModeChanged(FocusProtectionMode mode);
    void appLanguageChanged(const QString &code);
    void translateToggleBindingChanged(const std::optional<HotkeyBinding> &binding);

private:
    void read();
    // Sets `field`, notifies, then stores `stored` under `key`.
    template <typename T, typename Signal>
    void assign(T &field, const T &value, Signal changed, const QString &key, const QVariant &stored);
    // The typed reading: the stored value only when it has the wanted type.
    bool typedBool(const QString &key, bool fallback) const;
    // The stored string; none when nothing or something else is stored.
    std::optional<QString> storedString(const QString &key) const;

    SettingsStore *m_store;

    QString m_targetLanguageCode;
    QString m_lastTargetLanguageCode;
    QString m_sourceLanguageCode;
    HotkeyBinding m_hotkeyBinding;
    bool m_aiCleanupEnabled = false;
    bool m_hasOnboarded = false;
    bool m_showMenuBarIcon = true;
    bool m_soundOnStart = true;
    CleanupTone m_cleanupTone = CleanupTone::Conversational;
    QString m_startSoundName;
    bool m_hotkeyTapToToggle = false;
    InsertionMode m_insertionMode = InsertionMode::AutoByDuration;
    double m_typewriterThresholdSeconds = 15.0;
    bool m_protectFocusTarget = true;
    FocusProtectionMode m_focusProtectionMode = FocusProtectionMode::Reactivate;
    QString m_appLanguage;
    std::optional<HotkeyBinding> m_translateToggleBinding;
};
