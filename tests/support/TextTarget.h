#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// The text-target program as a child process: a window of its own (never the
// test's, which would count as "our own window"), with a plain text field or
// a button focused, reporting what it received.
class TextTarget
{
public:
    enum class Focus { Text, Button };

    explicit TextTarget(const QString &title = QStringLiteral("Target"), Focus focus = Focus::Text);
    ~TextTarget();

    // Starts it and waits until its window is the active one.
    bool start();
    // Brings its window back to the front and waits until it has the focus.
    bool activate();
    // Ends it and waits until it is gone.
    void stop();
    qint32 pid() const { return qint32(m_process.processId()); }
    // What the text field holds.
    QString text() const;

private:
    QString m_title;
    Focus m_focus;
    QTemporaryDir m_dir;
    QProcess m_process;
};

// The process that owns the active window once the keyboard focus is in it,
// read independently of the code under test; 0 when none.
qint32 activeWindowPid();

} // namespace TestSupport
