#include "TestSupport.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/testing/X11Testing.h"

#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <memory>

namespace {
constexpr int badWindow = 3; // X.h's BadWindow
} // namespace

// The error trap on the test desktop's server: while it exists it takes the
// errors of its own connection, logs them, and leaves every other
// connection's errors to the handler that was there before (here a spy, in
// the application Qt's), which is put back when the last trap goes.
class X11ConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void trapTakesOnlyItsOwnConnectionsErrors()
    {
        X11Testing::ErrorHandlerSpy spy;
        X11Connection mine, other;
        QVERIFY(mine && other);
        {
            X11ErrorTrap trap(mine.get());
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("^X error on our connection: BadWindow")));
            X11Testing::sendFailingRequest(mine.get());
            X11Testing::sendFailingRequest(other.get());
            X11Testing::roundTrip(other.get());
            QCOMPARE(spy.errorsOn(other.get()), 1);
            QVERIFY(!trap.sync());
            QCOMPARE(trap.errors(), QList<int>{badWindow});
            QVERIFY(trap.caught(badWindow));
            QCOMPARE(spy.errorsOn(mine.get()), 0);
            trap.clear();
            QVERIFY(trap.sync());
        }
        // The spy is the handler again, and gets this connection's errors.
        QVERIFY(spy.isInstalled());
        X11Testing::sendFailingRequest(mine.get());
        X11Testing::roundTrip(mine.get());
        QCOMPARE(spy.errorsOn(mine.get()), 1);
    }

    void errorsOfRequestsSentInItsScopeAreItsOwn()
    {
        X11Testing::ErrorHandlerSpy spy;
        X11Connection mine;
        QVERIFY(mine);
        {
            // No sync: the trap waits for the answer when it ends.
            X11ErrorTrap trap(mine.get());
            X11Testing::sendFailingRequest(mine.get());
        }
        X11Testing::roundTrip(mine.get());
        QCOMPARE(spy.errorsOn(mine.get()), 0);
        QVERIFY(spy.isInstalled());
    }

    void innermostTrapTakesTheError()
    {
        X11Testing::ErrorHandlerSpy spy;
        X11Connection mine;
        QVERIFY(mine);
        X11ErrorTrap outer(mine.get());
        {
            X11ErrorTrap inner(mine.get());
            X11Testing::sendFailingRequest(mine.get());
            QVERIFY(!inner.sync());
        }
        QVERIFY(outer.sync());
        QVERIFY(!spy.isInstalled());
        X11Testing::sendFailingRequest(mine.get());
        QVERIFY(!outer.sync());
        QCOMPARE(spy.errorsOn(mine.get()), 0);
    }

    // Typing traps its connection on a thread of its own while the GUI
    // thread traps others: each trap gets exactly its connection's errors,
    // a connection without a trap still reaches the spy meanwhile, and the
    // spy is back once all traps are gone, whichever ended last.
    void trapsOnSeveralThreadsKeepApart()
    {
        X11Testing::ErrorHandlerSpy spy;
        constexpr int threads = 4, rounds = 25;
        std::atomic<int> ready{0};
        std::vector<int> caught(threads, -1);
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.push_back(std::unique_ptr<QThread>(QThread::create([&, t] {
                X11Connection connection;
                if (!connection)
                    return;
                X11ErrorTrap trap(connection.get());
                ++ready;
                while (ready.load() < threads)
                    QThread::yieldCurrentThread();
                for (int i = 0; i < rounds; ++i) {
                    X11Testing::sendFailingRequest(connection.get());
                    trap.sync();
                }
                caught[t] = int(trap.errors().size());
            })));
            workers.back()->start();
        }
        X11Connection untrapped;
        QVERIFY(untrapped);
        for (int i = 0; i < rounds; ++i) {
            X11Testing::sendFailingRequest(untrapped.get());
            X11Testing::roundTrip(untrapped.get());
        }
        for (auto &worker : workers)
            QVERIFY(worker->wait(30000));
        QCOMPARE(caught, std::vector<int>(threads, rounds));
        QCOMPARE(spy.errorsOn(untrapped.get()), rounds);
        QVERIFY(spy.isInstalled());
    }
};

ORVINTA_TEST_MAIN(X11ConnectionTest)
#include "desk_x11connection.moc"
