#pragma once
#include "engine/ai/AIAvailabilityState.h"
#include "engine/startup/MenuBarController.h"
#include "engine/settings/Languages.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>


class AppSettings;
class LanguageModelStatus;
class ReadinessMonitor;
class StatsStore;

// Everything the tray panel shows and does, worked out here so the view only
// binds: the header for the dictation's state, the readiness banner, the
// translation target row and its choices, the cleanup switch with its status
// line, the week's figures, and the commands. Follows its sources as they
// change; `changed` announces any change of what it shows.
class MenuPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tray makes the panel's model.")

    // "idle", "recording", "transcribing" or "error".
    Q_PROPERTY(QString stateName READ stateName NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The line under the title while recording, transcribing or failed.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString hotkeyName READ hotkeyName NOTIFY changed)
    Q_PROPERTY(QString orbLabel READ orbLabel NOTIFY changed)

    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY changed)
    Q_PROPERTY(bool axRowVisible READ axRowVisible NOTIFY changed)
    Q_PROPERTY(QString axRowText READ axRowText NOTIFY changed)
    Q_PROPERTY(bool sessionRowVisible READ sessionRowVisible NOTIFY changed)
    Q_PROPERTY(QString sessionRowText READ sessionRowText CONSTANT)
    Q_PROPERTY(QString sessionRowHint READ sessionRowHint CONSTANT)

    Q_PROPERTY(bool aiAvailable READ aiAvailable NOTIFY changed)
    Q_PROPERTY(QString targetCurrent READ targetCurrent NOTIFY changed)
    // One map per target language: code, name, enabled, selected, detail,
    // and chooser (this model, for chooseTarget).
    Q_PROPERTY(QVariantList targetItems READ targetItems NOTIFY changed)
    Q_PROPERTY(QString translateShortcut READ translateShortcut NOTIFY changed)
    Q_PROPERTY(QString footerText READ footerText NOTIFY changed)
    Q_PROPERTY(bool footerIsWarning READ footerIsWarning NOTIFY changed)
    Q_PROPERTY(QString footerHelpText READ footerHelpText NOTIFY changed)

    Q_PROPERTY(bool aiCleanupEnabled READ aiCleanupEnabled NOTIFY changed)
    Q_PROPERTY(CleanupLine cleanupLine READ cleanupLine NOTIFY changed)
    Q_PROPERTY(QString cleanupUsingText READ cleanupUsingText NOTIFY changed)

    Q_PROPERTY(QString weekSaved READ weekSaved NOTIFY changed)
    Q_PROPERTY(QString weekCount READ weekCount NOTIFY changed)

public:
    enum class CleanupLine { None, Using, AiOff };
    Q_ENUM(CleanupLine)

    // Every source must outlive the model.
    struct Sources {
        MenuBarController &menuBar;
        AppSettings &settings;
        StatsStore &stats;
        ReadinessMonitor &readiness;
        // Its state, languages and address are asked afresh on every read.
        LanguageModelStatus &languageModel;
    };

    explicit MenuPanelModel(Sources sources, QObject *parent = nullptr);

    // "59s", "1m", "1h 0m": time saved, never folded into days.
    static QString formatDuration(qint64 seconds);
    static QString bannerTitleFor(int missingCount);
    static QString orbLabelFor(DictationState::State state);
    static QString titleFor(DictationState::State state);

    DictationState::State state() const;
    QString stateName() const;
    QString title() const { return titleFor(state()); }
    QString subtitle() const;
    // The hotkey's keys, as its key cap reads them.
    QString hotkeyName() const;
    QString orbLabel() const { return orbLabelFor(state()); }

    bool ready() const;
    QString bannerTitle() const;
    bool axRowVisible() const;
    // What the display lacks and what helps: no setting adds an X extension.
    QString axRowText() const;
    // A Wayland session: the hotkey and typing reach X11 windows only.
    bool sessionRowVisible() const;
    QString sessionRowText() const;
    QString sessionRowHint() const;

    bool aiAvailable() const;
    QString targetCurrent() const;
    QVariantList targetItems() const;
    QString translateShortcut() const;
    QString footerText() const;
    bool footerIsWarning() const { return !aiAvailable(); }
    QString footerHelpText() const;

    bool aiCleanupEnabled() const;
    CleanupLine cleanupLine() const;
    QString cleanupUsingText() const;

    QString weekSaved() const;
    QString weekCount() const;

    // A disabled or unknown code changes nothing.
    Q_INVOKABLE void selectTarget(const QString &code);
    // A click on a choice of the picker, which decides what follows.
    Q_INVOKABLE void chooseTarget(const QString &code) { emit targetChosen(code); }
    // Does nothing while the local model is not available.
    Q_INVOKABLE void toggleAiCleanup();
    // The local model's settings are Orvinta's own AI cleanup page (the
    // desktop has none for a model server the user runs).
    Q_INVOKABLE void openLocalModelSettings() { emit localModelSettingsRequested(); }
    Q_INVOKABLE void openSettings() { emit settingsRequested(); }
    Q_INVOKABLE void checkForUpdates() { emit checkForUpdatesRequested(); }
    Q_INVOKABLE void quit() { emit quitRequested(); }

    // The readiness monitor publishes a new local model state only when it
    // reads one; the view asks again each time it opens.
    void refresh() { emit changed(); }

signals:
    void changed();
    void settingsRequested();
    void localModelSettingsRequested();
    void checkForUpdatesRequested();
    void quitRequested();
    void targetChosen(const QString &code);

private:
    AIAvailabilityState aiStateNow() const;

    Sources m_sources;
};
