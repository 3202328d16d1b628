/*
 * Checks the foundation's fixed and scheme-dependent colours, its symbol table, its renderer
 * choice and how a key cap draws its label. The palette's static colours are compared exactly and
 * by drawing; an instance's greys are followed across application palette switches through
 * schemeChanged. Each mapped symbol must resolve to an SVG that renders ink. The renderer test
 * clears four environment variables and the scene graph backend, and a scope guard puts both back
 * however the test ends. The key cap test compiles KbdCap from inline QML, grabs its window and
 * measures the label's ink height.
 */
#include "TestSupport.h"

#include "foundation/ColorPalette.h"
#include "foundation/QmlFoundation.h"
#include "foundation/SymbolTable.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

// The QML foundation every window draws with: its palette and its symbols.
class FoundationTest : public QObject
{
    Q_OBJECT

private slots:
    void namedColours()
    {
        QCOMPARE(ColorPalette::accent(), QColor::fromRgbF(0.133f, 0.827f, 0.659f));
        QCOMPARE(ColorPalette::warn(), QColor::fromRgbF(0.91f, 0.69f, 0.282f));
        QColor soft = ColorPalette::accentSoft();
        // Compared within a tolerance rather than exactly, since the alpha is read back from
        // QColor's stored value.
        QVERIFY(std::abs(soft.alphaF() - 0.35f) < 1e-4f);
        // With the alpha forced to 1, equality with accent proves the soft accent keeps the
        // accent's red, green and blue.
        soft.setAlphaF(1);
        QCOMPARE(soft, ColorPalette::accent());
        // A tint keeps the colour and sets its opacity, as Qt.rgba would.
        QCOMPARE(ColorPalette::tinted(ColorPalette::accent(), 0.35), ColorPalette::accentSoft());
        QCOMPARE(ColorPalette::white(0.5), QColor::fromRgbF(1, 1, 1, 0.5f));

        // Drawn over white, the soft accent is the accent blended at 35 %.
        QImage canvas(1, 1, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter(&canvas).fillRect(0, 0, 1, 1, ColorPalette::accentSoft());
        const QColor drawn = canvas.pixelColor(0, 0);
        // Source-over on opaque white gives 0.35·c + 0.65·1 per channel; for red, 255 × (0.35 ×
        // 0.133 + 0.65) ≈ 177.6, and the tolerance of 1 absorbs the rounding.
        const auto blend = [](float accent) { return 255 * (0.35f * accent + 0.65f); };
        QVERIFY(std::abs(drawn.red() - blend(0.133f)) <= 1);
        QVERIFY(std::abs(drawn.green() - blend(0.827f)) <= 1);
        QVERIFY(std::abs(drawn.blue() - blend(0.659f)) <= 1);
    }

    void greysFollowTheDesktopScheme()
    {
        // The application palette is put back at the end so later tests see the desktop's own.
        const QPalette original = QGuiApplication::palette();
        QPalette dark = original;
        // The two palettes differ only in Window and WindowText: light text on a near-black window
        // here, dark text on a near-white window below.
        dark.setColor(QPalette::Window, QColor(30, 30, 32));
        dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
        QPalette light = original;
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        light.setColor(QPalette::WindowText, QColor(20, 20, 20));

        QGuiApplication::setPalette(light);
        // Built after the light palette is applied, so the instance starts in the light scheme.
        ColorPalette palette;
        QVERIFY(!palette.isDark());
        QCOMPARE(palette.primaryText(), QColor::fromRgbF(0.055f, 0.055f, 0.063f));
        QCOMPARE(palette.tertiaryText(), QColor::fromRgbF(0.631f, 0.631f, 0.651f));
        QCOMPARE(palette.surface(), QColor(Qt::white));
        QCOMPARE(palette.windowBackground(), QColor::fromRgbF(0.98f, 0.98f, 0.972f));

        // Exactly one schemeChanged must arrive for the one switch to the dark palette.
        QSignalSpy changed(&palette, &ColorPalette::schemeChanged);
        QGuiApplication::setPalette(dark);
        QCOMPARE(changed.count(), 1);
        QVERIFY(palette.isDark());
        QCOMPARE(palette.primaryText(), QColor::fromRgbF(0.961f, 0.961f, 0.969f));
        QCOMPARE(palette.secondaryText(), QColor::fromRgbF(0.659f, 0.659f, 0.678f));
        QCOMPARE(palette.tertiaryText(), QColor::fromRgbF(0.435f, 0.435f, 0.463f));
        QCOMPARE(palette.controlFill(), QColor::fromRgbF(0.102f, 0.102f, 0.118f));
        // The outline of controls and the fainter line between rows are two names.
        QCOMPARE(palette.controlBorder(), QColor::fromRgbF(0.165f, 0.165f, 0.188f));
        QCOMPARE(palette.divider(), QColor::fromRgbF(0.122f, 0.122f, 0.137f));

        QGuiApplication::setPalette(original);
    }

    // Every symbol the table maps has an icon in the resources that draws;
    // a name it does not map has none.
    void everyMappedSymbolDraws()
    {
        // Requiring a known name keeps an empty table from passing the loop with nothing checked.
        const QStringList names = SymbolTable::names();
        QVERIFY(names.contains(QStringLiteral("mic.fill")));
        for (const QString &name : names) {
            const QString path = SymbolTable::resourcePath(name);
            QVERIFY2(!path.isEmpty(), qPrintable(name));
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            // A transparent premultiplied canvas: any pixel the SVG touches ends with alpha above
            // 0.
            QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            // Both loops stop at the first inked pixel.
            bool inked = false;
            for (int y = 0; y < image.height() && !inked; ++y)
                for (int x = 0; x < image.width() && !inked; ++x)
                    inked = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(inked, qPrintable(path));
        }
        QVERIFY(SymbolTable::resourcePath(QStringLiteral("no.such.symbol")).isEmpty());
    }

    // The software renderer and its frame settings are the app's choice
    // unless the user made one: a renderer named in the environment wins,
    // and so does each frame setting the user set.
    void rendererChoiceRespectsTheUser_data()
    {
        // given holds NAME=value pairs set before the call; after holds the values expected
        // afterwards, where an empty value means the variable is unset, because qgetenv returns an
        // empty array then.
        QTest::addColumn<QByteArrayList>("given");
        QTest::addColumn<bool>("software");
        QTest::addColumn<QByteArrayList>("after");
        QTest::newRow("nothing set") << QByteArrayList{} << true
                                     << QByteArrayList{"QT_QPA_UPDATE_IDLE_TIME=0", "QT_XCB_NO_MITSHM=1"};
        QTest::newRow("renderer named") << QByteArrayList{"QT_QUICK_BACKEND=opengl"} << false
                                        << QByteArrayList{"QT_QPA_UPDATE_IDLE_TIME=", "QT_XCB_NO_MITSHM="};
        QTest::newRow("graphics API named") << QByteArrayList{"QSG_RHI_BACKEND=vulkan"} << false
                                            << QByteArrayList{"QT_QPA_UPDATE_IDLE_TIME=", "QT_XCB_NO_MITSHM="};
        QTest::newRow("frame settings of the user's")
            << QByteArrayList{"QT_QPA_UPDATE_IDLE_TIME=5", "QT_XCB_NO_MITSHM=0"} << true
            << QByteArrayList{"QT_QPA_UPDATE_IDLE_TIME=5", "QT_XCB_NO_MITSHM=0"};
    }
    void rendererChoiceRespectsTheUser()
    {
        QFETCH(QByteArrayList, given);
        QFETCH(bool, software);
        QFETCH(QByteArrayList, after);
        // The only variables the test touches; each row starts with all four unset.
        const QByteArrayList names = {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QT_QPA_UPDATE_IDLE_TIME",
                                      "QT_XCB_NO_MITSHM"};
        QHash<QByteArray, QByteArray> saved;
        for (const QByteArray &name : names) {
            if (qEnvironmentVariableIsSet(name.constData()))
                saved.insert(name, qgetenv(name.constData()));
            qunsetenv(name.constData());
        }
        // Captured before anything changes, so the guard can restore the backend together with the
        // environment.
        const QString backend = QQuickWindow::sceneGraphBackend();
        // The guard runs on every exit, including a failed QCOMPARE, so one row cannot leak its
        // settings into the next.
        auto restore = qScopeGuard([&] {
            for (const QByteArray &name : names) {
                if (saved.contains(name))
                    qputenv(name.constData(), saved.value(name));
                else
                    qunsetenv(name.constData());
            }
            QQuickWindow::setSceneGraphBackend(backend);
        });
        // Clearing the backend means a "software" result can only come from
        // preferSoftwareRenderer.
        QQuickWindow::setSceneGraphBackend(QString());
        // Splits at the first '='; everything after it, possibly nothing, becomes the value.
        for (const QByteArray &pair : given)
            qputenv(pair.left(pair.indexOf('=')).constData(), pair.mid(pair.indexOf('=') + 1));

        QmlFoundation::preferSoftwareRenderer();

        // True only when the backend is exactly "software".
        QCOMPARE(QQuickWindow::sceneGraphBackend() == QLatin1String("software"), software);
        for (const QByteArray &pair : after) {
            const QByteArray name = pair.left(pair.indexOf('='));
            QCOMPARE(qgetenv(name.constData()), pair.mid(pair.indexOf('=') + 1));
        }
    }

    // A key cap's symbol reads as well as its letters: in every size of
    // cap, the Caps Lock arrow stands at least as tall as a capital letter.
    void keyCapSymbolsStandAsTallAsLetters_data()
    {
        // Passed verbatim as the cap's size property.
        QTest::addColumn<QString>("size");
        QTest::newRow("small") << "sm";
        QTest::newRow("medium") << "md";
        QTest::newRow("large") << "lg";
    }
    void keyCapSymbolsStandAsTallAsLetters()
    {
        QFETCH(QString, size);
        QQmlEngine engine;
        // The engine is set up by the foundation before any component compiles.
        QmlFoundation::configureEngine(engine);
        // How many pixel rows inside the cap the label's ink covers.
        const auto inkRows = [&](const QString &label) {
            QQmlComponent component(&engine);
            // %1 takes the label and %2 the size; the component has an empty URL.
            component.setData(QStringLiteral("import Orvinta.Foundation\nKbdCap { text: \"%1\"; size: \"%2\" }")
                                  .arg(label, size)
                                  .toUtf8(),
                              QUrl());
            // The created cap is owned here and deleted when the lambda returns.
            std::unique_ptr<QObject> object(component.create());
            auto *cap = qobject_cast<QQuickItem *>(object.get());
            if (!cap) {
                qWarning() << component.errorString();
                // -1 makes the caller fail: for "T" the check letter > 0, for the arrow capsLock
                // >= letter.
                return -1;
            }
            QQuickWindow window;
            window.resize(120, 60);
            cap->setParentItem(window.contentItem());
            cap->setPosition(QPointF(10, 10));
            // The cap takes its implicit size, so each size variant is measured as it would lay
            // itself out.
            cap->setSize(QSizeF(cap->implicitWidth(), cap->implicitHeight()));
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return -1;
            const QImage shot = window.grabWindow();
            // Inset 3 px left and right and 2 px top and bottom, keeping the cap's edge out of the
            // scan.
            const QRect inside = QRect(10, 10, int(cap->width()), int(cap->height())).adjusted(3, 2, -3, -2);
            // The cap's fill, beside the label.
            const QColor fill = shot.pixelColor(inside.left(), inside.center().y());
            int first = -1;
            int last = -1;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // Distance is the sum of the channel differences; a pixel 40 off in every
                    // channel scores exactly 120 and does not count as ink.
                    const int away = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green())
                                     + std::abs(c.blue() - fill.blue());
                    if (away > 120) {
                        first = first < 0 ? y : first;
                        last = y;
                        // One inked pixel marks the row, so the rest of the row is skipped.
                        break;
                    }
                }
            }
            // Span from the first to the last inked row, gaps included; ink on rows 14 and 25
            // gives 12. No ink gives 0.
            return first < 0 ? 0 : last - first + 1;
        };
        const int letter = inkRows(QStringLiteral("T"));
        const int capsLock = inkRows(QStringLiteral("⇪"));
        QVERIFY(letter > 0);
        // On failure the message reports both heights in pixels.
        QVERIFY2(capsLock >= letter, qPrintable(QStringLiteral("⇪ %1 px, T %2 px").arg(capsLock).arg(letter)));
    }
};

ORVINTA_TEST_MAIN(FoundationTest)
#include "tst_foundation.moc"
