#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/delivery/FocusMatch.h"
#include "engine/delivery/FocusSnapshot.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "platform/Clipboard.h"
#include "platform/FocusProbe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using TestSupport::TextTarget;
using Notice = TextInserter::FocusNotice;

namespace {

struct RecordingHud : HudNotices {
    QStringList texts;
    void showNotice(const QString &text, Tone, double) override { texts << text; }
};

// A window of the test process itself: "our own window in front".
struct OwnWindow {
    QWidget window;
    QLineEdit *edit = nullptr;
    explicit OwnWindow(bool withTextField)
    {
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Button"));
        if (withTextField)
            layout->addWidget(edit = new QLineEdit);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        (edit ? static_cast<QWidget *>(edit) : button)->setFocus();
    }
    bool waitActive()
    {
        return QTest::qWaitFor([this] {
            return window.isActiveWindow()
                && TestSupport::activeWindowPid() == qint32(QCoreApplication::applicationPid());
        }, 10000);
    }
};

} // namespace

// Focus snapshots, matches and protected delivery against real windows.
class FocusProtectionTest : public QObject
{
    Q_OBJECT

    FocusProbe &probe() { return FocusProbe::system(); }

    // The accessibility bus learns of a new application a little after its window shows.
    static bool waitForAnswer(FocusProbe &p, FocusProbe::TextInput expected)
    {
        return QTest::qWaitFor([&] { return p.focusedElementTakesText() == expected; }, 10000);
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void snapshotNamesTheTestWindowsProcess()
    {
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(waitForAnswer(probe(), FocusProbe::TextInput::Yes));
        const std::optional<FocusSnapshot> snapshot = FocusSnapshot::capture();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->pid, target.pid());
        QVERIFY(snapshot->processStartTime > 0);
        QCOMPARE(snapshot->bundleID, std::optional<QString>(QStringLiteral("text-target")));
        QVERIFY(snapshot->localizedName && !snapshot->localizedName->isEmpty());
        QCOMPARE(FocusMatch::match(snapshot).kind(), FocusMatch::Kind::Same);
    }

    void aButtonInFrontTakesNoSnapshot()
    {
        TextTarget target(QStringLiteral("Buttons"), TextTarget::Focus::Button);
        QVERIFY(target.start());
        QVERIFY(waitForAnswer(probe(), FocusProbe::TextInput::No));
        QVERIFY(!FocusSnapshot::capture());
        QCOMPARE(FocusMatch::match(std::nullopt).kind(), FocusMatch::Kind::NoSnapshotNoTextField);
    }

    void ownWindowInFrontTakesNoSnapshot()
    {
        OwnWindow own(true);
        QVERIFY(own.waitActive());
        QVERIFY(!FocusSnapshot::capture());
        QCOMPARE(FocusMatch::match(std::nullopt).kind(), FocusMatch::Kind::NoSnapshotButHaveTextField);
    }

    void matchAfterTheWindowClosesIsOriginalGone()
    {
        TextTarget other(QStringLiteral("Other"));
        TextTarget target;
        QVERIFY(target.start());
        const std::optional<FocusSnapshot> snapshot = FocusSnapshot::capture();
        QVERIFY(snapshot);
        target.stop();
        QCOMPARE(FocusMatch::match(snapshot).kind(), FocusMatch::Kind::OriginalGone);
        // Also with another window in front.
        QVERIFY(other.start());
        QCOMPARE(FocusMatch::match(snapshot).kind(), FocusMatch::Kind::OriginalGone);
        // A process identifier with another start time is another process.
        FocusSnapshot reused = *snapshot;
        reused.pid = other.pid();
        QCOMPARE(FocusMatch::match(reused).kind(), FocusMatch::Kind::OriginalGone);
    }

    void focusMovedBeforeDelivery_data()
    {
        QTest::addColumn<FocusProtectionMode>("mode");
        QTest::addColumn<TextInserter::ResolvedMode>("delivery");
        QTest::newRow("reactivate, typed") << FocusProtectionMode::Reactivate << TextInserter::ResolvedMode::Typewriter;
        QTest::newRow("reactivate, pasted") << FocusProtectionMode::Reactivate << TextInserter::ResolvedMode::Paste;
        QTest::newRow("clipboard only") << FocusProtectionMode::ClipboardOnly << TextInserter::ResolvedMode::Typewriter;
    }
    void focusMovedBeforeDelivery()
    {
        QFETCH(FocusProtectionMode, mode);
        QFETCH(TextInserter::ResolvedMode, delivery);
        RecordingHud hud;
        TextInserter inserter(Paster::shared(), probe(), [mode] { return TextInserter::Settings{true, mode}; }, &hud);
        TextTarget editor(QStringLiteral("Editor"));
        QVERIFY(editor.start());
        QVERIFY(waitForAnswer(probe(), FocusProbe::TextInput::Yes));
        const std::optional<FocusSnapshot> snapshot = FocusSnapshot::capture();
        QVERIFY(snapshot);
        TextTarget other(QStringLiteral("Other"));
        QVERIFY(other.start());

        const QString text = QStringLiteral("Dictated — text\n");
        const bool clipboardOnly = inserter.insert(text, delivery, snapshot);
        const QString name = *snapshot->localizedName;
        if (mode == FocusProtectionMode::Reactivate) {
            QVERIFY(!clipboardOnly);
            QCOMPARE(TestSupport::activeWindowPid(), editor.pid());
            QTRY_COMPARE(editor.text(), text);
            QCOMPARE(hud.texts, QStringList{QStringLiteral("Pasted in %1").arg(name)});
        } else {
            QVERIFY(clipboardOnly);
            QTRY_COMPARE(Clipboard::system().text(), text);
            QCOMPARE(hud.texts, QStringList{TextInserter::noticeContent({Notice::Kind::ClipboardByUserPreference, {}}).text});
            QCOMPARE(TestSupport::activeWindowPid(), other.pid());
            QCOMPARE(editor.text(), QString());
        }
        QCOMPARE(other.text(), QString());
    }

    void targetClosedBeforeDeliveryLeavesTheClipboard()
    {
        RecordingHud hud;
        TextInserter inserter(Paster::shared(), probe(), [] { return TextInserter::Settings{}; }, &hud);
        TextTarget other(QStringLiteral("Other"));
        QVERIFY(other.start());
        TextTarget editor(QStringLiteral("Editor"));
        QVERIFY(editor.start());
        const std::optional<FocusSnapshot> snapshot = FocusSnapshot::capture();
        QVERIFY(snapshot);
        editor.stop();
        QVERIFY(inserter.insert(QStringLiteral("Lost and found"), TextInserter::ResolvedMode::Typewriter, snapshot));
        QTRY_COMPARE(Clipboard::system().text(), QStringLiteral("Lost and found"));
        QCOMPARE(hud.texts, QStringList{QStringLiteral("%1 closed — text copied to clipboard. Press Ctrl+V to paste.")
                                            .arg(*snapshot->localizedName)});
        QTest::qWait(200);
        QCOMPARE(other.text(), QString());
    }

    // A dictation started over our own window is not protected: the text goes
    // wherever the focus is at delivery, if that takes text.
    void ownWindowInFrontIsNotProtected()
    {
        RecordingHud hud;
        TextInserter inserter(Paster::shared(), probe(), [] { return TextInserter::Settings{}; }, &hud);
        {
            OwnWindow own(true);
            QVERIFY(own.waitActive());
            const std::optional<FocusSnapshot> snapshot = FocusSnapshot::capture();
            QVERIFY(!snapshot);
            QVERIFY(!inserter.insert(QStringLiteral("typed here"), TextInserter::ResolvedMode::Typewriter, snapshot));
            QTRY_COMPARE(own.edit->text(), QStringLiteral("typed here"));
            QVERIFY(hud.texts.isEmpty());
        }
        OwnWindow own(false);
        QVERIFY(own.waitActive());
        QVERIFY(inserter.insert(QStringLiteral("nowhere to go"), TextInserter::ResolvedMode::Typewriter, std::nullopt));
        QTRY_COMPARE(Clipboard::system().text(), QStringLiteral("nowhere to go"));
        QCOMPARE(hud.texts, QStringList{QStringLiteral("No text field focused — text copied to clipboard. Press Ctrl+V to paste.")});
    }
};

ORVINTA_TEST_MAIN(FocusProtectionTest)
#include "desk_focusprotection.moc"
