#include "TestSupport.h"
#include "TextTarget.h"

#include "platform/linux/X11KeyTyper.h"
#include "platform/linux/X11SpareKeycodes.h"
#include "platform/linux/testing/X11Testing.h"

#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Characters no test layout has: typing them remaps spare keycodes.
const QString foreign = QStringLiteral("жѣ😀");

// One text with characters the layout lacks, typed and finished: its
// keycodes stay remapped until the typer has idled (or goes).
void typeForeignText(X11KeyTyper &typer)
{
    typer.prepare(foreign);
    typer.type(foreign, 0);
    typer.finish();
}

// A thread with an event loop, as the delivery queue has.
class TypingThread
{
public:
    TypingThread()
    {
        m_thread.setObjectName(QStringLiteral("typing"));
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
    ~TypingThread() { end(); }

    void run(const std::function<void()> &job)
    {
        QMetaObject::invokeMethod(m_worker, job, Qt::BlockingQueuedConnection);
    }
    void end()
    {
        m_thread.quit();
        m_thread.wait();
    }
    bool isRunning() const { return m_thread.isRunning(); }

private:
    QThread m_thread;
    QObject *m_worker;
};

} // namespace

// The typer's remapped keycodes and its idle timer, which lives on the typing
// thread, however the typer and that thread end.
class KeyTyperTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void remappedKeysAreEmptiedAfterIdling()
    {
        const QList<quint32> before = X11Testing::keyboardMapping();
        TypingThread typing;
        X11KeyTyper *typer = nullptr;
        typing.run([&] {
            typer = new X11KeyTyper;
            typeForeignText(*typer);
        });
        // Applications still catching up find the keys as they were typed.
        QVERIFY(X11Testing::keyboardMapping() != before);
        QTRY_COMPARE_WITH_TIMEOUT(X11Testing::keyboardMapping(), before, X11SpareKeycodes::restoreAfterIdleMs + 3000);
        typing.run([&] { delete typer; });
    }

    void destroyedOnAnyThreadEmptiesThemAtOnce_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("GUI thread, typing thread running") << QStringLiteral("gui");
        QTest::newRow("typing thread") << QStringLiteral("typing");
        QTest::newRow("GUI thread, typing thread ended") << QStringLiteral("ended");
    }
    void destroyedOnAnyThreadEmptiesThemAtOnce()
    {
        QFETCH(QString, where);
        // A timer touched from a thread other than its own says so.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Tt]imer")));
        const QList<quint32> before = X11Testing::keyboardMapping();
        TypingThread typing;
        X11KeyTyper *typer = nullptr;
        typing.run([&] {
            typer = new X11KeyTyper;
            typeForeignText(*typer); // arms the idle timer on this thread
        });
        QVERIFY(X11Testing::keyboardMapping() != before);

        if (where == QLatin1String("typing")) {
            typing.run([&] { delete typer; });
        } else {
            if (where == QLatin1String("ended"))
                typing.end();
            delete typer;
        }
        QCOMPARE(X11Testing::keyboardMapping(), before);

        if (typing.isRunning()) {
            // Nothing shows that the idle timer is gone except that nothing
            // happens when it would have fired: before a timer started after
            // it on the same thread, with a coarse timer's slack.
            auto later = std::make_shared<std::atomic_bool>(false);
            typing.run([later] {
                QTimer::singleShot(X11SpareKeycodes::restoreAfterIdleMs * 21 / 20 + 1, Qt::PreciseTimer,
                                   [later] { *later = true; });
            });
            QVERIFY(QTest::qWaitFor([later] { return later->load(); }, X11SpareKeycodes::restoreAfterIdleMs + 3000));
            typing.run([] {});
            QCOMPARE(X11Testing::keyboardMapping(), before);
        }
    }

    // The text's window went before its first key: nothing is typed, and
    // the keycodes remapped for it are given back all the same.
    void failedTextStillIdlesOut()
    {
        TestSupport::TextTarget target;
        QVERIFY(target.start());
        const quint64 gone = target.window();
        target.stop();
        const QList<quint32> before = X11Testing::keyboardMapping();
        X11KeyTyper typer;
        typer.prepare(foreign, gone);
        QCOMPARE(typer.type(foreign, 0), 0);
        typer.finish();
        QVERIFY(X11Testing::keyboardMapping() != before);
        QTRY_COMPARE_WITH_TIMEOUT(X11Testing::keyboardMapping(), before, X11SpareKeycodes::restoreAfterIdleMs + 3000);
    }

    void typingMovedToAnotherThreadStillIdlesOut()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Tt]imer")));
        const QList<quint32> before = X11Testing::keyboardMapping();
        X11KeyTyper typer;
        TypingThread first;
        first.run([&] { typeForeignText(typer); });
        TypingThread second;
        second.run([&] { typeForeignText(typer); });
        first.end();
        QTRY_COMPARE_WITH_TIMEOUT(X11Testing::keyboardMapping(), before, X11SpareKeycodes::restoreAfterIdleMs + 3000);
        // And once more after the thread it moved to has ended.
        second.end();
        TypingThread third;
        third.run([&] { typeForeignText(typer); });
        QTRY_COMPARE_WITH_TIMEOUT(X11Testing::keyboardMapping(), before, X11SpareKeycodes::restoreAfterIdleMs + 3000);
    }
};

ORVINTA_TEST_MAIN(KeyTyperTest)
#include "desk_keytyper.moc"
