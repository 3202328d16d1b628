// Renders the tray panel and its language picker to PNG files, so a person
// can look at them: panel-render [output folder]. Renders every readiness
// case and every dictation state in the light and the dark scheme, into the
// folders "light" and "dark". Exits non-zero when a picture did not draw.
// panel-render --fit [folder] checks instead that every scene fits in every
// interface language (LayoutFit.h), with pictures of the scenes at fault.
#include "DesktopPalette.h"
#include "LayoutFit.h"
#include "PanelRig.h"
#include "RenderOutput.h"
#include "foundation/ToolTipHelper.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QQuickView>

#include <functional>

#ifndef PANEL_RENDER_DEFAULT_DIR
#define PANEL_RENDER_DEFAULT_DIR "panel-png"
#endif

namespace {

struct Scene {
    const char *name;
    std::function<void(PanelRig &)> enter;
    bool picker = false;
    // Its footer's hint is shown, as the pointer over it shows it.
    bool tip = false;
};

// A scene's panel, open, with what it stands on.
struct Opened {
    std::unique_ptr<PanelRig> rig = std::make_unique<PanelRig>();
    std::unique_ptr<MenuPanelController> tray;
    QQuickView *view = nullptr;
};

Opened open(const Scene &scene)
{
    Opened opened;
    scene.enter(*opened.rig);
    opened.rig->readiness->refresh();
    opened.tray = opened.rig->makeTray();
    opened.tray->openPanel();
    QCoreApplication::processEvents();
    opened.view = opened.tray->panelWindow();
    if (scene.picker) {
        opened.tray->togglePicker(opened.view->rootObject());
        QCoreApplication::processEvents();
        opened.view = opened.tray->pickerWindow();
    }
    return opened;
}

// The footer's hint of the open panel or picker, as the pointer over the
// footer shows it: below the footer, at the panel's bottom.
void showTip(const Opened &opened)
{
    QQuickItem *root = opened.view->rootObject();
    const auto *model = root->property("model").value<QObject *>();
    ToolTipHelper::show(model->property("footerHelpText").toString(), root);
}

// The panel's texts that are designed to elide.
const QList<LayoutFit::Elides> elides{};

bool save(QQuickView *view, const QString &path)
{
    const QImage image = view->grabWindow();
    if (image.isNull() || image.width() < 10)
        return false;
    return image.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool fit = argc > 1 && qstrcmp(argv[1], "--fit") == 0;
    if (fit) {
        --argc;
        ++argv;
    }
    const QString out = renderOutputFolder(argc, argv, PANEL_RENDER_DEFAULT_DIR);
    using Mic = MicrophoneAccess::Status;
    using State = DictationState::State;

    QList<Scene> scenes{
        {"ready-idle", [](PanelRig &) {}},
        {"mic-missing", [](PanelRig &r) { r.mic->value = Mic::Denied; }},
        {"ax-missing", [](PanelRig &r) { r.ax->value = false; }},
        {"both-missing",
         [](PanelRig &r) {
             r.mic->value = Mic::NotDetermined;
             r.ax->value = false;
         }},
        {"recording", [](PanelRig &r) { r.enter(State::Recording); }},
        // Tap-to-toggle on: the lines that tell how the hotkey is used.
        {"ready-idle-tap", [](PanelRig &r) { r.settings.setHotkeyTapToToggle(true); }},
        {"recording-tap",
         [](PanelRig &r) {
             r.settings.setHotkeyTapToToggle(true);
             r.enter(State::Recording);
         }},
        {"transcribing", [](PanelRig &r) { r.enter(State::Transcribing); }},
        {"cleanup-on",
         [](PanelRig &r) {
             r.settings.setAiCleanupEnabled(true);
             r.settings.setTargetLanguageCode(QStringLiteral("zh-TW"));
             r.settings.setTranslateToggleBinding(HotkeyBinding::chord(
                 HotkeyBinding::controlMask | HotkeyBinding::optionMask | HotkeyBinding::commandMask, 17));
         }},
        {"model-off",
         [](PanelRig &r) {
             r.ai.state = AIAvailabilityState::IntelligenceOff;
             r.settings.setAiCleanupEnabled(true);
         },
         false, true},
        {"model-not-ready",
         [](PanelRig &r) {
             r.ai.state = AIAvailabilityState::ModelNotReady;
             r.settings.setAiCleanupEnabled(true);
         },
         false, true},
        {"picker", [](PanelRig &r) { r.settings.setTargetLanguageCode(QStringLiteral("fr")); }, true, true},
        {"picker-model-off", [](PanelRig &r) { r.ai.state = AIAvailabilityState::IntelligenceOff; }, true, true},
    };

    // The error line in each of the app's wordings, from the catalog.
    static QList<QByteArray> names;
    for (const QString &key : LayoutFit::catalogKeys({QStringLiteral("menu.error.")})) {
        names << "error-" + key.section(QLatin1Char('.'), -1).toUtf8();
        scenes.append(Scene{names.last().constData(),
                            [key](PanelRig &r) { r.dictation.showError(qtTrId(key.toUtf8().constData()), 4.0); }});
    }

    if (fit) {
        LayoutFit::SettleClock clock;
        return LayoutFit::checkEveryLanguage(
            "panel", elides, [&clock] { clock.settle(); },
            [&](const LayoutFit::Look &look) {
                for (const Scene &scene : scenes) {
                    const Opened opened = open(scene);
                    look(scene.name, opened.view);
                    if (scene.tip) {
                        showTip(opened);
                        look(LayoutFit::keepSceneName(QLatin1String(scene.name) + QLatin1String("-tip")),
                             LayoutFit::shownToolTip());
                        ToolTipHelper::hide();
                    }
                }
            },
            desktopPalette(false), desktopPalette(true), argc > 1 ? out : QString());
    }

    int failures = 0;
    for (const bool dark : {false, true}) {
        QGuiApplication::setPalette(desktopPalette(dark));
        const QString dir = QDir(out).filePath(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        QDir().mkpath(dir);
        for (const Scene &scene : scenes) {
            const Opened opened = open(scene);
            const QString path = QDir(dir).filePath(QString::fromLatin1(scene.name) + QStringLiteral(".png"));
            if (!save(opened.view, path)) {
                qCritical("%s did not draw", qPrintable(path));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
