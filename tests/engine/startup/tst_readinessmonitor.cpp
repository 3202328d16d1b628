/*
 * Tests ReadinessMonitor over fake platform sources and a fake language model: what it reports for
 * microphone, accessibility trust, input monitoring and AI availability, how many items it counts
 * as missing, and when it polls. A Fixture holds the fakes, builds the monitor after the test has
 * set their values, and measures polling by counting accessibility reads over five intervals of a
 * timer of its own. The tests change fake values and then refresh, wait for a poll, or send an
 * application activation, and check which signals follow, in what order, and whether polling
 * starts or stops. Missing input monitoring or AI is not counted, and a Wayland session counts as
 * missing without starting polls.
 */
#include "TestSupport.h"

#include "FakeLanguageModel.h"
#include "FakePlatform.h"

using Mic = MicrophoneAccess::Status;

// A monitor over fakes the test keeps pointers to.
struct Fixture {
    TestSupport::FakePlatform fakes;
    // These pointers alias members of fakes, so they stay valid for the fixture's lifetime.
    FakeMicrophoneAccess *mic = &fakes.microphone;
    FakeAccessibilityTrust *ax = &fakes.accessibility;
    FakeInputMonitoringAccess *inputMonitoring = &fakes.inputMonitoring;
    FakeSystemSettingsLinks *links = &fakes.settingsLinks;
    TestSupport::FakeLanguageModel ai;
    // Built only in create(), after the test sets the fake values, because the monitor reads its
    // sources when it is made.
    std::unique_ptr<ReadinessMonitor> monitor;
    // Kept so polls() can time its beat timer to the monitor's own interval.
    int interval = 0;

    void create(int pollIntervalMs = ReadinessMonitor::defaultPollIntervalMs)
    {
        interval = pollIntervalMs;
        monitor = std::make_unique<ReadinessMonitor>(fakes.readinessSources(ai), nullptr, pollIntervalMs);
    }

    // Whether the monitor reads its sources again by itself: five poll
    // intervals go by, counted by a timer of the same interval.
    bool polls()
    {
        // Reads of the accessibility fake are the probe: any read during the wait means the
        // monitor read its sources again by itself.
        const int before = ax->reads;
        QTimer beat;
        int beats = 0;
        QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
        // With an interval of 10 ms, five beats take about 50 ms, time for several polls if the
        // monitor has its timer running.
        beat.start(interval);
        // If the wait times out, the test is failed here, so a stalled beat timer is not reported
        // as no polling.
        if (!QTest::qWaitFor([&] { return beats >= 5; }))
            QTest::qFail("the beat timer stalled", __FILE__, __LINE__);
        return ax->reads != before;
    }
};

class ReadinessMonitorTest : public QObject
{
    Q_OBJECT
private slots:
    // Polls while something that can still change in this session is
    // missing; the kind of session is not such a thing.
    void pollsExactlyWhileSomethingIsMissing_data()
    {
        QTest::addColumn<int>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<bool>("inputMonitoring");
        QTest::addColumn<AIAvailabilityState>("ai");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("polls");
        using A = AIAvailabilityState;
        QTest::newRow("all in place") << int(Mic::Authorized) << true << true << A::Available << false << false;
        // Input monitoring missing with all else in place gives no polling.
        QTest::newRow("input monitoring does not count")
            << int(Mic::Authorized) << true << false << A::Available << false << false;
        QTest::newRow("mic not determined") << int(Mic::NotDetermined) << true << true << A::Available << false << true;
        QTest::newRow("mic denied") << int(Mic::Denied) << true << true << A::Available << false << true;
        QTest::newRow("not trusted") << int(Mic::Authorized) << false << true << A::Available << false << true;
        QTest::newRow("model off") << int(Mic::Authorized) << true << true << A::IntelligenceOff << false << true;
        // A model still loading can change within the session, so the monitor polls for it.
        QTest::newRow("model loading") << int(Mic::Authorized) << true << true << A::ModelNotReady << false << true;
        QTest::newRow("wayland session") << int(Mic::Authorized) << true << true << A::Available << true << false;
        QTest::newRow("wayland, mic denied") << int(Mic::Denied) << true << true << A::Available << true << true;
        QTest::newRow("wayland, model loading")
            << int(Mic::Authorized) << true << true << A::ModelNotReady << true << true;
    }
    void pollsExactlyWhileSomethingIsMissing()
    {
        QFETCH(int, mic);
        QFETCH(bool, ax);
        QFETCH(bool, inputMonitoring);
        QFETCH(AIAvailabilityState, ai);
        QFETCH(bool, wayland);
        QFETCH(bool, polls);

        // Read at creation.
        Fixture f;
        f.mic->value = Mic(mic);
        f.ax->value = ax;
        f.ax->wayland = wayland;
        f.inputMonitoring->value = inputMonitoring;
        f.ai.state = ai;
        // A 10 ms interval keeps each polls() check short.
        f.create(10);
        QCOMPARE(f.polls(), polls);

        // Reached by a refresh from the opposite state, in the same session.
        Fixture g;
        g.mic->value = Mic::Authorized;
        g.ax->value = true;
        // The session kind is set from the start, since it does not change within a session.
        g.ax->wayland = wayland;
        // Example: for "mic denied" (polls true) g starts fully available and does not poll; after
        // the refresh with the mic denied it must.
        g.ai.state = polls ? AIAvailabilityState::Available : AIAvailabilityState::ModelNotReady;
        g.create(10);
        QCOMPARE(g.polls(), !polls);
        g.mic->value = Mic(mic);
        g.ax->value = ax;
        g.inputMonitoring->value = inputMonitoring;
        g.ai.state = ai;
        g.monitor->refresh();
        QCOMPARE(g.polls(), polls);
    }

    // The timer really refreshes, and stops once nothing is missing.
    void pollTimerRefreshesUntilReady()
    {
        Fixture f;
        f.ax->value = false;
        f.create(10);
        QSignalSpy trusted(f.monitor.get(), &ReadinessMonitor::axTrustedChanged);
        const int readsBefore = f.ax->reads;
        // Three or more reads show the timer keeps firing; the unchanged value sends no signal.
        QTRY_VERIFY(f.ax->reads >= readsBefore + 3);
        QCOMPARE(trusted.size(), 0);

        f.ax->value = true; // granted in the settings meanwhile
        QTRY_COMPARE(trusted.size(), 1);
        QCOMPARE(trusted.first().first().toBool(), true);
        // Once trust is granted nothing is missing, so the timer stops.
        QVERIFY(!f.polls());
        QCOMPARE(trusted.size(), 1);
    }

    void changesArePublishedOnceInOrder()
    {
        Fixture f;
        f.mic->value = Mic::NotDetermined;
        f.ax->value = false;
        f.inputMonitoring->value = false;
        f.ai.state = AIAvailabilityState::ModelNotReady;
        f.create(10);
        // Two: the undetermined microphone and missing trust; missing input monitoring and the
        // loading model are not counted.
        QCOMPARE(f.monitor->missingCount(), 2);

        QStringList log;
        connect(f.monitor.get(), &ReadinessMonitor::micStatusChanged, this, [&] { log << "mic"; });
        connect(f.monitor.get(), &ReadinessMonitor::axTrustedChanged, this, [&] { log << "ax"; });
        connect(f.monitor.get(), &ReadinessMonitor::inputMonitoringGrantedChanged, this, [&] { log << "input"; });
        connect(f.monitor.get(), &ReadinessMonitor::aiStateChanged, this, [&] { log << "ai"; });
        connect(f.monitor.get(), &ReadinessMonitor::readinessChanged, this, [&] { log << "ready"; });

        f.monitor->refresh();
        // A refresh that finds the same values sends nothing.
        QCOMPARE(log, QStringList());

        f.mic->value = Mic::Authorized;
        f.ax->value = true;
        f.inputMonitoring->value = true;
        f.ai.state = AIAvailabilityState::Available;
        f.monitor->refresh();
        // Each changed value is sent once in this fixed order, and readiness comes last, after the
        // values it depends on.
        QCOMPARE(log, (QStringList{"mic", "ax", "input", "ai", "ready"}));
        QVERIFY(f.monitor->isReady());

        log.clear();
        f.monitor->refresh();
        QCOMPARE(log, QStringList());

        // One permission lost: only it and the readiness are announced.
        f.ax->value = false;
        f.monitor->refresh();
        QCOMPARE(log, (QStringList{"ax", "ready"}));
        QCOMPARE(f.monitor->missingCount(), 1);
        // Losing a permission starts polling again.
        QVERIFY(f.polls());
    }

    void missingCount_data()
    {
        QTest::addColumn<int>("mic");
        QTest::addColumn<bool>("ax");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<int>("missing");
        QTest::newRow("both") << int(Mic::Authorized) << true << false << 0;
        QTest::newRow("no mic") << int(Mic::Denied) << true << false << 1;
        QTest::newRow("restricted mic") << int(Mic::Restricted) << true << false << 1;
        QTest::newRow("no ax") << int(Mic::Authorized) << false << false << 1;
        QTest::newRow("neither") << int(Mic::NotDetermined) << false << false << 2;
        // Granted everything, yet the hotkey and typing reach X11 windows only.
        QTest::newRow("wayland session") << int(Mic::Authorized) << true << true << 1;
        QTest::newRow("wayland, no ax") << int(Mic::Authorized) << false << true << 2;
    }
    void missingCount()
    {
        QFETCH(int, mic);
        QFETCH(bool, ax);
        QFETCH(bool, wayland);
        QFETCH(int, missing);
        Fixture f;
        f.mic->value = Mic(mic);
        f.ax->value = ax;
        f.ax->wayland = wayland;
        f.create();
        QCOMPARE(f.monitor->missingCount(), missing);
        QCOMPARE(f.monitor->isReady(), missing == 0);
        // The flag follows the session kind alone, not the permissions.
        QCOMPARE(f.monitor->x11WindowsOnly(), wayland);
    }

    // The model asks its server when it is made; the monitor publishes the
    // answer without asking again, so a start probes the server once. Only
    // the monitor's own refreshes (a poll, coming back to the application) ask.
    void theModelsAnswerIsNotAskedAgain()
    {
        Fixture f;
        f.ai.state = AIAvailabilityState::ModelNotReady;
        // An interval of a minute means no poll runs during the test, so every model refresh
        // counted comes from the test itself.
        f.create(60'000);
        QCOMPARE(f.ai.refreshes, 0);

        QSignalSpy ai(f.monitor.get(), &ReadinessMonitor::aiStateChanged);
        // The model reports on its own; the monitor publishes the new state without asking the
        // model again.
        f.ai.report(AIAvailabilityState::Available);
        QTRY_COMPARE(ai.size(), 1);
        QCOMPARE(f.monitor->aiState(), AIAvailabilityState::Available);
        QCOMPARE(f.ai.refreshes, 0);

        f.monitor->refresh();
        // Only an explicit refresh of the monitor asks the model, once.
        QCOMPARE(f.ai.refreshes, 1);
    }

    // Coming back to the application refreshes, on a later turn of the event
    // loop; nothing else happening does not.
    void activationRefreshes()
    {
        Fixture f;
        f.create(10);
        QVERIFY(!f.polls());
        f.ai.state = AIAvailabilityState::IntelligenceOff; // switched off while away
        QSignalSpy ai(f.monitor.get(), &ReadinessMonitor::aiStateChanged);

        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCoreApplication::processEvents();
        // Going inactive triggers no refresh.
        QCOMPARE(ai.size(), 0);

        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        // No change right after the activation signal: the refresh comes on a later turn of the
        // event loop.
        QCOMPARE(ai.size(), 0);
        QTRY_COMPARE(ai.size(), 1);
        QCOMPARE(f.monitor->aiState(), AIAvailabilityState::IntelligenceOff);
        // With the model off, something is missing again, so polling resumes.
        QVERIFY(f.polls());
    }

    void settingsLinksAndRequest()
    {
        Fixture f;
        // The fake denies the request, so it must end false.
        f.mic->grantOnRequest = false;
        f.create();
        f.monitor->openMicrophoneSettings();
        QCOMPARE(f.links->opened,
                 (QStringList{"x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"}));
        QCOMPARE(f.monitor->request().result(), false);
        // The request reaches the fake microphone exactly once.
        QCOMPARE(f.mic->requests, 1);
    }
};

ORVINTA_TEST_MAIN(ReadinessMonitorTest)
#include "tst_readinessmonitor.moc"
