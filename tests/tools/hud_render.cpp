// Renders every state of the dictation HUD to PNG files, so a person can look
// at them: hud-render [--scheme light|dark] [output folder]. Without --scheme
// it renders both, into the folders "light" and "dark" of the output folder.
// Each picture shows the HUD window at twice the normal scale over a plain
// desktop-like backdrop of the scheme, with the desktop's palette set to the
// scheme. Exits non-zero when a state did not draw. With --fit it checks
// instead that every state fits in every interface language and both
// schemes (LayoutFit.h), with pictures of the states at fault in the folder.
#include "AnimationClock.h"

#include "hud/DictationHUDController.h"
#include "engine/startup/Updater.h"
#include "engine/dictation/DictationTexts.h"
#include "core/StringCatalog.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/settings/Languages.h"
#include "foundation/QmlFoundation.h"

#include "DesktopPalette.h"
#include "LayoutFit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPalette>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <functional>
#include <optional>

#ifndef HUD_RENDER_DEFAULT_DIR
#define HUD_RENDER_DEFAULT_DIR "hud-png"
#endif

namespace {

struct Scene {
    const char *name;
    std::function<void(DictationHUDController &)> enter;
    // Caught this far into its fade-in, when not negative.
    int fadeInMs = -1;
    // Shows a text the app does not write, which may be cut: drawn, not
    // held to the fit.
    bool foreign = false;
};

struct Scheme {
    const char *name;
    bool dark;
    // A desktop-like colour behind the HUD: its background is slightly see-through.
    QColor backdrop;
};

const Scheme schemes[] = {
    {"light", false, QColor(0xc9, 0xd2, 0xde)},
    {"dark", true, QColor(0x2a, 0x30, 0x3a)},
};

// True when something other than the backdrop was drawn.
bool drewSomething(const QImage &image, const QColor &backdrop)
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

// A clock of its own for one scene; the shared one is back once it is gone.
struct FadeClock {
    explicit FadeClock(AnimationClock &shared) : shared(shared)
    {
        shared.uninstall();
        own.emplace();
    }
    ~FadeClock()
    {
        own.reset();
        shared.install();
    }
    AnimationClock &clock() { return *own; }
    AnimationClock &shared;
    std::optional<AnimationClock> own;
};

// Renders every scene in one scheme into `dir`; returns how many failed.
int renderScheme(const Scheme &scheme, const QString &dir, const QList<Scene> &scenes, AnimationClock &clock)
{
    if (!QDir().mkpath(dir)) {
        qCritical("cannot create %s", qPrintable(dir));
        return 1;
    }
    QGuiApplication::setPalette(desktopPalette(scheme.dark));
    int failures = 0;
    int index = 0;
    // Each scene is shown directly: the dictation the HUD follows never moves.
    DictationState still;
    for (const Scene &scene : scenes) {
        // A fade is caught on a clock that starts with it: the shared one has
        // run on past timers in wall time, and animations starting on it
        // jump to their end.
        std::optional<FadeClock> fadeClock;
        if (scene.fadeInMs >= 0)
            fadeClock.emplace(clock);
        DictationHUDController controller(still);
        scene.enter(controller);
        if (fadeClock) {
            fadeClock->clock().advanceBy(scene.fadeInMs);
        } else {
            // Past the fade-in; the badges' pulses and spinners step on
            // timers, which run on wall time, so they are let run as long.
            clock.advanceBy(600);
            QEventLoop pulses;
            QTimer::singleShot(600, &pulses, &QEventLoop::quit);
            pulses.exec();
            clock.advanceBy(AnimationClock::frameMs);
        }
        QQuickView *panel = controller.panel();
        if (!panel || panel->status() != QQuickView::Ready) {
            qCritical("%s: the HUD view did not load", scene.name);
            ++failures;
            continue;
        }
        panel->setColor(scheme.backdrop);
        const QImage shot = panel->grabWindow();
        const QString path = QDir(dir).filePath(
            QStringLiteral("%1-%2.png").arg(++index, 2, 10, QLatin1Char('0')).arg(QLatin1String(scene.name)));
        if (shot.isNull() || !drewSomething(shot, scheme.backdrop) || !shot.save(path)) {
            qCritical("%s (%s): nothing was drawn or saved", scene.name, scheme.name);
            ++failures;
            continue;
        }
        printf("%s\n", qPrintable(path));
    }
    return failures;
}

// The HUD's texts that are designed to elide: none the app writes.
const QList<LayoutFit::Elides> elides{};

// A change of state that animates the pill's width, each state made in the
// language loaded at the time.
struct Transition {
    const char *name;
    std::function<DictationHUDState()> from;
    std::function<DictationHUDState()> to;
};

// A pill never shows without its words: a text of the pill that is there
// but not drawn (faded out, or waiting for room) is a fault, whatever else
// the pill shows.
QStringList wordlessPill(QQuickWindow *window)
{
    QStringList faults;
    // Each text shown in the pill, with the opacity the pill gives it.
    const std::function<void(const QQuickItem *, qreal, bool)> walk = [&](const QQuickItem *item, qreal opacity,
                                                                          bool inPill) {
        if (!item->isVisible())
            return;
        if (inPill)
            opacity *= item->opacity();
        inPill = inPill || item->objectName() == QLatin1String("pill");
        const QString text = item->property("text").toString();
        if (inPill && item->inherits("QQuickText") && !text.isEmpty() && opacity < 0.99)
            faults << QStringLiteral("the pill shows \"%1\" at opacity %2: its icon without its words")
                          .arg(text.left(60))
                          .arg(opacity);
        const QList<QQuickItem *> children = item->childItems();
        for (const QQuickItem *child : children)
            walk(child, opacity, inPill);
    };
    walk(window->contentItem(), 1, false);
    return faults;
}

// How long the pill animates a change of state (HUDStyle.stateChangeMs),
// with a frame to spare.
constexpr int widthChangeMs = 180 + AnimationClock::frameMs;

// Every scene in every interface language and both schemes, past its
// fade-in; and every frame of each transition, while the pill's width moves.
int checkFit(const QList<Scene> &scenes, const QList<Transition> &transitions, AnimationClock &clock,
             const QString &pictures)
{
    // Where a transition's frame is caught, when one is looked at.
    std::function<void()> moment;
    return LayoutFit::checkEveryLanguage(
        "hud", elides,
        [&] {
            if (moment)
                moment();
            else
                clock.advanceBy(600);
        },
        [&](const LayoutFit::Look &look) {
            DictationState still;
            for (const Scene &scene : scenes) {
                if (scene.foreign)
                    continue;
                DictationHUDController controller(still);
                scene.enter(controller);
                if (QQuickView *panel = controller.panel())
                    look(scene.name, panel);
                else
                    qCritical("%s: the HUD view did not load", scene.name);
            }
            for (const Transition &transition : transitions) {
                DictationHUDController controller(still);
                controller.show(transition.from());
                clock.advanceBy(600);
                // The pill animates its width only once it has come in, on a
                // timer that runs on wall time.
                QEventLoop entered;
                QTimer::singleShot(widthChangeMs + 50, &entered, &QEventLoop::quit);
                entered.exec();
                for (int ms = AnimationClock::frameMs; ms <= widthChangeMs; ms += AnimationClock::frameMs) {
                    moment = [&, ms] {
                        controller.update(transition.from());
                        clock.advanceBy(600);
                        controller.update(transition.to());
                        clock.advanceBy(ms);
                    };
                    look(LayoutFit::keepSceneName(
                             QStringLiteral("%1-at-%2ms").arg(QLatin1String(transition.name)).arg(ms)),
                         controller.panel());
                }
                moment = nullptr;
            }
        },
        desktopPalette(false), desktopPalette(true), pictures, wordlessPill);
}

// The notice of catalog key `key` in the language loaded now, with what
// the app puts in its %1: an AI failure's reason (the longest), an HTTP
// status, the version, a file start-up names (as the app shows it, under
// "~"), or an application's name (the longer of a real one's and the words
// the app uses when it has none); and the keys that paste a text left on
// the clipboard (the longer name), in the clipboard notices.
QString noticeText(const QString &key, const QStringList &aiReasons)
{
    const QString pattern = LayoutFit::catalogText(key);
    if (!pattern.contains(QLatin1String("%1")))
        return pattern;
    const QString controlV = LayoutFit::catalogText(QStringLiteral("hud.pasteKeys.controlV"));
    const QString shiftInsert = LayoutFit::catalogText(QStringLiteral("hud.pasteKeys.shiftInsert"));
    const QString pasteKeys = shiftInsert.size() > controlV.size() ? shiftInsert : controlV;
    const bool namesApp = pattern.contains(QLatin1String("%2"));
    if (key.startsWith(QLatin1String("hud.focus.clipboard.")) && !namesApp)
        return pattern.arg(pasteKeys);
    if (key == QLatin1String("hud.notice.untypedTextKept"))
        return pattern.arg(QStringLiteral("~/.local/share/Orvinta/untyped-text-2026-12-15-234012.txt"));
    if (key.startsWith(QLatin1String("hud.notice.settings")))
        return pattern.arg(QStringLiteral("~/.config/Orvinta/settings.json.broken-20261215-234012"));
    if (key == QLatin1String("hud.ai.failedTextCopied")) {
        QString longest;
        for (const QString &reason : aiReasons) {
            const QString said = reason == QLatin1String("hud.ai.httpError") ? LayoutFit::catalogText(reason).arg(503)
                                                                             : LayoutFit::catalogText(reason);
            if (said.size() > longest.size())
                longest = said;
        }
        return pattern.arg(longest, pasteKeys);
    }
    if (key == QLatin1String("hud.ai.httpError"))
        return pattern.arg(503);
    if (key.startsWith(QLatin1String("menu.updates.")))
        return pattern.arg(Updater::runningVersion());
    const QString someApp = QStringLiteral("LibreOffice Writer");
    const QString anyApp = LayoutFit::catalogText(QStringLiteral("hud.focus.clipboard.originalApp"));
    const QString app = anyApp.size() > someApp.size() ? anyApp : someApp;
    return namesApp ? pattern.arg(app, pasteKeys) : pattern.arg(app);
}

// Every notice the HUD shows, from the catalog: the keys of the HUD's own
// texts that are not the pill's states or the cards' words, and the update
// notices the tray's menu sends to the HUD.
QList<Scene> noticeScenes()
{
    using Tone = DictationHUDState::NoticeTone;
    const QStringList keys = LayoutFit::catalogKeys(
        {QStringLiteral("hud."), QStringLiteral("menu.updates.")},
        {QStringLiteral("hud.release"), QStringLiteral("hud.release."), QStringLiteral("hud.transcribing"),
         QStringLiteral("hud.translating"), QStringLiteral("hud.cleaningUp"), QStringLiteral("hud.permission."),
         QStringLiteral("hud.focus.clipboard.originalApp"), QStringLiteral("hud.pasteKeys.")});
    QStringList aiReasons;
    for (const QString &key : keys) {
        if (key.startsWith(QLatin1String("hud.ai.")) && key != QLatin1String("hud.ai.failedTextCopied"))
            aiReasons << key;
    }
    QList<Scene> scenes;
    for (const QString &key : keys) {
        scenes.append(Scene{
            LayoutFit::keepSceneName(QStringLiteral("notice-") + key),
            [key, aiReasons](DictationHUDController &c) { c.showNotice(noticeText(key, aiReasons), Tone::Warn); }});
    }
    return scenes;
}

// The cards the app shows for what the display or the session lacks, as the
// app words them.
QList<Scene> cardScenes()
{
    using Kind = DictationHUDState::PermissionKind;
    using Missing = AccessibilityTrust::Missing;
    auto card = [](Kind kind, std::function<QString()> detail, bool canOpen) {
        return [kind, detail, canOpen](DictationHUDController &c) {
            c.showPermission(DictationHUDState::permissionRequired(kind, detail ? detail() : QString(), canOpen));
        };
    };
    auto lacks = [](Missing missing) { return [missing] { return DictationTexts::displayLacksAndHelps(missing); }; };
    return {
        {"card-microphone-no-settings", card(Kind::Microphone, DictationTexts::microphoneWithoutSettings, false)},
        {"card-display-no-typing", card(Kind::Accessibility, lacks(Missing{true, false}), false)},
        {"card-display-no-keys", card(Kind::Accessibility, lacks(Missing{false, true}), false)},
        {"card-display-neither", card(Kind::Accessibility, lacks(Missing{true, true}), false)},
        {"card-x11-windows-only", card(
                                      Kind::X11WindowsOnly, [] { return DictationTexts::x11SessionHelps(); }, false)},
    };
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool fit = argc > 1 && qstrcmp(argv[1], "--fit") == 0;
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR") && !fit)
        qputenv("QT_SCALE_FACTOR", "2");
    // The pictures show what the app draws, so with its renderer.
    QmlFoundation::preferSoftwareRenderer();
    QApplication app(argc, argv);
    // ORVINTA_RENDER_LANGUAGE=de draws the texts in that interface language.
    StringCatalog::install(qEnvironmentVariable("ORVINTA_RENDER_LANGUAGE"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption schemeOption(QStringLiteral("scheme"), QStringLiteral("Only this colour scheme."),
                                          QStringLiteral("light|dark"));
    parser.addOption(schemeOption);
    const QCommandLineOption fitOption(QStringLiteral("fit"),
                                       QStringLiteral("Check that every state fits, in every language."));
    parser.addOption(fitOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the pictures go."));
    parser.process(app);
    const QString only = parser.value(schemeOption);
    if (!only.isEmpty() && only != QLatin1String("light") && only != QLatin1String("dark"))
        parser.showHelp(2);
    const QString outDir = parser.positionalArguments().value(0, QStringLiteral(HUD_RENDER_DEFAULT_DIR));

    using Tone = DictationHUDState::NoticeTone;
    using Kind = DictationHUDState::PermissionKind;
    const QDateTime now = QDateTime::currentDateTime();
    QList<Scene> scenes{
        {"listening", [&](DictationHUDController &c) { c.show(DictationHUDState::listening(now.addSecs(-65))); }},
        {"listening-loud-route-badge",
         [&](DictationHUDController &c) {
             c.setTargetLanguageCode(QStringLiteral("en"));
             c.show(DictationHUDState::listening(now.addSecs(-7)));
             for (int i = 0; i < 6; ++i)
                 c.setLevel(1);
         }},
        {"listening-pt-to-zh",
         [&](DictationHUDController &c) {
             c.setTargetLanguageCode(QStringLiteral("zh-Hans"));
             c.setSourceLanguageCode(QStringLiteral("pt-BR"));
             c.show(DictationHUDState::listening(now.addSecs(-6000)));
             for (int i = 0; i < 3; ++i)
                 c.setLevel(0.5f);
         }},
        {"transcribing",
         [&](DictationHUDController &c) {
             c.show(DictationHUDState::listening(now));
             c.update(DictationHUDState::transcribing());
         }},
        {"translating",
         [&](DictationHUDController &c) {
             c.show(DictationHUDState::listening(now));
             c.update(DictationHUDState::translating(
                 AppLanguage::nameInRunningText(TargetLanguage::lookup(QStringLiteral("de")).localizedName())));
         }},
        {"cleaning-up",
         [&](DictationHUDController &c) {
             c.show(DictationHUDState::listening(now));
             c.update(DictationHUDState::cleaningUp());
         }},
        {"transcribing-fading-in", [&](DictationHUDController &c) { c.show(DictationHUDState::transcribing()); },
         DictationHUDController::fadeMs / 2},
        {"listening-tap-mode",
         [&](DictationHUDController &c) {
             c.setTapToToggle(true);
             c.show(DictationHUDState::listening(now.addSecs(-12)));
         }},
        {"notice-info",
         [&](DictationHUDController &c) { c.showNotice(DictationTexts::hudWhisperTranslation(), Tone::Info); }},
        // A server's own words, which may run long, are cut after two lines.
        {"notice-foreign-text",
         [&](DictationHUDController &c) {
             c.showNotice(QStringLiteral("upstream connect error or disconnect/reset before headers. retried and "
                                         "the latest reset reason: remote connection failure, transport failure "
                                         "reason: delayed connect error: Connection refused"),
                          Tone::Warn, true);
         },
         -1, true},
        {"notice-microphone-lost",
         [&](DictationHUDController &c) { c.showNotice(DictationTexts::hudMicrophoneLost(), Tone::Warn); }},
        {"notice-cut-short",
         [&](DictationHUDController &c) { c.showNotice(DictationTexts::hudCutShort(), Tone::Warn); }},
        {"permission-microphone", [&](DictationHUDController &c) { c.showPermission(Kind::Microphone); }},
        {"permission-accessibility", [&](DictationHUDController &c) { c.showPermission(Kind::Accessibility); }},
    };
    scenes += cardScenes();
    scenes += noticeScenes();

    // Animations move only as the renderer steps this clock, so every run
    // catches the badges at the same moment.
    AnimationClock clock;
    const auto german = [] {
        return AppLanguage::nameInRunningText(TargetLanguage::lookup(QStringLiteral("de")).localizedName());
    };
    const QList<Transition> transitions{
        {"transcribing-to-translating", [] { return DictationHUDState::transcribing(); },
         [german] { return DictationHUDState::translating(german()); }},
        {"translating-to-notice", [german] { return DictationHUDState::translating(german()); },
         [] { return DictationHUDState::notice(DictationTexts::hudWhisperTranslation(), Tone::Info); }},
        {"transcribing-to-warning", [] { return DictationHUDState::transcribing(); },
         [] { return DictationHUDState::notice(DictationTexts::hudCutShort(), Tone::Warn); }},
        {"notice-to-listening",
         [] { return DictationHUDState::notice(DictationTexts::hudNothingRecognized(), Tone::Info); },
         [&] { return DictationHUDState::listening(now); }},
    };
    if (parser.isSet(fitOption))
        return checkFit(scenes, transitions, clock, parser.positionalArguments().value(0));
    int failures = 0;
    for (const Scheme &scheme : schemes) {
        if (only.isEmpty() || only == QLatin1String(scheme.name))
            failures += renderScheme(scheme, QDir(outDir).filePath(QLatin1String(scheme.name)), scenes, clock);
    }
    return failures == 0 ? 0 : 1;
}
