/*
 * Tests the chunked transcription path against a fake whisper binary, first through its pure
 * helpers (promptTail, mergeOverlap, mergeTranscripts) and then through transcribeChunked end to
 * end. The end-to-end tests cover single runs, splitting into chunks, priming each chunk with
 * earlier text, merged output, failures, cancellation and quitting. Each end-to-end test writes a
 * silent or broken recording into a temporary folder. It then awaits the future on the GUI
 * thread's event loop and checks the calls and arguments the fake recorded. DiagnosticLines
 * captures what the code under test prints, so a test can compare its split and timing lines
 * exactly. Every test that runs chunks finally checks that only rec.wav is left in the folder.
 */
#include "TestSupport.h"

#include "engine/transcription/ChunkedTranscriber.h"
#include "core/Graphemes.h"
#include "core/OnBackground.h"
#include "engine/audio/WavFile.h"

#include "engine/transcription/TranscriptionCancel.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// The diagnostic lines of the code under test: the split's line and the
// timing lines, in order, as they reach standard output (captured through a
// file; QtTest's own lines are left out). A diagnostic line sent to a log
// instead is listed after them as "logged: ...", which no test expects.
class DiagnosticLines
{
public:
    // Flushes stdout, keeps a duplicate of its descriptor, points descriptor 1 at the temporary
    // file and then hooks the Qt message handler. s_active is set before the handler is installed
    // so that the first message routed through it already finds this instance.
    DiagnosticLines()
    {
        // Text buffered before the capture starts must reach the real standard output, not the
        // capture file.
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        m_file.open();
        ::dup2(m_file.handle(), STDOUT_FILENO);
        s_active = this;
        s_previous = qInstallMessageHandler(&DiagnosticLines::handle);
    }
    // Restores stdout and the handler if lines() was never called; release() does nothing the
    // second time.
    ~DiagnosticLines() { release(); }
    // Ends the capture before reading, so later output (QtTest's results) is not mixed in, and
    // then returns the matching stdout lines followed by the logged ones. A second call only
    // rereads the file.
    QStringList lines()
    {
        release();
        // The file offset is shared with the writes made through descriptor 1, so it sits at the
        // end until moved back.
        m_file.seek(0);
        QStringList out;
        for (const QString &line : QString::fromUtf8(m_file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (isDiagnostic(line))
                out << line;
        // The handler may append from background threads, so the logged list is read under the
        // same lock.
        QMutexLocker locker(&m_lock);
        return out + m_logged;
    }

private:
    // Only lines opening with one of these two prefixes count; everything else on stdout is
    // dropped.
    static bool isDiagnostic(const QString &line)
    {
        return line.startsWith(QLatin1String("[chunked")) || line.startsWith(QLatin1String("ORVINTA_PERF"));
    }
    // Records a matching message anywhere in its text and always forwards it, so the message still
    // shows in the test output.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Read once: background threads can log while release() clears the pointer.
        DiagnosticLines *self = s_active;
        if (self && (message.contains(QLatin1String("ORVINTA_PERF")) || message.contains(QLatin1String("[chunked")))) {
            QMutexLocker locker(&self->m_lock);
            self->m_logged << QStringLiteral("logged: ") + message;
        }
        s_previous(type, context, message);
    }
    void release()
    {
        // A negative descriptor means the capture has already ended, which makes release() safe to
        // call twice.
        if (m_saved < 0)
            return;
        // Cleared before the old handler returns, so a message that arrives late is forwarded but
        // no longer recorded.
        s_active = nullptr;
        qInstallMessageHandler(s_previous);
        // Output the code under test still buffers must land in the file before descriptor 1 is
        // switched back.
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // One active capture for the whole process; a second constructor call replaces it.
    static inline std::atomic<DiagnosticLines *> s_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QTemporaryFile m_file;
    // Duplicate of the real stdout while capturing, -1 otherwise.
    int m_saved = -1;
    QMutex m_lock;
    QStringList m_logged;
};

class ChunkedTranscriberTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_models;
    QString m_model;

    // Space-separated tokens from "w<from>" to "w<to>" inclusive, for example words(1, 3) is "w1
    // w2 w3".
    static QString words(int from, int to)
    {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QStringLiteral("w%1").arg(i);
        return out.join(QLatin1Char(' '));
    }

    // Waits on the GUI thread's event loop, as the pipeline does.
    static QString await(QFuture<QString> future)
    {
        // QTRY_VERIFY returns void when it fails, so it runs inside a lambda that can return
        // nothing while await itself returns a QString; result() then rethrows any stored
        // exception.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000); }();
        return future.result();
    }

    static QString promptOf(const QStringList &args)
    {
        const qsizetype at = args.indexOf(QStringLiteral("--prompt"));
        return at < 0 ? QStringLiteral("<none>") : args.at(at + 1);
    }
    // File name only, so chunk files can be compared without their temporary folder.
    static QString inputOf(const QStringList &args)
    {
        return QFileInfo(args.at(args.indexOf(QStringLiteral("-f")) + 1)).fileName();
    }

    // All-zero 16 kHz samples, seconds × 16000 of them: 28.1 s gives 449600 samples. The file is
    // always rec.wav, the name the chunk files derive from.
    static QString silence(const QString &dir, double seconds)
    {
        const QString path = QDir(dir).filePath(QStringLiteral("rec.wav"));
        writeWAV(std::vector<qint16>(size_t(seconds * 16000), 0), 16000, path);
        return path;
    }

private slots:
    void initTestCase()
    {
        m_model = QDir(m_models.path()).filePath(QStringLiteral("model.bin"));
        QVERIFY(TestSupport::makeTestModel(m_model));
    }

    // A prompt tail is at most the last 600 characters, trimmed, starting at a word boundary, and
    // absent when nothing but white space is left.
    void promptTail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("tail"); // invalid = absent

        const QString six = QStringLiteral("abcde "); // 6 characters
        // 99 copies of "abcde " (594 characters) plus "abcdef" make exactly 600.
        const QString exactly600 = six.repeated(99) + QStringLiteral("abcdef");
        QTest::newRow("600 characters whole, trimmed")
            << QStringLiteral("  \n") + exactly600 + QStringLiteral(" \n") << QVariant(exactly600);
        // With "x" in front the text is 601 characters. The last 600 start one character into the
        // word "xabcde", so that word and its space go, leaving 98 copies plus "abcdef", 594
        // characters.
        QTest::newRow("601 characters lose the partial word")
            << QStringLiteral("x") + exactly600 << QVariant(six.repeated(98).mid(0) + QStringLiteral("abcdef"));
        QTest::newRow("white space only") << QStringLiteral(" \n\t ") << QVariant();
        QTest::newRow("empty") << QString() << QVariant();
        const QString noSpaces = QString(700, QLatin1Char('z'));
        // With no boundary to cut back to, the raw last 600 characters are kept.
        QTest::newRow("no white space in the tail") << noSpaces << QVariant(QString(600, QLatin1Char('z')));
        // A family emoji is one character made of seven code points.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        // 600 families are 600 characters although far more code points, so nothing is cut.
        QTest::newRow("characters, not code units") << family.repeated(600) << QVariant(family.repeated(600));
        // 603 characters. The last 600 start inside the run of q's, so only the word after the
        // space survives.
        QTest::newRow("tail that is only the last word")
            << QString(599, QLatin1Char('q')) + QStringLiteral(" ") + QStringLiteral("end")
            << QVariant(QStringLiteral("end"));
    }
    // Presence is compared before the value, because an absent tail has no text to compare.
    void promptTail()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, tail);
        const std::optional<QString> got = ::promptTail(text);
        QCOMPARE(got.has_value(), tail.isValid());
        if (got)
            QCOMPARE(*got, tail.toString());
    }

    // Words of b that repeat the end of a are dropped, matched without regard to case or
    // punctuation. When an overlap is found the rest of b is rebuilt from its words with single
    // spaces, and otherwise b is appended whole after one space.
    void mergeOverlap_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("merged");

        // "Fresh bread," matches "fresh bread." so both words and the comma after them leave b,
        // and a keeps its own period.
        QTest::newRow("market example") << "we went to the market and bought some fresh bread."
                                        << "Fresh bread, and then we went home."
                                        << "we went to the market and bought some fresh bread. and then we went home.";
        QTest::newRow("empty first") << ""
                                     << "hello there"
                                     << "hello there";
        QTest::newRow("empty second") << "hello there"
                                      << ""
                                      << "hello there";
        QTest::newRow("no common words") << "a b"
                                         << "c d"
                                         << "a b c d";
        QTest::newRow("no overlap keeps b's layout") << "a b"
                                                     << "c\n\nd  e"
                                                     << "a b c\n\nd  e";
        QTest::newRow("overlap rebuilds b from words") << "one two"
                                                       << "Two\nthree   four"
                                                       << "one two three four";
        QTest::newRow("b is all overlap") << "x y z"
                                          << "Y, Z!"
                                          << "x y z";
        // Overlaps of one, two and three words all match. The three-word one is taken, which gives
        // "la la la done" rather than "la la la la la done".
        QTest::newRow("longest overlap wins") << "la la la"
                                              << "la la la done"
                                              << "la la la done";
        // b starts with w6..w25, twenty words matching the end of a, so the overlap is found and
        // dropped.
        QTest::newRow("20 words found") << words(1, 25) << words(6, 25) + " tail" << words(1, 25) + " tail";
        // Here the overlap w5..w25 is twenty-one words, longer than the search goes, so b is
        // appended whole.
        QTest::newRow("21 words never found")
            << words(1, 25) << words(5, 25) + " tail" << words(1, 25) + " " + words(5, 25) + " tail";
        QTest::newRow("only punctuation differs") << "Hello, World."
                                                  << "«world» again"
                                                  << "Hello, World. again";
        // a is not trimmed: its two spaces, the joining space and b give "   b".
        QTest::newRow("white space only first") << "  "
                                                << "b"
                                                << "   b";
    }
    void mergeOverlap()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, merged);
        QCOMPARE(::mergeOverlap(a, b), merged);
    }

    // Pieces merge pairwise in order, and an empty piece leaves the text so far unchanged: "a b c"
    // and "c d" give "a b c d", the empty piece keeps that, and "d e" adds only "e".
    void mergeTranscripts()
    {
        QCOMPARE(::mergeTranscripts({}), QString());
        QCOMPARE(::mergeTranscripts({QStringLiteral("only")}), QStringLiteral("only"));
        QCOMPARE(::mergeTranscripts(
                     {QStringLiteral("a b c"), QStringLiteral("c d"), QStringLiteral(""), QStringLiteral("d e")}),
                 QStringLiteral("a b c d e"));
    }

    // An exception thrown on the background thread reaches result() with its own type, not a
    // generic one.
    void onBackgroundKeepsTheErrorType()
    {
        QFuture<QString> ok = onBackground([] { return QStringLiteral("value"); });
        QCOMPARE(await(ok), QStringLiteral("value"));
        QFuture<QString> bad = onBackground([]() -> QString { throw WhisperError(WhisperError::Kind::MissingModel); });
        // Same lambda wrapper as in await, for a QTRY inside a void function.
        [&] { QTRY_VERIFY(bad.isFinished()); }();
        QVERIFY_THROWS_EXCEPTION(WhisperError, bad.result());
    }

    void shortRecordingIsOneRun_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("exactly 28 s") << 28.0;
        QTest::newRow("a moment") << 0.5;
    }
    // Both lengths are at or under the last argument, 28, so the recording itself goes to one run:
    // no diagnostic lines, the runner's default prompt and no chunk file.
    void shortRecordingIsOneRun()
    {
        QFETCH(double, seconds);
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), seconds);
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("text"), "just one run");
        DiagnosticLines out;
        const QString text = await(transcribeChunked(WhisperRunner(fake.binary(), m_model), wav,
                                                     WhisperMode::Transcribe, QStringLiteral("en"), 25, 2, 28));
        QCOMPARE(text, QStringLiteral("just one run"));
        QCOMPARE(out.lines(), QStringList());
        QCOMPARE(fake.calls(), 1);
        QCOMPARE(inputOf(fake.arguments(1)), QStringLiteral("rec.wav"));
        QCOMPARE(promptOf(fake.arguments(1)),
                 *WhisperRunner::defaultPrompt(WhisperMode::Transcribe, QStringLiteral("en")));
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
    }

    void chunksRunInOrderPrimedAndMerged_data()
    {
        QTest::addColumn<bool>("translate");
        QTest::newRow("transcribe") << false;
        QTest::newRow("translate") << true;
    }
    // 60 s of audio becomes three chunks. Each later chunk is primed with the previous chunk's
    // text and the texts are merged. The test also checks that every chunk file is removed and the
    // recording is not rewritten.
    void chunksRunInOrderPrimedAndMerged()
    {
        QFETCH(bool, translate);
        const WhisperMode mode = translate ? WhisperMode::TranslateToEnglish : WhisperMode::Transcribe;
        const QString tag = translate ? QStringLiteral("translate") : QStringLiteral("transcribe");
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), 60.0);
        // Bytes of the recording before the run, compared at the end.
        const QByteArray original = [&] {
            QFile f(wav);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();

        // The second text is longer than a prompt, so the third chunk's prompt
        // is its tail from a word boundary; the 🙂 counts as one character.
        const QString second = QStringLiteral("Fresh bread, and then ") + QStringLiteral("walked home ").repeated(60)
                               + QStringLiteral("🙂.");
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("1.txt"), "we went to the market and bought some fresh bread.");
        fake.set(QStringLiteral("2.txt"), second.toUtf8());
        fake.set(QStringLiteral("3.txt"), "home 🙂. The end.");

        DiagnosticLines out;
        QFuture<QString> future =
            transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, mode, QStringLiteral("de"), 25, 2, 28);
        // The call has already returned with a future that is not finished, which shows the work
        // runs off the calling thread.
        QVERIFY(!future.isFinished()); // the GUI thread is free while chunks run
        const QString text = await(future);
        const QStringList lines = out.lines();

        // "Fresh bread, " repeats the end of the first text and is dropped in the merge.
        const QString expectedSecond = second.mid(QStringLiteral("Fresh bread, ").size());
        QCOMPARE(text, QStringLiteral("we went to the market and bought some fresh bread. ") + expectedSecond
                           + QStringLiteral(" The end."));

        QCOMPARE(fake.calls(), 3);
        QCOMPARE(inputOf(fake.arguments(1)), QStringLiteral("rec-chunk0.wav"));
        QCOMPARE(inputOf(fake.arguments(2)), QStringLiteral("rec-chunk1.wav"));
        QCOMPARE(inputOf(fake.arguments(3)), QStringLiteral("rec-chunk2.wav"));
        // No prompt of our own for the first chunk: the runner's default applies.
        QCOMPARE(promptOf(fake.arguments(1)), WhisperRunner::defaultPrompt(mode, QStringLiteral("de")).value());
        // The first text is under 600 characters, so it is the second chunk's whole prompt.
        QCOMPARE(promptOf(fake.arguments(2)), QStringLiteral("we went to the market and bought some fresh bread."));
        // 744 characters: the last 600 open inside "walked", which is dropped.
        QCOMPARE(promptOf(fake.arguments(3)),
                 QStringLiteral("home ") + QStringLiteral("walked home ").repeated(49) + QStringLiteral("🙂."));
        // Every chunk run carries "--translate" exactly when the mode is translation.
        for (int call = 1; call <= 3; ++call)
            QCOMPARE(fake.arguments(call).contains(QStringLiteral("--translate")), translate);

        // Three chunk lines, then the total line.
        QCOMPARE(lines.size(), 4);
        const QRegularExpression chunkLine(
            QStringLiteral("^ORVINTA_PERF chunk_%1 (\\d)/3 audio=([0-9.]+)s decode=\\d+\\.\\d\\ds chars=(\\d+)$")
                .arg(tag));
        // These durations fit 25 s chunks starting 23 s apart (0–25, 23–48, 46–60). The character
        // counts are graphemes of each chunk's own text, before merging: 50 for the first text and
        // 16 for "home 🙂. The end.".
        const QStringList audio{QStringLiteral("25.0"), QStringLiteral("25.0"), QStringLiteral("14.0")};
        const QList<qsizetype> chars{50, graphemeCount(second), 16};
        for (int i = 0; i < 3; ++i) {
            const auto m = chunkLine.match(lines.at(i));
            QVERIFY2(m.hasMatch(), qPrintable(lines.at(i)));
            QCOMPARE(m.captured(1).toInt(), i + 1);
            QCOMPARE(m.captured(2), audio.at(i));
            QCOMPARE(m.captured(3).toLongLong(), chars.at(i));
        }
        // The total's character count is taken from the merged text.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^ORVINTA_PERF chunked_%1_total stage=\\d+\\.\\d\\ds chunks=3 chars=%2$")
                                   .arg(tag)
                                   .arg(graphemeCount(text)))
                .match(lines.at(3))
                .hasMatch(),
            qPrintable(lines.at(3)));

        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
        QCOMPARE(
            [&] {
                QFile f(wav);
                f.open(QIODevice::ReadOnly);
                return f.readAll();
            }(),
            original);
    }

    // 28.1 s is just over the 28 s limit, giving chunks at 0–25 and 23–28.1. The first chunk's
    // empty text still produces a chunk line with chars=0.
    void justOverTheMinimumIsTwoChunks()
    {
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), 28.1);
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("1.txt"), "");
        fake.set(QStringLiteral("2.txt"), "second");
        DiagnosticLines out;
        QCOMPARE(await(transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::Transcribe,
                                         QStringLiteral("en"), 25, 2, 28)),
                 QStringLiteral("second"));
        const QStringList lines = out.lines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QLatin1String(" chars=0")));
        // The total line is the third, after the two chunk lines.
        QVERIFY(lines.at(2).contains(QLatin1String(" chunks=2 ")));
        // An empty text primes nothing: the runner's default prompt applies.
        QCOMPARE(promptOf(fake.arguments(2)),
                 *WhisperRunner::defaultPrompt(WhisperMode::Transcribe, QStringLiteral("en")));
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
    }

    // Two megabytes would be long enough to split, but without a WAV header the split fails. The
    // run falls back to one run on the original file and prints one line tagged with the mode.
    void failedSplitFallsBackToOneRun()
    {
        QTemporaryDir dir;
        const QString wav = QDir(dir.path()).filePath(QStringLiteral("rec.wav"));
        {
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2'000'000, 'x')); // long, but no WAV file
        }
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("text"), "whole file");
        DiagnosticLines out;
        QCOMPARE(await(transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::TranslateToEnglish,
                                         QStringLiteral("ru"), 25, 2, 28)),
                 QStringLiteral("whole file"));
        QCOMPARE(out.lines(), QStringList{QStringLiteral("[chunked-translate] split failed: rec.wav is not a WAV file "
                                                         "\u2014 falling back to single-shot")});
        QCOMPARE(fake.calls(), 1);
        QCOMPARE(inputOf(fake.arguments(1)), QStringLiteral("rec.wav"));
    }

    // A failure in the single run of a short recording reaches the future as a WhisperError.
    void failedSingleRunIsPassedOn()
    {
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), 3.0);
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("mode"), "fail");
        QFuture<QString> future = transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::Transcribe,
                                                    QStringLiteral("en"), 25, 2, 28);
        QTRY_VERIFY(future.isFinished());
        QVERIFY_THROWS_EXCEPTION(WhisperError, future.result());
    }

    // 80 s gives chunks starting at 0, 23, 46 and 69 s. The third run exits with status 7, the
    // fourth never starts, and all four chunk files are removed, including the one that never ran.
    void failingChunkRemovesEveryChunk()
    {
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), 80.0); // four chunks
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("3.mode"), "fail");
        fake.set(QStringLiteral("exit"), "7");
        DiagnosticLines out;
        QFuture<QString> future = transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::Transcribe,
                                                    QStringLiteral("en"), 25, 2, 28);
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000);
        const QStringList lines = out.lines();
        // result() rethrows the stored error; reaching QFAIL means the future succeeded.
        try {
            future.result();
            QFAIL("no error");
        } catch (const WhisperError &e) {
            QCOMPARE(e.kind(), WhisperError::Kind::ProcessFailed);
            QCOMPARE(e.exitStatus(), 7);
        }
        // Calls stop at the failing third chunk.
        QCOMPARE(fake.calls(), 3);
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
        QCOMPARE(lines.size(), 2); // two chunk lines, no total
        QVERIFY(lines.at(1).startsWith(QLatin1String("ORVINTA_PERF chunk_transcribe 2/4 ")));
    }

    // The recording cannot be read until the test lets it: the call must come
    // back while the split still waits for it.
    void splitRunsOffTheCallingThread()
    {
        QTemporaryDir dir;
        const QString wav = QDir(dir.path()).filePath(QStringLiteral("rec.wav"));
        // A FIFO: opening it for reading blocks until a writer opens it, which here happens only
        // after the test lets the writer go.
        QCOMPARE(::mkfifo(QFile::encodeName(wav).constData(), 0600), 0);
        QSemaphore go;
        std::atomic_bool written = false;
        // Were the split on the calling thread, the call would wait for this
        // writer, which gives up waiting for the test after a while.
        std::unique_ptr<QThread> writer(QThread::create([&] {
            // Gives up after 10 s so that a blocked split cannot hang the test for ever.
            go.tryAcquire(1, 10000);
            QFile f(wav);
            if (f.open(QIODevice::WriteOnly))
                f.write("not a recording");
            written = true;
        }));
        writer->start();
        // Releases and joins the writer on every exit, including a failed QVERIFY, while the
        // references it holds are still valid.
        auto joinWriter = qScopeGuard([&] {
            go.release();
            writer->wait();
        });

        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("text"), "whole file");
        DiagnosticLines out;
        QFuture<QString> future = transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::Transcribe,
                                                    QStringLiteral("en"), 25, 2, 28);
        // Sampled before releasing the writer: true here can only mean the call itself waited for
        // the writer.
        const bool readOnTheCallingThread = written;
        go.release();
        QVERIFY2(!readOnTheCallingThread, "the recording was split on the calling thread");
        QCOMPARE(await(future), QStringLiteral("whole file"));
        const QStringList lines = out.lines();
        // "not a recording" is no WAV data, so the split fails and one run follows.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).startsWith(QLatin1String("[chunked-transcribe] split failed: ")), qPrintable(lines.at(0)));
        QCOMPARE(fake.calls(), 1);
    }

    // A cancel stops the transcription where it is: the running child is
    // killed and waited for, no further chunk runs, no file is left, and the
    // future ends as cancelled, so no continuation reports a failure.
    void cancelStopsTheTranscription_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("hungCall");
        QTest::addColumn<bool>("everything");
        QTest::newRow("second of four chunks, its token") << 80.0 << 2 << false;
        QTest::newRow("second of four chunks, every transcription") << 80.0 << 2 << true;
        QTest::newRow("the one run of a short recording") << 3.0 << 1 << false;
    }
    // Waits until the hung call's child exists and its text file has appeared, then cancels
    // through the token or through cancelRunningTranscriptions().
    void cancelStopsTheTranscription()
    {
        QFETCH(double, seconds);
        QFETCH(int, hungCall);
        QFETCH(bool, everything);
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), seconds);
        TestSupport::FakeWhisper fake;
        // Only the numbered call hangs; the calls before it finish normally.
        fake.set(QStringLiteral("%1.mode").arg(hungCall), "texthang"); // writes its text, then never exits
        DiagnosticLines out;
        const CancelToken cancel;
        QFuture<QString> future = transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::Transcribe,
                                                    QStringLiteral("en"), 25, 2, 28, cancel);
        // Shared so that the flag outlives this function if the continuation runs later.
        auto continued = std::make_shared<bool>(false);
        future.then(this, [continued](QFuture<QString>) { *continued = true; });
        QTRY_VERIFY(fake.exists(hungCall));
        // The hung child's output is already on disk, so the cancel must also remove it.
        QTRY_VERIFY(TestSupport::filesIn(dir.path()).filter(QStringLiteral(".txt")).size() == 1);

        if (everything)
            cancelRunningTranscriptions();
        else
            cancel.cancel();
        QTRY_VERIFY(future.isFinished()); // the hung child's time limit is minutes away
        QVERIFY(future.isCanceled());
        QVERIFY2(!fake.exists(hungCall), "the child is still there (running, or never waited for)");
        QCOMPARE(fake.calls(), hungCall);
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
        const QStringList lines = out.lines();
        // With the single-run row (call 1) no line is expected at all.
        QCOMPARE(lines.size(), hungCall - 1); // the chunks before it, no total
        // Lets a queued continuation run, if there is one, before the flag is checked.
        QCoreApplication::processEvents();
        QVERIFY(!*continued);
    }

    // Whether the split is still running or already done when the cancel
    // comes, no transcriber starts and no chunk file stays.
    void cancelBeforeTheFirstRun()
    {
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), 80.0);
        TestSupport::FakeWhisper fake;
        const CancelToken cancel;
        QFuture<QString> future = transcribeChunked(WhisperRunner(fake.binary(), m_model), wav, WhisperMode::Transcribe,
                                                    QStringLiteral("en"), 25, 2, 28, cancel);
        cancel.cancel();
        QTRY_VERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
        QCOMPARE(fake.calls(), 0);
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
    }

    // An application that quits during the second of four chunks ends at
    // once, with the child gone and no file left, instead of waiting for it.
    void quittingStopsTheRunningTranscription()
    {
        QTemporaryDir dir;
        const QString wav = silence(dir.path(), 80.0);
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("2.mode"), "texthang");
        QProcess app;
        // The helper's output goes straight into the test's own output.
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(ORVINTA_TEST_TRANSCRIBE_THEN_QUIT),
                  {fake.binary(), m_model, wav, QStringLiteral("2")});
        QVERIFY(app.waitForStarted());
        // Waiting for the child would take its time limit, over five minutes.
        QTRY_VERIFY_WITH_TIMEOUT(app.state() == QProcess::NotRunning, 20000);
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QCOMPARE(fake.calls(), 2);
        QVERIFY2(!fake.exists(2), "the child outlived the application");
        QCOMPARE(TestSupport::filesIn(dir.path()), QStringList{QStringLiteral("rec.wav")});
    }
};

ORVINTA_TEST_MAIN(ChunkedTranscriberTest)
#include "tst_chunkedtranscriber.moc"
