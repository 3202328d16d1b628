#pragma once
#include "engine/delivery/FocusSnapshot.h"

#include <QList>

#include <functional>

// Pauses under the test's control (a Delay): each one is noted, and what
// follows it runs only when the test lets the time pass.
struct ManualDelay {
    QList<int> pauses;
    QList<std::function<void()>> pending;

    Delay delay()
    {
        return [this](int ms, std::function<void()> then) {
            pauses << ms;
            pending << std::move(then);
        };
    }
    // Lets every pause pass, also those asked for meanwhile.
    void run()
    {
        while (!pending.isEmpty())
            pending.takeFirst()();
    }
};
