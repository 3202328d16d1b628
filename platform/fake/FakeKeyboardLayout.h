#pragma once
#include "platform/KeyboardLayout.h"

#include <QHash>

// A layout that types what the test says; it installs itself as current for
// its lifetime and then puts back the one it replaced.
class FakeKeyboardLayout : public KeyboardLayout
{
public:
    FakeKeyboardLayout() : m_previous(KeyboardLayout::setCurrent(this)) {}
    ~FakeKeyboardLayout() override { KeyboardLayout::setCurrent(m_previous); }

    // Whether the keyboard reports Fn.
    bool fn = true;

    void set(quint16 macKeyCode, const QString &text) { m_characters.insert(macKeyCode, text); }
    void clear() { m_characters.clear(); }
    int calls() const { return m_calls; }

    std::optional<QString> character(quint16 macKeyCode) override
    {
        ++m_calls;
        const auto it = m_characters.constFind(macKeyCode);
        if (it == m_characters.constEnd())
            return std::nullopt;
        return *it;
    }

    bool reportsFn() override { return fn; }

private:
    KeyboardLayout *m_previous;
    QHash<quint16, QString> m_characters;
    int m_calls = 0;
};
