#include "TestSupport.h"

#include "engine/startup/ActivationPolicy.h"
#include "platform/fake/FakeWindowTaskBar.h"

#include <QWindow>

using Policy = ActivationPolicy::Policy;

// Which windows get a task-bar entry, and when it is set: the policy over a
// task bar that records what it was asked.
class ActivationPolicyTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsFollowThePolicy_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<bool>("follows");
        QTest::newRow("normal window") << Qt::WindowFlags(Qt::Window) << true;
        QTest::newRow("dialog") << Qt::WindowFlags(Qt::Dialog) << true;
        QTest::newRow("frameless panel") << (Qt::Window | Qt::FramelessWindowHint) << false;
        QTest::newRow("tool") << Qt::WindowFlags(Qt::Tool) << false;
        QTest::newRow("popup") << Qt::WindowFlags(Qt::Popup) << false;
        QTest::newRow("bypassing the window manager") << (Qt::Window | Qt::BypassWindowManagerHint) << false;
    }
    // A window the policy decides for gets its entry as its native window is
    // made, before any show, and again in place when the policy changes; a
    // window that is not made yet waits for then. Others are left alone.
    void windowsFollowThePolicy()
    {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(bool, follows);
        const auto entry = [follows](bool shown) { return follows ? std::optional<bool>(shown) : std::nullopt; };
        FakeWindowTaskBar taskBar;
        ActivationPolicy policy(taskBar);

        QWindow window;
        window.setFlags(flags);
        window.create();
        QCOMPARE(taskBar.isShown(&window), entry(false));

        QWindow later;
        later.setFlags(flags);
        policy.setPolicy(Policy::Regular);
        QCOMPARE(taskBar.isShown(&window), entry(true));
        QCOMPARE(taskBar.isShown(&later), std::nullopt);
        later.create();
        QCOMPARE(taskBar.isShown(&later), entry(true));

        // The same policy again asks nothing.
        const qsizetype asked = taskBar.calls.size();
        policy.setPolicy(Policy::Regular);
        QCOMPARE(taskBar.calls.size(), asked);
        QCOMPARE(asked, follows ? 3 : 0);
    }
};

ORVINTA_TEST_MAIN(ActivationPolicyTest)
#include "tst_activationpolicy.moc"
