#pragma once
#include "engine/core/Scheduler.h"

#include <QObject>
#include <QString>

// Where the one dictation stands, and the lock against overlapping ones: a
// press starts a dictation only from `Idle`. The menu bar and the tray follow
// it; the engine alone changes it. GUI thread only.
class DictationState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // A null string when there is none.
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY lastErrorMessageChanged)

public:
    enum class State { Idle, Recording, Transcribing, Error };
    Q_ENUM(State)

    // Without a scheduler, a real timer times the error's return to idle.
    explicit DictationState(Scheduler scheduler = {}, QObject *parent = nullptr);

    State state() const { return m_state; }
    void setState(State state);
    QString lastErrorMessage() const { return m_lastErrorMessage; }

    // Shows `message` in the error state, then returns to `Idle` after
    // `seconds` unless the state moved on meanwhile. Each call starts its own
    // reset; the first one due clears whichever error is showing.
    void showError(const QString &message, double seconds);

    void setScheduler(Scheduler scheduler);

signals:
    void stateChanged(DictationState::State state);
    void lastErrorMessageChanged(const QString &message);

private:
    void setLastErrorMessage(const QString &message);

    State m_state = State::Idle;
    QString m_lastErrorMessage;
    Scheduler m_scheduler;
};
