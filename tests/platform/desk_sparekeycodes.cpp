#include "TestSupport.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11SpareKeycodes.h"
#include "platform/linux/testing/X11Testing.h"

namespace {

// Characters without a keysym of their own: X11 names them 0x01000000 plus
// the code point.
constexpr char32_t snowman = 0x2603;
constexpr char32_t grinning = 0x1F600;
quint32 keysymOf(char32_t cp)
{
    return 0x01000000 | cp;
}

// `count` distinct characters no layout has, `times` over.
QList<char32_t> sequenceOf(qsizetype count, int times = 1)
{
    QList<char32_t> sequence;
    for (int t = 0; t < times; ++t) {
        for (qsizetype i = 0; i < count; ++i)
            sequence << char32_t(0x4E00 + i);
    }
    return sequence;
}

} // namespace

// The spare keycodes of the test desktop's keyboard, remapped and given back:
// however they are used, the keyboard mapping is the one before once they go.
class SpareKeycodesTest : public QObject
{
    Q_OBJECT

    X11Connection *m_connection = nullptr;
    QList<quint32> m_before;

private slots:
    void init()
    {
        ORVINTA_REQUIRE_DESKTOP();
        m_connection = new X11Connection;
        QVERIFY(*m_connection);
        m_before = X11Testing::keyboardMapping();
    }
    void cleanup()
    {
        if (!m_connection)
            return;
        delete std::exchange(m_connection, nullptr);
        QCOMPARE(X11Testing::keyboardMapping(), m_before);
    }

    void mappedCharactersHoldTheirKeysUntilTheyGo()
    {
        {
            X11SpareKeycodes keys(m_connection->get());
            keys.refresh();
            QVERIFY(keys.count() >= 2);
            keys.map({snowman, grinning});
            const std::optional<unsigned char> first = keys.keycodeFor(snowman);
            const std::optional<unsigned char> second = keys.keycodeFor(grinning);
            QVERIFY(first && second);
            QVERIFY(*first != *second);
            QVERIFY(keys.isSpare(*first) && keys.isSpare(*second));
            const QList<quint32> mapped = X11Testing::keyboardMapping();
            QVERIFY(mapped.contains(keysymOf(snowman)) && mapped.contains(keysymOf(grinning)));
            QVERIFY(!m_before.contains(keysymOf(snowman)));
        }
        QCOMPARE(X11Testing::keyboardMapping(), m_before);
    }

    // Applications still catching up with a text find its keys as they were
    // typed: an early restore (the app quitting mid-text) leaves them.
    void restoreWaitsForTheTextToEnd()
    {
        X11SpareKeycodes keys(m_connection->get());
        keys.textStarted();
        keys.refresh();
        keys.map({snowman});
        keys.restoreNow();
        QVERIFY(X11Testing::keyboardMapping() != m_before);
        keys.textEnded();
        keys.restoreNow();
        QCOMPARE(X11Testing::keyboardMapping(), m_before);
        QVERIFY(!keys.keycodeFor(snowman));
    }

    void emptiedOnceIdleAfterTheText()
    {
        X11SpareKeycodes keys(m_connection->get());
        keys.textStarted();
        keys.refresh();
        keys.map({snowman});
        keys.textEnded();
        QVERIFY(X11Testing::keyboardMapping() != m_before);
        QTRY_COMPARE_WITH_TIMEOUT(X11Testing::keyboardMapping(), m_before, X11SpareKeycodes::restoreAfterIdleMs + 3000);
    }

    // Each mapping change makes every client re-read the keymap: how many a
    // text takes decides whether it is typed at all. `distinct` is
    // keysTimes × the keys' count + plus.
    void changesForCountsBatches_data()
    {
        QTest::addColumn<int>("keysTimes");
        QTest::addColumn<int>("plus");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("heldAlready");
        QTest::addColumn<int>("changes");
        QTest::newRow("nothing missing") << 0 << 0 << 1 << false << 0;
        QTest::newRow("a few, repeated") << 0 << 2 << 3 << false << 1;
        QTest::newRow("as many as the keys") << 1 << 0 << 1 << false << 1;
        QTest::newRow("one more than the keys") << 1 << 1 << 1 << false << 2;
        QTest::newRow("twice the keys and one") << 2 << 1 << 1 << false << 3;
        QTest::newRow("held by the keys already") << 0 << 2 << 1 << true << 0;
    }
    void changesForCountsBatches()
    {
        QFETCH(int, keysTimes);
        QFETCH(int, plus);
        QFETCH(int, times);
        QFETCH(bool, heldAlready);
        QFETCH(int, changes);
        X11SpareKeycodes keys(m_connection->get());
        keys.refresh();
        QVERIFY(keys.count() >= 2);
        const QList<char32_t> sequence = sequenceOf(keysTimes * keys.count() + plus, times);
        if (heldAlready)
            keys.map(keys.batchFrom(sequence, 0));
        QCOMPARE(keys.changesFor(sequence), changes);
    }
};

ORVINTA_TEST_MAIN(SpareKeycodesTest)
#include "desk_sparekeycodes.moc"
