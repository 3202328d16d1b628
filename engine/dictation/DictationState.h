#pragma once
#include "engine/dictation/DictationHUDState.h"
#include "core/Scheduler.h"
#include "engine/delivery/NoticeDisplay.h"

#include <QObject>
#include <QString>

#include <functional>

// How a dictation ends, as the user sees it.
struct DictationOutcome {
    // The tray's error line, shown in the error state for errorSeconds; none
    // returns the state to idle.
    QString error;
    // The HUD's notice; none hides the HUD, unless a notice of the delivery
    // is showing.
    QString notice;
    DictationHUDState::NoticeTone tone = DictationHUDState::NoticeTone::Warn;

    static DictationOutcome done() { return {}; }
    static DictationOutcome withNotice(const QString &text, DictationHUDState::NoticeTone tone)
    {
        return {QString(), text, tone};
    }
    static DictationOutcome failed(const QString &menuText, const QString &hudText)
    {
        return {menuText, hudText, DictationHUDState::NoticeTone::Warn};
    }
    static DictationOutcome withError(const QString &menuText)
    {
        return {menuText, QString(), DictationHUDState::NoticeTone::Warn};
    }
};

// Where the one dictation stands and what the HUD shows of it: the one truth
// the HUD and the tray follow. The engine alone changes it, one call per step
// of the road; the lock against overlapping dictations is its state (a press
// starts a dictation only from `Idle`). It also times what expires on its
// own: the error's return to idle and a notice's end. GUI thread only.
class DictationState : public QObject, public NoticeDisplay
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // A null string when there is none.
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY lastErrorMessageChanged)
    Q_PROPERTY(DictationHUDState hud READ hud NOTIFY hudChanged)

public:
    enum class State { Idle, Recording, Transcribing, Error };
    Q_ENUM(State)
    using PermissionKind = DictationHUDState::PermissionKind;

    static constexpr double errorSeconds = 4.0;
    static constexpr double noticeSeconds = 3.0;

    // Without a scheduler, real timers time the error and the notices.
    explicit DictationState(Scheduler scheduler = {}, QObject *parent = nullptr);

    State state() const { return m_state; }
    QString lastErrorMessage() const { return m_lastErrorMessage; }
    // What the HUD shows. Listening, a notice and the permission card bring
    // the HUD on screen; transcribing and translating replace what it shows
    // in place; hidden fades it out.
    DictationHUDState hud() const { return m_hud; }

    // The road's steps.
    // The recorder runs: recording, with the HUD listening afresh.
    void startRecording(const QDateTime &startedAt);
    // The recording stopped, or the route runs the transcriber again.
    void startTranscribing();
    // A step of the route in the local model's or the transcriber's hands.
    void showTranslating(const QString &targetDisplayName);
    void showCleaningUp();
    // The microphone went away while recording: the HUD says so, and keeps
    // saying it until the recording stops.
    void microphoneLost();
    // The dictation is over: idle or the outcome's error, and the outcome's
    // notice or a hidden HUD (a notice of the delivery stays).
    void end(const DictationOutcome &outcome);

    // Shows `message` in the error state, then returns to `Idle` after
    // `seconds` unless the state moved on meanwhile. Each call starts its own
    // reset; the first one due clears whichever error is showing.
    void showError(const QString &message, double seconds);

    // A notice that hides the HUD after `seconds` unless the HUD moved on;
    // also the text inserter's and the updater's notices.
    void showNotice(const QString &text, DictationHUDState::NoticeTone tone, double seconds) override;
    // The same, after the notice showing now (and those already following
    // it) has run its time; at once when none shows. Dropped when the HUD
    // moves on to something else meanwhile.
    void followNotice(const QString &text, DictationHUDState::NoticeTone tone, double seconds);
    // The clickable permission card. Without `canOpenSettings` it offers no
    // Settings button; `detail` replaces the kind's own line under the title.
    void showPermissionCard(PermissionKind kind, bool canOpenSettings, const QString &detail = QString());
    void hideHud();

    // The permission card's two buttons: each hides the card showing at the
    // moment of the click and says which card it was, so a card outlives
    // whoever showed it; nothing once it was replaced.
    void dismissPermission();
    void openPermissionSettings();

signals:
    void stateChanged(DictationState::State state);
    void lastErrorMessageChanged(const QString &message);
    // Every change of what the HUD shows, an equal one too: a repeated notice
    // starts its time again and a repeated card has new handlers.
    void hudChanged(const DictationHUDState &hud);
    // A click on the card's buttons, after the card is hidden.
    void permissionDismissed(DictationHUDState::PermissionKind kind);
    void permissionSettingsRequested(DictationHUDState::PermissionKind kind);

private:
    void setState(State state);
    void setLastErrorMessage(const QString &message);
    void setHud(const DictationHUDState &hud);

    State m_state = State::Idle;
    QString m_lastErrorMessage;
    DictationHUDState m_hud;
    // Counts the HUD's changes, so a notice's end finds whether it still shows.
    quint64 m_hudRevision = 0;
    // What the showing notice hands the HUD to when its time is up.
    std::function<void()> m_afterNotice;
    Scheduler m_scheduler;
};
