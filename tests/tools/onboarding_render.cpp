// Renders every step of the first-run guide, each download phase and the
// permission cases to PNG files, so a person can look at them:
// onboarding-render [output folder]. Both schemes, into the folders "light"
// and "dark". Exits non-zero when a scene did not draw.
// onboarding-render --fit [folder] checks instead that every scene fits in
// every interface language (LayoutFit.h), with pictures of the scenes at fault.
#include "../onboarding/GuideRig.h"

#include "DesktopPalette.h"
#include "LayoutFit.h"
#include "RenderOutput.h"
#include "TestSupport.h"

#include "onboarding/steps/EverywhereStepModel.h"
#include "onboarding/steps/HotkeyStepModel.h"
#include "onboarding/steps/StepModels.h"

#include "models/DownloadTexts.h"
#include "models/ModelStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <optional>

#ifndef ONBOARDING_RENDER_DEFAULT_DIR
#define ONBOARDING_RENDER_DEFAULT_DIR "onboarding-png"
#endif

namespace {

using Phase = ModelDownloader::Phase;
using Mode = LoopbackHttpServer::Route::Mode;
using Status = MicrophoneAccess::Status;

struct Scene {
    const char *name;
    int step;
    std::function<void(GuideRig &)> enter = [](GuideRig &) {};
    // How the loopback server answers, for the download's scenes; none: the
    // guide has no downloader and stays idle.
    std::optional<Mode> serve = std::nullopt;
    // The picture is taken the moment the download enters this phase.
    std::optional<Phase> at = std::nullopt;
    bool wrongDigest = false;
    // The failure's message shown in place of the one the download ended
    // with, in the language loaded when it is shown.
    std::function<QString()> message = {};
};

// The transcriber of the demo's scenes, for the life of the tool.
TestSupport::FakeWhisper &fakeWhisper()
{
    static TestSupport::FakeWhisper whisper;
    return whisper;
}

StepModels *stepModels(GuideRig &rig)
{
    return rig.root() ? rig.root()->property("models").value<StepModels *>() : nullptr;
}

// A demo recording of a second, stopped, with the fake transcriber in
// `mode` answering `text`; waits until the run reaches `phase`.
void demoRun(GuideRig &rig, const QByteArray &mode, const QByteArray &text, DemoPhase phase)
{
    fakeWhisper().set(QStringLiteral("mode"), mode);
    fakeWhisper().set(QStringLiteral("text"), text);
    // A hanging run ends soon after its picture.
    rig.runner = WhisperRunner(fakeWhisper().binary(), fakeWhisper().binary(), 1500);
    rig.controller->demo().startRecording();
    rig.input->deliver(QByteArray(32000, '\x20'));
    rig.controller->demo().stopRecording();
    if (!QTest::qWaitFor([&] { return rig.controller->demo().phase() == phase; }, 10000))
        qCritical("the demo never reached its phase");
}

// A download failure's message for catalog key `key`, with what the
// downloader puts in its %1: a file's error as the system words it, an
// HTTP status, an address it was sent to, the unpacker's complaint.
QString failureText(const QString &key)
{
    const QString pattern = LayoutFit::catalogText(key);
    if (key == QLatin1String("models.download.httpStatus"))
        return pattern.arg(404);
    if (key == QLatin1String("models.download.addressRefused"))
        return pattern.arg(QStringLiteral("http://cdn-lfs.example.org/repos/whisper.cpp/ggml-medium-q5_0.bin"));
    if (key == QLatin1String("models.download.extractFailed"))
        return pattern.arg(DownloadTexts::folderMissing(ModelStore::encoderFolderName));
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(QStringLiteral("No space left on device")) : pattern;
}

// Every message a download can fail with: the downloader's own, from the
// catalog (less the pieces that only go inside another). Qt's own words for
// a network failure go to the log, never on screen.
QList<Scene> failureScenes()
{
    QList<Scene> list;
    const QStringList keys =
        LayoutFit::catalogKeys({QStringLiteral("models.download.")}, {QStringLiteral("models.download.unzipFailed"),
                                                                      QStringLiteral("models.download.folderMissing")});
    for (const QString &key : keys) {
        list << Scene{
            LayoutFit::keepSceneName(QStringLiteral("3-download-failed-") + key.section(QLatin1Char('.'), -1)),
            3,
            {},
            Mode::Whole,
            Phase::Failed,
            true,
            [key] { return failureText(key); }};
    }
    // A redirect to a long signed address, refused, is some 350 characters.
    list << Scene{
        "3-download-failed-long-address", 3, {}, Mode::Whole, Phase::Failed, true, [] {
            return LayoutFit::catalogText(QStringLiteral("models.download.addressRefused"))
                .arg(QStringLiteral("http://cdn-lfs.example.org/repos/7a/3f/7a3f9c2e41b0d8e5f6a7b8c9d0e1f2a3b4c5d6e7"
                                    "f8a9b0c1d2e3f4a5b6c7d8e9/19fea4b380c3a618ec4723c3eef2eb785ffba0d0538cf4"
                                    "3f8f235e7b3b34220f?response-content-disposition=attachment%3B+filename"
                                    "%3D%22ggml-medium-q5_0.bin%22&Expires=1765843200&Policy=eyJTdGF0ZW1lbnQ"
                                    "iOlt7IkNvbmRpdGlvbiI6eyJEYXRlTGVzc1RoYW4iOnsiQVdTOkVwb2NoVGltZSI6MTc2N"));
        }};
    return list;
}

const QList<Scene> &scenes()
{
    using DemoPhase = DemoPhase;
    static const QList<Scene> list{
        {"0-welcome", 0},
        {"0-welcome-tap", 0, [](GuideRig &rig) { rig.settings->setHotkeyTapToToggle(true); }},
        {"1-everywhere", 1},
        {"2-permissions-granted", 2},
        {"2-permissions-granted-tap", 2, [](GuideRig &rig) { rig.settings->setHotkeyTapToToggle(true); }},
        {"2-permissions-missing", 2, [](GuideRig &rig) { rig.setPermissions(Status::NotDetermined, false); }},
        {"2-permissions-denied", 2, [](GuideRig &rig) { rig.setPermissions(Status::Denied, false); }},
        {"2-permissions-no-settings-pages", 2,
         [](GuideRig &rig) {
             rig.links->missing = {SystemSettingsLinks::microphonePrivacy};
             rig.setPermissions(Status::Denied, false);
             // The step asks which pages there are as it is made.
             rig.controller->setStep(1);
             rig.controller->setStep(2);
         }},
        {"2-permissions-wayland", 2,
         [](GuideRig &rig) {
             rig.ax->wayland = true;
             rig.setPermissions(Status::Authorized, true);
         }},
        // What the step shows where nothing can be granted: a display
        // without XTEST and XInput 2 (the longest of what it says).
        {"2-permissions-display-lacks", 2, [](GuideRig &rig) { rig.setPermissions(Status::Authorized, false); }},
        {"2-permissions-skip-question", 2,
         [](GuideRig &rig) {
             rig.setPermissions(Status::Authorized, false);
             rig.navigation()->primary();
         }},
        {"3-download-idle", 3},
        {"3-download-downloading", 3, {}, Mode::StallMidBody, Phase::Downloading},
        {"3-download-verifying", 3, {}, Mode::Whole, Phase::Verifying},
        {"3-download-extracting", 3, {}, Mode::Whole, Phase::Extracting},
        {"3-download-done", 3, {}, Mode::Whole, Phase::Done},
        {"3-download-failed", 3, {}, Mode::Whole, Phase::Failed, true},
        {"1-everywhere-mail", 1,
         [](GuideRig &rig) {
             stepModels(rig)->everywhere()->select(2);
             QTest::qWait(1200);
         }},
        {"4-hotkey", 4},
        {"4-hotkey-tap", 4, [](GuideRig &rig) { rig.settings->setHotkeyTapToToggle(true); }},
        {"4-hotkey-fn", 4, [](GuideRig &rig) { stepModels(rig)->hotkey()->select(1); }},
        {"4-hotkey-preset-taken", 4,
         [](GuideRig &rig) {
             rig.shortcuts->hotkeyKeys().watchSucceeds = false;
             stepModels(rig)->hotkey()->select(2);
         }},
        {"4-hotkey-custom-recording", 4,
         [](GuideRig &rig) {
             rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::RightOption));
             stepModels(rig)->hotkey()->recordCustom();
         }},
        {"5-demo", 5},
        {"5-demo-recording", 5, [](GuideRig &rig) { rig.controller->demo().startRecording(); }},
        {"5-demo-tap", 5, [](GuideRig &rig) { rig.settings->setHotkeyTapToToggle(true); }},
        // Started by a tap of the hotkey: the next tap ends it.
        {"5-demo-recording-tap", 5,
         [](GuideRig &rig) {
             rig.settings->setHotkeyTapToToggle(true);
             rig.controller->setCaptureHotkey(true);
             rig.road->recording.handlePressStart();
             if (rig.controller->demo().phase() != DemoPhase::Recording)
                 qCritical("the hotkey's tap started no demo recording");
         }},
        {"5-demo-locked-tap", 5,
         [](GuideRig &rig) {
             rig.settings->setHotkeyTapToToggle(true);
             rig.setPermissions(Status::Denied, false);
         }},
        {"5-demo-transcribing", 5, [](GuideRig &rig) { demoRun(rig, "hang", "", DemoPhase::Transcribing); }},
        {"5-demo-done", 5,
         [](GuideRig &rig) {
             rig.settings->setHotkeyBinding(
                 HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask, 49));
             demoRun(rig, "text", "Let's move the sync to Thursday and send the notes to everyone before noon.",
                     DemoPhase::Done);
         }},
        {"5-demo-done-long", 5,
         [](GuideRig &rig) {
             demoRun(rig, "text",
                     QByteArray("Let's move the sync to Thursday and send the notes to everyone before noon. ")
                         .repeated(16),
                     DemoPhase::Done);
         }},
        {"5-demo-empty", 5, [](GuideRig &rig) { demoRun(rig, "text", "", DemoPhase::Done); }},
        {"5-demo-error", 5, [](GuideRig &rig) { demoRun(rig, "fail", "", DemoPhase::Error); }},
        {"5-demo-model-missing", 5,
         [](GuideRig &rig) {
             QFile::remove(rig.models->modelMainPath());
             rig.controller->demo().startRecording();
         }},
        {"5-demo-microphone-lost", 5,
         [](GuideRig &rig) {
             rig.controller->demo().startRecording();
             rig.input->loseSource();
             if (!QTest::qWaitFor([&] { return rig.controller->demo().cutShort(); }, 10000))
                 qCritical("the demo never heard of the loss");
         }},
        {"5-demo-done-cut", 5,
         [](GuideRig &rig) {
             fakeWhisper().set(QStringLiteral("mode"), "text");
             fakeWhisper().set(QStringLiteral("text"), "Let's move the sync to Thursday and");
             rig.runner = WhisperRunner(fakeWhisper().binary(), fakeWhisper().binary(), 1500);
             rig.controller->demo().startRecording();
             rig.input->deliver(QByteArray(32000, '\x20'));
             rig.input->loseSource();
             if (!QTest::qWaitFor([&] { return rig.controller->demo().cutShort(); }, 10000))
                 qCritical("the demo never heard of the loss");
             rig.controller->demo().stopRecording();
             if (!QTest::qWaitFor([&] { return rig.controller->demo().phase() == DemoPhase::Done; }, 10000))
                 qCritical("the demo never reached its phase");
         }},
        {"5-demo-locked", 5, [](GuideRig &rig) { rig.setPermissions(Status::Denied, false); }},
        {"5-demo-locked-accessibility", 5, [](GuideRig &rig) { rig.setPermissions(Status::Authorized, false); }},
    };
    static const QList<Scene> all = list + failureScenes();
    return all;
}

// Puts the guide in `scene` and hands its window to `capture` at the
// scene's moment: as a passing download phase is announced, else once the
// views have settled (`settle`). False when the scene never came.
bool stage(const Scene &scene, const ModelPieces &pieces, const std::function<void()> &settle,
           const std::function<void(QQuickWindow *)> &capture)
{
    LoopbackHttpServer server;
    std::optional<ModelDownloader::Options> options;
    if (scene.serve) {
        server.listen();
        pieces.serve(server);
        // Downloading: half of the main piece, then nothing more.
        server.routes["/main.bin"].mode = *scene.serve;
        options = pieces.options(server);
        if (scene.wrongDigest)
            options->sources->main.sha256 = QString(64, QLatin1Char('0'));
    }
    GuideRig rig(options);
    rig.window->show();
    rig.controller->setStep(scene.step);
    if (scene.enter)
        scene.enter(rig);
    QQuickWindow *window = rig.window->window();
    if (!scene.at) {
        settle();
        capture(window);
        return true;
    }
    ModelProvisioning *downloader = rig.provisioning.get();
    const Phase wanted = *scene.at;
    // The passing phases are taken as they are announced; the others
    // once the views have settled.
    bool reached = false;
    bool captured = false;
    QObject watching; // the watch ends with this block
    QObject::connect(downloader, &ModelProvisioning::phaseChanged, &watching, [&] {
        if (!reached && downloader->phase() == wanted) {
            reached = true;
            if (wanted == Phase::Verifying || wanted == Phase::Extracting) {
                captured = true;
                capture(window);
            }
        }
    });
    QObject::connect(downloader, &ModelProvisioning::progressChanged, &watching, [&] {
        if (wanted == Phase::Downloading && downloader->progress() > 0.2)
            reached = true;
    });
    if (!QTest::qWaitFor([&] { return reached; }, 20000)) {
        qCritical("%s: the download never reached its phase", scene.name);
        return false;
    }
    if (!captured) {
        if (scene.message) {
            if (auto *failure = window->contentItem()->findChild<QQuickItem *>(QStringLiteral("failure")))
                failure->setProperty("text", scene.message());
        }
        settle(); // the ring's arc and checkmark ease in
        capture(window);
    }
    return true;
}

int render(const QString &dir, bool dark, const ModelPieces &pieces)
{
    QDir().mkpath(dir);
    QGuiApplication::setPalette(desktopPalette(dark));
    QCoreApplication::processEvents();
    int failures = 0;
    for (const Scene &scene : scenes()) {
        QImage image;
        // The cards' and dots' transitions, and the ring's arc and checkmark.
        const bool staged = stage(
            scene, pieces, [] { QTest::qWait(400); }, [&image](QQuickWindow *window) { image = window->grabWindow(); });
        if (!staged || !savePicture(image, dir, scene.name))
            ++failures;
    }
    return failures;
}

// The guide's texts that are designed to elide.
const QList<LayoutFit::Elides> elides{};

int checkFit(const ModelPieces &pieces, const QString &pictures)
{
    LayoutFit::SettleClock clock;
    return LayoutFit::checkEveryLanguage(
        "guide", elides, [&clock] { clock.settle(); },
        [&](const LayoutFit::Look &look) {
            for (const Scene &scene : scenes()) {
                if (!stage(
                        scene, pieces, [] {}, [&](QQuickWindow *window) { look(scene.name, window); }))
                    look(scene.name, nullptr);
            }
        },
        desktopPalette(false), desktopPalette(true), pictures);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool fit = argc > 1 && qstrcmp(argv[1], "--fit") == 0;
    if (fit) {
        --argc;
        ++argv;
    }
    const QString out = renderOutputFolder(argc, argv, ONBOARDING_RENDER_DEFAULT_DIR);
    ModelPieces pieces;
    // Big enough for the byte counter to count whole megabytes.
    if (!pieces.make(QByteArray(24 * 1024 * 1024, 'm'))) {
        qCritical("could not make the model pieces (is zip installed?)");
        return 1;
    }
    if (fit)
        return checkFit(pieces, argc > 1 ? out : QString());
    return renderBothSchemes(out, [&pieces](const QString &dir, bool dark) { return render(dir, dark, pieces); });
}
