#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// The text-target program as a child process: a window of its own (never the
// test's, which would count as "our own window"), with a plain text field or
// a button focused, reporting what it received. PlainXlib is a bare Xlib
// window instead, as Tk makes them: WM_CLASS, but no _NET_WM_PID.
class TextTarget
{
public:
    enum class Focus { Text, Button };
    enum class Toolkit { Qt, PlainXlib };

    explicit TextTarget(const QString &title = QStringLiteral("Target"), Focus focus = Focus::Text,
                        Toolkit toolkit = Toolkit::Qt);
    ~TextTarget();

    // Starts it and waits until its window is the active one.
    bool start();
    // Brings its window back to the front and waits until it has the focus.
    bool activate();
    // Ends it and waits until it is gone.
    void stop();
    qint32 pid() const { return qint32(m_process.processId()); }
    // Its top-level window, once started.
    quint64 window() const { return m_window; }
    // What the text field holds.
    QString text() const;

private:
    QString m_title;
    Focus m_focus;
    Toolkit m_toolkit;
    quint64 m_window = 0;
    QTemporaryDir m_dir;
    QProcess m_process;
};

// The process that owns the active window once the keyboard focus is in it,
// read independently of the code under test; 0 when none.
qint32 activeWindowPid();

} // namespace TestSupport
