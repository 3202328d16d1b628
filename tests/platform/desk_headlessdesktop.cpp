/*
 * Checks the headless desktop with command-line tools rather than app code: xprop must list
 * _NET_ACTIVE_WINDOW among the root window's supported hints, and speech played by paplay into
 * virtmic_sink must come back through parecord on virtmic. Each test first requires the desktop in
 * init. The recording is then measured with sox, whose RMS amplitude must exceed 0.01.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// The desktop every platform test relies on: a window manager that publishes
// the active window, and a default microphone that records what is played
// into the virtual sink.
class HeadlessDesktopTest : public QObject
{
    Q_OBJECT

    static QString run(const QString &program, const QStringList &args)
    {
        // Only standard output is returned and the exit status is not checked, so a tool that
        // fails to start or run shows up as a failed comparison on empty or partial output.
        QProcess p;
        p.start(program, args);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void windowManagerPublishesTheActiveWindow()
    {
        QVERIFY(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")})
                    .contains(QLatin1String("_NET_ACTIVE_WINDOW")));
    }

    void virtualMicrophoneRecordsWhatIsPlayed()
    {
        QCOMPARE(run(QStringLiteral("pactl"), {QStringLiteral("get-default-source")}).trimmed(),
                 QStringLiteral("virtmic"));
        QTemporaryDir dir;
        const QString speech = QDir(dir.path()).filePath(QStringLiteral("speech.wav"));
        const QString recorded = QDir(dir.path()).filePath(QStringLiteral("recorded.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("Testing the virtual microphone"), speech));

        // pactl prints one line per recording stream; the count is compared with the one taken
        // before parecord starts, so streams already open do not matter.
        auto recordings = [] {
            return run(QStringLiteral("pactl"),
                       {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")})
                .count(QLatin1Char('\n'));
        };
        const qsizetype recordingsBefore = recordings();
        QProcess rec;
        rec.start(QStringLiteral("parecord"),
                  {QStringLiteral("--device=virtmic"), QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                   QStringLiteral("--file-format=wav"), recorded});
        QVERIFY(rec.waitForStarted());
        // Recording from the moment the server lists its stream.
        QTRY_VERIFY(recordings() > recordingsBefore);
        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), speech});
        QVERIFY(play.waitForFinished(30000));
        // The recording has caught up with the speech once it is as long
        // (same rate, channels and sample size).
        const qint64 speechBytes = QFileInfo(speech).size();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recorded).size() >= speechBytes, 10000);
        rec.terminate();
        QVERIFY(rec.waitForFinished(5000));

        // sox writes its stat report to standard error, not standard output, which is why that
        // stream is read here.
        const QString stats = QString::fromUtf8([&] {
            QProcess sox;
            sox.start(QStringLiteral("sox"), {recorded, QStringLiteral("-n"), QStringLiteral("stat")});
            sox.waitForFinished(30000);
            return sox.readAllStandardError();
        }());
        const QRegularExpression rms(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)"));
        const auto m = rms.match(stats);
        QVERIFY2(m.hasMatch(), qPrintable(stats));
        // An RMS above 0.01 means the file holds sound, not the silence a stream that got nothing
        // would record.
        QVERIFY2(m.captured(1).toDouble() > 0.01, qPrintable(stats));
    }
};

ORVINTA_TEST_MAIN(HeadlessDesktopTest)
#include "desk_headlessdesktop.moc"
