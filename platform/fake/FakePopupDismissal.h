/*
 * Counts start() and stop() calls; watching holds only after a start() that startSucceeds allowed,
 * and every stop() ends it.
 */
#pragma once
#include "platform/PopupDismissal.h"

// Counts start and stop; tests emit escapePressed and buttonPressed themselves.
class FakePopupDismissal final : public PopupDismissal
{
public:
    int starts = 0;
    int stops = 0;
    bool startSucceeds = true;

    bool start() override
    {
        ++starts;
        m_watching = startSucceeds;
        return m_watching;
    }
    void stop() override
    {
        ++stops;
        m_watching = false;
    }
    bool isWatching() const override { return m_watching; }

private:
    bool m_watching = false;
};
