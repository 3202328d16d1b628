/*
 * Tests AudioRecorder against FakeAudioInput, a scriptable input whose deliver() is called here
 * from a separate std::thread to stand in for a capture thread. The static helpers
 * trimTrailingSilence and level are checked through data tables. The recording tests run start,
 * delivery, stop and save, then read the WAV back through WavFile and AudioChunker::readSamples to
 * compare samples. Level updates are collected by LevelLog, whose offGuiThread flag is expected to
 * stay false. Saving goes through AudioRecorder::save, which returns a QFuture whose
 * waitForFinished throws the writer's DomainError.
 */
#include "TestSupport.h"

#include "LevelLog.h"

#include "engine/audio/AudioChunker.h"
#include "engine/audio/AudioRecorder.h"
#include "core/DomainError.h"
#include "engine/audio/WavFile.h"
#include "platform/fake/FakeAudioInput.h"

#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <sys/stat.h>
#include <thread>

using Status = AudioInput::Status;

// The recorder's logic against a scriptable microphone: the real capture is
// exercised in desk_audiorecorder.
class AudioRecorderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every file lives in m_dir, so each test's output is removed along with the test object.
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Sets only rate, channel count and sample format, so the recorder's wanted format must
    // compare equal to exactly this, e.g. 16000 Hz, 1 channel, Int16.
    static QAudioFormat format(int rate, int channels, QAudioFormat::SampleFormat sampleFormat)
    {
        QAudioFormat f;
        f.setSampleRate(rate);
        f.setChannelCount(channels);
        f.setSampleFormat(sampleFormat);
        return f;
    }

    // Packs samples as little-endian 16-bit PCM at two bytes each, the layout an Int16
    // QAudioFormat carries: {1000, 2000} becomes four bytes.
    static QByteArray int16Bytes(const std::vector<qint16> &samples)
    {
        QByteArray b(qsizetype(samples.size() * 2), Qt::Uninitialized);
        qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), b.data());
        return b;
    }

    // Delivers `bytes` from a thread of its own, as a real capture thread does.
    static void deliverFromAnotherThread(FakeAudioInput *input, const QByteArray &bytes)
    {
        // Capturing by reference works only because join() returns before input and bytes go out
        // of scope. Level updates still reach the GUI thread later, which is why the tests wait
        // for them with QTRY_COMPARE.
        std::thread t([&] { input->deliver(bytes); });
        t.join();
    }

    // Decodes the saved file back to 16-bit mono samples, so comparisons are made on samples
    // rather than raw bytes.
    static std::vector<qint16> written(const QString &file) { return AudioChunker::readSamples(WavFile::open(file)); }

    // Stops `recorder`, saves what it recorded to `file` and answers its length.
    static double stopAndSave(AudioRecorder &recorder, const QString &file)
    {
        AudioRecorder::Recording recording = recorder.stop();
        // Read before save() takes the recording by move. It is the length after stop(), i.e.
        // already trimmed, as the main test checks against expected.size() / 16000.
        const double seconds = recording.seconds();
        QFuture<void> saved = AudioRecorder::save(std::move(recording), file);
        // Blocks until the worker has finished, so the file can be read right after. A write error
        // would surface here as a thrown DomainError.
        saved.waitForFinished();
        return seconds;
    }

private slots:
    // At 16000 Hz, a trailing run of samples with magnitude at most 600 is cut only if it is
    // longer than 9600 samples, and then 3200 samples are kept after the last loud one. For
    // example, 1000 loud plus 9601 quiet keeps 1000 + 3200 = 4200.
    void trimTrailingSilence_data()
    {
        QTest::addColumn<std::vector<qint16>>("samples");
        QTest::addColumn<qsizetype>("kept");

        auto loudThenQuiet = [](size_t loud, size_t quiet, qint16 quietValue = 0) {
            std::vector<qint16> s(loud, qint16(12000));
            s.insert(s.end(), quiet, quietValue);
            return s;
        };
        QTest::newRow("empty") << std::vector<qint16>{} << qsizetype(0);
        QTest::newRow("9600 quiet kept") << loudThenQuiet(1000, 9600) << qsizetype(10600);
        QTest::newRow("9601 quiet cut") << loudThenQuiet(1000, 9601) << qsizetype(1000 + 3200);
        QTest::newRow("long quiet cut") << loudThenQuiet(5, 100000, 600) << qsizetype(5 + 3200);
        QTest::newRow("-600 is quiet") << loudThenQuiet(7, 20000, -600) << qsizetype(7 + 3200);
        QTest::newRow("601 is loud") << loudThenQuiet(7, 20000, 601) << qsizetype(20007);
        // The most negative int16 must count as loud. Its magnitude has no positive 16-bit
        // counterpart, which this row checks.
        QTest::newRow("-32768 is loud") << loudThenQuiet(0, 20000, -32768) << qsizetype(20000);
        // A recording that never gets loud comes back whole rather than cut to nothing.
        QTest::newRow("all quiet kept whole") << std::vector<qint16>(50000, 300) << qsizetype(50000);
        std::vector<qint16> loudInside(30000, 0);
        loudInside[10] = -601;
        // Only the position of the last loud sample matters: index 10 gives 11 kept samples plus
        // 3200.
        QTest::newRow("one loud sample early") << loudInside << qsizetype(11 + 3200);
    }
    void trimTrailingSilence()
    {
        QFETCH(std::vector<qint16>, samples);
        QFETCH(qsizetype, kept);
        const std::vector<qint16> trimmed = AudioRecorder::trimTrailingSilence(samples, 16000.0);
        QCOMPARE(qsizetype(trimmed.size()), kept);
        // The result must be an unchanged prefix of the input.
        QVERIFY(std::equal(trimmed.begin(), trimmed.end(), samples.begin()));
    }

    // Float frames are 8 bytes, two little-endian floats. Only the first channel feeds the level,
    // so the second is set to values (0.5, 1.0) that would change the result if they were used. A
    // full-scale sine reads 1.0, an RMS of 0.01 reads 0.35 in both float and Int16 (328/32768 ≈
    // 0.01), silence reads 0, and Int32 or an empty buffer gives no level.
    void level_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<double>("level"); // < 0 = none

        const QAudioFormat f32 = format(48000, 2, QAudioFormat::Float);
        QByteArray sine(4096 * 8, Qt::Uninitialized);
        QByteArray quiet(4096 * 8, Qt::Uninitialized);
        for (int i = 0; i < 4096; ++i) {
            // A 64-sample period fits exactly 64 times into 4096 frames, so the RMS is that of
            // whole sine cycles, 1/√2.
            const float s = float(std::sin(2 * M_PI * i / 64.0));
            qToLittleEndian(s, sine.data() + 8 * i);
            qToLittleEndian(0.5f, sine.data() + 8 * i + 4); // second channel is ignored
            qToLittleEndian(i % 2 ? 0.01f : -0.01f, quiet.data() + 8 * i);
            qToLittleEndian(1.0f, quiet.data() + 8 * i + 4);
        }
        QTest::newRow("full-scale sine") << sine << f32 << 1.0;
        QTest::newRow("rms 0.01") << quiet << f32 << 0.35;
        QTest::newRow("silence") << QByteArray(4096 * 8, '\0') << f32 << 0.0;
        QTest::newRow("int16 rms 0.01") << int16Bytes(std::vector<qint16>(1000, 328))
                                        << format(16000, 1, QAudioFormat::Int16) << 0.35;
        QTest::newRow("int32 has none") << QByteArray(400, '\1') << format(16000, 1, QAudioFormat::Int32) << -1.0;
        QTest::newRow("empty has none") << QByteArray() << f32 << -1.0;
    }
    void level()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QAudioFormat, format);
        QFETCH(double, level);
        const std::optional<float> got = AudioRecorder::level(buffer.constData(), buffer.size(), format);
        // A negative expected level means the optional must be empty; otherwise the value must lie
        // within 0.005.
        QCOMPARE(got.has_value(), level >= 0);
        if (got)
            QVERIFY2(std::abs(*got - level) < 0.005, qPrintable(QString::number(*got)));
    }

    // Runs one full cycle. Start asks the input for 16 kHz mono Int16, two deliveries from another
    // thread give one level each on the GUI thread, stop halts capture, and the saved file holds
    // the trimmed samples.
    void recordsLevelsOnTheGuiThreadAndWritesTrimmedAudio()
    {
        auto inputOwned = std::make_unique<FakeAudioInput>();
        FakeAudioInput *input = inputOwned.get();
        AudioRecorder recorder{*input};
        LevelLog log;
        log.attach(recorder);
        QList<float> &levels = log.levels;

        recorder.start();
        QVERIFY(recorder.isRecording());
        QCOMPARE(input->wantedFormat(), format(16000, 1, QAudioFormat::Int16));
        QVERIFY(input->bufferMicroseconds() > 0);

        std::vector<qint16> speech(8000);
        for (size_t i = 0; i < speech.size(); ++i)
            speech[i] = qint16(8000 * std::sin(i * 0.3));
        // Makes the final speech sample surely loud, so the trim point falls right after sample
        // 8000 wherever the sine happens to end.
        speech.back() = 9000;
        deliverFromAnotherThread(input, int16Bytes(speech));
        deliverFromAnotherThread(input, int16Bytes(std::vector<qint16>(16000, 0))); // 1 s of silence
        // Levels arrive asynchronously, so the event loop is spun until both are in.
        QTRY_COMPARE(levels.size(), 2);
        QVERIFY(!log.offGuiThread);
        QVERIFY(levels.at(0) > 0.9f);
        QCOMPARE(levels.at(1), 0.0f);
        // 8000 + 16000 samples at 16 kHz is 1.5 s; trimming happens only at stop().
        QCOMPARE(recorder.recordedSeconds(), 1.5); // untrimmed while recording

        recorder.start(); // already recording: nothing happens
        QCOMPARE(input->starts(), 1);

        const QString file = path(QStringLiteral("rec.wav"));
        const double seconds = stopAndSave(recorder, file);
        QVERIFY(!recorder.isRecording());
        QVERIFY(!input->capturing());
        // The expectation comes from the function verified above. The 16000 trailing zeros exceed
        // 9600, so 3200 remain, giving 11200 samples.
        const std::vector<qint16> expected = AudioRecorder::trimTrailingSilence(
            [&] {
                auto all = speech;
                all.insert(all.end(), 16000, 0);
                return all;
            }(),
            16000.0);
        QCOMPARE(expected.size(), size_t(8000 + 3200));
        QCOMPARE(written(file), expected);
        QCOMPARE(seconds, double(expected.size()) / 16000.0);

        // The next recording starts empty.
        recorder.start();
        QCOMPARE(recorder.recordedSeconds(), 0.0);
        deliverFromAnotherThread(input, int16Bytes({1000, 2000}));
        // Two samples with no quiet tail are kept as they are, 2 / 16000 s, and they replace the
        // earlier file's contents.
        QCOMPARE(stopAndSave(recorder, file), 2.0 / 16000.0);
        QCOMPARE(written(file), (std::vector<qint16>{1000, 2000}));
    }

    void stopWithoutStartHasNothing()
    {
        auto inputOwned = std::make_unique<FakeAudioInput>();
        FakeAudioInput *input = inputOwned.get();
        AudioRecorder recorder{*input};
        // stop() before any start() must return no samples and must not touch the input.
        QVERIFY(recorder.stop().samples.empty());
        QCOMPARE(input->starts(), 0);
        QCOMPARE(input->stops(), 0);
    }

    void startFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        // Each input status maps to its own AudioRecorder error code.
        QTest::newRow("no input device") << int(Status::NoDevice) << int(AudioRecorder::NoInputDevice);
        QTest::newRow("no usable format") << int(Status::UnusableFormat) << int(AudioRecorder::FormatUnavailable);
        QTest::newRow("capture refused") << int(Status::Failed) << int(AudioRecorder::CaptureFailed);
    }
    void startFailures()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        auto inputOwned = std::make_unique<FakeAudioInput>();
        FakeAudioInput *input = inputOwned.get();
        input->nextStatus = Status(status);
        AudioRecorder recorder{*input};
        // The failure must come out of start() itself as a DomainError in the AudioRecorder
        // domain.
        try {
            recorder.start();
            QFAIL("no error");
        } catch (const DomainError &e) {
            QCOMPARE(e.domain(), QStringLiteral("AudioRecorder"));
            QCOMPARE(e.code(), code);
        }
        QVERIFY(!recorder.isRecording());
        QVERIFY(!input->capturing());
        // A failed start leaves nothing recorded, so stop() answers an empty recording.
        QCOMPARE(recorder.stop().seconds(), 0.0);

        // The next start installs its tap normally.
        input->nextStatus = Status::Started;
        recorder.start();
        QVERIFY(recorder.isRecording());
        QVERIFY(input->capturing());
        // The failed attempt still counts as a start on the input, hence 2.
        QCOMPARE(input->starts(), 2);
    }

    void convertsWhatTheDeviceDelivers()
    {
        auto inputOwned = std::make_unique<FakeAudioInput>();
        FakeAudioInput *input = inputOwned.get();
        // The device answers with 48 kHz stereo float instead of the wanted format, so the
        // recorder must convert to 16 kHz mono Int16 itself.
        input->deviceFormat = format(48000, 2, QAudioFormat::Float);
        AudioRecorder recorder{*input};
        recorder.start();

        // 1 s of a 440 Hz sine at half scale on both channels, delivered in
        // pieces that cut frames in half.
        const int frames = 48000;
        QByteArray all(frames * 8, Qt::Uninitialized);
        for (int i = 0; i < frames; ++i) {
            const float s = 0.5f * float(std::sin(2 * M_PI * 440.0 * i / 48000.0));
            qToLittleEndian(s, all.data() + 8 * i);
            qToLittleEndian(s, all.data() + 8 * i + 4);
        }
        // 4099 is not a multiple of the 8-byte frame, so most pieces end partway through a frame
        // and the recorder must carry the leftover bytes into the next delivery.
        for (qsizetype at = 0; at < all.size(); at += 4099)
            deliverFromAnotherThread(input, all.mid(at, 4099));

        const QString file = path(QStringLiteral("converted.wav"));
        stopAndSave(recorder, file);
        const std::vector<qint16> out = written(file);
        // 48000 frames at a 3:1 rate ratio give 16000 samples, with one sample of slack at the
        // edges.
        QVERIFY2(std::abs(int(out.size()) - 16000) <= 1, qPrintable(QString::number(out.size())));
        double sumSquares = 0, worst = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double expected = 0.5 * std::sin(2 * M_PI * 440.0 * double(i) / 16000.0);
            sumSquares += (out[i] / 32768.0) * (out[i] / 32768.0);
            // The per-sample bound against an unshifted sine checks that conversion keeps timing
            // as well as amplitude. The RMS check below expects 0.5/√2.
            worst = std::max(worst, std::abs(out[i] / 32768.0 - expected));
        }
        QVERIFY(std::abs(std::sqrt(sumSquares / double(out.size())) - 0.5 / std::sqrt(2.0)) < 0.01);
        QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
    }

    // Stopping comes before the write, so a failing save must still leave the recorder stopped and
    // able to start again.
    void failedWriteStillStops()
    {
        auto inputOwned = std::make_unique<FakeAudioInput>();
        FakeAudioInput *input = inputOwned.get();
        AudioRecorder recorder{*input};
        recorder.start();
        deliverFromAnotherThread(input, int16Bytes(std::vector<qint16>(100, 5000)));
        // The folder does not exist, so the write fails on the worker and the error comes out of
        // waitForFinished.
        QFuture<void> saved = AudioRecorder::save(recorder.stop(), path(QStringLiteral("missing/folder/r.wav")));
        QVERIFY(!recorder.isRecording());
        QVERIFY(!input->capturing());
        try {
            saved.waitForFinished();
            QFAIL("no error");
        } catch (const DomainError &e) {
            QCOMPARE(e.domain(), WavFile::errorDomain);
            QCOMPARE(e.code(), int(WavFile::CannotWrite));
        }
        recorder.start();
        QVERIFY(recorder.isRecording());
    }

    // The file is written on the worker pool: a destination that blocks its
    // writer (a FIFO nobody reads yet) leaves the GUI thread free, and the
    // future finishes once the whole file has gone through.
    void savesOffTheGuiThread()
    {
        const QString fifo = path(QStringLiteral("blocking.wav"));
        // Opening a FIFO for writing blocks until a reader opens it, which makes a write on this
        // thread show up as a stall.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::vector<qint16> samples(48000); // more than a pipe holds
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = qint16(i * 7);

        // The reader opens the FIFO when the test lets it, or after ten
        // seconds: a write on this thread then shows as a failure, not a hang.
        QSemaphore letRead;
        QByteArray read;
        std::thread reader([&] {
            letRead.tryAcquire(1, 10000);
            QFile in(fifo);
            if (in.open(QIODevice::ReadOnly))
                read = in.readAll();
        });
        // If a QVERIFY returns early, the guard wakes the reader and joins it, so the std::thread
        // is never destroyed while still joinable.
        auto joinReader = qScopeGuard([&] {
            letRead.release();
            reader.join();
        });

        // The Recording is built straight from the samples, so only save() is exercised here.
        QFuture<void> saved = AudioRecorder::save({samples}, fifo);
        // Had save() written on this thread, it would have returned only after the reader's
        // ten-second timeout let the write finish, and the future would already be finished.
        QVERIFY2(!saved.isFinished(), "the file was written on the calling thread");
        letRead.release();
        QTRY_VERIFY(saved.isFinished());
        saved.waitForFinished(); // throws what the writer threw
        // The normal path joins explicitly, so the guard is dismissed to avoid a second join.
        joinReader.dismiss();
        reader.join();

        const QString plain = path(QStringLiteral("plain.wav"));
        writeWAV(samples, 16000, plain);
        QFile expected(plain);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // 44 header bytes plus two per sample. The bytes must equal what writeWAV produces for the
        // same samples at 16000 Hz, so save() adds nothing and trims nothing here.
        QCOMPARE(read.size(), 44 + 2 * qsizetype(samples.size()));
        QVERIFY(read == expected.readAll());
    }
};

ORVINTA_TEST_MAIN(AudioRecorderTest)
#include "tst_audiorecorder.moc"
