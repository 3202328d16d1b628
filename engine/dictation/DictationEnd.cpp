/*
 * Ends a dictation in a fixed order. The state takes the outcome, and a cut-short notice follows
 * only when there was no error. The recording file is removed, and then `ended` is emitted. The
 * cut-short mark is cleared on every end.
 */
#include "engine/dictation/DictationEnd.h"

#include "engine/dictation/DictationTexts.h"

#include <QFile>

#include <utility>

DictationEnd::DictationEnd(DictationState &state, QObject *parent) : QObject(parent), m_state(state) {}

void DictationEnd::end(const QString &wav, const DictationOutcome &outcome)
{
    const bool cutShort = std::exchange(m_cutShort, false);
    m_state.end(outcome);
    // Never passed off as whole; a failure delivered nothing to speak of.
    if (cutShort && outcome.error.isEmpty())
        m_state.followNotice(DictationTexts::hudCutShort(), DictationHUDState::NoticeTone::Warn,
                             DictationState::noticeSeconds);
    if (!wav.isEmpty())
        QFile::remove(wav);
    emit ended();
}
