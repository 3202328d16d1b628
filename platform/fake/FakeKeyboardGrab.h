#pragma once
#include "platform/KeyboardGrab.h"

#include <QPointer>
#include <QWindow>

// Records which window holds the keyboard; `answer` is what take() says.
class FakeKeyboardGrab final : public KeyboardGrab
{
public:
    Result answer = Result::Taken;
    int takes = 0;
    int releases = 0;

    Result take(QWindow *window) override
    {
        ++takes;
        m_window = answer == Result::Taken ? window : nullptr;
        return answer;
    }
    void release() override
    {
        ++releases;
        m_window = nullptr;
    }
    // The window that holds the keyboard, or null.
    QWindow *holder() const { return m_window; }

private:
    QPointer<QWindow> m_window;
};
