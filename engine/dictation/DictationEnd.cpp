#include "engine/dictation/DictationEnd.h"

#include "engine/dictation/DictationHud.h"
#include "engine/dictation/DictationState.h"

#include <QFile>

DictationEnd::DictationEnd(DictationState *state, DictationHud *hud, QObject *parent)
    : QObject(parent), m_state(state), m_hud(hud)
{
}

void DictationEnd::end(const QString &wav, const DictationOutcome &outcome)
{
    if (outcome.error.isEmpty())
        m_state->setState(DictationState::State::Idle);
    else
        m_state->showError(outcome.error, errorSeconds);
    if (!outcome.notice.isEmpty())
        m_hud->showNotice(outcome.notice, outcome.tone, noticeSeconds);
    else if (m_hud->currentState().kind() != DictationHUDState::Kind::Notice)
        m_hud->hide();
    if (!wav.isEmpty())
        QFile::remove(wav);
    emit ended();
}
