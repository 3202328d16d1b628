// The tray icon and its panel on a real desktop with a tray host (trayer):
// the icon shows, a click opens the panel next to it while the application
// in front keeps the keyboard, and Escape, clicks elsewhere and the picker
// behave as a menu does.
#include "PanelRig.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include "core/StringCatalog.h"
#include "engine/delivery/Paster.h"
#include "engine/settings/Languages.h"
#include "platform/PopupDismissal.h"
#include "platform/linux/testing/X11Testing.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/QtClipboard.h"
#include "platform/linux/X11KeyTyper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {

// A window of the test's own that counts the presses it receives.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

QPoint centreOf(QQuickItem *item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A focused window of the test's own that records the keys it receives.
class KeyRecorder : public QWidget
{
public:
    QStringList keys;
    QList<int> pressed;

    // Shown as the application in front, asking for the keyboard.
    KeyRecorder()
    {
        setWindowTitle(QStringLiteral("Front application"));
        setGeometry(100, 300, 300, 100);
        setFocusPolicy(Qt::StrongFocus);
        show();
        activateWindow();
        setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys << QStringLiteral("press ") + name(event);
        pressed << event->key();
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (!event->isAutoRepeat())
            keys << QStringLiteral("release ") + name(event);
    }

private:
    static QString name(QKeyEvent *event)
    {
        if (event->key() == Qt::Key_Escape)
            return QStringLiteral("Escape");
        return event->text().trimmed().isEmpty() ? QKeySequence(event->key()).toString() : event->text();
    }
};

} // namespace

class DeskMenuPanelTest : public QObject
{
    Q_OBJECT

    // The rig's tray as the app makes it, watching the real desktop.
    static MenuPanelController::Services realTray(PanelRig &rig)
    {
        return {rig.sources(), LinuxPlatform::makePopupDismissal(), rig.noCompositor};
    }

private slots:
    void initTestCase() { StringCatalog::ensureInstalled(); }

    void behavesAsAMenuBesideTheTrayIcon()
    {
        PanelRig rig;
        TestSupport::TextTarget target;
        QVERIFY(target.start());
        MenuPanelController tray(realTray(rig));

        // The icon appears in the tray and changes with the state.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        // Until the host embeds it the icon reports its own window's origin.
        QTRY_VERIFY_WITH_TIMEOUT(tray.trayIcon()->geometry().isValid() && tray.trayIcon()->geometry().x() > 0, 10000);
        const QRect icon = tray.trayIcon()->geometry();
        const qint64 idleIcon = tray.trayIcon()->icon().cacheKey();
        rig.enter(DictationState::State::Transcribing);
        QVERIFY(tray.trayIcon()->icon().cacheKey() != idleIcon);
        rig.enter(DictationState::State::Idle);

        // A click opens the panel below the icon (the tray sits at the top).
        QVERIFY(X11Testing::click(icon.center()));
        QTRY_VERIFY(tray.isPanelOpen());
        QQuickView *panel = tray.panelWindow();
        QTRY_VERIFY(panel->isExposed());
        QTRY_COMPARE(panel->geometry().top(), icon.bottom() + 1 + MenuPanelController::gap);
        const QRect screen = panel->screen()->availableGeometry();
        QVERIFY(panel->geometry().right() <= screen.right() - MenuPanelController::screenMargin);
        QVERIFY(std::abs(panel->geometry().center().x() - icon.center().x()) <= 150
                || panel->geometry().right() == screen.right() - MenuPanelController::screenMargin);
        // The application in front keeps the keyboard while the panel shows.
        QCOMPARE(TestSupport::activeWindowPid(), target.pid());

        // Escape closes it.
        QVERIFY(X11Testing::tap(QStringLiteral("Escape")));
        QTRY_VERIFY(!tray.isPanelOpen());

        // A click elsewhere closes it, and still reaches the window under it.
        PressCounter other;
        other.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        other.setGeometry(40, 400, 200, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // A second click soon after the first reaches the tray as a double
        // click, which opens the panel as a click does.
        QVERIFY(X11Testing::click(icon.center()));
        QTRY_VERIFY(tray.isPanelOpen());
        QTRY_VERIFY(panel->isExposed());
        QVERIFY(X11Testing::click(QPoint(140, 500)));
        QTRY_VERIFY(!tray.isPanelOpen());
        QTRY_COMPARE(other.presses, 1);

        // The picker opens beside the panel; a choice writes the target and
        // closes the picker, the panel stays.
        QVERIFY(X11Testing::click(icon.center()));
        QTRY_VERIFY(tray.isPanelOpen());
        QTRY_VERIFY(panel->isExposed());
        auto *row = panel->rootObject()->findChild<QQuickItem *>(QStringLiteral("targetRow"));
        QVERIFY(row);
        QVERIFY(X11Testing::click(centreOf(row)));
        QTRY_VERIFY(tray.isPickerOpen());
        QQuickView *picker = tray.pickerWindow();
        QTRY_VERIFY(picker->isExposed());
        QVERIFY(!picker->geometry().intersects(panel->geometry()));
        QVERIFY(tray.isPanelOpen());
        // The second entry is English: 4 px of inset, then 26 px rows.
        const QPoint english = picker->geometry().topLeft() + QPoint(100, 4 + 26 + 13);
        QVERIFY(X11Testing::click(english));
        QTRY_COMPARE(rig.settings.targetLanguageCode(), QStringLiteral("en"));
        QTRY_VERIFY(!tray.isPickerOpen());
        QVERIFY(tray.isPanelOpen());
        QCOMPARE(TestSupport::activeWindowPid(), target.pid());

        tray.closePanel();
        QTRY_VERIFY(!tray.isPanelOpen());
    }

    // Escape closes the open panel and neither its press nor its release
    // reaches the application in front, which keeps the keyboard.
    void escapeReachesNoOtherApplication()
    {
        PanelRig rig;
        MenuPanelController tray(realTray(rig));
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        QTRY_VERIFY(tray.trayIcon()->isVisible());

        KeyRecorder front;
        QTRY_VERIFY(front.hasFocus());

        tray.openPanel();
        QTRY_VERIFY(tray.panelWindow()->isExposed());
        QVERIFY(X11Testing::key(QStringLiteral("Escape"), true));
        QTRY_VERIFY(!tray.isPanelOpen());
        QVERIFY(X11Testing::key(QStringLiteral("Escape"), false));
        // Keys arrive in order: once "a" is in, a stray Escape would be too.
        QVERIFY(X11Testing::tap(QStringLiteral("a")));
        QTRY_COMPARE(front.keys.size(), 2);
        QCOMPARE(front.keys, (QStringList{"press a", "release a"}));

        // With the panel closed, Escape is the front application's again.
        QVERIFY(X11Testing::tap(QStringLiteral("Escape")));
        QTRY_COMPARE(front.keys.size(), 4);
        QCOMPARE(front.keys.mid(2), (QStringList{"press Escape", "release Escape"}));
    }

    // While the panel is open its keys are its own: Tab and the arrows move
    // through its rows with a ring, Space and Enter act, the picker takes
    // them while it is open, and the shortcuts it shows do what they say.
    // None of them reaches the application in front, which keeps the
    // keyboard; closed, the panel takes none of them.
    void drivenByItsKeysWhileOpen()
    {
        PanelRig rig;
        MenuPanelController tray(realTray(rig));
        int settingsOpened = 0;
        QObject::connect(&tray, &MenuPanelController::settingsRequested, [&settingsOpened] { ++settingsOpened; });
        QSignalSpy quits(tray.model(), &MenuPanelModel::quitRequested);
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        QTRY_VERIFY(tray.trayIcon()->isVisible());
        QCOMPARE(rig.settings.targetLanguageCode(), TargetLanguage::offCode);

        KeyRecorder front;
        QTRY_VERIFY(front.hasFocus());

        const auto ringed = &PanelRig::keyedStop;
        const auto tap = [](const char *key) { QVERIFY(TestSupport::xtestTap(key)); };

        tray.openPanel();
        QQuickView *panel = tray.panelWindow();
        QTRY_VERIFY(panel->isExposed());
        QVERIFY(!ringed(panel));
        auto *targetRow = panel->rootObject()->findChild<QQuickItem *>(QStringLiteral("targetRow"));
        QVERIFY(targetRow);
        // Tab reaches the translation row, each stop with its ring.
        for (int i = 0; i < 6 && !(ringed(panel) && targetRow->isAncestorOf(ringed(panel))); ++i) {
            QQuickItem *before = ringed(panel);
            tap("Tab");
            QTRY_VERIFY(ringed(panel) && ringed(panel) != before);
        }
        QVERIFY(targetRow->isAncestorOf(ringed(panel)));
        // Enter opens the picker, which takes the keys: the arrows start at
        // the current choice, Enter chooses and closes it.
        tap("Return");
        QTRY_VERIFY(tray.isPickerOpen());
        QQuickView *picker = tray.pickerWindow();
        QTRY_VERIFY(picker->isExposed());
        tap("Down");
        QTRY_VERIFY(ringed(picker));
        tap("Down");
        tap("Return");
        QTRY_COMPARE(rig.settings.targetLanguageCode(), QStringLiteral("en"));
        QTRY_VERIFY(!tray.isPickerOpen());
        QVERIFY(tray.isPanelOpen());
        // Back in the panel, Down moves to the next row and Space acts on it.
        QVERIFY(targetRow->isAncestorOf(ringed(panel)));
        const bool cleanup = rig.settings.aiCleanupEnabled();
        tap("Down");
        QTRY_VERIFY(ringed(panel) && !targetRow->isAncestorOf(ringed(panel)));
        tap("space");
        QTRY_COMPARE(rig.settings.aiCleanupEnabled(), !cleanup);
        // Ctrl+, opens the settings as the row beside it says.
        QVERIFY(TestSupport::xtestChord({"Control_L"}, "comma"));
        QTRY_COMPARE(settingsOpened, 1);
        QTRY_VERIFY(!tray.isPanelOpen());
        QVERIFY(front.isActiveWindow());
        // Only Ctrl itself, which the panel does not take, reached it: not a
        // press or release of the others, nor the comma's release after the
        // panel closed on its press.
        QTRY_COMPARE(front.keys, (QStringList{"press Control", "release Control"}));

        // Closed, the panel lets every one of them through.
        for (const char *key : {"Tab", "Down", "space", "Return"})
            tap(key);
        QVERIFY(TestSupport::xtestChord({"Control_L"}, "comma"));
        QTRY_VERIFY(front.pressed.contains(Qt::Key_Comma));
        // Keys arrive in order: a stray release would have come before Tab.
        QCOMPARE(front.keys.mid(2, 2), (QStringList{"press Tab", "release Tab"}));
        for (const int key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return})
            QVERIFY2(front.pressed.contains(key), qPrintable(front.keys.join(QLatin1String(", "))));
        QCOMPARE(settingsOpened, 1);

        // Ctrl+Q quits as the last row says, while the panel is open only.
        tray.openPanel();
        QTRY_VERIFY(panel->isExposed());
        QVERIFY(TestSupport::xtestChord({"Control_L"}, "q"));
        QTRY_COMPARE(quits.size(), 1);
        tray.closePanel();
        QTRY_VERIFY(!tray.isPanelOpen());
        front.pressed.clear();
        QVERIFY(TestSupport::xtestChord({"Control_L"}, "q"));
        QTRY_VERIFY(front.pressed.contains(Qt::Key_Q));
        QCOMPARE(quits.size(), 1);
    }

    // A text typed into another window while the panel is open, opened by
    // the mouse mid-text or already open with a row ringed: the panel takes
    // none of the typer's keys (Space, Return and Tab among them), so every
    // character arrives and nothing in the panel moves, opens or switches.
    // The user's keys drive it still, and a quit asked from it mid-text
    // keeps exactly what was not typed.
    void typedTextPassesTheOpenPanel()
    {
        PanelRig rig;
        MenuPanelController tray(realTray(rig));
        int settingsOpened = 0;
        QObject::connect(&tray, &MenuPanelController::settingsRequested, [&settingsOpened] { ++settingsOpened; });
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tray.trayIcon()->geometry().isValid() && tray.trayIcon()->geometry().x() > 0, 10000);
        TestSupport::TextTarget target;
        QVERIFY(target.start());
        X11KeyTyper typer;
        QtClipboard clipboard;
        Paster paster(typer, clipboard);
        QTemporaryDir rests;
        paster.keepRestsIn(rests.path());
        const bool cleanup = rig.settings.aiCleanupEnabled();
        const QString language = rig.settings.targetLanguageCode();
        QString text;
        for (int i = 0; text.size() < 240; ++i)
            text += QStringLiteral("word %1%2")
                        .arg(i)
                        .arg(i % 7 == 6   ? QStringLiteral("\n")
                             : i % 5 == 4 ? QStringLiteral("\t")
                                          : QStringLiteral(" "));
        auto done = std::make_shared<std::atomic_int>(0);
        const auto typeText = [&paster, done](const QString &t) {
            paster.enqueue([&paster, t, done] {
                paster.typewriter(t);
                ++*done;
            });
        };
        const auto ringed = &PanelRig::keyedStop;

        // Opened by the mouse mid-text.
        typeText(text);
        QVERIFY(QTest::qWaitFor([&] { return target.text().size() >= 20; }, 10000));
        QVERIFY(X11Testing::click(tray.trayIcon()->geometry().center()));
        QTRY_VERIFY(tray.isPanelOpen());
        QQuickView *panel = tray.panelWindow();
        QTRY_VERIFY(panel->isExposed());
        QVERIFY(target.text().size() < text.size() - 60); // much of it is typed with the panel open
        QVERIFY(QTest::qWaitFor([&] { return *done == 1; }, 60000));
        QTRY_COMPARE(target.text(), text);
        QVERIFY(!ringed(panel));

        // Open with a row ringed.
        QVERIFY(TestSupport::xtestTap("Down"));
        QTRY_VERIFY(ringed(panel));
        QQuickItem *ring = ringed(panel);
        typeText(text);
        QVERIFY(QTest::qWaitFor([&] { return *done == 2; }, 60000));
        QTRY_COMPARE(target.text(), text + text);
        QCOMPARE(ringed(panel), ring);
        QVERIFY(tray.isPanelOpen());
        QVERIFY(!tray.isPickerOpen());
        QCOMPARE(settingsOpened, 0);
        QCOMPARE(rig.settings.aiCleanupEnabled(), cleanup);
        QCOMPARE(rig.settings.targetLanguageCode(), language);
        QVERIFY(target.text().size() == 2 * text.size()); // nothing more came of the ring

        // The user's keys are the panel's again.
        QVERIFY(TestSupport::xtestTap("Down"));
        QTRY_VERIFY(ringed(panel) && ringed(panel) != ring);

        // Quit from the panel mid-text, as the app quits: the rest is kept
        // exactly from the first character that did not arrive.
        QObject::connect(tray.model(), &MenuPanelModel::quitRequested, &tray, [&paster] { paster.stop(1000); });
        typeText(text);
        QVERIFY(QTest::qWaitFor([&] { return target.text().size() >= 2 * text.size() + 40; }, 10000));
        QVERIFY(TestSupport::xtestChord({"Control_L"}, "q"));
        QVERIFY(QTest::qWaitFor([&] { return *done == 3; }, 10000));
        QTRY_VERIFY(!QDir(rests.path()).entryList(QDir::Files).isEmpty());
        QFile rest(QDir(rests.path()).filePath(QDir(rests.path()).entryList(QDir::Files).first()));
        QVERIFY(rest.open(QIODevice::ReadOnly));
        const QString kept = QString::fromUtf8(rest.readAll());
        QVERIFY(!kept.isEmpty());
        QTRY_COMPARE(target.text().mid(2 * text.size()) + kept, text);
    }
};

QTEST_MAIN(DeskMenuPanelTest)
#include "desk_menupanel.moc"
