#pragma once
#include <QProcess>
#include <QString>

namespace TestSupport {

// The test's clipboard manager as a child process: while it runs, a text the
// app leaves on the clipboard outlives the app, as under a desktop that runs
// one. `Refuses` declines every copy; `Hangs` never answers.
class ClipboardManager
{
public:
    enum class Answer { Keeps, Refuses, Hangs };

    explicit ClipboardManager(Answer answer = Answer::Keeps);
    ~ClipboardManager();
    ClipboardManager(const ClipboardManager &) = delete;
    ClipboardManager &operator=(const ClipboardManager &) = delete;

    // Starts it and waits until it is the display's clipboard manager.
    bool start();

private:
    Answer m_answer;
    QProcess m_process;
};

// The clipboard's text as any other program on the display reads it.
QString clipboardText();

} // namespace TestSupport
