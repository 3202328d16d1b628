#include "TestSupport.h"

#include "FakeModelServer.h"
#include "engine/ai/LanguageModelConfig.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ReadinessMonitor.h"
#include "platform/linux/LinuxPlatform.h"

#include <QScopeGuard>
#include <QTimer>

// The monitor as start-up makes it, over the real platform checks and the
// local model client, pointed at a model server the test runs.
class ReadinessMonitorDesktopTest : public QObject
{
    Q_OBJECT
    FakeModelServer m_server;

    // Whether the monitor goes on asking the server by itself: the requests
    // over ten poll intervals, counted by a timer of the same interval, once
    // three more have let a probe still on its way land.
    bool asksAgain(int interval)
    {
        QTimer beat;
        int beats = 0;
        connect(&beat, &QTimer::timeout, this, [&] { ++beats; });
        beat.start(interval);
        const auto wait = [&](int count) {
            if (!QTest::qWaitFor([&] { return beats >= count; }))
                QTest::qFail("the beat timer stalled", __FILE__, __LINE__);
        };
        wait(3);
        const qsizetype asked = m_server.paths.size();
        wait(13);
        return m_server.paths.size() != asked;
    }

private slots:
    void initTestCase()
    {
        ORVINTA_REQUIRE_DESKTOP();
        QVERIFY(m_server.listen());
        m_server.scripts["/v1/models"] = FakeModelServer::models({"test-model"});
        qputenv("ORVINTA_LLM_URL", m_server.url().toEncoded());
        qputenv("ORVINTA_LLM_MODEL", "test-model");
    }

    void followsTheLocalModelServer()
    {
        LocalLanguageModel model(LanguageModelConfig::load());
        const auto microphone = LinuxPlatform::makeMicrophoneAccess();
        const auto accessibility = LinuxPlatform::makeAccessibilityTrust();
        const auto inputMonitoring = LinuxPlatform::makeInputMonitoringAccess();
        const auto links = LinuxPlatform::makeSettingsLinks();
        const auto owned = std::make_unique<ReadinessMonitor>(
            ReadinessMonitor::Sources{*microphone, *accessibility, *inputMonitoring, *links, model}, nullptr, 50);
        ReadinessMonitor *monitor = owned.get();
        QCOMPARE(monitor->micStatus(), MicrophoneAccess::Status::Authorized);
        QVERIFY(monitor->axTrusted());
        QVERIFY(monitor->inputMonitoringGranted());
        QVERIFY(monitor->isReady());

        // The first probe's answer is published without waiting for a poll.
        QTRY_COMPARE(monitor->aiState(), AIAvailabilityState::Available);
        QCOMPARE(model.availability(), AIAvailabilityState::Available);
        QVERIFY(model.isLanguageSupported(QStringLiteral("en-GB")));
        QVERIFY(!asksAgain(50));

        // The server goes away; the next activation notices, and polling
        // resumes until it is back.
        QSignalSpy states(monitor, &ReadinessMonitor::aiStateChanged);
        const quint16 port = m_server.port();
        m_server.close();
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(monitor->aiState(), AIAvailabilityState::IntelligenceOff);
        QVERIFY(!model.isLanguageSupported(QStringLiteral("en")));

        QVERIFY(m_server.listen(QHostAddress::LocalHost, port));
        // Only polling can notice it: no activation comes.
        QTRY_COMPARE(monitor->aiState(), AIAvailabilityState::Available);
        QVERIFY(!asksAgain(50));
        QCOMPARE(states.size(), 2);
    }

    // A Wayland session cannot become another kind while the app runs: with
    // everything else in place the monitor stops asking, neither the model
    // server nor the display, though dictation reaches X11 windows only.
    void aWaylandSessionStopsThePolling()
    {
        qputenv("XDG_SESSION_TYPE", "wayland");
        const auto restore = qScopeGuard([] { qunsetenv("XDG_SESSION_TYPE"); });
        LocalLanguageModel model(LanguageModelConfig::load());
        const auto microphone = LinuxPlatform::makeMicrophoneAccess();
        const auto accessibility = LinuxPlatform::makeAccessibilityTrust();
        const auto inputMonitoring = LinuxPlatform::makeInputMonitoringAccess();
        const auto links = LinuxPlatform::makeSettingsLinks();
        const int interval = 20;
        const auto monitor = std::make_unique<ReadinessMonitor>(
            ReadinessMonitor::Sources{*microphone, *accessibility, *inputMonitoring, *links, model}, nullptr, interval);
        QTRY_COMPARE(monitor->aiState(), AIAvailabilityState::Available);
        QVERIFY(monitor->axTrusted());
        QVERIFY(monitor->x11WindowsOnly());
        QVERIFY(!monitor->isReady());

        // The refresh that stopped the polling may have a probe of the server
        // still on its way; it is let land over three intervals before the
        // count is taken. Then ten poll intervals go by, counted by a timer of
        // the same interval.
        QTimer beat;
        int beats = 0;
        connect(&beat, &QTimer::timeout, this, [&] { ++beats; });
        beat.start(interval);
        QTRY_VERIFY(beats >= 3);
        const qsizetype asked = m_server.paths.size();
        QTRY_VERIFY(beats >= 13);
        QCOMPARE(m_server.paths.size(), asked);
    }
};

ORVINTA_TEST_MAIN(ReadinessMonitorDesktopTest)
#include "desk_readinessmonitor.moc"
