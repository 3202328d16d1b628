/*
 * Runs whole dictations through DictationRig and checks where the text ends up. The rig's pieces
 * are the scripted transcriber rig.whisper (scripted per call by files named "N.txt" or "N.mode"),
 * the fake model server rig.server (scripted by path), the language recogniser, the focus probe,
 * the clipboard and the manual clocks rig.clock and rig.modelClock. A test first sets settings and
 * scripts, then dictates, then checks the results. Those results are the delivered text, the
 * notice, the transcriber calls and their --translate flags, the statistics records, the menu bar
 * state and the temporary files left behind. The private helpers at the end build a stream that
 * stalls after its first event, set up the recording in an editor with a browser in front, and run
 * a tap-to-toggle recording up to the start of processing.
 */
#include "DictationRig.h"

#include "core/StringCatalog.h"
#include "engine/transcription/TranscriptionCancel.h"

#include <QTimer>

using State = DictationState::State;
using HudKind = DictationHUDState::Kind;
using Rig = DictationRig;

// Every route from the stop to the delivered text, through the delegate, over
// a scripted transcriber and local model server: what is delivered, what the
// HUD says, which transcriber runs happen and what the statistics keep.
class RouteRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    // One row per route and per way it can fail. The expectations cover the delivered text, the
    // notice, the transcriber calls and the statistics.
    void routes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("cleanup");
        QTest::addColumn<bool>("modelUp");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<QStringList>("whisper"); // per call: text, or "!" for a failure
        // Pieces, or one "HTTP <status>" item; a last "CLOSE" item hangs up
        // without [DONE].
        QTest::addColumn<QStringList>("modelSays");
        // The expected text is what rig.delivered() reports; an empty string means nothing was
        // delivered.
        QTest::addColumn<QString>("delivered");
        QTest::addColumn<QString>("notice");
        // The list's size is also the expected number of transcriber calls, because routes()
        // compares it with rig.whisper.calls().
        QTest::addColumn<QStringList>("translateFlags"); // per whisper call: "t" translate, "-" not
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("state");

        // The notice expected whenever the server answers a chat request with an HTTP error, as
        // the "HTTP 503" rows script it.
        const QString loading = QStringLiteral("Local model still loading");
        // Every way back to the untranslated transcript says so.
        const QString empty = QStringLiteral("Not translated \u2014 the translation came back empty");
        QTest::newRow("off: transcript as is")
            << "off"
            << "auto" << false << false << "" << QStringList{"Hello there."} << QStringList{} << "Hello there."
            << "" << QStringList{"-"} << QStringList{"2/12/auto/0/0/none"} << int(State::Idle);
        QTest::newRow("A: English by the transcriber")
            << "en"
            << "auto" << false << false << "" << QStringList{"Good morning"} << QStringList{} << "Good morning"
            << "" << QStringList{"t"} << QStringList{"2/12/auto/1/0/none"} << int(State::Idle);
        // An empty English transcript delivers nothing, shows no notice and writes no record, and
        // the state still returns to Idle.
        QTest::newRow("A: empty English ends silently")
            << "en"
            << "de" << false << false << "" << QStringList{""} << QStringList{} << ""
            << "" << QStringList{"t"} << QStringList{} << int(State::Idle);
        QTest::newRow("B: English source never translated")
            << "en"
            << "en" << false << false << "" << QStringList{"Hi you"} << QStringList{} << "Hi you"
            << "" << QStringList{"-"} << QStringList{"2/6/en/1/0/none"} << int(State::Idle);
        // A failing transcriber is the one case here with an error: state Error, the failure as
        // the notice, nothing delivered and no record.
        QTest::newRow("B: transcriber fails")
            << "off"
            << "auto" << false << false << "" << QStringList{"!"} << QStringList{} << ""
            << "Transcription failed" << QStringList{"-"} << QStringList{} << int(State::Error);
        // An empty transcript on the plain route ends quietly, just like the empty English on A.
        QTest::newRow("B: empty transcript") << "off"
                                             << "auto" << false << false << "" << QStringList{""} << QStringList{} << ""
                                             << "" << QStringList{"-"} << QStringList{} << int(State::Idle);
        // The recogniser answers "en", so the cleanup runs on the English speech. The model's two
        // pieces join into the delivered "Hello.".
        QTest::newRow("C: English speech cleaned up")
            << "en"
            << "auto" << true << true << "en" << QStringList{"um hello"} << QStringList{"Hello", "."} << "Hello."
            << "" << QStringList{"-"} << QStringList{"2/8/auto/1/1/Apple Intelligence"} << int(State::Idle);
        // The recogniser answers "de", so a second transcriber call with --translate gives the
        // English. The model gets no request, as the empty modelSays shows.
        QTest::newRow("C2: German speech translated by the transcriber")
            << "en"
            << "auto" << true << true << "de" << QStringList{"Guten Tag", "Good day"} << QStringList{} << "Good day"
            << "" << QStringList{"-", "t"} << QStringList{"2/9/auto/1/1/Apple Intelligence"} << int(State::Idle);
        // A second call that returns empty sends out the first call's transcript, with the shared
        // "Not translated" notice.
        QTest::newRow("C2: empty English delivers the transcript")
            << "en"
            << "fr" << true << true << "" << QStringList{"Bonjour", ""} << QStringList{} << "Bonjour" << empty
            << QStringList{"-", "t"} << QStringList{"1/7/fr/1/1/Apple Intelligence"} << int(State::Idle);
        QTest::newRow("C: German speech, empty English delivers the transcript")
            << "en"
            << "auto" << true << true << "de" << QStringList{"Guten Tag", ""} << QStringList{} << "Guten Tag" << empty
            << QStringList{"-", "t"} << QStringList{"2/9/auto/1/1/Apple Intelligence"} << int(State::Idle);
        // The model is up but cleanup is off; the model's pieces are joined and delivered as they
        // stream.
        QTest::newRow("D: one hop on the model")
            << "es"
            << "de" << false << true << "" << QStringList{"Guten Tag"} << QStringList{"Buenos", " días"}
            << "Buenos días"
            << "" << QStringList{"-"} << QStringList{"2/9/de/1/0/Apple Intelligence"} << int(State::Idle);
        // An error status before any piece falls back to the transcript and shows the loading
        // notice.
        QTest::newRow("D: fails before the first piece")
            << "es"
            << "de" << false << true << "" << QStringList{"Guten Tag"} << QStringList{"HTTP 503"} << "Guten Tag"
            << loading << QStringList{"-"} << QStringList{"2/9/de/1/0/Apple Intelligence"} << int(State::Idle);
        // The stream sends one piece and then hangs up without its terminator. The transcript is
        // delivered in place of the partial piece.
        QTest::newRow("D: stream cut off delivers the transcript")
            << "es"
            << "de" << false << true << "" << QStringList{"Guten Tag"} << QStringList{"Parcial", "CLOSE"} << "Guten Tag"
            << "Lost connection to the local model" << QStringList{"-"} << QStringList{"2/9/de/1/0/Apple Intelligence"}
            << int(State::Idle);
        // The recogniser takes every text for Russian, the English too: the
        // way through English is taken once, and the model then gets English.
        QTest::newRow("D: a language the model does not serve goes through English once")
            << "es"
            << "auto" << false << true << "ru" << QStringList{"Privet", "Hello"} << QStringList{"Hola"} << "Hola"
            << "" << QStringList{"-", "t"} << QStringList{"1/6/auto/1/0/Apple Intelligence"} << int(State::Idle);
        QTest::newRow("D: through English, empty English delivers the transcript")
            << "es"
            << "auto" << false << true << "ru" << QStringList{"Privet", ""} << QStringList{} << "Privet" << empty
            << QStringList{"-", "t"} << QStringList{"1/6/auto/1/0/Apple Intelligence"} << int(State::Idle);
        // Here the source is set to Russian rather than recognised, so the first hop through
        // English is planned. The record keeps "ru" and no model name.
        QTest::newRow("E: unsupported source through English")
            << "es"
            << "ru" << false << true << "" << QStringList{"Privet", "Hello"} << QStringList{"Hola"} << "Hola"
            << "" << QStringList{"-", "t"} << QStringList{"1/6/ru/1/0/none"} << int(State::Idle);
        QTest::newRow("E: empty first hop delivers the transcript")
            << "es"
            << "ru" << false << true << "" << QStringList{"Privet", ""} << QStringList{} << "Privet" << empty
            << QStringList{"-", "t"} << QStringList{"1/6/ru/1/0/none"} << int(State::Idle);
        // A failure on the second, translating call is an error like a failure on the first.
        // Nothing is delivered, yet a record is still written.
        QTest::newRow("E: first hop fails")
            << "es"
            << "ru" << false << true << "" << QStringList{"Privet", "!"} << QStringList{} << ""
            << "Transcription failed" << QStringList{"-", "t"} << QStringList{"1/6/ru/1/0/none"} << int(State::Error);
        // Cleanup with no target fails before its first piece: the source text goes out under the
        // loading notice.
        QTest::newRow("F: cleanup fails at once")
            << "off"
            << "auto" << true << true << "" << QStringList{"so um yes"} << QStringList{"HTTP 503"} << "so um yes"
            << loading << QStringList{"-"} << QStringList{"3/9/auto/0/1/Apple Intelligence"} << int(State::Idle);
        // An answer that ends normally with no text is no answer: the source
        // text goes out as when the model fails before its first piece.
        QTest::newRow("F: stop marker first delivers the transcript")
            << "off"
            << "auto" << true << true << "" << QStringList{"so um yes"} << QStringList{"<|eot_id|>", "lost words"}
            << "so um yes"
            << "Local model gave no answer" << QStringList{"-"} << QStringList{"3/9/auto/0/1/Apple Intelligence"}
            << int(State::Idle);
        // Pieces that hold only an empty string and a space count as no answer at all.
        QTest::newRow("D: an answer of no pieces delivers the transcript")
            << "es"
            << "de" << false << true << "" << QStringList{"Guten Tag"} << QStringList{"", " "} << "Guten Tag"
            << "Local model gave no answer" << QStringList{"-"} << QStringList{"2/9/de/1/0/Apple Intelligence"}
            << int(State::Idle);
        // With the model down, the transcriber's translation is delivered, and the notice says
        // that the model was unavailable.
        QTest::newRow("G: transcriber translates without the model")
            << "es"
            << "de" << false << false << "" << QStringList{"Guten Tag", "Good day"} << QStringList{} << "Good day"
            << "Whisper translation — local model unavailable" << QStringList{"-", "t"}
            << QStringList{"2/9/de/1/0/none"} << int(State::Idle);
        // An empty translation on G delivers the first transcript under its own "Not translated"
        // notice.
        QTest::newRow("G: empty translation delivers the transcript")
            << "es"
            << "de" << false << false << "" << QStringList{"Guten Tag", ""} << QStringList{} << "Guten Tag"
            << "Not translated — local model unavailable" << QStringList{"-", "t"} << QStringList{"2/9/de/1/0/none"}
            << int(State::Idle);
    }
    // Every row pastes, and each rig is new, so the transcriber call numbers start at 1 for each
    // row.
    void routes()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(bool, cleanup);
        QFETCH(bool, modelUp);
        QFETCH(QString, recognised);
        QFETCH(QStringList, whisper);
        QFETCH(QStringList, modelSays);
        QFETCH(QString, delivered);
        QFETCH(QString, notice);
        QFETCH(QStringList, translateFlags);
        QFETCH(QStringList, records);
        QFETCH(int, state);

        // The rig starts with the fake model either up or down.
        Rig rig(modelUp);
        // The wait must succeed when the model is up. When it is down, "|| !modelUp" ignores the
        // wait's result, whatever the rig reports.
        QVERIFY(rig.waitForModel(modelUp ? AIAvailabilityState::Available : AIAvailabilityState::ModelNotReady)
                || !modelUp);
        rig.settings.setTargetLanguageCode(target);
        rig.settings.setSourceLanguageCode(source);
        rig.settings.setAiCleanupEnabled(cleanup);
        rig.settings.setInsertionMode(InsertionMode::Paste);
        // An empty recognised column leaves the recogniser's own answer in place.
        if (!recognised.isEmpty())
            rig.recognizer->answer = recognised;
        // Call N reads its script from the files numbered N, counting from 1. For example,
        // {"Privet", "!"} writes 1.txt containing Privet and a 2.mode of fail.
        for (int i = 0; i < whisper.size(); ++i) {
            if (whisper[i] == QLatin1String("!"))
                rig.whisper.set(QStringLiteral("%1.mode").arg(i + 1), "fail");
            else
                rig.whisper.set(QStringLiteral("%1.txt").arg(i + 1), whisper[i].toUtf8());
        }
        // Without modelSays the chat path gets no script at all.
        if (!modelSays.isEmpty()) {
            // For "HTTP 503", mid(5) leaves "503", so the status is 503. The body always carries
            // the same loading error, whatever the status.
            if (modelSays.first().startsWith(QLatin1String("HTTP "))) {
                const int status = modelSays.first().mid(5).toInt();
                rig.server.scripts["/v1/chat/completions"] = {
                    {{0, FakeModelServer::json(status, "{\"error\":{\"code\":503,\"message\":\"Loading model\"}}")}}};
            } else if (modelSays.last() == QLatin1String("CLOSE")) {
                // The pieces exclude the CLOSE item. Removing the script's last step is what ends
                // the stream without its terminator.
                FakeModelServer::Script script = FakeModelServer::answer(modelSays.mid(0, modelSays.size() - 1));
                script.steps.removeLast(); // [DONE]
                rig.server.scripts["/v1/chat/completions"] = script;
            } else {
                rig.server.scripts["/v1/chat/completions"] = FakeModelServer::answer(modelSays);
            }
        }

        // One second of speech. dictate must report success before anything else is checked.
        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delivered(), delivered);
        QCOMPARE(rig.noticeText(), notice);
        // Calls are numbered from 1, so flag i is checked against the arguments of call i + 1.
        QCOMPARE(rig.whisper.calls(), translateFlags.size());
        for (int i = 0; i < translateFlags.size(); ++i)
            QCOMPARE(rig.whisper.arguments(i + 1).contains(QStringLiteral("--translate")),
                     translateFlags[i] == QLatin1String("t"));
        QCOMPARE(rig.records(), records);
        QCOMPARE(int(rig.menuBar->state()), state);
        // When no notice is expected, the HUD must hide. QTRY allows the hiding to come later
        // through the event loop.
        if (notice.isEmpty())
            QTRY_COMPARE(rig.dictation.hud().kind(), HudKind::Hidden);
        // Nothing may stay in the temporary directory on any route, the failing ones included.
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    // The HUD names the target in the interface language; the local model is
    // told it in English.
    void targetNamedForEachReader()
    {
        // German is installed as the interface language. The scope guard puts back the default
        // catalog however the test exits, an early QVERIFY return included.
        QVERIFY(StringCatalog::install(QStringLiteral("de")));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        Rig rig(true);
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setTargetLanguageCode(QStringLiteral("es"));
        rig.settings.setSourceLanguageCode(QStringLiteral("de"));
        rig.settings.setInsertionMode(InsertionMode::Paste);
        rig.whisper.set(QStringLiteral("1.txt"), "Guten Tag");
        rig.server.scripts["/v1/chat/completions"] = FakeModelServer::answer({"Buenos", " días"});
        // Collects the target name of each Translating HUD.
        QStringList shown;
        connect(&rig.dictation, &DictationState::hudChanged, this, [&](const DictationHUDState &hud) {
            if (hud.kind() == HudKind::Translating)
                shown << hud.targetDisplayName();
        });

        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delivered(), QStringLiteral("Buenos días"));
        // Exactly one Translating HUD, and it names the target in German.
        QCOMPARE(shown, QStringList{QStringLiteral("Spanisch")});
        // The first chat request's body must name the target in English and never in German;
        // bodies are indexed like paths.
        const int chat = int(rig.server.paths.indexOf("/v1/chat/completions"));
        QVERIFY(chat >= 0);
        QVERIFY2(rig.server.bodies.at(chat).contains("Spanish"), rig.server.bodies.at(chat).constData());
        QVERIFY(!rig.server.bodies.at(chat).contains("Spanisch"));
    }

    // A cleanup names no language: the HUD says it cleans up, not that it
    // translates, whatever the target.
    void cleanupShowsItsOwnProgress_data()
    {
        // Both rows run a cleanup; only the second has a target, an English one, with the
        // recogniser answering English.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<QStringList>("whisper");
        QTest::newRow("F: no translation") << "off"
                                           << "" << QStringList{"so um yes"};
        QTest::newRow("C: English speech to English") << "en"
                                                      << "en" << QStringList{"so um yes"};
    }
    void cleanupShowsItsOwnProgress()
    {
        QFETCH(QString, target);
        QFETCH(QString, recognised);
        QFETCH(QStringList, whisper);
        Rig rig(true);
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setTargetLanguageCode(target);
        rig.settings.setAiCleanupEnabled(true);
        rig.settings.setInsertionMode(InsertionMode::Paste);
        if (!recognised.isEmpty())
            rig.recognizer->answer = recognised;
        for (int i = 0; i < whisper.size(); ++i)
            rig.whisper.set(QStringLiteral("%1.txt").arg(i + 1), whisper[i].toUtf8());
        rig.server.scripts["/v1/chat/completions"] = FakeModelServer::answer({"So, yes."});
        // Records the kind of every HUD change during the dictation.
        QList<HudKind> shown;
        connect(&rig.dictation, &DictationState::hudChanged, this,
                [&](const DictationHUDState &hud) { shown << hud.kind(); });

        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delivered(), QStringLiteral("So, yes."));
        QVERIFY(shown.contains(HudKind::CleaningUp));
        QVERIFY(!shown.contains(HudKind::Translating));
    }

    void modelFailureAfterFirstPieceLosesNoText_data()
    {
        // The answer stalls after its first piece in every row. Only the delivery mode, the focus
        // and the terminal vary.
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("focusMoved");
        QTest::addColumn<bool>("terminal");
        QTest::newRow("paste mode delivers the transcript") << true << false << false;
        QTest::newRow("typing keeps what was typed, the source goes to the clipboard") << false << false << false;
        // A terminal pastes the source on Shift+Insert, from the primary selection.
        QTest::newRow("typing into a terminal keeps what was typed, the source waits for Shift+Insert")
            << false << false << true;
        QTest::newRow("typing fell back to the clipboard") << false << true << false;
    }
    void modelFailureAfterFirstPieceLosesNoText()
    {
        QFETCH(bool, paste);
        QFETCH(bool, focusMoved);
        QFETCH(bool, terminal);
        Rig rig(true);
        // The front application becomes a terminal, pid 300, so the source text is also expected
        // in the primary selection.
        if (terminal) {
            rig.probe.front = FakeFocusProbe::app(300, QStringLiteral("XTerm"), 5);
            rig.probe.front->terminal = true;
        }
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setAiCleanupEnabled(true);
        // The recording began in the editor while the browser is now in front. With ClipboardOnly
        // protection, nothing may be typed there.
        if (focusMoved) {
            rig.snapshot = editorSnapshot(rig);
            rig.settings.setFocusProtectionMode(FocusProtectionMode::ClipboardOnly);
        }
        // The rows that are not in paste mode expect typing, because the delivered text is checked
        // as a prefix of the answer.
        rig.settings.setInsertionMode(paste ? InsertionMode::Paste : InsertionMode::AutoByDuration);
        rig.whisper.set(QStringLiteral("1.txt"), "so um yes I think we should go");
        // Pieces longer than the hold-back, then the server stops answering.
        const QString answer = QStringLiteral("So, yes: I think we should go there together tomorrow.");
        // The first event carries the whole answer, longer than the hold-back, so part of it can
        // be typed before the stall.
        rig.server.scripts["/v1/chat/completions"] = silentAfter(answer);
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        QVERIFY(stopAfterSpeaking(rig));
        QVERIFY(rig.modelFallsSilent());
        // The signal may already have fired during modelFallsSilent. Waiting only when the count
        // is still 0 saves up to five seconds.
        QVERIFY(ended.count() == 1 || ended.wait(5000));
        const QString delivered = rig.delivered();
        QString notice = QStringLiteral("Local model stopped responding");
        if (paste) {
            QCOMPARE(delivered, QStringLiteral("so um yes I think we should go"));
        } else if (focusMoved) {
            // Nothing typed into the wrong window; the whole source text, not
            // the first piece alone, waits on the clipboard.
            QCOMPARE(delivered, QString());
            QCOMPARE(rig.clipboard.text(), QStringLiteral("so um yes I think we should go"));
        } else {
            // What was typed stays; the whole source text waits on the
            // clipboard, and the notice says so.
            QVERIFY2(!delivered.isEmpty() && answer.startsWith(delivered) && delivered != answer,
                     qPrintable(delivered));
            QCOMPARE(rig.clipboard.text(), QStringLiteral("so um yes I think we should go"));
            // Only the terminal row also fills the primary selection.
            QCOMPARE(rig.clipboard.selectionText(),
                     terminal ? QStringLiteral("so um yes I think we should go") : QString());
            // The notice names the paste keys that fit the front application.
            notice += terminal ? QStringLiteral(" — original text copied to clipboard. Press Shift+Insert to paste.")
                               : QStringLiteral(" — original text copied to clipboard. Press Ctrl+V to paste.");
        }
        QCOMPARE(rig.noticeText(), notice);
        QCOMPARE(rig.menuBar->state(), State::Idle);
    }

    // A notice of the delivery takes the HUD over from the progress pill: the
    // dictation ends only once the recorded application's way is decided,
    // so the HUD never hides in between.
    void deliveryNoticeFollowsTheProgressPill_data()
    {
        // With comesBack false the browser stays in front after the editor is activated, so the
        // text goes to the clipboard instead.
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<QString>("notice");
        QTest::newRow("pasted in the editor") << true << QStringLiteral("Pasted in Editor");
        QTest::newRow("the editor does not come back")
            << false
            << QStringLiteral("Couldn't switch back to Editor — text copied to clipboard. Press Ctrl+V to paste.");
    }
    void deliveryNoticeFollowsTheProgressPill()
    {
        QFETCH(bool, comesBack);
        QFETCH(QString, notice);
        Rig rig;
        rig.snapshot = editorSnapshot(rig);
        // After activation the browser, pid 200, answers as the front application instead of the
        // editor.
        if (!comesBack)
            rig.probe.frontAfterActivation = std::optional(FakeFocusProbe::app(200, QStringLiteral("Browser"), 3));
        QList<HudKind> shown;
        connect(&rig.dictation, &DictationState::hudChanged, this,
                [&](const DictationHUDState &hud) { shown << hud.kind(); });
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        QVERIFY(stopAfterSpeaking(rig));

        // The editor is given its moment to come to the front.
        QTRY_VERIFY(rig.clock.pauses.contains(TextInserter::reactivationWaitMs));
        QCOMPARE(ended.count(), 0);
        QCOMPARE(rig.menuBar->state(), State::Transcribing);
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Transcribing);
        // Cleared so that only the HUD changes after the pause are checked.
        shown.clear();

        // The pause ends; the delivery and the end of the dictation follow within this advance.
        rig.clock.advanceBy(TextInserter::reactivationWaitMs);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(rig.noticeText(), notice);
        // Exactly one change: from the progress pill straight to the notice, with no Hidden in
        // between.
        QCOMPARE(shown, QList<HudKind>{HudKind::Notice});
        QCOMPARE(rig.menuBar->state(), State::Idle);
        // The text is either pasted into the editor or left on the clipboard, never both.
        QCOMPARE(rig.delivered(), comesBack ? QStringLiteral("hello world") : QString());
        QCOMPARE(rig.clipboard.text(), comesBack ? QString() : QStringLiteral("hello world"));
    }

    // A typed or pasted answer starts at its first visible character and ends
    // at its last: a line break before or after it (a lone CR is one) would
    // run a terminal's line or send a chat message, and what shows nothing
    // after it (a zero-width space, a BOM) would only follow the Return. An
    // answer of whitespace alone is no answer, and the source text is typed
    // instead.
    void deliveredAnswerIsItsTextAlone_data()
    {
        // Each row scripts the model's pieces and expects the text that is typed or pasted and the
        // notice.
        QTest::addColumn<QStringList>("modelSays");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("paste");
        // The notice for an answer that has nothing visible in it; the source "so um yes" is typed
        // in its place.
        const QString noAnswer = QStringLiteral("Local model gave no answer");
        QTest::newRow("whitespace only") << QStringList{"  \n "} << "so um yes" << noAnswer << false;
        QTest::newRow("whitespace in pieces") << QStringList{" ", "\n", "\t "} << "so um yes" << noAnswer << false;
        QTest::newRow("invisible characters only")
            << QStringList{"\u200b", "\n\ufeff"} << "so um yes" << noAnswer << false;
        // Each trailing-invisible case is added twice, typed and pasted. addRow takes a
        // printf-style name, so the mode shows in the row name.
        for (bool paste : {false, true}) {
            const char *mode = paste ? ", pasted" : ", typed";
            QTest::addRow("zero-width space after the last line break%s", mode)
                << QStringList{"Das ist gut.\n\u200b"} << "Das ist gut."
                << "" << paste;
            QTest::addRow("BOM after the last line break%s", mode)
                << QStringList{"Das ist gut.\n", "\ufeff"} << "Das ist gut."
                << "" << paste;
            // A left-to-right mark, a zero-width joiner, a space, a word joiner and a
            // right-to-left mark around a CR LF all go with the break.
            QTest::addRow("joiners and marks around the last line break%s", mode)
                << QStringList{"Das ist gut.\u200e\r\n\u200d \u2060\u200f"} << "Das ist gut."
                << "" << paste;
        }
        // Leading line breaks in a piece of their own are dropped before the first visible
        // character.
        QTest::newRow("line breaks before the text") << QStringList{"\n\n", "So, yes."} << "So, yes."
                                                     << "" << false;
        // Leading breaks spread over two pieces go, while the break inside the long answer stays.
        QTest::newRow("long answer after line breaks")
            << QStringList{"\n", " \n", "So, yes: I think we should ", "go there together.\nTomorrow."}
            << "So, yes: I think we should go there together.\nTomorrow."
            << "" << false;
        QTest::newRow("line break at the end") << QStringList{"Das ist gut.\n"} << "Das ist gut."
                                               << "" << false;
        // A CR on its own at the end counts as a line break and goes.
        QTest::newRow("lone CR at the end") << QStringList{"Das ist gut.\r"} << "Das ist gut."
                                            << "" << false;
        QTest::newRow("line breaks at the end in pieces of their own")
            << QStringList{"Das ist gut.", "\r\n", " \n", "\r"} << "Das ist gut."
            << "" << false;
        // Thirty newlines after the text, more than the hold-back, must still all be dropped.
        QTest::newRow("more line breaks at the end than the hold-back")
            << QStringList{"Das ist gut.", QString(30, QLatin1Char('\n'))} << "Das ist gut."
            << "" << false;
        // The CR that ends the first piece and the LF that opens the second join into an inner CR
        // LF, which is kept. The two CR LF pairs at the end go.
        QTest::newRow("line breaks inside kept, those at the end not")
            << QStringList{"Erste Zeile.\r", "\nZweite Zeile, die etwas länger ist.\r\n\r\n"}
            << "Erste Zeile.\r\nZweite Zeile, die etwas länger ist."
            << "" << false;
    }
    void deliveredAnswerIsItsTextAlone()
    {
        QFETCH(QStringList, modelSays);
        QFETCH(QString, typed);
        QFETCH(QString, notice);
        QFETCH(bool, paste);
        Rig rig(true);
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setAiCleanupEnabled(true);
        rig.settings.setInsertionMode(paste ? InsertionMode::Paste : InsertionMode::AutoByDuration);
        rig.whisper.set(QStringLiteral("1.txt"), "so um yes");
        rig.server.scripts["/v1/chat/completions"] = FakeModelServer::answer(modelSays);

        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delivered(), typed);
        // Paste rows must produce a paste event, and typed rows must not.
        QCOMPARE(rig.typer.events().join(QString()).contains(QLatin1String("paste")), paste);
        // In the typed rows the clipboard stays empty; in the paste rows it holds the pasted text.
        QCOMPARE(rig.clipboard.text(), paste ? typed : QString());
        QCOMPARE(rig.noticeText(), notice);
        QCOMPARE(rig.menuBar->state(), State::Idle);
    }

    // The model goes silent while the delivery decision of its text pauses:
    // the whole source text still ends up where the user can get it.
    void modelFailureWhileTheDecisionPausesLosesNoText_data()
    {
        // In both rows the editor is recorded as the target, and the stream stalls after its first
        // event.
        QTest::addColumn<bool>("paste");
        QTest::newRow("paste mode pastes the source text") << true;
        QTest::newRow("typing puts the whole source text on the clipboard") << false;
    }
    void modelFailureWhileTheDecisionPausesLosesNoText()
    {
        QFETCH(bool, paste);
        Rig rig(true);
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setAiCleanupEnabled(true);
        rig.settings.setInsertionMode(paste ? InsertionMode::Paste : InsertionMode::AutoByDuration);
        rig.snapshot = editorSnapshot(rig);
        // A pasted text gets the editor back; the typed stream's first piece does not.
        if (!paste)
            rig.probe.frontAfterActivation = std::optional(FakeFocusProbe::app(200, QStringLiteral("Browser"), 3));
        // The source text that the checks at the end expect to find delivered or on the clipboard.
        const QString source = QStringLiteral("so um yes I think we should go");
        rig.whisper.set(QStringLiteral("1.txt"), source.toUtf8());
        rig.server.scripts["/v1/chat/completions"] =
            silentAfter(QStringLiteral("So, yes: I think we should go there together tomorrow."));
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        // The last notice shows for its time, which passes with the rest below.
        QStringList notices;
        // Collects the text of every notice shown, in order, so the last one can be checked.
        connect(&rig.dictation, &DictationState::hudChanged, this, [&](const DictationHUDState &hud) {
            if (hud.kind() == HudKind::Notice)
                notices << hud.text();
        });
        QVERIFY(stopAfterSpeaking(rig));

        // The stream fails after its idle limit: the client hangs up.
        QVERIFY(rig.modelFallsSilent());
        // One hang-up on the server shows that the client gave up on the stream. The inserter then
        // reaches its reactivation pause before the dictation ends.
        QTRY_COMPARE(rig.server.hangUps, 1);
        QTRY_VERIFY(rig.clock.pauses.contains(TextInserter::reactivationWaitMs));
        QCOMPARE(ended.count(), 0);

        // Runs every pending pause and timer on the rig clock, the reactivation wait and the
        // notice times among them.
        rig.clock.runAll();
        QVERIFY(ended.count() == 1 || ended.wait(5000));
        // Pasting got the editor back, so the source is pasted. Typing did not, so the source is
        // left on the clipboard and nothing is delivered.
        if (paste) {
            QCOMPARE(rig.delivered(), source);
        } else {
            QCOMPARE(rig.delivered(), QString());
            QCOMPARE(rig.clipboard.text(), source);
        }
        QVERIFY(!notices.isEmpty());
        QCOMPARE(notices.last(), QStringLiteral("Local model stopped responding"));
        QCOMPARE(rig.menuBar->state(), State::Idle);
    }

    // Quitting while the model's answer streams leaves on the clipboard what
    // a failed answer leaves: the source text, whatever part of the answer
    // was typed, held back for a paste, or copied.
    void quittingMidAnswerLeavesTheSourceText_data()
    {
        // Each row stops the paster while the answer is stalled after its first event.
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("focusMoved");
        QTest::newRow("typing, the first piece typed") << false << false;
        QTest::newRow("paste mode, nothing pasted yet") << true << false;
        QTest::newRow("typing fell back to the clipboard") << false << true;
    }
    void quittingMidAnswerLeavesTheSourceText()
    {
        QFETCH(bool, paste);
        QFETCH(bool, focusMoved);
        Rig rig(true);
        QVERIFY(rig.waitForModel(AIAvailabilityState::Available));
        rig.settings.setAiCleanupEnabled(true);
        rig.settings.setInsertionMode(paste ? InsertionMode::Paste : InsertionMode::AutoByDuration);
        if (focusMoved) {
            rig.snapshot = editorSnapshot(rig);
            rig.settings.setFocusProtectionMode(FocusProtectionMode::ClipboardOnly);
        }
        // The source text that rig.paster.stop must leave behind, whatever the row.
        const QString source = QStringLiteral("so um yes I think we should go");
        rig.whisper.set(QStringLiteral("1.txt"), source.toUtf8());
        const QString answer = QStringLiteral("So, yes: I think we should go there together tomorrow.");
        rig.server.scripts["/v1/chat/completions"] = silentAfter(answer);
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        QVERIFY(stopAfterSpeaking(rig));
        // The first event is in; the rest of the answer never comes.
        QVERIFY(TestSupport::waitUntil(
            [&] { return rig.modelClock.pauses.count(Rig::modelConfig().idleTimeoutMs) >= 2; }, 10000));
        // What the first event delivered. Typing rows into the editor must have typed a prefix of
        // the answer; paste and clipboard-only rows may have delivered nothing.
        const QString typed = rig.delivered();
        QVERIFY2(paste || focusMoved || (!typed.isEmpty() && answer.startsWith(typed)), qPrintable(typed));

        // What the application does as it quits; the stream's end after it
        // sends nothing more out.
        const qsizetype left = rig.paster.stop(1000);
        // The stall ends after the quit, and the stream's end must not deliver anything more.
        QVERIFY(rig.modelFallsSilent());
        QVERIFY(ended.count() == 1 || ended.wait(5000));
        QCOMPARE(left, source.size());
        QCOMPARE(rig.clipboard.text(), source);
        QCOMPARE(rig.clipboard.handedOver(), QStringList{source});
        // Nothing more was delivered after the quit than before it.
        QCOMPARE(rig.delivered(), typed);
    }

    // Quitting, or a cancel of every running transcription, stops the
    // transcriber and ends the dictation as if nothing had been said: no
    // failure, no record, no recording left behind.
    void cancelledTranscriptionEndsQuietly_data()
    {
        // The two ways of cutting a hanging transcription short: a cancel or the application
        // quitting.
        QTest::addColumn<bool>("quit");
        QTest::newRow("cancelled") << false;
        QTest::newRow("the application quits") << true;
    }
    void cancelledTranscriptionEndsQuietly()
    {
        QFETCH(bool, quit);
        Rig rig;
        // The first transcriber call hangs, so the dictation stays in its transcription until it
        // is cut short.
        rig.whisper.set(QStringLiteral("1.mode"), "hang");
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        QVERIFY(stopAfterSpeaking(rig));
        // Waits until the hanging call has a process, so the cancel or the quit hits a running
        // transcriber.
        QTRY_VERIFY(rig.whisper.pid(1) != 0);

        // The quit is queued at zero delay before exec starts the loop; exec returns once the loop
        // has left.
        if (quit) {
            // Leaving the event loop is what emits aboutToQuit.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        } else {
            cancelRunningTranscriptions();
        }
        // Up to ten seconds for the transcriber to be stopped and the dictation to end.
        QVERIFY(ended.count() == 1 || ended.wait(10000));
        QCOMPARE(rig.menuBar->state(), State::Idle);
        // No error message, no notice, no record and no temporary file: the end looks as if
        // nothing had been said.
        QVERIFY(rig.menuBar->lastErrorMessage().isNull());
        QCOMPARE(rig.noticeText(), QString());
        QTRY_COMPARE(rig.dictation.hud().kind(), HudKind::Hidden);
        QCOMPARE(rig.records(), QStringList());
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
        // The process of call 1 must be gone, not just abandoned.
        QTRY_VERIFY(!rig.whisper.exists(1));
        QCOMPARE(rig.delivered(), QString());
    }

private:
    // An answer that streams `first` (longer than the hold-back), then stops
    // answering with the connection open.
    static FakeModelServer::Script silentAfter(const QString &first)
    {
        // keepOpen holds the connection after the single step, so the client sees only silence
        // after the first event.
        FakeModelServer::Script script;
        script.keepOpen = true;
        // The first step, at delay 0, sends the stream head and one event together.
        script.steps << FakeModelServer::Step{0, FakeModelServer::streamHead() + FakeModelServer::event(first)};
        return script;
    }

    // Recording began in the editor (pid 100); the browser is in front now.
    static FocusSnapshot editorSnapshot(Rig &rig)
    {
        // The snapshot names the editor, pid 100 with start time 7. The probe lists that pid as
        // running with the same start time, while the browser, pid 200, is in front.
        FocusSnapshot editor;
        editor.pid = 100;
        editor.processStartTime = 7;
        editor.localizedName = QStringLiteral("Editor");
        rig.probe.running.insert(100, 7);
        rig.probe.front = FakeFocusProbe::app(200, QStringLiteral("Browser"), 3);
        return editor;
    }

    // A tap-to-toggle recording of a second of speech, stopped; the
    // processing has begun.
    static bool stopAfterSpeaking(Rig &rig)
    {
        // In tap-to-toggle mode, the first press starts the recording and the second stops it.
        rig.settings.setHotkeyTapToToggle(true);
        rig.press();
        rig.speak(1.0);
        // The rig's time moves 1100 ms, past the second of speech, before the stop.
        rig.now += 1100;
        rig.press();
        // Reports only whether the stop reached the Transcribing state, which the callers require
        // before going on.
        return rig.menuBar->state() == State::Transcribing;
    }
};

ORVINTA_TEST_MAIN(RouteRunnerTest)
#include "tst_routerunner.moc"
