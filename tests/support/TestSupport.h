#pragma once
#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "TestConfig.h"

namespace TestSupport {

// Gives the test process its own XDG data, config and runtime folders so tests
// never touch the user's files or each other's, then runs the test object.
int runIsolated(int argc, char **argv, QObject *test);

// A Whisper model file without tensors: "tiny" for tests, "medium" for
// benchmarks (it costs what the real medium model costs to run).
bool makeTestModel(const QString &path, const QString &size = QStringLiteral("tiny"));

// Speech from espeak-ng resampled to 16 kHz mono 16-bit PCM.
bool makeSpeechWav(const QString &text, const QString &path, const QString &voice = QStringLiteral("en"));

// A folder that steers the fake whisper-cli (see tests/support/fake-whisper-cli);
// sets FAKE_WHISPER_DIR for child processes.
class FakeWhisper
{
public:
    FakeWhisper();
    // Kills any call still running.
    ~FakeWhisper();
    QString binary() const { return QStringLiteral(ORVINTA_TEST_FAKE_WHISPER_CLI); }
    QString dir() const { return m_dir.path(); }
    void set(const QString &file, const QByteArray &content);
    // The arguments of call n (1-based), or empty when it never happened.
    QStringList arguments(int call) const;
    int calls() const;
    // The process of call n, once it has started; 0 before.
    qint64 pid(int call) const;
    // Whether that process still exists; one that ended but was never waited
    // for (a zombie) still does.
    bool exists(int call) const;

private:
    QTemporaryDir m_dir;
};

// Runs the event loop until `done` holds, woken by each event that arrives:
// QTest::qWaitFor sleeps 10 ms between turns, which a hand-off between
// threads or a loopback request pays on every turn. A condition set on
// another thread must post an event to the GUI thread when it changes.
// False when `timeoutMs` passed first.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// True when the test may use the headless desktop. Outside it (no DISPLAY) a
// desktop test fails under CI and is skipped elsewhere.
bool desktopAvailable();

// Files in `dir` (not recursive), for checking that nothing was left behind.
QStringList filesIn(const QString &dir);

// `seconds` of loud 16 kHz mono 16-bit samples, so nothing is trimmed as
// trailing silence.
QByteArray loudSamples(double seconds);

} // namespace TestSupport

#define ORVINTA_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TestClass test;                                                                                                \
        return TestSupport::runIsolated(argc, argv, &test);                                                            \
    }

#define ORVINTA_REQUIRE_DESKTOP()                                                                                      \
    do {                                                                                                               \
        if (!TestSupport::desktopAvailable()) {                                                                        \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL("the headless desktop is required under CI");                                                    \
            QSKIP("no headless desktop (run scripts/test.sh)");                                                        \
        }                                                                                                              \
    } while (false)

namespace TestSupport {
// Exact key events through XTest on the test's X display (xdotool adds
// Super_L to Super_R and sends duplicate releases). `keysym` is an X keysym
// name such as "Super_R" or "t".
bool xtestKey(const char *keysym, bool press);
// Press and release `keysym`.
bool xtestTap(const char *keysym);
// Holds the modifiers `held` (in order), taps `keysym`, then lets the
// modifiers go in reverse order.
bool xtestChord(const QList<const char *> &held, const char *keysym);
// Moves the pointer to (x, y) on the screen and clicks the left button.
bool xtestClick(int x, int y);
// Presses or releases the left button at (x, y) on the screen.
bool xtestButton(int x, int y, bool press);
} // namespace TestSupport

namespace TestSupport {
// Runs pactl against the test desktop's sound server; its standard output, trimmed.
QString pactl(const QStringList &args);
// A sound server that has just started can take a second or two to deliver
// its first samples: records until the first level arrives (at most 10 s),
// then drops the recording into `scratchDir`. False when nothing came.
bool waitForFirstSamples(const QString &scratchDir);
// The microphones the test desktop's sound server has now: its sources
// that are no monitor of an output. Asked of the server itself: Qt 6.4 keeps
// the sources of a server that went away in QMediaDevices' list when it
// connects to the next one.
QStringList microphones();
// Whether the server has the desktop's virtual microphone.
bool hasVirtualMicrophone();
// Stops the test desktop's sound server and starts a new one set up as the
// desktop set up the first; false when that failed.
bool restartSoundServer();

// Takes every microphone away from the test desktop (what is left is the
// monitor of its output, no input) and gives the virtual microphone back
// when it goes out of scope, whatever happened meanwhile.
class MicrophonesRemoved
{
public:
    MicrophonesRemoved();
    ~MicrophonesRemoved();
    MicrophonesRemoved(const MicrophonesRemoved &) = delete;
    MicrophonesRemoved &operator=(const MicrophonesRemoved &) = delete;
    // False when there was nothing to remove, or the server still has a microphone.
    bool ok() const { return m_ok; }

private:
    QList<QPair<QString, QString>> m_removed; // module id, arguments
    bool m_ok = false;
};

// Stops the test desktop's sound server (SIGSTOP: its sockets stay open and
// nothing answers, as a server that hangs) and resumes it when it goes out of
// scope. A watchdog of its own resumes it after `watchdogMs` should the test
// process die first, so no later test finds the server stopped.
class SoundServerStopped
{
public:
    explicit SoundServerStopped(int watchdogMs = 60000);
    ~SoundServerStopped();
    SoundServerStopped(const SoundServerStopped &) = delete;
    SoundServerStopped &operator=(const SoundServerStopped &) = delete;
    // False when the server could not be stopped.
    bool ok() const { return m_pid > 0; }
    // Resumes it now; harmless twice.
    void resume();

private:
    qint64 m_pid = 0;
    qint64 m_watchdog = 0;
};
} // namespace TestSupport
