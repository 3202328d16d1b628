#pragma once
#include "engine/dictation/DictationState.h"
#include "engine/core/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// What the status item shows: the dictation's state and last error, mirrored
// from the engine's DictationState, and two indicators that follow the
// translation and cleanup settings.
class MenuBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    // A null string when there is none.
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY lastErrorMessageChanged)
    Q_PROPERTY(bool translateIndicator READ translateIndicator NOTIFY translateIndicatorChanged)
    Q_PROPERTY(bool aiCleanupIndicator READ aiCleanupIndicator NOTIFY aiCleanupIndicatorChanged)
    Q_PROPERTY(QString statusSymbolName READ statusSymbolName NOTIFY statusSymbolNameChanged)

public:
    enum class State { Idle, Recording, Transcribing, Error };
    Q_ENUM(State)

    using Scheduler = ::Scheduler;

    // Mirrors `dictation` (which must outlive it) and follows the published
    // properties "targetLanguageCode" (QString) and "aiCleanupEnabled" (bool)
    // of `settings`, one turn of the event loop after each change. Without
    // settings both indicators stay off.
    MenuBarController(DictationState *dictation, QObject *settings, QObject *parent = nullptr);
    // The same over a dictation state of its own.
    explicit MenuBarController(QObject *settings, QObject *parent = nullptr);

    State state() const { return m_state; }
    // These change the dictation state it mirrors.
    void setState(State state);
    QString lastErrorMessage() const { return m_lastErrorMessage; }
    bool translateIndicator() const { return m_translateIndicator; }
    bool aiCleanupIndicator() const { return m_aiCleanupIndicator; }
    // The designed symbol name; the tray maps it to an icon.
    QString statusSymbolName() const;

    // DictationState::showError.
    void showError(const QString &message, double seconds);

    // Tests replace the timer of the error's reset to step through time.
    void setScheduler(Scheduler scheduler);

signals:
    void stateChanged(MenuBarController::State state);
    void lastErrorMessageChanged(const QString &message);
    void translateIndicatorChanged(bool on);
    void aiCleanupIndicatorChanged(bool on);
    void statusSymbolNameChanged(const QString &name);

private slots:
    void followTargetLanguageCode();
    void followAiCleanupEnabled();

private:
    void followDictation();
    void followProperty(const char *name, const char *slot);
    void mirrorState(DictationState::State state);
    void mirrorLastErrorMessage(const QString &message);
    void setTranslateIndicator(bool on);
    void setAiCleanupIndicator(bool on);
    // Announces a new symbol after `change` ran, when it differs.
    void changingSymbol(const std::function<void()> &change);

    DictationState *m_dictation;
    QPointer<QObject> m_settings;
    State m_state = State::Idle;
    QString m_lastErrorMessage;
    bool m_translateIndicator = false;
    bool m_aiCleanupIndicator = false;
};
