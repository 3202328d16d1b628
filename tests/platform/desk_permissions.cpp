#include "TestSupport.h"

#include "platform/AccessibilityTrust.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/MicrophoneAccess.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/LinuxPlatform.h"

// What the readiness checks find on a real X display, and without one.
class PermissionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void grantedOnAnXDisplay()
    {
        QVERIFY(LinuxPlatform::makeAccessibilityTrust()->isTrusted());
        QVERIFY(LinuxPlatform::makeInputMonitoringAccess()->isGranted());
        // Checking twice leaves nothing behind that changes the answer.
        QVERIFY(LinuxPlatform::makeInputMonitoringAccess()->isGranted());
    }

    // The guide asks again and again while it waits: one kept connection answers.
    void repeatedChecksShareOneConnection()
    {
        const auto trust = LinuxPlatform::makeAccessibilityTrust();
        const auto monitoring = LinuxPlatform::makeInputMonitoringAccess();
        QVERIFY(trust->isTrusted());
        const int opened = X11Connection::openedCount();
        for (int i = 0; i < 5; ++i) {
            QVERIFY(trust->isTrusted());
            QVERIFY(monitoring->isGranted());
            QVERIFY(LinuxPlatform::makeAccessibilityTrust()->isTrusted());
        }
        QCOMPARE(X11Connection::openedCount(), opened);
    }

    // The kept connection does not keep the answer: a display that goes
    // away, or comes back, changes it.
    void missingWithoutADisplay()
    {
        const auto trust = LinuxPlatform::makeAccessibilityTrust();
        const auto monitoring = LinuxPlatform::makeInputMonitoringAccess();
        QVERIFY(trust->isTrusted());
        const QByteArray display = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":99999");
        const bool trusted = trust->isTrusted();
        const bool granted = monitoring->isGranted();
        const bool trustedByNewCheck = LinuxPlatform::makeAccessibilityTrust()->isTrusted();
        qputenv("DISPLAY", display);
        QVERIFY(!trusted);
        QVERIFY(!granted);
        QVERIFY(!trustedByNewCheck);
        QVERIFY(trust->isTrusted());
        QVERIFY(monitoring->isGranted());
    }

    void microphoneIsAuthorized()
    {
        const auto mic = LinuxPlatform::makeMicrophoneAccess();
        QCOMPARE(mic->status(), MicrophoneAccess::Status::Authorized);
        QCOMPARE(mic->request().result(), true);
    }
};

ORVINTA_TEST_MAIN(PermissionsTest)
#include "desk_permissions.moc"
