/*
 * Forwards the card's button clicks only while the card's buttons are live, and has the setters
 * notify only on a real change.
 */
#include "hud/StateHolder.h"

void StateHolder::dismissPermission()
{
    if (m_cardButtonsLive)
        emit permissionDismissed();
}

void StateHolder::openPermissionSettings()
{
    if (m_cardButtonsLive)
        emit permissionSettingsRequested();
}

void StateHolder::setState(const DictationHUDState &state)
{
    // Skipping equal writes keeps the views from re-evaluating their bindings for nothing.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void StateHolder::setLevel(float level)
{
    if (m_level == level)
        return;
    m_level = level;
    emit levelChanged();
}
