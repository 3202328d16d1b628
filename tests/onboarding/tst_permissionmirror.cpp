#include "FakeLanguageModel.h"
#include "FakePlatform.h"
#include "TestSupport.h"

#include "engine/startup/ReadinessMonitor.h"
#include "onboarding/PermissionMirror.h"

#include <QSignalSpy>

using Status = MicrophoneAccess::Status;

// The guide's mirror of the two permissions over the readiness monitor's
// fakes: it follows the monitor and announces only changes, and the
// microphone request reads its answer back from the system.
class PermissionMirrorTest : public QObject
{
    Q_OBJECT

    TestSupport::FakePlatform m_fakes;
    TestSupport::FakeLanguageModel m_languageModel;

    void setPermissions(ReadinessMonitor &readiness, Status micStatus, bool trusted)
    {
        m_fakes.microphone.value = micStatus;
        m_fakes.accessibility.value = trusted;
        readiness.refresh();
    }

private slots:
    void init()
    {
        m_fakes.microphone.value = Status::Authorized;
        m_fakes.accessibility.value = true;
        m_fakes.microphone.requests = 0;
    }

    void followsTheMonitorAndAnnouncesOnlyChanges()
    {
        ReadinessMonitor readiness(m_fakes.readinessSources(m_languageModel));
        PermissionMirror mirror(readiness);
        QCOMPARE(mirror.micStatus(), Status::Authorized);
        QVERIFY(mirror.axTrusted());
        QSignalSpy both(&mirror, &PermissionMirror::permissionsChanged);

        setPermissions(readiness, Status::Denied, true);
        QCOMPARE(mirror.micStatus(), Status::Denied);
        QVERIFY(mirror.axTrusted());
        QCOMPARE(both.count(), 1);
        setPermissions(readiness, Status::Denied, false);
        QCOMPARE(mirror.micStatus(), Status::Denied);
        QVERIFY(!mirror.axTrusted());
        QCOMPARE(both.count(), 2);
        readiness.refresh(); // nothing changed
        QCOMPARE(both.count(), 2);
        QVERIFY(!mirror.permissionsGranted());
        setPermissions(readiness, Status::Authorized, true);
        QVERIFY(mirror.permissionsGranted());
    }

    // A mirror made after a permission was refused starts from the refusal.
    void startsFromTheMonitor()
    {
        ReadinessMonitor readiness(m_fakes.readinessSources(m_languageModel));
        setPermissions(readiness, Status::NotDetermined, false);
        PermissionMirror mirror(readiness);
        QCOMPARE(mirror.micStatus(), Status::NotDetermined);
        QVERIFY(!mirror.axTrusted());
        QVERIFY(!mirror.permissionsGranted());
    }

    // The request is made whatever the status; the answer is the system's
    // status read afresh, announced before the answer's own signal.
    void microphoneRequestReadsTheAnswerBack()
    {
        ReadinessMonitor readiness(m_fakes.readinessSources(m_languageModel));
        setPermissions(readiness, Status::NotDetermined, true);
        PermissionMirror mirror(readiness);
        QSignalSpy changed(&mirror, &PermissionMirror::permissionsChanged);
        QSignalSpy answered(&mirror, &PermissionMirror::micRequestAnswered);
        m_fakes.microphone.value = Status::Denied; // the user answers the prompt
        mirror.requestMic();
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(mirror.micStatus(), Status::Denied);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_fakes.microphone.requests, 1);

        mirror.requestMic();
        QTRY_COMPARE(answered.count(), 2);
        QCOMPARE(m_fakes.microphone.requests, 2);
        QCOMPARE(changed.count(), 1);
    }
};

ORVINTA_TEST_MAIN(PermissionMirrorTest)
#include "tst_permissionmirror.moc"
