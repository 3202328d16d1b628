#pragma once
#include "engine/dictation/DictationHUDState.h"

#include <QObject>
#include <QString>

class DictationHud;
class DictationState;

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
    static DictationOutcome withError(const QString &menuText) { return {menuText, QString(), DictationHUDState::NoticeTone::Warn}; }
};

// The one way every dictation ends, whatever happened: it sets the state,
// shows the notice or hides the HUD, removes the recording and says so.
class DictationEnd : public QObject
{
    Q_OBJECT

public:
    static constexpr double errorSeconds = 4.0;
    static constexpr double noticeSeconds = 3.0;

    DictationEnd(DictationState *state, DictationHud *hud, QObject *parent = nullptr);

    // `wav` may be empty (nothing was recorded) or already gone.
    void end(const QString &wav, const DictationOutcome &outcome);

signals:
    void ended();

private:
    DictationState *m_state;
    DictationHud *m_hud;
};
