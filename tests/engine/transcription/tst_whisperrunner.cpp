/*
 * Tests WhisperRunner against a fake whisper binary that records its arguments, working folder and
 * process id. The tests cover the argument vector chosen from recording size, mode, language and
 * prompt, and the clamped thread count and child environment. They also cover reading, cleaning
 * and removing the output text, each error kind, cancellation from another thread, the time limit,
 * a run of the real command-line tool and a launch the kernel refuses. Every test checks through
 * leftovers() that no output file stays beside the recording or in the private temporary folder,
 * and most check the recording's size is unchanged.
 */
#include "TestSupport.h"

#include "core/OnBackground.h"
#include "engine/transcription/WhisperRunner.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Kind = WhisperError::Kind;

class WhisperRunnerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_model;

    // Zero-filled bytes of the given size with no real header, since the runner judges the audio
    // length by file size.
    QString wavOfSize(const QString &name, qint64 bytes)
    {
        const QString path = QDir(m_work.path()).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QByteArray(bytes, '\0'));
        return path;
    }

    // Everything the runner may leave behind: files beside the WAV other than
    // the WAVs and the model, and anything in the private temporary folder.
    QStringList leftovers() const
    {
        QStringList out;
        for (const QString &f : TestSupport::filesIn(m_work.path()))
            if (!f.endsWith(QLatin1String(".wav")) && !f.endsWith(QLatin1String(".bin")))
                out << f;
        for (const QString &f : TestSupport::filesIn(AppPaths::temporaryDir()))
            out << QStringLiteral("tmp/") + f;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_model = QDir(m_work.path()).filePath(QStringLiteral("model.bin"));
        QVERIFY(TestSupport::makeTestModel(m_model));
    }

    void argumentVector_data()
    {
        QTest::addColumn<qint64>("wavBytes");
        QTest::addColumn<bool>("translate");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("prompt");  // invalid = absent
        QTest::addColumn<QStringList>("tail"); // what follows "-t 10"

        const QString en = *WhisperRunner::defaultPrompt(WhisperMode::Transcribe, QStringLiteral("en"));
        const QString toEnglish = *WhisperRunner::defaultPrompt(WhisperMode::TranslateToEnglish, QStringLiteral("ru"));
        // Short recordings decode with beam and best-of 1 plus "-nf"; longer ones with 5 and 5 and
        // no "-nf".
        const QStringList greedy = {"-bs", "1", "-bo", "1", "-sns", "-nf"};
        const QStringList beam = {"-bs", "5", "-bo", "5", "-sns"};

        // A 44-byte header holds no audio. A file smaller than a header also counts as short
        // rather than failing.
        QTest::newRow("header only is short")
            << qint64(44) << false << "en" << QVariant() << greedy + QStringList{"--prompt", en};
        QTest::newRow("smaller than header")
            << qint64(10) << false << "en" << QVariant() << greedy + QStringList{"--prompt", en};
        // 192044 is 44 header bytes plus 6 s × 16000 samples × 2 bytes, so 192043 is just under 6
        // s and 192044 is exactly 6 s.
        QTest::newRow("just under 6 s") << qint64(192043) << false << "en" << QVariant()
                                        << greedy + QStringList{"--prompt", en};
        QTest::newRow("exactly 6 s") << qint64(192044) << false << "en" << QVariant()
                                     << beam + QStringList{"--prompt", en};
        // Only a plain language code gets a default prompt: "auto" and "pt-BR" get none.
        QTest::newRow("auto gets no prompt") << qint64(44) << false << "auto" << QVariant() << greedy;
        QTest::newRow("regional code gets no prompt") << qint64(44) << false << "pt-BR" << QVariant() << greedy;
        QTest::newRow("translate ru") << qint64(192044) << true << "ru" << QVariant()
                                      << beam + QStringList{"--translate", "--prompt", toEnglish};
        // An empty prompt given explicitly suppresses the default instead of passing an empty
        // value.
        QTest::newRow("empty prompt passes none") << qint64(44) << false << "en" << QVariant(QString()) << greedy;
        // A given prompt replaces the default and comes after "--translate".
        QTest::newRow("given prompt wins") << qint64(44) << true << "de" << QVariant(QStringLiteral("previous words"))
                                           << greedy + QStringList{"--translate", "--prompt", "previous words"};
    }
    void argumentVector()
    {
        QFETCH(qint64, wavBytes);
        QFETCH(bool, translate);
        QFETCH(QString, language);
        QFETCH(QVariant, prompt);
        QFETCH(QStringList, tail);

        TestSupport::FakeWhisper fake;
        const QString wav = wavOfSize(QStringLiteral("rec.wav"), wavBytes);
        WhisperRunner runner(fake.binary(), m_model);
        const std::optional<QString> p = prompt.isValid() ? std::optional<QString>(prompt.toString()) : std::nullopt;
        runner.transcribe(wav, translate ? WhisperMode::TranslateToEnglish : WhisperMode::Transcribe, language, p);

        // "-of" gets the recording's path without ".wav", so the text lands beside the recording
        // as rec.txt.
        const QString base = QDir(m_work.path()).filePath(QStringLiteral("rec"));
        const QStringList expected = QStringList{"-m",  m_model,  "-f",  wav,
                                                 "-l",  language, "-nt", "-otxt",
                                                 "-of", base,     "-t",  QString::number(WhisperRunner::threadCount())}
                                     + tail;
        QCOMPARE(fake.arguments(1), expected);
    }

    // The machine's hardware threads, never more than the designed ten, never none.
    void threadCountFollowsTheMachine_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("expected");
        QTest::newRow("unknown") << 0 << 1;
        QTest::newRow("one core") << 1 << 1;
        QTest::newRow("eight") << 8 << 8;
        QTest::newRow("ten") << 10 << 10;
        QTest::newRow("sixty-four") << 64 << 10;
    }
    void threadCountFollowsTheMachine()
    {
        QFETCH(int, hardware);
        QFETCH(int, expected);
        QCOMPARE(WhisperRunner::threadCount(hardware), expected);
    }

    // The transcriber's threads sleep at their barriers unless the user chose
    // a wait policy; the rest of the environment goes through untouched.
    void transcriberThreadsDoNotSpin_data()
    {
        QTest::addColumn<QString>("inherited"); // empty: not set
        QTest::addColumn<QString>("expected");
        QTest::newRow("not set") << QString() << QStringLiteral("PASSIVE");
        QTest::newRow("the user's choice") << QStringLiteral("ACTIVE") << QStringLiteral("ACTIVE");
    }
    // Starts from a set environment with only LANG (and optionally OMP_WAIT_POLICY). Two keys
    // afterwards means the runner added nothing but the wait policy.
    void transcriberThreadsDoNotSpin()
    {
        QFETCH(QString, inherited);
        QFETCH(QString, expected);
        QProcessEnvironment env;
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        if (!inherited.isEmpty())
            env.insert(QStringLiteral("OMP_WAIT_POLICY"), inherited);
        const QProcessEnvironment child = WhisperRunner::environment(env);
        QCOMPARE(child.value(QStringLiteral("OMP_WAIT_POLICY")), expected);
        QCOMPARE(child.value(QStringLiteral("LANG")), QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(child.keys().size(), 2);
    }

    // An empty language is passed as "-l auto", which also means no prompt.
    void emptyLanguageMeansAuto()
    {
        TestSupport::FakeWhisper fake;
        WhisperRunner runner(fake.binary(), m_model);
        runner.transcribe(wavOfSize(QStringLiteral("rec.wav"), 44), WhisperMode::Transcribe, QString());
        const QStringList args = fake.arguments(1);
        QCOMPARE(args.at(args.indexOf(QStringLiteral("-l")) + 1), QStringLiteral("auto"));
        QVERIFY(!args.contains(QStringLiteral("--prompt")));
    }

    // The fake's text goes through the cleaner: "[Music]" is dropped, "new line" becomes a break
    // and " ." closes up. The text file is removed afterwards.
    void successReadsCleansAndRemovesTheTextFile()
    {
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("text"), " [Music]\n hello there new line world .\n");
        const QString wav = wavOfSize(QStringLiteral("ok.wav"), 32044);
        WhisperRunner runner(fake.binary(), m_model);
        QCOMPARE(runner.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en")),
                 QStringLiteral("hello there \nworld."));
        QCOMPARE(QFileInfo(wav).size(), qint64(32044));
        QCOMPARE(leftovers(), QStringList());
        // The child runs in the private temporary folder.
        QFile cwd(QDir(fake.dir()).filePath(QStringLiteral("cwd-1")));
        QVERIFY(cwd.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(cwd.readAll()).trimmed(), AppPaths::temporaryDir());
        // 0x0077 covers every group and other permission bit, so the folder must be private to its
        // owner.
        QCOMPARE(QFileInfo(AppPaths::temporaryDir()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // A transcript of tags alone is an empty result, not an error.
    void tagOnlyTranscriptIsEmpty()
    {
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("text"), "[BLANK_AUDIO]\n");
        WhisperRunner runner(fake.binary(), m_model);
        QCOMPARE(
            runner.transcribe(wavOfSize(QStringLiteral("b.wav"), 44), WhisperMode::Transcribe, QStringLiteral("en")),
            QString());
    }

    // setup names what to break. status is the expected exit status, 0 where no process ran or it
    // exited cleanly, and -1 for a run stopped at its time limit.
    void errors_data()
    {
        QTest::addColumn<QString>("setup"); // what to break
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing binary") << "nobinary" << int(Kind::MissingBinary) << 0 << QString();
        QTest::newRow("binary is a folder") << "folderbinary" << int(Kind::MissingBinary) << 0 << QString();
        QTest::newRow("missing model") << "nomodel" << int(Kind::MissingModel) << 0 << QString();
        QTest::newRow("non-zero exit") << "fail" << int(Kind::ProcessFailed) << 3
                                       << "whisper_init_from_file: fake model\nerror: failed to read audio\n";
        QTest::newRow("non-utf8 stderr") << "badstderr" << int(Kind::ProcessFailed) << 2 << "<non-utf8>";
        QTest::newRow("exit 0 without output") << "empty" << int(Kind::OutputUnreadable) << 0 << QString();
        QTest::newRow("output not utf8") << "badutf8" << int(Kind::OutputUnreadable) << 0 << QString();
        QTest::newRow("time limit") << "hang" << int(Kind::ProcessFailed) << -1 << QString();
    }
    void errors()
    {
        QFETCH(QString, setup);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, message);

        TestSupport::FakeWhisper fake;
        QString binary = fake.binary();
        QString model = m_model;
        if (setup == QLatin1String("nobinary"))
            binary = QDir(m_work.path()).filePath(QStringLiteral("no-such-cli"));
        else if (setup == QLatin1String("folderbinary"))
            binary = m_work.path();
        else if (setup == QLatin1String("nomodel"))
            model = QDir(m_work.path()).filePath(QStringLiteral("absent.bin"));
        else
            fake.set(QStringLiteral("mode"), setup.toUtf8());

        // 64044 bytes is 2 s of audio after the 44-byte header.
        const QString wav = wavOfSize(QStringLiteral("e.wav"), 64044);
        // The hung child must get to write its pid before the limit.
        WhisperRunner runner(binary, model, 700);
        bool thrown = false;
        try {
            runner.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en"));
        } catch (const WhisperError &e) {
            thrown = true;
            QCOMPARE(int(e.kind()), kind);
            QCOMPARE(e.exitStatus(), status);
            if (setup == QLatin1String("hang"))
                QVERIFY(e.message().contains(QLatin1String("did not finish")));
            else
                QCOMPARE(e.message(), message);
        }
        QVERIFY(thrown);
        // The recording is untouched and no output is left on every error path.
        QCOMPARE(QFileInfo(wav).size(), qint64(64044));
        QCOMPARE(leftovers(), QStringList());
        // Missing binaries and models are detected before any process starts.
        if (kind == int(Kind::MissingBinary) || kind == int(Kind::MissingModel))
            QCOMPARE(fake.calls(), 0);
        // The hung child recorded its pid, and it is gone after the throw, so it was killed and
        // waited for.
        if (setup == QLatin1String("hang")) {
            QVERIFY(fake.pid(1) > 0);
            QVERIFY2(!fake.exists(1), "the hung child is still running");
        }
    }

    // A cancel reaches a run blocked on its child from another thread: the
    // child is killed at once and waited for, what it wrote is removed, and
    // the run ends as cancelled, long before its time limit.
    void cancelKillsTheChildAndRemovesItsOutput_data()
    {
        QTest::addColumn<bool>("everything");
        QTest::newRow("its token") << false;
        QTest::newRow("every running transcription") << true;
    }
    // The token is captured by copy into the background task, yet the test's cancel still reaches
    // the run, so copies share one state.
    void cancelKillsTheChildAndRemovesItsOutput()
    {
        QFETCH(bool, everything);
        TestSupport::FakeWhisper fake;
        fake.set(QStringLiteral("mode"), "texthang"); // writes its text, then never exits
        const QString wav = wavOfSize(QStringLiteral("c.wav"), 64044);
        const QString text = QDir(m_work.path()).filePath(QStringLiteral("c.txt"));
        const WhisperRunner runner(fake.binary(), m_model);
        const CancelToken cancel;
        QFuture<QString> run = onBackground([runner, wav, cancel] {
            return runner.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en"), std::nullopt, cancel);
        });
        // The text file exists only once the child has written it, so the cancel must also remove
        // that output.
        QTRY_VERIFY(QFile::exists(text));
        QVERIFY(fake.exists(1));

        if (everything)
            cancelRunningTranscriptions();
        else
            cancel.cancel();
        QTRY_VERIFY(run.isFinished());
        // A cancel ends as TranscriptionCancelled rather than as a WhisperError.
        QVERIFY_THROWS_EXCEPTION(TranscriptionCancelled, run.result());
        QVERIFY2(!fake.exists(1), "the child is still there (running, or never waited for)");
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(QFileInfo(wav).size(), qint64(64044));

        // The same runner works on for the next dictation.
        fake.set(QStringLiteral("mode"), "text");
        QCOMPARE(runner.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en")), QStringLiteral("hello world"));
    }

    // A token cancelled beforehand makes transcribe throw before any process starts.
    void cancelledTokenStartsNoChild()
    {
        TestSupport::FakeWhisper fake;
        const CancelToken cancel;
        cancel.cancel();
        const WhisperRunner runner(fake.binary(), m_model);
        QVERIFY_THROWS_EXCEPTION(TranscriptionCancelled,
                                 runner.transcribe(wavOfSize(QStringLiteral("n.wav"), 44), WhisperMode::Transcribe,
                                                   QStringLiteral("en"), std::nullopt, cancel));
        QCOMPARE(fake.calls(), 0);
    }

    // Both values fit 60000 ms plus 10000 ms per second of audio: 0.5 s gives 65000 and 28 s gives
    // 340000. An unknown length still gets at least the 60000 ms base.
    void timeLimitGrowsWithAudio()
    {
        QCOMPARE(WhisperRunner::timeLimitMs(0.5), 65000);
        QCOMPARE(WhisperRunner::timeLimitMs(28.0), 340000);
        QVERIFY(WhisperRunner::timeLimitMs(std::nullopt) >= 60000);
    }

    // Runs the real tool once for each mode; the translation uses an empty language, which becomes
    // "auto".
    void realWhisperCliOnSpeech()
    {
        const QString wav = QDir(m_work.path()).filePath(QStringLiteral("speech.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("Hello there, this is a test of dictation."), wav));
        const qint64 size = QFileInfo(wav).size();
        WhisperRunner runner(QStringLiteral(ORVINTA_TEST_REAL_WHISPER_CLI), m_model);
        // The tensor-less model decodes to nothing, but the real process, its
        // flags and its output file contract are all exercised.
        QCOMPARE(runner.transcribe(wav, WhisperMode::Transcribe, QStringLiteral("en")), QString());
        QCOMPARE(runner.transcribe(wav, WhisperMode::TranslateToEnglish, QString()), QString());
        QCOMPARE(QFileInfo(wav).size(), size);
        QCOMPARE(leftovers(), QStringList());
    }

    void launchFailureIsThePlatformError()
    {
        // An executable file the kernel refuses to run.
        const QString bogus = QDir(m_work.path()).filePath(QStringLiteral("bogus-cli"));
        QFile f(bogus);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The literal is split so that the hex escape stops after 7f instead of taking the
        // following "E" as another hex digit.
        f.write("\x7f"
                "ELF garbage");
        f.close();
        // Owner execute permission makes the kernel try, and fail, to run the file, which must
        // surface as ProcessLaunchError.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
        WhisperRunner runner(bogus, m_model);
        QVERIFY_THROWS_EXCEPTION(ProcessLaunchError, runner.transcribe(wavOfSize(QStringLiteral("l.wav"), 44),
                                                                       WhisperMode::Transcribe, QStringLiteral("en")));
    }
};

ORVINTA_TEST_MAIN(WhisperRunnerTest)
#include "tst_whisperrunner.moc"
