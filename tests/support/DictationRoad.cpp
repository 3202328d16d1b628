#include "DictationRoad.h"

#include "TestSupport.h"

#include "engine/startup/MenuBarController.h"
#include "engine/hotkeys/HotkeyManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <atomic>

namespace TestSupport {

DictationRoad::DictationRoad(const QString &whisperCli, const QString &model)
    : paster(*platform.typer, *platform.clipboard)
    , inserter(paster, *platform.focus, settings, dictation)
    , transcriber(whisperCli, model)
{
    delegate = std::make_unique<AppDelegate>(services(inserter, transcriber), AppDelegate::Platform::of(platform));
    delegate->setHotkeyHolder(&m_holder);
    menuBar = std::make_unique<MenuBarController>(dictation, settings);
}

DictationRoad::~DictationRoad()
{
    // The engine lets go of the keyboard and the microphone before the
    // services it was handed go.
    menuBar.reset();
    delegate.reset();
}

bool DictationRoad::start()
{
    delegate->installHotkeys();
    if (!delegate->hotkey()->isWatching())
        return false;
    // The key source only flushes its selection to the X server, which
    // applies it a moment later: tap until a tap comes back.
    m_holder.probing = true;
    bool seen = false;
    for (int attempt = 0; attempt < 50 && !seen; ++attempt) {
        if (!xtestKey("Super_R", true))
            break;
        seen = QTest::qWaitFor([&] { return delegate->hotkey()->isPressed(); }, 100);
        xtestKey("Super_R", false);
    }
    const bool released = QTest::qWaitFor([&] { return !delegate->hotkey()->isPressed(); }, 5000);
    m_holder.probing = false;
    return seen && released;
}

bool DictationRoad::passHoldDelay()
{
    // Each held press asks the clock for the hold delay once.
    const qint64 holdMs = qint64(DictationRecording::holdToRecordDelay * 1000);
    if (!QTest::qWaitFor([&] { return clock.pauses.count(holdMs) > m_holdsPassed; }, 10000))
        return false;
    m_holdsPassed = int(clock.pauses.count(holdMs));
    clock.advanceBy(holdMs);
    return true;
}

bool DictationRoad::deliveryDone()
{
    auto done = std::make_shared<std::atomic_bool>(false);
    paster.enqueue([done] { *done = true; });
    return QTest::qWaitFor([done] { return done->load(); }, 10000);
}

bool DictationRoad::speak(const QString &wav)
{
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), wav});
    if (!QTest::qWaitFor([&] { return play.state() == QProcess::NotRunning; }, 60000)) {
        play.kill();
        play.waitForFinished(5000);
        return false;
    }
    return play.exitStatus() == QProcess::NormalExit && play.exitCode() == 0;
}

bool DictationRoad::holdWhileSpeaking(const QString &wav, int minHoldMs)
{
    QElapsedTimer held;
    held.start();
    if (!xtestKey("Super_R", true))
        return false;
    const bool recording =
        passHoldDelay() && QTest::qWaitFor([&] { return menuBar->state() == DictationState::State::Recording; }, 10000);
    const bool spoken = recording && speak(wav);
    if (held.elapsed() < minHoldMs)
        QTest::qWait(int(minHoldMs - held.elapsed()));
    // Released whatever happened, so no key stays down for the next case.
    return xtestKey("Super_R", false) && spoken;
}

bool DictationRoad::isAtRest() const
{
    return dictation.hud().kind() == DictationHUDState::Kind::Hidden && menuBar->state() == DictationState::State::Idle;
}

QString DictationRoad::noticeText() const
{
    const DictationHUDState s = dictation.hud();
    return s.kind() == DictationHUDState::Kind::Notice ? s.text() : QString();
}

} // namespace TestSupport
