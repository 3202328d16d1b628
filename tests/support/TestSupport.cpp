#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <signal.h>

#include <vector>
#include <sys/stat.h>

namespace TestSupport {

int runIsolated(int argc, char **argv, QObject *test)
{
    QTemporaryDir home;
    home.setAutoRemove(true);
    const QString root = home.path();
    for (const char *name : {"data", "config", "runtime", "cache"})
        QDir(root).mkpath(QString::fromLatin1(name));
    ::chmod(QFile::encodeName(root + QStringLiteral("/runtime")).constData(), 0700);
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    // The session bus address lives under the real runtime folder; keep it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    // A test that makes the guide's controller starts the model download:
    // unless it serves the file itself, it reaches a closed loopback port,
    // never the model host. No encoder is fetched unless a test names one.
    if (!qEnvironmentVariableIsSet("ORVINTA_MODEL_URL"))
        qputenv("ORVINTA_MODEL_URL", "http://127.0.0.1:9/none");
    // The real whisper-cli's OpenMP workers spin at their barriers. Beside
    // the other tests of a parallel run they wait for peers that are not
    // running, and a run of the empty test model takes seconds, not a
    // fraction of one.
    if (!qEnvironmentVariableIsSet("OMP_WAIT_POLICY"))
        qputenv("OMP_WAIT_POLICY", "PASSIVE");

    QApplication app(argc, argv);
    const int result = QTest::qExec(test, argc, argv);
    // Quit the way the application does, so what it puts back at quit (keys
    // remapped for typing) is back for the tests that run next.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return result;
}

static bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}

bool makeTestModel(const QString &path, const QString &size)
{
    return run(QStringLiteral(ORVINTA_TEST_MAKE_MODEL), {path, size});
}

bool makeSpeechWav(const QString &text, const QString &path, const QString &voice)
{
    const QString raw = path + QStringLiteral(".espeak.wav");
    const bool ok =
        run(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-w"), raw, text})
        && run(QStringLiteral("sox"), {raw, QStringLiteral("-r"), QStringLiteral("16000"), QStringLiteral("-c"),
                                       QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
                                       QStringLiteral("-e"), QStringLiteral("signed-integer"), path});
    QFile::remove(raw);
    return ok;
}

FakeWhisper::FakeWhisper()
{
    qputenv("FAKE_WHISPER_DIR", QFile::encodeName(m_dir.path()));
}

FakeWhisper::~FakeWhisper()
{
    // A test that failed while a call hung must not leave it behind.
    for (int call = 1; call <= calls(); ++call)
        if (exists(call))
            ::kill(pid_t(pid(call)), SIGKILL);
}

void FakeWhisper::set(const QString &file, const QByteArray &content)
{
    QFile f(QDir(m_dir.path()).filePath(file));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

QStringList FakeWhisper::arguments(int call) const
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("args-%1").arg(call)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    const QList<QByteArray> parts = f.readAll().split('\0');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        out << QString::fromUtf8(parts[i]);
    return out;
}

int FakeWhisper::calls() const
{
    int n = 0;
    while (QFile::exists(QDir(m_dir.path()).filePath(QStringLiteral("args-%1").arg(n + 1))))
        ++n;
    return n;
}

qint64 FakeWhisper::pid(int call) const
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("pid-%1").arg(call)));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}

bool FakeWhisper::exists(int call) const
{
    const qint64 id = pid(call);
    return id > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(id));
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The last wake-up, should nothing else come.
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool desktopAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") && qgetenv("QT_QPA_PLATFORM") != "offscreen";
}

QByteArray loudSamples(double seconds)
{
    const auto count = qsizetype(seconds * 16000);
    std::vector<qint16> samples(size_t(count), qint16(12000));
    QByteArray bytes(count * 2, Qt::Uninitialized);
    // No samples, no conversion: an empty vector's data() may be null.
    if (count > 0)
        qToLittleEndian<qint16>(samples.data(), count, bytes.data());
    return bytes;
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace TestSupport
