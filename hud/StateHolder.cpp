#include "hud/StateHolder.h"

void StateHolder::dismissPermission()
{
    // Copied first: the handler usually hides the HUD, which clears it.
    if (auto handler = m_permissionDismiss)
        handler();
}

void StateHolder::openPermissionSettings()
{
    if (auto handler = m_permissionOpenSettings)
        handler();
}

void StateHolder::setState(const DictationHUDState &state)
{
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
