#include "engine/delivery/FocusSnapshot.h"

#include "platform/FocusProbe.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {
constexpr int focusRetryMs = 50;

bool takesText(FocusProbe::TextInput answer)
{
    return answer == FocusProbe::TextInput::Yes || answer == FocusProbe::TextInput::Unknown;
}
} // namespace

void delayOnGuiThread(int ms, std::function<void()> then)
{
    QTimer::singleShot(ms, QCoreApplication::instance(), std::move(then));
}

void focusedElementIsTextInput(FocusProbe &probe, const Delay &delay, std::function<void(bool)> answer)
{
    const FocusProbe::TextInput first = probe.focusedElementTakesText();
    if (first != FocusProbe::TextInput::NoFocusedElement) {
        answer(takesText(first));
        return;
    }
    delay(focusRetryMs, [&probe, answer = std::move(answer)] { answer(takesText(probe.focusedElementTakesText())); });
}

void FocusSnapshot::capture(FocusProbe &probe, const Delay &delay, Taken taken)
{
    const std::optional<FocusProbe::Application> front = probe.frontmostApplication();
    // A dictation started over our own windows is not protected.
    if (!front || front->pid == probe.ownPid()) {
        taken(std::nullopt);
        return;
    }
    FocusSnapshot snapshot;
    snapshot.pid = front->pid;
    snapshot.bundleID = front->identifier;
    snapshot.localizedName = front->name;
    snapshot.processStartTime = front->startTime;
    snapshot.window = front->window;
    focusedElementIsTextInput(probe, delay, [snapshot, taken = std::move(taken)](bool text) {
        taken(text ? std::optional(snapshot) : std::nullopt);
    });
}

std::optional<FocusSnapshot> FocusSnapshot::capture()
{
    std::optional<FocusSnapshot> result;
    const Delay sleep = [](int ms, const std::function<void()> &then) {
        QThread::msleep(ms);
        then();
    };
    capture(FocusProbe::system(), sleep, [&result](const std::optional<FocusSnapshot> &s) { result = s; });
    return result;
}
