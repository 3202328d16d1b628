#include "engine/dictation/DictationEnd.h"

#include <QFile>

DictationEnd::DictationEnd(DictationState *state, QObject *parent) : QObject(parent), m_state(state) {}

void DictationEnd::end(const QString &wav, const DictationOutcome &outcome)
{
    m_state->end(outcome);
    if (!wav.isEmpty())
        QFile::remove(wav);
    emit ended();
}
