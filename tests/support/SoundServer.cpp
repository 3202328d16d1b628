/*
 * Drives the test desktop's PulseAudio server through pactl and signals: it lists microphones,
 * unloads the remap-source modules for a while so none is left, freezes the server with SIGSTOP
 * under a watchdog, restarts it with a fresh virtual microphone fed by silence, and waits until a
 * recorder hears samples. The server's pid file and extra-pids list live under the desktop
 * directory variable.
 */
#include "TestSupport.h"

#include "engine/audio/AudioRecorder.h"
#include "platform/linux/PulseAudioInput.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

namespace TestSupport {

QString pactl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    // Waits up to 10 s; a failed or missing pactl yields an empty string.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList microphones()
{
    QStringList names;
    const QString sources = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")});
    for (const QString &line : sources.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Short listings are tab-separated with the name second; sink monitors are skipped because
        // they are not microphones.
        const QString name = line.section(QLatin1Char('\t'), 1, 1);
        if (!name.isEmpty() && !name.endsWith(QLatin1String(".monitor")))
            names << name;
    }
    return names;
}

bool hasVirtualMicrophone()
{
    return microphones().contains(QStringLiteral("virtmic"));
}

MicrophonesRemoved::MicrophonesRemoved()
{
    const QString modules = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")});
    for (const QString &line : modules.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Each module line is id, name, arguments; the id unloads it now and the arguments reload
        // it later.
        if (fields.size() >= 3 && fields.at(1) == QLatin1String("module-remap-source"))
            m_removed.append({fields.at(0), fields.at(2)});
    }
    for (const auto &[id, args] : m_removed)
        pactl({QStringLiteral("unload-module"), id});
    // Ok only when something was removed and no source is left.
    m_ok = !m_removed.isEmpty() && microphones().isEmpty();
}

MicrophonesRemoved::~MicrophonesRemoved()
{
    for (const auto &[id, args] : m_removed)
        pactl(QStringList{QStringLiteral("load-module"), QStringLiteral("module-remap-source")}
              + args.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
    // Reloading is not instant, so the virtual microphone is awaited for up to 5 s.
    if (!QTest::qWaitFor(hasVirtualMicrophone, 5000))
        qWarning("the virtual microphone did not come back");
}

namespace {

// The pid of the test desktop's sound server, from the desktop's own record.
pid_t soundServerPid()
{
    const QString dir = qEnvironmentVariable("ORVINTA_DESKTOP_DIR");
    QFile pidFile(dir + QStringLiteral("/pulse/pid"));
    if (dir.isEmpty() || !pidFile.open(QIODevice::ReadOnly))
        return 0;
    // A pid that does not parse reads as 0, which the callers treat as no server.
    return pid_t(pidFile.readAll().trimmed().toLongLong());
}

} // namespace

SoundServerStopped::SoundServerStopped(int watchdogMs)
{
    const pid_t pid = soundServerPid();
    if (pid <= 0)
        return;
    // The watchdog first: the server is never stopped without one.
    QProcess watchdog;
    watchdog.setProgram(QStringLiteral("sh"));
    // The shell sleeps watchdogMs in seconds with one decimal, e.g. 2500 gives 2.5, then sends
    // SIGCONT, so a test that dies while the server is stopped does not leave it frozen.
    watchdog.setArguments(
        {QStringLiteral("-c"),
         QStringLiteral("sleep %1; kill -CONT %2").arg(QString::number(watchdogMs / 1000.0, 'f', 1)).arg(pid)});
    // Null input and outputs keep the detached watchdog from holding the test's output open.
    watchdog.setStandardInputFile(QProcess::nullDevice());
    watchdog.setStandardOutputFile(QProcess::nullDevice());
    watchdog.setStandardErrorFile(QProcess::nullDevice());
    if (!watchdog.startDetached(&m_watchdog))
        return;
    // m_pid is set only when the stop took, so resume sends SIGCONT only to a server this object
    // stopped.
    if (::kill(pid, SIGSTOP) == 0)
        m_pid = pid;
}

SoundServerStopped::~SoundServerStopped()
{
    resume();
}

void SoundServerStopped::resume()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGCONT);
    // Zeroing both makes a second call, such as the destructor after an explicit resume, do
    // nothing.
    m_pid = 0;
    if (m_watchdog > 0)
        ::kill(pid_t(m_watchdog), SIGTERM);
    m_watchdog = 0;
}

bool restartSoundServer()
{
    const QString dir = qEnvironmentVariable("ORVINTA_DESKTOP_DIR");
    if (dir.isEmpty())
        return false;
    QFile pidFile(dir + QStringLiteral("/pulse/pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t old = pid_t(pidFile.readAll().trimmed().toLongLong());
    pidFile.close();
    if (old <= 0 || ::kill(old, SIGTERM) != 0)
        return false;
    // Signal 0 fails once the old process is gone, which is awaited for up to 10 s.
    if (!QTest::qWaitFor([old] { return ::kill(old, 0) != 0; }, 10000))
        return false;
    // As the desktop started it; the desktop stops whichever server the pid
    // file names, and every process listed in extra-pids.
    // Neither the daemon nor the silent stream may keep the test's output
    // open: whoever reads it would wait for them.
    QProcess daemon;
    daemon.setStandardInputFile(QProcess::nullDevice());
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.setStandardErrorFile(QProcess::nullDevice());
    daemon.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=yes"),
                  QStringLiteral("--load=module-native-protocol-unix socket=%1/pulse/native auth-anonymous=1").arg(dir),
                  QStringLiteral("--log-target=file:%1/pulse.log").arg(dir)});
    // With -D the started process exits once the daemon is running; only a normal exit with code 0
    // counts.
    const int started = daemon.waitForFinished(10000) && daemon.exitStatus() == QProcess::NormalExit ? daemon.exitCode()
                                                                                                     : -1;
    // The new server must answer pactl info before any module is loaded.
    if (started != 0 || !QTest::qWaitFor([] { return !pactl({QStringLiteral("info")}).isEmpty(); }, 10000))
        return false;
    // A mono 16 kHz null sink whose monitor is remapped to virtmic forms the virtual microphone.
    pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=virtmic_sink"),
           QStringLiteral("rate=16000"), QStringLiteral("channels=1")});
    pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"), QStringLiteral("source_name=virtmic"),
           QStringLiteral("master=virtmic_sink.monitor")});
    pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
    // pacat plays /dev/zero into the sink so virtmic delivers silent samples without pause.
    QProcess silence;
    silence.setProgram(QStringLiteral("pacat"));
    silence.setArguments({QStringLiteral("--playback"), QStringLiteral("--device=virtmic_sink"),
                          QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--latency-msec=20"),
                          QStringLiteral("/dev/zero")});
    silence.setStandardInputFile(QProcess::nullDevice());
    silence.setStandardOutputFile(QProcess::nullDevice());
    silence.setStandardErrorFile(QProcess::nullDevice());
    qint64 pacat = 0;
    if (!silence.startDetached(&pacat))
        return false;
    QFile extra(dir + QStringLiteral("/extra-pids"));
    // Its pid is appended so the desktop's teardown stops it too.
    if (extra.open(QIODevice::Append))
        extra.write(QByteArray::number(pacat) + '\n');
    return true;
}

} // namespace TestSupport

namespace TestSupport {

bool waitForFirstSamples(const QString &scratchDir)
{
    PulseAudioInput input;
    AudioRecorder recorder{input};
    bool heard = false;
    // Any level callback means samples arrived.
    recorder.setOnLevel([&](float) { heard = true; });
    recorder.start();
    const bool ok = QTest::qWaitFor([&] { return heard; }, 10000);
    // Waiting for the save means the warm-up file is complete on return, whether or not samples
    // were heard.
    AudioRecorder::save(recorder.stop(), QDir(scratchDir).filePath(QStringLiteral("warm-up.wav"))).waitForFinished();
    return ok;
}

} // namespace TestSupport
