#pragma once
#include "engine/dictation/DictationState.h"

#include <QObject>
#include <QString>

// The one way every dictation ends, whatever happened: the dictation's state
// takes the outcome, the recording goes, and the end is announced.
class DictationEnd : public QObject
{
    Q_OBJECT

public:
    // `state` must outlive this object.
    explicit DictationEnd(DictationState &state, QObject *parent = nullptr);

    // `wav` may be empty (nothing was recorded) or already gone.
    void end(const QString &wav, const DictationOutcome &outcome);
    // The dictation under way holds only what came before the microphone
    // went away: its end says so, after whatever else it says.
    void markCutShort() { m_cutShort = true; }

signals:
    void ended();

private:
    DictationState &m_state;
    bool m_cutShort = false;
};
