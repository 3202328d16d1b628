#include "TestSupport.h"

#include "engine/startup/ActivationPolicy.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11GlobalKeySource.h"
#include "platform/WindowActivation.h"
#include "platform/WindowTaskBar.h"

#include <QWindow>

#include <memory>

namespace {

std::unique_ptr<QWindow> makeWindow(Qt::WindowFlags flags = Qt::Window)
{
    auto window = std::make_unique<QWindow>();
    window->setFlags(flags);
    window->resize(200, 120);
    return window;
}

} // namespace

// Task-bar entries and activation as the window manager (openbox) sees them.
class WindowHintsDesktopTest : public QObject
{
    Q_OBJECT

    // The desktop's own, as the app has it.
    std::unique_ptr<WindowTaskBar> m_taskBar = LinuxPlatform::makeWindowTaskBar();

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    // Decided before the first show, then changed on the mapped window.
    void taskBarEntry_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("listed") << true;
        QTest::newRow("skipped") << false;
    }
    void taskBarEntry()
    {
        QFETCH(bool, shown);
        auto window = makeWindow();
        window->create();
        m_taskBar->setShown(window.get(), shown);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(m_taskBar->isShown(window.get()), std::optional<bool>(shown));
        m_taskBar->setShown(window.get(), !shown);
        QTRY_COMPARE(m_taskBar->isShown(window.get()), std::optional<bool>(!shown));
    }

    // The app's normal windows follow the activation policy, from their
    // first show and when it changes; popups and frameless panels are left alone.
    void windowsFollowThePolicy()
    {
        ActivationPolicy policy(*m_taskBar);
        policy.setPolicy(ActivationPolicy::Policy::Regular);
        auto guide = makeWindow();
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide.get()));
        QCOMPARE(m_taskBar->isShown(guide.get()), std::optional<bool>(true));

        policy.setPolicy(ActivationPolicy::Policy::Accessory);
        QTRY_COMPARE(m_taskBar->isShown(guide.get()), std::optional<bool>(false));
        auto settings = makeWindow();
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
        QCOMPARE(m_taskBar->isShown(settings.get()), std::optional<bool>(false));

        auto panel = makeWindow(Qt::Tool | Qt::FramelessWindowHint);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        QVERIFY(!ActivationPolicy::follows(panel.get()));
    }

    // A window raised in answer to the global hotkey carries the key's time
    // and gets the focus from the window in front.
    void activationCarriesTheHotkeysTime()
    {
        auto front = makeWindow();
        front->show();
        front->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(front.get()));

        auto keys = std::make_unique<X11GlobalKeySource>();
        QVERIFY(keys->open());
        QVERIFY(keys->watchHeldKey(HotkeyBinding::specialKeyCode(HotkeyBinding::SpecialKey::RightCommand)));
        QSignalSpy changed(keys.get(), &GlobalKeySource::heldKeyChanged);
        // The selection reaches the server a moment later: tap until one comes back.
        for (int attempt = 0; attempt < 50 && changed.isEmpty(); ++attempt) {
            TestSupport::xtestTap("Super_R");
            changed.wait(100);
        }
        QVERIFY(!changed.isEmpty());
        const quint32 time = keys->lastEventTime();
        QVERIFY(time != 0);

        auto raised = makeWindow();
        raised->show();
        QVERIFY(QTest::qWaitForWindowExposed(raised.get()));
        WindowActivation::activate(raised.get(), time);
        QCOMPARE(WindowActivation::userTime(raised.get()), std::optional<quint32>(time));
        QVERIFY(QTest::qWaitForWindowActive(raised.get()));
    }
};

ORVINTA_TEST_MAIN(WindowHintsDesktopTest)
#include "desk_windowhints.moc"
