#pragma once
#include "platform/FocusProbe.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A scripted desktop for focus tests: which application is in front, what its
// focused element answers, which processes run and how activation goes.
class FakeFocusProbe : public FocusProbe
{
public:
    std::optional<Application> front;
    // Answers handed out in turn; `textInput` once they are used up.
    QList<TextInput> textAnswers;
    TextInput textInput = TextInput::Yes;
    QHash<qint32, qint64> running; // pid -> start time
    QList<quint64> windows;        // the windows that exist, for applications without a process
    qint32 own = 4242;
    bool acceptActivation = true;
    // What is in front once an accepted activation has been processed
    // (by default: the activated application's recorded window).
    std::optional<std::optional<Application>> frontAfterActivation;
    // What the probe was asked, in order ("front", "text", "running:<pid>",
    // "activate:<pid>:<window>", "window:<window>").
    QStringList calls;

    static Application app(qint32 pid, const QString &name = {}, qint64 startTime = 1, quint64 window = 0);

    std::optional<Application> frontmostApplication() override;
    TextInput focusedElementTakesText() override;
    bool isRunning(qint32 pid, qint64 startTime) override;
    bool activate(qint32 pid, qint64 startTime, quint64 preferredWindow) override;
    bool windowExists(quint64 window) override;
    qint32 ownPid() const override { return own; }
};
