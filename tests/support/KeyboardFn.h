#pragma once
#include "platform/KeyboardLayout.h"

// The desktop's keyboard layout, reporting its Fn key or not as the test
// says (the test desktop's keymap has none); current while it lives.
class KeyboardFn final : public KeyboardLayout
{
public:
    explicit KeyboardFn(bool reports) : m_desktop(KeyboardLayout::current()), m_reports(reports)
    {
        m_previous = KeyboardLayout::setCurrent(this);
    }
    ~KeyboardFn() override { KeyboardLayout::setCurrent(m_previous); }

    std::optional<QString> character(quint16 macKeyCode) override { return m_desktop->character(macKeyCode); }
    bool reportsFn() override { return m_reports; }

private:
    KeyboardLayout *m_desktop;
    KeyboardLayout *m_previous = nullptr;
    bool m_reports;
};
