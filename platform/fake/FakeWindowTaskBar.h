#pragma once
#include "platform/WindowTaskBar.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWindow>

// Records every entry it was asked to set, in order; a window says what was
// last set for it.
class FakeWindowTaskBar final : public WindowTaskBar
{
public:
    QList<QPair<QPointer<QWindow>, bool>> calls;

    void setShown(QWindow *window, bool shown) override { calls.append({window, shown}); }
    std::optional<bool> isShown(QWindow *window) const override
    {
        for (auto call = calls.crbegin(); call != calls.crend(); ++call)
            if (call->first == window)
                return call->second;
        return std::nullopt;
    }
};
