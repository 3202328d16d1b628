#include "TestSupport.h"

#include "platform/AccessibilityTrust.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/MicrophoneAccess.h"

// What the readiness checks find on a real X display, and without one.
class PermissionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void grantedOnAnXDisplay()
    {
        QVERIFY(AccessibilityTrust::create()->isTrusted());
        QVERIFY(InputMonitoringAccess::create()->isGranted());
        // Checking twice leaves nothing behind that changes the answer.
        QVERIFY(InputMonitoringAccess::create()->isGranted());
    }

    void missingWithoutADisplay()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":99999");
        const bool trusted = AccessibilityTrust::create()->isTrusted();
        const bool monitoring = InputMonitoringAccess::create()->isGranted();
        qputenv("DISPLAY", display);
        QVERIFY(!trusted);
        QVERIFY(!monitoring);
    }

    void microphoneIsAuthorized()
    {
        const auto mic = MicrophoneAccess::create();
        QCOMPARE(mic->status(), MicrophoneAccess::Status::Authorized);
        QCOMPARE(mic->request().result(), true);
    }
};

ORVINTA_TEST_MAIN(PermissionsTest)
#include "desk_permissions.moc"
