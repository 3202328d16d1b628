// Renders every state of the dictation HUD to PNG files, so a person can look
// at them: hud-render [output folder]. Each picture shows the HUD window over
// a plain backdrop colour at twice the normal scale. Exits non-zero when a state did
// not draw.
#include "hud/DictationHUDController.h"
#include "engine/app/StringCatalog.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <functional>

#ifndef HUD_RENDER_DEFAULT_DIR
#define HUD_RENDER_DEFAULT_DIR "hud-png"
#endif

namespace {

struct Scene
{
    const char *name;
    std::function<void(DictationHUDController &)> enter;
};

// A desktop-like colour behind the HUD: its background is slightly see-through.
const QColor backdrop(0x76, 0x86, 0x9c);

// True when something other than the backdrop was drawn.
bool drewSomething(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((line[x] & 0xffffff) != (backdrop.rgb() & 0xffffff))
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    StringCatalog::install();

    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(HUD_RENDER_DEFAULT_DIR);
    if (!QDir().mkpath(outDir)) {
        qCritical("cannot create %s", qPrintable(outDir));
        return 1;
    }

    using Tone = DictationHUDState::NoticeTone;
    using Kind = DictationHUDState::PermissionKind;
    const QDateTime now = QDateTime::currentDateTime();
    const QList<Scene> scenes{
        {"listening", [&](DictationHUDController &c) {
             c.show(DictationHUDState::listening(now.addSecs(-65)));
         }},
        {"listening-loud-route-badge", [&](DictationHUDController &c) {
             c.setTargetLanguageCode(QStringLiteral("en"));
             c.show(DictationHUDState::listening(now.addSecs(-7)));
             for (int i = 0; i < 6; ++i)
                 c.setLevel(1);
         }},
        {"listening-pt-to-zh", [&](DictationHUDController &c) {
             c.setTargetLanguageCode(QStringLiteral("zh-Hans"));
             c.setSourceLanguageCode(QStringLiteral("pt-BR"));
             c.show(DictationHUDState::listening(now.addSecs(-6000)));
             for (int i = 0; i < 3; ++i)
                 c.setLevel(0.5f);
         }},
        {"transcribing", [&](DictationHUDController &c) {
             c.show(DictationHUDState::listening(now));
             c.update(DictationHUDState::transcribing());
         }},
        {"translating", [&](DictationHUDController &c) {
             c.show(DictationHUDState::listening(now));
             c.update(DictationHUDState::translating(QStringLiteral("German")));
         }},
        {"notice-info", [&](DictationHUDController &c) {
             c.showNotice(QStringLiteral("Copied to clipboard"), Tone::Info, 60);
         }},
        {"notice-warn-long", [&](DictationHUDController &c) {
             c.showNotice(QStringLiteral("The app you were dictating into is gone, so the text was copied to the "
                                         "clipboard instead. Paste it with Ctrl+V where you want it. This last "
                                         "sentence does not fit and is cut off."),
                          Tone::Warn, 60);
         }},
        {"permission-microphone", [&](DictationHUDController &c) {
             c.showPermission(Kind::Microphone, [] {}, [] {});
         }},
        {"permission-accessibility", [&](DictationHUDController &c) {
             c.showPermission(Kind::Accessibility, [] {}, [] {});
         }},
    };

    int failures = 0;
    int index = 0;
    for (const Scene &scene : scenes) {
        DictationHUDController controller;
        scene.enter(controller);
        // Past the fade-in, into the badges' animations.
        QTest::qWait(600);
        QQuickView *panel = controller.panel();
        if (!panel || panel->status() != QQuickView::Ready) {
            qCritical("%s: the HUD view did not load", scene.name);
            ++failures;
            continue;
        }
        panel->setColor(backdrop);
        QTest::qWait(50);
        const QImage shot = panel->grabWindow();
        const QString path = QDir(outDir).filePath(
            QStringLiteral("%1-%2.png").arg(++index, 2, 10, QLatin1Char('0')).arg(QLatin1String(scene.name)));
        if (shot.isNull() || !drewSomething(shot) || !shot.save(path)) {
            qCritical("%s: nothing was drawn or saved", scene.name);
            ++failures;
            continue;
        }
        printf("%s\n", qPrintable(path));
    }
    return failures == 0 ? 0 : 1;
}
