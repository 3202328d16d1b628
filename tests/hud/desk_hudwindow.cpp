#include "QuickItems.h"
#include "TestSupport.h"

#include "hud/DictationHUDController.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>

using State = DictationHUDState;

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The window the window manager calls active (0 when none).
WId activeWindow()
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const auto m = QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(out);
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

// Where the X server has the window's top-left corner, and whether it is mapped.
QPair<QPoint, bool> xGeometry(WId window)
{
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto number = [&](const char *label) {
        const auto m = QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(out);
        return m.captured(1).toInt();
    };
    return {QPoint(number("Absolute upper-left X"), number("Absolute upper-left Y")),
            out.contains(QLatin1String("IsViewable"))};
}

// A window that counts the clicks that reach it.
class ClickCounter : public QWidget
{
public:
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++clicks; }
};

} // namespace

class HUDWindowTest : public QObject
{
    Q_OBJECT
    // The HUD shown directly, state by state: the dictation it follows
    // never moves.
    DictationState m_still;

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    // While the HUD shows each of its states, the text field the user is
    // dictating into stays the active window and receives typed keys.
    void textFieldKeepsFocusAndKeys()
    {
        QLineEdit field;
        field.setWindowTitle(QStringLiteral("Dictation target"));
        field.setGeometry(100, 100, 400, 40);
        field.show();
        field.activateWindow();
        QTRY_VERIFY(field.hasFocus());
        QTRY_COMPARE(activeWindow(), field.winId());

        DictationHUDController hud(m_still);
        QString expected;
        const QList<std::function<void()>> states{
            [&] { hud.show(State::listening(QDateTime::currentDateTime())); },
            [&] { hud.update(State::transcribing()); },
            [&] { hud.showPermission(State::PermissionKind::Microphone); },
            [&] { hud.showNotice(QStringLiteral("Copied"), State::NoticeTone::Info); },
        };
        const char *keys[] = {"a", "b", "c", "d"};
        for (int i = 0; i < states.size(); ++i) {
            states[i]();
            QTRY_VERIFY(hud.panel()->isExposed());
            QTRY_VERIFY(xGeometry(hud.panel()->winId()).second);
            QTRY_COMPARE(hud.alpha(), 1.0);
            QCOMPARE(activeWindow(), field.winId());
            QVERIFY(!hud.panel()->isActive());

            QVERIFY(TestSupport::xtestTap(keys[i]));
            expected += QLatin1String(keys[i]);
            QTRY_COMPARE(field.text(), expected);
            QCOMPARE(QGuiApplication::focusWindow(), field.windowHandle());
        }
        hud.hide();
        QTRY_VERIFY(!xGeometry(hud.panel()->winId()).second);
        QCOMPARE(activeWindow(), field.winId());
    }

    void sitsCentredAboveTheBottomOfTheScreen()
    {
        DictationHUDController hud(m_still);
        hud.show(State::transcribing());
        QTRY_VERIFY(xGeometry(hud.panel()->winId()).second);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_COMPARE(xGeometry(hud.panel()->winId()).first,
                     QPoint(available.center().x() + 1 - 280, available.bottom() + 1 - 64 - 72));
    }

    // The app's own window in the middle of the screen (the guide at a
    // first start): a notice shows clear of it, whether the window came
    // first or the notice; moved off, back on it, and once the window goes,
    // back in its usual place.
    void keepsClearOfTheAppsWindows()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (const bool windowFirst : {true, false}) {
            QQuickWindow guide;
            guide.setTitle(QStringLiteral("Welcome to Orvinta"));
            guide.resize(760, 580);
            guide.setPosition(available.center() - QPoint(380, 290));
            DictationHUDController hud(m_still);
            const auto showNotice = [&] {
                hud.showNotice(QStringLiteral("Your settings could not be read, so Orvinta starts from its defaults."),
                               State::NoticeTone::Warn);
                QTRY_VERIFY(xGeometry(hud.panel()->winId()).second);
            };
            if (!windowFirst)
                showNotice();
            guide.show();
            QVERIFY(QTest::qWaitForWindowExposed(&guide));
            if (windowFirst)
                showNotice();
            // What the HUD draws, where the X server has it.
            const auto drawn = [&] {
                const QRect content = hud.panel()->rootObject()->property("contentRect").toRectF().toAlignedRect();
                return content.translated(xGeometry(hud.panel()->winId()).first);
            };
            QTRY_VERIFY2(!drawn().intersects(guide.frameGeometry()),
                         qPrintable(QStringLiteral("HUD %1,%2 over the window's frame %3,%4 %5x%6")
                                        .arg(drawn().x())
                                        .arg(drawn().y())
                                        .arg(guide.frameGeometry().x())
                                        .arg(guide.frameGeometry().y())
                                        .arg(guide.frameGeometry().width())
                                        .arg(guide.frameGeometry().height())));
            QVERIFY(available.contains(drawn()));

            guide.setPosition(guide.x(), available.bottom() - guide.frameGeometry().height() - 200);
            QTRY_VERIFY(guide.frameGeometry().bottom() < available.bottom() - 150);
            QTRY_VERIFY(!drawn().intersects(guide.frameGeometry()));

            guide.hide();
            QTRY_COMPARE(xGeometry(hud.panel()->winId()).first,
                         QPoint(available.center().x() + 1 - 280, available.bottom() + 1 - 64 - hud.panel()->height()));
        }
    }

    // Without a compositor (the test desktop has none) the window's
    // transparent band would draw black: beside the pill or the card the
    // window below shows through, in every state.
    void drawsNothingBesideItsContent()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget below;
        below.setWindowTitle(QStringLiteral("White window below the HUD"));
        below.setAutoFillBackground(true);
        QPalette palette = below.palette();
        palette.setColor(QPalette::Window, Qt::white);
        below.setPalette(palette);
        below.setGeometry(available.adjusted(0, available.height() / 2, 0, 0));
        below.show();
        QTRY_VERIFY(xGeometry(below.winId()).second);

        DictationHUDController hud(m_still);
        const QList<QPair<const char *, std::function<void()>>> states{
            {"listening", [&] { hud.show(State::listening(QDateTime::currentDateTime())); }},
            {"transcribing", [&] { hud.update(State::transcribing()); }},
            {"notice", [&] { hud.showNotice(QStringLiteral("Copied"), State::NoticeTone::Info); }},
            {"permission card", [&] { hud.showPermission(State::PermissionKind::Microphone); }},
        };
        for (const auto &[name, enter] : states) {
            enter();
            QTRY_VERIFY(xGeometry(hud.panel()->winId()).second);
            QTRY_COMPARE(hud.alpha(), 1.0);
            const QRect window = hud.panel()->geometry();
            QRectF content;
            // Waits out the pill's change of width.
            QTRY_VERIFY([&] {
                const QRectF now = hud.panel()->rootObject()->property("contentRect").toRectF();
                const bool settled = !now.isEmpty() && now == content;
                content = now;
                return settled;
            }());
            const QRect drawn = content.toAlignedRect().translated(window.topLeft());
            QVERIFY2(drawn.left() > window.left() + 4 && drawn.top() > window.top() + 4, name);
            const auto pixel = [](QPoint at) {
                return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
            };
            // Beside the content: the corner of the window, left of the
            // content at its middle, above it, and the capsule's cut corner.
            const QList<QPoint> outside{window.topLeft() + QPoint(1, 1), QPoint(drawn.left() - 3, drawn.center().y()),
                                        QPoint(drawn.center().x(), drawn.top() - 3), drawn.topLeft() + QPoint(1, 1)};
            for (const QPoint &at : outside)
                QTRY_VERIFY2(pixel(at).lightnessF() > 0.9f, qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                                                           .arg(QLatin1String(name))
                                                                           .arg(at.x() - window.x())
                                                                           .arg(at.y() - window.y())
                                                                           .arg(pixel(at).name())));
            // The content itself draws dark.
            QVERIFY2(pixel(QPoint(drawn.left() + 6, drawn.center().y())).lightnessF() < 0.3f, name);
        }
    }

    // Clicks fall through the HUD to the window below, except on the
    // permission card, whose buttons take them.
    void clicksPassThroughExceptOnTheCard()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        ClickCounter below;
        below.setWindowTitle(QStringLiteral("Below the HUD"));
        below.setGeometry(available.adjusted(0, available.height() / 2, 0, 0));
        below.show();
        QTRY_VERIFY(xGeometry(below.winId()).second);

        DictationHUDController hud(m_still);
        hud.show(State::listening(QDateTime::currentDateTime()));
        QTRY_VERIFY(xGeometry(hud.panel()->winId()).second);
        QTRY_COMPARE(hud.alpha(), 1.0);
        // The X server has the window's input settled before the click comes
        // in on the test's own connection.
        QGuiApplication::sync();
        const QPoint hudCentre = hud.panel()->geometry().center();
        QVERIFY(TestSupport::xtestClick(hudCentre.x(), hudCentre.y()));
        QTRY_COMPARE(below.clicks, 1);
        // The click activated and raised the window below; the HUD still draws over it.
        QTRY_COMPARE(activeWindow(), below.winId());
        const auto pixelAtHudCentre = [&] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, hudCentre.x(), hudCentre.y(), 1, 1)
                .toImage()
                .pixelColor(0, 0);
        };
        QTRY_VERIFY2(pixelAtHudCentre().lightnessF() < 0.3f, qPrintable(pixelAtHudCentre().name()));

        int opened = 0;
        QObject::connect(hud.stateHolder(), &StateHolder::permissionSettingsRequested, [&] { ++opened; });
        hud.showPermission(State::PermissionKind::Accessibility);
        QQuickItem *button = QuickItems::byName(hud.panel()->rootObject(), QStringLiteral("openSettingsButton"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        QTRY_COMPARE(hud.alpha(), 1.0);
        QGuiApplication::sync();
        const QPoint buttonCentre = button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QVERIFY(TestSupport::xtestClick(buttonCentre.x(), buttonCentre.y()));
        QTRY_COMPARE(opened, 1);
        QCOMPARE(below.clicks, 1);

        // Back to click-through once the card is gone.
        hud.show(State::transcribing());
        QGuiApplication::sync();
        QVERIFY(TestSupport::xtestClick(buttonCentre.x(), buttonCentre.y()));
        QTRY_COMPARE(below.clicks, 2);
        QCOMPARE(opened, 1);
    }
};

ORVINTA_TEST_MAIN(HUDWindowTest)
#include "desk_hudwindow.moc"
