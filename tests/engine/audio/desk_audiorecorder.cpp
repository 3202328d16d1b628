#include "TestSupport.h"

#include "LevelLog.h"

#include "engine/audio/AudioChunker.h"
#include "engine/audio/AudioRecorder.h"
#include "core/DomainError.h"
#include "engine/audio/WavFile.h"
#include "platform/linux/PulseAudioInput.h"
#include "platform/linux/PulseDefaultSource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>

#include <cmath>

// The recorder on the real sound server of the headless desktop: what is
// played into "virtmic_sink" is what the default source "virtmic" records.
class AudioRecorderDesktopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The microphone, one for the whole test as the app has one.
    PulseAudioInput m_input;

    static QStringList inputIds()
    {
        QStringList ids;
        for (const QAudioDevice &d : QMediaDevices::audioInputs())
            ids << QString::fromUtf8(d.id());
        return ids;
    }

    static std::optional<size_t> firstLoud(const std::vector<qint16> &s, size_t from = 0)
    {
        for (size_t i = from; i < s.size(); ++i)
            if (std::abs(int(s[i])) > 600)
                return i;
        return std::nullopt;
    }
    static size_t lastLoud(const std::vector<qint16> &s)
    {
        size_t i = s.size();
        while (i > 0 && std::abs(int(s[i - 1])) <= 600)
            --i;
        return i - 1;
    }
    static double rms(const std::vector<qint16> &s, size_t from, size_t to)
    {
        double sum = 0;
        for (size_t i = from; i < to; ++i)
            sum += (s[i] / 32768.0) * (s[i] / 32768.0);
        return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
    }

    // A start without a microphone: refused at once when the sound server
    // has said so already, else told moments later (the start never waits
    // for the server); nothing is recorded either way.
    static bool reportsNoMicrophone(AudioRecorder &recorder)
    {
        QSignalSpy unavailable(&recorder, &AudioRecorder::microphoneUnavailable);
        try {
            recorder.start();
        } catch (const DomainError &e) {
            return e.domain() == QLatin1String("AudioRecorder") && e.code() == int(AudioRecorder::NoInputDevice);
        }
        const bool told = unavailable.count() > 0 || unavailable.wait(AudioInput::startLimitMs + 3000);
        const bool heard = recorder.recordedSeconds() > 0;
        recorder.stop();
        if (heard)
            qWarning("recorded from a source that is gone");
        return told && !heard && !recorder.captureStarted();
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void initTestCase()
    {
        if (!TestSupport::desktopAvailable())
            return;
        // Once, outside the checks: a fresh sound server is slow to start.
        QVERIFY(TestSupport::waitForFirstSamples(m_dir.path()));
    }

    void followsTheServersDefaultSource()
    {
        QCOMPARE(TestSupport::pactl({QStringLiteral("get-default-source")}), QStringLiteral("virtmic"));
        // A second microphone that Qt may well list first.
        const QString module =
            TestSupport::pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                QStringLiteral("source_name=decoy"), QStringLiteral("master=virtmic_sink.monitor")});
        auto restore = qScopeGuard([&] {
            TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
            TestSupport::pactl({QStringLiteral("unload-module"), module});
        });
        QTRY_VERIFY(inputIds().contains(QStringLiteral("decoy")));

        QTRY_COMPARE(m_input.defaultSourceName(), QStringLiteral("virtmic"));
        QCOMPARE(m_input.defaultInputDevice().id(), QByteArray("virtmic"));
        TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("decoy")});
        QTRY_COMPARE(m_input.defaultInputDevice().id(), QByteArray("decoy"));
    }

    void recordsSpeechFromTheMicrophone()
    {
        const QString speechFile = QDir(m_dir.path()).filePath(QStringLiteral("speech.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("Recording a short sentence through the virtual microphone."),
                                           speechFile));
        const std::vector<qint16> speech = AudioChunker::readSamples(WavFile::open(speechFile));
        const size_t speechOnset = firstLoud(speech).value();
        const size_t speechEnd = lastLoud(speech);

        AudioRecorder recorder{m_input};
        LevelLog log;
        log.attach(recorder);
        QList<float> &levels = log.levels;
        recorder.start();
        QVERIFY(recorder.isRecording());
        recorder.start(); // a second start changes nothing
        // Some quiet before the speech.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedSeconds() >= 0.3, 10000);

        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtmic_sink"), speechFile});
        QTRY_VERIFY_WITH_TIMEOUT(play.state() == QProcess::NotRunning, 30000);
        QCOMPARE(play.exitCode(), 0);
        // The player is done; then well over the 0.6 s of quiet that gets
        // trimmed, counted in recorded audio rather than in wall-clock time.
        const double played = recorder.recordedSeconds();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedSeconds() >= played + 1.2, 10000);

        const QString recorded = QDir(m_dir.path()).filePath(QStringLiteral("recorded.wav"));
        AudioRecorder::Recording recording = recorder.stop();
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.stop().seconds(), 0.0);
        const double seconds = recording.seconds();
        AudioRecorder::save(std::move(recording), recorded).waitForFinished();

        const std::vector<qint16> got = AudioChunker::readSamples(WavFile::open(recorded));
        QCOMPARE(seconds, double(got.size()) / 16000.0);
        const std::optional<size_t> onset = firstLoud(got);
        QVERIFY2(onset && *onset > 1000, "the recording should open with the quiet before the speech");
        // Everything from the onset of the speech to its end, then 0.2 s of the quiet after it.
        const double expected = double(*onset - speechOnset + speechEnd + 1 + 3200);
        QVERIFY2(std::abs(double(got.size()) - expected) <= 0.2 * 16000,
                 qPrintable(QStringLiteral("recorded %1 samples, expected %2").arg(got.size()).arg(expected)));
        const double speechRms = rms(speech, speechOnset, speechEnd);
        const double recordedRms = rms(got, *onset, got.size());
        QVERIFY2(recordedRms > 0.3 * speechRms && recordedRms > 0.02,
                 qPrintable(QStringLiteral("rms %1 vs %2").arg(recordedRms).arg(speechRms)));
        QVERIFY(rms(got, 0, *onset / 2) < 0.002);

        QVERIFY(levels.size() >= 10);
        QVERIFY(!log.offGuiThread);
        QVERIFY(*std::max_element(levels.begin(), levels.end()) > 0.5f);
    }

    // A recording holds what the microphone heard between its start and its
    // stop, not what the sound server had buffered before the start: never
    // more than the time between the two, however short (a tap pair, a
    // hold just past the hold delay), beyond a margin of 30 ms.
    void holdsOnlyWhatWasHeardBetweenStartAndStop_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("50 ms") << 50;
        QTest::newRow("190 ms") << 190;
        QTest::newRow("400 ms") << 400;
        QTest::newRow("1 s") << 1000;
    }
    void holdsOnlyWhatWasHeardBetweenStartAndStop()
    {
        QFETCH(int, ms);
        // Twice in a row: the first recording of a quiet source and one
        // right after another differ in what the server has buffered.
        for (int round = 0; round < 2; ++round) {
            AudioRecorder recorder{m_input};
            QElapsedTimer between;
            between.start();
            recorder.start();
            QTest::qWait(ms);
            const AudioRecorder::Recording recording = recorder.stop();
            const qint64 elapsed = between.elapsed();
            qInfo("%d ms asked, %lld ms between start and stop: %.3f s recorded", ms, elapsed, recording.seconds());
            QVERIFY2(recording.seconds() <= double(elapsed + 30) / 1000.0,
                     qPrintable(QStringLiteral("%1 s recorded in %2 ms").arg(recording.seconds()).arg(elapsed)));
        }
    }

    // The sound server goes away between two dictations and comes back: the
    // next recording captures again, without restarting the app.
    void recordsAfterTheSoundServerRestarts()
    {
        {
            AudioRecorder before{m_input};
            before.start();
            QTRY_VERIFY_WITH_TIMEOUT(before.recordedSeconds() >= 0.2, 10000);
            before.stop();
        }
        QVERIFY(TestSupport::restartSoundServer());
        QTRY_COMPARE_WITH_TIMEOUT(m_input.defaultSourceName(), QStringLiteral("virtmic"),
                                  PulseDefaultSource::maxReconnectMs + 5000);
        AudioRecorder after{m_input};
        try {
            after.start();
        } catch (const DomainError &e) {
            QFAIL(qPrintable(QStringLiteral("no recording after the restart: %1 %2").arg(e.domain()).arg(e.code())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(after.recordedSeconds() >= 0.2, 10000);
        after.stop();
    }

    // The default source is removed and a recording starts right after,
    // before every list has caught up: the microphone is reported unavailable
    // instead of capturing silence.
    void removedSourceIsUnavailable()
    {
        QString module;
        for (const QString &line :
             TestSupport::pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                 .split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("source_name=virtmic")))
                module = line.section(QLatin1Char('\t'), 0, 0);
        QVERIFY(!module.isEmpty());
        auto restore = qScopeGuard([] {
            TestSupport::pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                QStringLiteral("source_name=virtmic"), QStringLiteral("master=virtmic_sink.monitor")});
            TestSupport::pactl({QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
            if (!QTest::qWaitFor(TestSupport::hasVirtualMicrophone, 5000))
                qWarning("the virtual microphone did not come back");
        });
        TestSupport::pactl({QStringLiteral("unload-module"), module});

        AudioRecorder recorder{m_input};
        QVERIFY(reportsNoMicrophone(recorder));
    }

    // No microphone left, also after the sound server restarted: the sources
    // of the server before may still be listed then (Qt 6.4's QMediaDevices
    // keeps them), and a recording must not be promised one of them.
    void noInputDeviceFailsAtOnce_data()
    {
        QTest::addColumn<bool>("restarted");
        QTest::newRow("the server as it started") << false;
        QTest::newRow("a restarted server") << true;
    }
    void noInputDeviceFailsAtOnce()
    {
        QFETCH(bool, restarted);
        if (restarted) {
            // Made again, the microphone is a source of another number than
            // the new server gives it, as sources come and go on a real one.
            {
                TestSupport::MicrophonesRemoved again;
                QVERIFY(again.ok());
            }
            QVERIFY(TestSupport::restartSoundServer());
            QTRY_COMPARE_WITH_TIMEOUT(m_input.defaultSourceName(), QStringLiteral("virtmic"),
                                      PulseDefaultSource::maxReconnectMs + 5000);
        }
        TestSupport::MicrophonesRemoved noMicrophone;
        QVERIFY(noMicrophone.ok());

        AudioRecorder recorder{m_input};
        QVERIFY(reportsNoMicrophone(recorder));
        QVERIFY(!recorder.isRecording());
    }

    void cleanupTestCase()
    {
        if (TestSupport::desktopAvailable())
            QCOMPARE(TestSupport::pactl({QStringLiteral("get-default-source")}), QStringLiteral("virtmic"));
    }
};

ORVINTA_TEST_MAIN(AudioRecorderDesktopTest)
#include "desk_audiorecorder.moc"
