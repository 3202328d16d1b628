/*
 * Fake global key source: open() and each watch call succeed or fail as the public flags say at
 * the time of the call. Every watch request is appended to `watches`, and current() shows the
 * watch now in force. lastError() reflects only the most recent open or watch call.
 */
#pragma once
#include "platform/GlobalKeySource.h"

#include <optional>

// Records what is watched; the test plays key events with the emit helpers.
class FakeGlobalKeySource : public GlobalKeySource
{
    Q_OBJECT

public:
    struct Watch {
        // Nothing is the default, so the default-constructed Watch that watchNothing() records
        // compares equal to `Watch{}`.
        enum class Kind { Nothing, Chord, HeldKey } kind = Kind::Nothing;
        quint64 modifiers = 0;
        quint16 keyCode = 0;
        bool operator==(const Watch &o) const
        {
            return kind == o.kind && modifiers == o.modifiers && keyCode == o.keyCode;
        }
    };

    // What the next open() and watch calls answer.
    bool openSucceeds = true;
    bool watchSucceeds = true;

    int openCalls = 0;
    // What lastEventAgeMs() answers.
    qint64 eventAgeMs = 0;
    qint64 lastEventAgeMs() const override { return eventAgeMs; }
    QList<Watch> watches; // every watch request, in order

    bool open() override
    {
        ++openCalls;
        // A failed open leaves the source closed even after an earlier open succeeded.
        m_open = openSucceeds;
        m_error = m_open ? QString() : QStringLiteral("no display");
        return m_open;
    }
    bool isOpen() const override { return m_open; }
    bool watchChord(quint64 modifiers, quint16 keyCode) override
    {
        return record({Watch::Kind::Chord, modifiers, keyCode});
    }
    bool watchHeldKey(quint16 keyCode) override { return record({Watch::Kind::HeldKey, 0, keyCode}); }
    void watchNothing() override { record({}); }
    QString lastError() const override { return m_error; }

    std::optional<Watch> current() const { return m_current; }

private:
    bool record(const Watch &watch)
    {
        watches << watch;
        // Watching nothing succeeds whatever watchSucceeds says; a refused chord or held key
        // clears the current watch instead of keeping the previous one.
        const bool ok = watch.kind == Watch::Kind::Nothing || watchSucceeds;
        m_current = ok ? std::optional<Watch>(watch) : std::nullopt;
        m_error = ok ? QString() : QStringLiteral("taken by another application");
        return ok;
    }

    bool m_open = false;
    std::optional<Watch> m_current;
    QString m_error;
};
