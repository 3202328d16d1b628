#include "FakeFocusProtection.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeFocusProbe.h"
#include "platform/fake/FakeKeyTyper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>

#include <sys/stat.h>

using Mode = TextInserter::ResolvedMode;
using Notice = TextInserter::FocusNotice;
using NoticeKind = TextInserter::FocusNotice::Kind;

namespace {

struct RecordingNotices : NoticeDisplay {
    QStringList shown;
    void showNotice(const QString &text, Tone, double) override { shown << text; }
};

// Fakes around one paster and an inserter with focus protection off, so
// that what happens is the paster's own doing. Window 1 is in front.
struct Rig {
    FakeClipboard clipboard;
    FakeKeyTyper typer{&clipboard};
    Paster paster{typer, clipboard, [](int) {}};
    FakeFocusProbe probe;
    RecordingNotices hud;
    ManualClock clock;
    FakeFocusProtection focusOff{false};
    TextInserter inserter{paster, probe, focusOff, hud, clock.scheduler()};

    Rig() { typer.setActiveWindow(1); }

    bool drain()
    {
        auto done = std::make_shared<std::atomic_bool>(false);
        paster.enqueue([done] { *done = true; });
        return QTest::qWaitFor([done] { return done->load(); }, 5000);
    }
    // The events of each delivery, without the waits for modifiers.
    QStringList sent() const
    {
        QStringList out = typer.events();
        out.removeAll(QStringLiteral("modifiers"));
        return out;
    }
};

QString noticeText(NoticeKind kind, const QString &name = {})
{
    return TextInserter::noticeContent(Notice{kind, name}).text;
}

} // namespace

class PasterTest : public QObject
{
    Q_OBJECT

private slots:
    // Another window in front, or the target closed, after the third
    // group: nothing more is typed, the rest is on the clipboard and the
    // user is told. Also while the window manager has yet to name the
    // window that has the keyboard focus now.
    void typingStopsWhenTheWindowInFrontChanges_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("focusAlone");
        QTest::newRow("another window takes the focus") << false << false;
        QTest::newRow("the target closes") << true << false;
        QTest::newRow("the focus moves before the window manager tells") << false << true;
        QTest::newRow("the target closes, the window manager tells later") << true << true;
    }
    void typingStopsWhenTheWindowInFrontChanges()
    {
        QFETCH(bool, closed);
        QFETCH(bool, focusAlone);
        Rig rig;
        int pieces = 0;
        rig.typer.onTyped([&](const QString &) {
            if (++pieces == 3) {
                if (closed)
                    rig.typer.setClosed(1);
                if (focusAlone)
                    rig.typer.setKeyboardFocus(2);
                else
                    rig.typer.setActiveWindow(closed ? 0 : 2);
            }
        });
        rig.inserter.deliver(QStringLiteral("Hello world"), Mode::Typewriter);
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), QStringLiteral("Hel"));
        QCOMPARE(rig.clipboard.text(), QStringLiteral("lo world"));
        QCOMPARE(rig.typer.events().last(), QStringLiteral("finish"));
        const QString expected = closed ? noticeText(NoticeKind::ClipboardOriginalGone)
                                        : noticeText(NoticeKind::ClipboardByUserPreference);
        QTRY_COMPARE(rig.hud.shown, QStringList{expected});
    }

    // The rest of a text cut short waits for the keys that paste where the
    // user pastes it: the window typed into while it is there, else the one
    // in front. Shift+Insert pastes a terminal's primary selection, which
    // holds the rest too.
    void theRestWaitsForTheKeysOfWhereItIsPasted_data()
    {
        QTest::addColumn<bool>("targetIsTerminal");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("terminalInFront");
        QTest::addColumn<bool>("shiftInsert");
        QTest::newRow("a terminal, behind another window") << true << false << false << true;
        QTest::newRow("a terminal closed, an editor in front") << true << true << false << false;
        QTest::newRow("an editor closed, a terminal in front") << false << true << true << true;
        QTest::newRow("an editor, behind a terminal") << false << false << true << false;
    }
    void theRestWaitsForTheKeysOfWhereItIsPasted()
    {
        QFETCH(bool, targetIsTerminal);
        QFETCH(bool, closed);
        QFETCH(bool, terminalInFront);
        QFETCH(bool, shiftInsert);
        Rig rig;
        if (targetIsTerminal)
            rig.typer.setTerminal(1);
        if (terminalInFront)
            rig.typer.setTerminal(2);
        int pieces = 0;
        rig.typer.onTyped([&](const QString &) {
            if (++pieces == 3) {
                if (closed)
                    rig.typer.setClosed(1);
                rig.typer.setActiveWindow(2);
            }
        });
        rig.inserter.deliver(QStringLiteral("Hello world"), Mode::Typewriter);
        QVERIFY(rig.drain());
        QCOMPARE(rig.clipboard.text(), QStringLiteral("lo world"));
        QCOMPARE(rig.clipboard.selectionText(), shiftInsert ? QStringLiteral("lo world") : QString());
        const auto keys = shiftInsert ? KeyTyper::PasteKeys::ShiftInsert : KeyTyper::PasteKeys::ControlV;
        const auto kind = closed ? NoticeKind::ClipboardOriginalGone : NoticeKind::ClipboardByUserPreference;
        QTRY_COMPARE(rig.hud.shown, QStringList{TextInserter::noticeContent(Notice{kind, {}, keys}).text});
        QVERIFY(rig.hud.shown.first().endsWith(shiftInsert ? QLatin1String("Press Shift+Insert to paste.")
                                                           : QLatin1String("Press Ctrl+V to paste.")));
    }

    // Quitting mid-text: the character being typed is the last, nothing
    // queued after it is typed or pasted, and all that did not go out waits
    // on the clipboard, written once, from the quitting thread.
    void quittingStopsTypingAndKeepsTheRest_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::newRow("one text, another queued behind it") << false;
        QTest::newRow("a stream's later pieces and its paste") << true;
    }
    void quittingStopsTypingAndKeepsTheRest()
    {
        QFETCH(bool, stream);
        Rig rig;
        std::atomic_int pieces = 0;
        rig.typer.onTyped([&](const QString &) {
            if (++pieces == 3)
                rig.paster.stopTyping(); // the signal arrives mid-text
        });
        TextInserter::Stream answer(rig.inserter, Mode::Typewriter, std::nullopt, {});
        if (stream) {
            answer.append(QStringLiteral("Hello "));
            answer.append(QStringLiteral("world"));
            // Past the typing limit: pasted when the stream finishes.
            answer.append(QString(Paster::maxTypedLength, QLatin1Char('x')));
            answer.finish();
        } else {
            rig.inserter.deliver(QStringLiteral("Hello world"), Mode::Typewriter);
            rig.inserter.deliver(QStringLiteral(" Next."), Mode::Typewriter);
        }
        QTRY_COMPARE(pieces.load(), 3);
        QCOMPARE(rig.clipboard.writes(), QStringList{});

        const QString rest = stream ? QStringLiteral("lo world") + QString(Paster::maxTypedLength, QLatin1Char('x'))
                                    : QStringLiteral("lo world Next.");
        QCOMPARE(rig.paster.stop(5000), rest.size());
        QCOMPARE(rig.typer.typed(), QStringLiteral("Hel"));
        QCOMPARE(rig.clipboard.writes(), QStringList{rest});
        const QString prepared = stream ? QStringLiteral("prepare:Hello ") : QStringLiteral("prepare:Hello world");
        QCOMPARE(rig.sent(), (QStringList{prepared, "type:H/2", "type:e/2", "type:l/2", "finish"}));
        QCOMPARE(rig.hud.shown, QStringList{});
        // Nothing is left for a second stop.
        QCOMPARE(rig.paster.stop(5000), 0);
    }

    // What quitting leaves goes to the clipboard manager; where no manager
    // takes it, to a new private file, never over an earlier one. The log
    // says which of the two kept it (naming the file, never the text), and
    // that it is lost only when neither could. Mid-answer the source text
    // goes in place of the pieces not typed, until the stream lets it go.
    void quittingHandsTheRestOver_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("standIn"); // 0: none, 1: the source, 2: the source, let go again
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line"); // <file>: the file it went to
        QTest::addColumn<int>("folder");   // 0: none yet, 1: files of the names it takes are there, 2: cannot be made
        using H = Clipboard::HandOver;
        const QString rest = QStringLiteral("lo world");
        const QString source = QStringLiteral("so um yes");
        const QString noManager = QStringLiteral("no clipboard manager runs to keep the clipboard after the quit");
        QTest::newRow("kept") << int(H::Kept) << 0 << rest << int(QtInfoMsg)
                              << "quitting mid-text: 8 characters not typed are left on the clipboard" << 0;
        QTest::newRow("no clipboard manager")
            << int(H::NoManager) << 0 << rest << int(QtInfoMsg)
            << "quitting mid-text: 8 characters not typed are kept in the file <file>: " + noManager << 0;
        QTest::newRow("the manager does not take it")
            << int(H::NotTaken) << 0 << rest << int(QtInfoMsg)
            << "quitting mid-text: 8 characters not typed are kept in the file <file>: the clipboard manager did not "
               "take a copy"
            << 0;
        QTest::newRow("no clipboard manager, files of that name there")
            << int(H::NoManager) << 0 << rest << int(QtInfoMsg)
            << "quitting mid-text: 8 characters not typed are kept in the file <file>: " + noManager << 1;
        QTest::newRow("no clipboard manager, no file can be made")
            << int(H::NoManager) << 0 << rest << int(QtWarningMsg)
            << "quitting mid-text: 8 characters not typed are lost: " + noManager
                   + ", and no file could take them: cannot create the folder <folder>"
            << 2;
        QTest::newRow("mid-answer, kept")
            << int(H::Kept) << 1 << source << int(QtInfoMsg)
            << "quitting mid-answer: the source text, 9 characters, is left on the clipboard" << 0;
        QTest::newRow("mid-answer, no clipboard manager")
            << int(H::NoManager) << 1 << source << int(QtInfoMsg)
            << "quitting mid-answer: the source text, 9 characters, is kept in the file <file>: " + noManager << 0;
        QTest::newRow("the answer was whole")
            << int(H::Kept) << 2 << rest << int(QtInfoMsg)
            << "quitting mid-text: 8 characters not typed are left on the clipboard" << 0;
    }
    void quittingHandsTheRestOver()
    {
        QFETCH(int, answer);
        QFETCH(int, standIn);
        QFETCH(QString, left);
        QFETCH(int, type);
        QFETCH(QString, line);
        QFETCH(int, folder);
        Rig rig;
        rig.clipboard.setHandOverAnswer(Clipboard::HandOver(answer));
        QTemporaryDir dir;
        const QString restFolder = dir.filePath(QStringLiteral("Orvinta"));
        QStringList earlier;
        if (folder == 1) {
            // Whatever second the quit falls in, its name is taken.
            QVERIFY(QDir().mkpath(restFolder));
            const QDateTime now = QDateTime::currentDateTime();
            for (int second = 0; second < 60; ++second) {
                earlier << QDir(restFolder)
                               .filePath(QStringLiteral("untyped-text-%1.txt")
                                             .arg(now.addSecs(second).toString("yyyy-MM-dd-HHmmss")));
                QFile file(earlier.last());
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("earlier");
            }
        } else if (folder == 2) {
            QFile blocker(restFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QStringList kept;
        rig.paster.keepRestsIn(restFolder, [&kept](const QString &file) { kept << file; });
        if (standIn > 0) {
            const quint64 handle = rig.paster.standInAtQuit(QStringLiteral("so um yes"));
            if (standIn == 2)
                rig.paster.dropAtQuit(handle);
        }
        std::atomic_int pieces = 0;
        rig.typer.onTyped([&](const QString &) {
            if (++pieces == 3)
                rig.paster.stopTyping();
        });
        rig.inserter.deliver(QStringLiteral("Hello world"), Mode::Typewriter);
        QTRY_COMPARE(pieces.load(), 3);

        const QString file = QRegularExpression::escape(restFolder + QStringLiteral("/untyped-text-"))
                             + QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}")
                             + (folder == 1 ? QStringLiteral("-2") : QString()) + QStringLiteral("\\.txt");
        QStringList pattern = line.split(QStringLiteral("<file>"));
        for (QString &part : pattern)
            part = QRegularExpression::escape(part.replace(QStringLiteral("<folder>"), restFolder));
        QTest::ignoreMessage(QtMsgType(type), QRegularExpression(QLatin1Char('^') + pattern.join(file) + u'$'));
        QCOMPARE(rig.paster.stop(5000), left.size());
        QCOMPARE(rig.clipboard.writes(), QStringList{left});
        QCOMPARE(rig.clipboard.handedOver(), QStringList{left});
        QCOMPARE(rig.typer.typed(), QStringLiteral("Hel"));

        const bool inFile = line.contains(QStringLiteral("<file>"));
        QCOMPARE(kept.size(), inFile ? 1 : 0);
        if (inFile) {
            QFile written(kept.first());
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(written.readAll()), left);
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(kept.first()).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0600));
        } else if (folder != 2) {
            QVERIFY(!QFileInfo::exists(restFolder));
        }
        for (const QString &name : std::as_const(earlier)) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("earlier"));
        }
    }

    // Losing the X server ends the process from whichever thread notices
    // it, with no wait for the typing queue: what had not reached its window
    // goes to a new private file at once. The key being typed then, which
    // the server never confirmed, is in it, with every text queued behind;
    // an answer cut short leaves its source, as a quit does. The file is
    // named to the caller alone, which tells the next start.
    void losingTheDisplayKeepsWhatWasNotDelivered_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addColumn<QString>("rest");
        QTest::newRow("mid-text, another text queued") << false << QStringLiteral("llo world Next.");
        QTest::newRow("mid-answer") << true << QStringLiteral("so um yes");
    }
    void losingTheDisplayKeepsWhatWasNotDelivered()
    {
        QFETCH(bool, stream);
        QFETCH(QString, rest);
        Rig rig;
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Orvinta"));
        QStringList told;
        rig.paster.keepRestsIn(folder, [&told](const QString &file) { told << file; });
        std::atomic_int pieces = 0;
        QString file;
        rig.typer.onTyped([&](const QString &) {
            if (++pieces == 3)
                file = rig.paster.keepRestAtDisplayLoss();
        });
        TextInserter::Stream answer(rig.inserter, Mode::Typewriter, std::nullopt, {});
        if (stream) {
            answer.keepSourceAtQuit(QStringLiteral("so um yes"));
            answer.append(QStringLiteral("Hello "));
            answer.append(QStringLiteral("world"));
        } else {
            rig.inserter.deliver(QStringLiteral("Hello world"), Mode::Typewriter);
            rig.inserter.deliver(QStringLiteral(" Next."), Mode::Typewriter);
        }
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral("^the X server is gone: %1 characters not delivered are "
                                                               "kept in the file .*: the clipboard went with the X "
                                                               "server$")
                                                    .arg(rest.size())));
        QVERIFY(rig.drain());
        QVERIFY(pieces.load() > 3);
        QCOMPARE(QFileInfo(file).absolutePath(), folder);
        QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("untyped-text-")), qPrintable(file));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(kept.readAll()), rest);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(told, QStringList());
        QCOMPARE(rig.clipboard.writes(), QStringList());
        if (stream)
            answer.finish();
        // Everything went out since: nothing is owed.
        QVERIFY(rig.drain());
        QTRY_COMPARE(rig.paster.keepRestAtDisplayLoss(), QString());
    }

    // Unknown focus (no window manager) does not stop typing.
    void typingGoesOnWhenTheWindowInFrontIsUnknown()
    {
        Rig rig;
        rig.typer.setActiveWindow(0);
        rig.inserter.deliver(QStringLiteral("Hello"), Mode::Typewriter);
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), QStringLiteral("Hello"));
        QCOMPARE(rig.clipboard.writes(), QStringList{});
    }

    // A modifier pressed mid-text (the next dictation's hotkey) holds the
    // typing back before every group, not only the first.
    void everyGroupWaitsForHeldModifiers()
    {
        Rig rig;
        rig.paster.enqueue([&] { rig.paster.typewriter(QStringLiteral("abc")); });
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.events(), (QStringList{"modifiers", "prepare:abc", "type:a/2", "modifiers", "type:b/2",
                                                  "modifiers", "type:c/2", "finish"}));
    }

    // Too long, or needing too many keymap changes: pasted, not typed.
    void textsTooCostlyToTypeArePasted_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("keymapChanges");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("2,000 characters") << Paster::maxTypedLength << 0 << false;
        QTest::newRow("2,001 characters") << Paster::maxTypedLength + 1 << 0 << true;
        QTest::newRow("a few keymap changes") << 10 << Paster::maxKeymapChanges << false;
        QTest::newRow("more keymap changes") << 10 << Paster::maxKeymapChanges + 1 << true;
    }
    void textsTooCostlyToTypeArePasted()
    {
        QFETCH(int, length);
        QFETCH(int, keymapChanges);
        QFETCH(bool, pasted);
        Rig rig;
        rig.typer.setKeymapChanges(keymapChanges);
        const QString text(length, u'x');
        rig.inserter.deliver(text, Mode::Typewriter);
        QVERIFY(rig.drain());
        if (pasted) {
            QCOMPARE(rig.sent(), QStringList{QStringLiteral("paste:%1/10").arg(text)});
            QCOMPARE(rig.clipboard.text(), text);
        } else {
            QCOMPARE(rig.typer.typed(), text);
            QCOMPARE(rig.clipboard.writes(), QStringList{});
        }
    }

    // A streamed answer cut short (mid-piece or between pieces) types
    // nothing more into whatever is in front now: every later piece joins
    // the untyped rest on the clipboard, and the user is told once.
    void streamCutShortTypesNoLaterPiece_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("betweenPieces");
        QTest::newRow("another window, mid-piece") << false << false;
        QTest::newRow("the target closes, mid-piece") << true << false;
        QTest::newRow("another window, between pieces") << false << true;
        QTest::newRow("the target closes, between pieces") << true << true;
    }
    void streamCutShortTypesNoLaterPiece()
    {
        QFETCH(bool, closed);
        QFETCH(bool, betweenPieces);
        Rig rig;
        auto leave = [&] {
            if (closed)
                rig.typer.setClosed(1);
            rig.typer.setActiveWindow(closed ? 0 : 2);
        };
        int groups = 0;
        if (!betweenPieces)
            rig.typer.onTyped([&](const QString &) {
                if (++groups == 3)
                    leave();
            });
        TextInserter::Stream stream(rig.inserter, Mode::Typewriter, std::nullopt, {});
        stream.append(QStringLiteral("Hello "));
        QVERIFY(rig.drain());
        if (betweenPieces)
            leave();
        stream.append(QStringLiteral("world"));
        stream.append(QStringLiteral(" again"));
        stream.finish();
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), betweenPieces ? QStringLiteral("Hello ") : QStringLiteral("Hel"));
        QCOMPARE(rig.clipboard.text(),
                 betweenPieces ? QStringLiteral("world again") : QStringLiteral("lo world again"));
        QVERIFY(!rig.sent().join(u' ').contains(QLatin1String("paste")));
        const QString expected = closed ? noticeText(NoticeKind::ClipboardOriginalGone)
                                        : noticeText(NoticeKind::ClipboardByUserPreference);
        QTRY_COMPARE(rig.hud.shown, QStringList{expected});
        // A second notice would be posted from the queue before it runs dry.
        QVERIFY(rig.drain());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rig.hud.shown.size(), 1);
    }

    // A stream types at most the limit in all: the piece that would pass it
    // and everything after go in one paste at the end, ahead of the next
    // dictation. Gone from the front by then: on the clipboard instead.
    void streamPastesWhatPassesTheTypingLimit_data()
    {
        QTest::addColumn<bool>("frontChanges");
        QTest::addColumn<bool>("focusAlone"); // the window manager has yet to tell
        QTest::newRow("the window stays in front") << false << false;
        QTest::newRow("another window by the end") << true << false;
        QTest::newRow("the focus in another window by the end") << true << true;
    }
    void streamPastesWhatPassesTheTypingLimit()
    {
        QFETCH(bool, frontChanges);
        QFETCH(bool, focusAlone);
        Rig rig;
        const QString a(900, u'a'), b(900, u'b'), c(300, u'c'), d(300, u'd');
        TextInserter::Stream stream(rig.inserter, Mode::Typewriter, std::nullopt, {});
        for (const QString &piece : {a, b, c, d})
            stream.append(piece);
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), a + b);
        QCOMPARE(rig.clipboard.writes(), QStringList{});
        if (focusAlone)
            rig.typer.setKeyboardFocus(2);
        else if (frontChanges)
            rig.typer.setActiveWindow(2);
        stream.finish();
        rig.inserter.deliver(QStringLiteral("next"), Mode::Paste);
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), a + b);
        if (frontChanges) {
            QCOMPARE(rig.clipboard.writes(), (QStringList{c + d, QStringLiteral("next")}));
            QCOMPARE(rig.sent().filter(QStringLiteral("paste:")), QStringList{QStringLiteral("paste:next/10")});
            QTRY_COMPARE(rig.hud.shown, QStringList{noticeText(NoticeKind::ClipboardByUserPreference)});
        } else {
            QCOMPARE(rig.sent().filter(QStringLiteral("paste:")),
                     (QStringList{QStringLiteral("paste:%1/10").arg(c + d), QStringLiteral("paste:next/10")}));
            QCOMPARE(rig.hud.shown, QStringList{});
        }
    }

    // Terminals take Shift+Insert, which pastes the primary selection.
    void pasteKeystrokeSuitsTheWindow_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("terminal") << true;
        QTest::newRow("other window") << false;
    }
    void pasteKeystrokeSuitsTheWindow()
    {
        QFETCH(bool, terminal);
        Rig rig;
        if (terminal)
            rig.typer.setTerminal(1);
        rig.inserter.deliver(QStringLiteral("ls -l"), Mode::Paste);
        QVERIFY(rig.drain());
        QCOMPARE(rig.sent(), QStringList{(terminal ? QStringLiteral("shift-insert") : QStringLiteral("paste"))
                                         + QStringLiteral(":ls -l/10")});
        QCOMPARE(rig.clipboard.text(), QStringLiteral("ls -l"));
        QCOMPARE(rig.clipboard.selectionText(), terminal ? QStringLiteral("ls -l") : QString());
    }
};

ORVINTA_TEST_MAIN(PasterTest)
#include "tst_paster.moc"
