// Renders every page of the settings window to PNG files, so a person can
// look at them: settings-render [output folder]. Both schemes, into the
// folders "light" and "dark". Exits non-zero when a page did not draw.
// settings-render --fit [folder] checks instead that every page fits in every
// interface language (LayoutFit.h), with pictures of the pages at fault.
#include "../settings/SettingsRig.h"

#include "engine/ai/LanguageModelConfig.h"
#include "engine/settings/InsertionMode.h"
#include "settings/sections/AICleanupSectionModel.h"
#include "settings/sections/HotkeySectionModel.h"
#include "settings/sections/LanguageSectionModel.h"
#include "settings/sections/AICleanupSectionModel.h"
#include "settings/SettingsWindowModel.h"
#include "app/CannotStart.h"

#include "DesktopPalette.h"
#include "LayoutFit.h"
#include "RenderOutput.h"

#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifndef SETTINGS_RENDER_DEFAULT_DIR
// Passed to renderOutputFolder in main as the folder name to fall back on; the #ifndef lets the
// build define another name before this point.
#define SETTINGS_RENDER_DEFAULT_DIR "settings-png"
#endif

namespace {

// Gives the keyboard focus to the `nth` control of `kind` (its class name's
// start), as Tab would, so its ring is drawn.
void focusControl(SettingsRig &rig, const char *kind, int nth)
{
    QQuickWindow *window = rig.window->window();
    // Only an active window gives an item the active focus.
    window->requestActivate();
    // A window that does not become active only logs a warning, and the search for the control
    // still runs.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("settings-render: the window did not become active");
    // seen counts only controls of the wanted kind, in the order findChildren returns them, so nth
    // indexes that order rather than the order the eye reads the page in.
    int seen = 0;
    for (QQuickItem *item : window->contentItem()->findChildren<QQuickItem *>()) {
        // Hidden items and items that take no Tab focus are skipped, so they never shift which
        // control nth lands on.
        if (!item->activeFocusOnTab() || !item->isVisible())
            continue;
        // When the Tab-focusable item is a FocusRing, its kind is read from the parent item, the
        // control it rings, while the focus still goes to the ring item itself.
        QQuickItem *control =
            QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("FocusRing"))
                ? item->parentItem()
                : item;
        // seen++ == nth compares before counting, so focusControl(rig, "PillSwitch", 1) takes the
        // second matching PillSwitch; with fewer matches the loop ends and nothing gets focus.
        if (QString::fromLatin1(control->metaObject()->className()).startsWith(QLatin1String(kind)) && seen++ == nth) {
            item->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// One picture: enter changes the rig after it is built and the section is shown, while prepare and
// serverConfig go to the SettingsRig constructor and so act before anything is read.
struct Scene {
    const char *name;
    SettingsSectionID section;
    std::function<void(SettingsRig &)> enter;
    // Scrolled to the page's end.
    bool bottom = false;
    // Readies the settings file's path before the settings are read.
    std::function<void(const QString &)> prepare = {};
    // What the start read of language-model.json.
    LanguageModelConfig serverConfig = {};
};

// What the start read of language-model.json, with one of its troubles.
LanguageModelConfig serverFileTrouble(bool LanguageModelConfig::*trouble)
{
    LanguageModelConfig config;
    // The member pointer picks the one flag to set, e.g. &LanguageModelConfig::fileTooLarge; every
    // other field keeps its default.
    config.*trouble = true;
    return config;
}

// language-model.json as a scene wants it; the tool works in a folder of
// its own (main() points the config folder there).
void serverFile(const QByteArray *contents)
{
    const QString path = LanguageModelConfig::configFilePath();
    QDir folder = QFileInfo(path).absoluteDir();
    // The whole folder is wiped and remade, so nothing an earlier scene wrote is left beside the
    // file.
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    // A null contents puts a folder at the file's own path, so the path exists but is not a
    // regular file, which the ai-file-not-a-file scene needs.
    if (!contents) {
        QDir().mkpath(path);
        return;
    }
    QFile f(path);
    // If the open fails, the folder stays empty and no warning is given.
    if (f.open(QIODevice::WriteOnly))
        f.write(*contents);
}

// Built on the first call as a function-local static and returned by reference; each name also
// becomes the picture's file name.
const QList<Scene> &scenes()
{
    using S = SettingsSectionID;
    // Entries fill Scene's fields in order: name, section and enter, then bottom, prepare and
    // serverConfig where given; {} leaves prepare empty.
    static const QList<Scene> list{
        {"general", S::General, [](SettingsRig &) {}},
        {"general-end", S::General, [](SettingsRig &) {}, true},
        {"general-banner-error", S::General,
         [](SettingsRig &rig) {
             rig.settings->setAppLanguage(QStringLiteral("de"));
             rig.loginItem.failure = QStringLiteral("Could not write /home/user/.config/autostart/orvinta.desktop: "
                                                    "Permission denied");
             // The failure text is set before applyLaunchAtLogin runs, so the attempt meets it.
             rig.window->general()->applyLaunchAtLogin(true);
         }},
        {"hotkey", S::Hotkey, [](SettingsRig &) {}},
        {"hotkey-tap", S::Hotkey, [](SettingsRig &rig) { rig.settings->setHotkeyTapToToggle(true); }},
        {"hotkey-fn-recording", S::Hotkey,
         [](SettingsRig &rig) {
             rig.window->hotkey()->select(1);
             rig.window->hotkey()->setRecording(true);
         },
         true},
        {"hotkey-preset-taken", S::Hotkey,
         [](SettingsRig &rig) {
             // The watch is made to fail before select(2), so picking that preset meets the
             // refusal.
             rig.shortcuts->hotkeyKeys().watchSucceeds = false;
             rig.window->hotkey()->select(2);
         }},
        {"hotkey-preset-translate", S::Hotkey,
         [](SettingsRig &rig) {
             // Translate gets a chord and the hotkey a held CapsLock before select(2) picks a
             // preset.
             rig.settings->setTranslateToggleBinding(HotkeyBinding::chord(0xC0000, 49));
             rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::CapsLock));
             rig.window->hotkey()->select(2);
         }},
        {"hotkey-chord-translate", S::Hotkey,
         [](SettingsRig &rig) { rig.window->hotkey()->onCapture(*rig.settings->translateToggleBinding()); }, true},
        {"hotkey-custom", S::Hotkey,
         [](SettingsRig &rig) {
             rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::RightOption));
         }},
        {"language", S::Language, [](SettingsRig &) {}},
        {"language-translate-recording", S::Language,
         [](SettingsRig &rig) {
             rig.settings->setTargetLanguageCode(QStringLiteral("en"));
             rig.window->language()->startRecording();
         }},
        {"language-translate-hotkey", S::Language,
         [](SettingsRig &rig) {
             rig.settings->setTargetLanguageCode(QStringLiteral("en"));
             rig.settings->setHotkeyBinding(HotkeyBinding::chord(0xC0000, 49));
             // onCapture is handed the hotkey's own binding, so the captured translate chord
             // equals the hotkey chord set one line above.
             rig.window->language()->onCapture(rig.settings->hotkeyBinding());
         }},
        {"ai", S::Ai, [](SettingsRig &) {}},
        {"ai-model-off", S::Ai, [](SettingsRig &rig) { rig.setAiState(AIAvailabilityState::IntelligenceOff); }},
        {"ai-address-refused", S::Ai,
         [](SettingsRig &rig) {
             rig.languageModel->setServer(QUrl(QStringLiteral("http://192.168.1.5:8080")), QString());
             rig.setAiState(AIAvailabilityState::IntelligenceOff);
         },
         true},
        {"ai-unreadable-file-kept", S::Ai,
         [](SettingsRig &rig) {
             // The trailing comma makes this invalid JSON; the array is static so that the pointer
             // given to serverFile points at data that stays alive.
             static const QByteArray trailingComma(R"({"url": "http://127.0.0.1:8080",})");
             serverFile(&trailingComma);
             // applyServer runs only after the file is in place, so the save meets that file.
             rig.window->ai()->applyServer(QStringLiteral("http://127.0.0.1:11434"), QStringLiteral("qwen2.5:3b"));
         },
         true},
        {"ai-file-unreadable",
         S::Ai,
         [](SettingsRig &) {},
         true,
         {},
         serverFileTrouble(&LanguageModelConfig::fileUnreadable)},
        {"ai-file-not-a-file",
         S::Ai,
         [](SettingsRig &rig) {
             // The folder on disk matches the fileNotAFile flag given as serverConfig, so the
             // start read and the disk agree.
             serverFile(nullptr);
             rig.window->ai()->applyServer(QStringLiteral("http://127.0.0.1:11434"), QString());
         },
         true,
         {},
         serverFileTrouble(&LanguageModelConfig::fileNotAFile)},
        {"ai-file-too-large",
         S::Ai,
         [](SettingsRig &) {},
         true,
         {},
         serverFileTrouble(&LanguageModelConfig::fileTooLarge)},
        {"general-cannot-save", S::General, [](SettingsRig &) {}, false,
         [](const QString &path) { QDir().mkpath(path); }},
        {"ai-cannot-save", S::Ai, [](SettingsRig &) {}, true, [](const QString &path) { QDir().mkpath(path); }},
        {"ai-model-not-ready", S::Ai, [](SettingsRig &rig) { rig.setAiState(AIAvailabilityState::ModelNotReady); }},
        {"ai-server-refused", S::Ai,
         [](SettingsRig &rig) {
             rig.window->ai()->applyServer(QStringLiteral("http://192.168.1.20:8080"), QStringLiteral("llama3"));
         },
         true},
        {"privacy", S::Privacy, [](SettingsRig &) {}},
        // The focus ring on each kind of control.
        {"focus-sidebar", S::General, [](SettingsRig &rig) { focusControl(rig, "SettingsSidebarItem", 1); }},
        {"focus-select", S::General, [](SettingsRig &rig) { focusControl(rig, "SettingsSelect", 0); }},
        {"focus-switch", S::General, [](SettingsRig &rig) { focusControl(rig, "PillSwitch", 1); }},
        {"focus-radio", S::General,
         [](SettingsRig &rig) {
             rig.settings->setProtectFocusTarget(true);
             // The wait lets the controls revealed by the setting appear before focusControl,
             // which skips hidden items, looks for them.
             QTest::qWait(50);
             focusControl(rig, "RadioChoice", 0);
         },
         true},
        {"focus-slider", S::General,
         [](SettingsRig &rig) {
             rig.settings->setInsertionMode(InsertionMode::AutoByDuration);
             QTest::qWait(50);
             focusControl(rig, "AccentSlider", 0);
         }},
        {"focus-preset", S::Hotkey, [](SettingsRig &rig) { focusControl(rig, "ChoiceRow", 0); }},
        {"focus-button", S::Language, [](SettingsRig &rig) { focusControl(rig, "SmallButton", 0); }},
    };
    return list;
}

// Scrolls the page to its end.
void scrollToEnd(QQuickWindow *window)
{
    auto *scroll = window->findChild<QQuickItem *>(QStringLiteral("pageScroll"));
    // contentHeight minus height is the furthest the view can scroll; qMax keeps a page shorter
    // than its view at 0, e.g. 600 in a 700 view gives -100, clamped to 0.
    const qreal end = scroll->property("contentHeight").toReal() - scroll->height();
    scroll->setProperty("contentY", qMax<qreal>(0, end));
}

// The pages whose select menus are opened, each in the state that shows
// every select it has.
const QList<Scene> &menuPages()
{
    using S = SettingsSectionID;
    // Only name, section and enter are used from these entries.
    static const QList<Scene> list{
        {"general", S::General, [](SettingsRig &) {}},
        {"language", S::Language, [](SettingsRig &rig) { rig.settings->setTargetLanguageCode(QStringLiteral("en")); }},
        {"language-model-off", S::Language,
         [](SettingsRig &rig) {
             rig.settings->setTargetLanguageCode(QStringLiteral("en"));
             rig.setAiState(AIAvailabilityState::IntelligenceOff);
         }},
        {"ai", S::Ai, [](SettingsRig &) {}},
    };
    return list;
}

QList<QQuickItem *> selects(QQuickWindow *window)
{
    // Matched on the class name's start, so any class whose name begins with SettingsSelect
    // counts; forEachMenu relies on index n meaning the same select in two rigs built the same
    // way.
    QList<QQuickItem *> found;
    for (QQuickItem *item : window->contentItem()->findChildren<QQuickItem *>()) {
        if (item->isVisible()
            && QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SettingsSelect")))
            found << item;
    }
    return found;
}

// Puts each select menu of each page on screen in turn, open, and hands the
// window to `look` under the name "<page>-menu-<n>", with `wait` letting
// the views settle between steps.
void forEachMenu(const std::function<void()> &wait,
                 const std::function<void(const QByteArray &name, QQuickWindow *window)> &look)
{
    for (const Scene &page : menuPages()) {
        // A first rig only counts the selects and is destroyed at the closing brace; each menu
        // then opens in a fresh rig of its own, with no other menu left open.
        int count = 0;
        {
            SettingsRig rig;
            rig.window->showSection(page.section);
            page.enter(rig);
            wait();
            rig.window->window()->grabWindow(); // positioners lay out as the window draws
            count = int(selects(rig.window->window()).size());
        }
        for (int n = 0; n < count; ++n) {
            SettingsRig rig;
            rig.window->showSection(page.section);
            page.enter(rig);
            QQuickWindow *window = rig.window->window();
            wait();
            window->grabWindow();
            // value(n) gives null when this rig shows fewer selects than were counted; that is
            // passed to look as a null window, which render counts as a failure.
            QQuickItem *select = selects(window).value(n);
            if (!select) {
                look(QByteArray(page.name) + "-menu-" + QByteArray::number(n), nullptr);
                continue;
            }
            // The select in view, then its menu open.
            auto *scroll = window->findChild<QQuickItem *>(QStringLiteral("pageScroll"));
            // The select's box in the scroll's coordinates; if it ends below the visible height,
            // contentY grows by the overflow plus 12, e.g. bottom 750 in a 700 view at contentY 0
            // scrolls to 62.
            const QRectF box = select->mapRectToItem(scroll, QRectF(0, 0, select->width(), select->height()));
            if (box.bottom() > scroll->height())
                scroll->setProperty("contentY",
                                    scroll->property("contentY").toReal() + box.bottom() - scroll->height() + 12);
            wait();
            window->grabWindow();
            // open is called by name through the meta-object, so a select without such a method
            // stays closed and the call returns false.
            QMetaObject::invokeMethod(select, "open");
            wait();
            look(QByteArray(page.name) + "-menu-" + QByteArray::number(n), window);
        }
    }
}

// The window that says why Orvinta cannot start, shown for each reason with
// a long lock path (one with no break in it) in the user's runtime folder.
void forEachCannotStart(const std::function<void(const char *name, QWidget *window)> &look)
{
    using Kind = AppInstance::Blocked::Kind;
    const QString path = QStringLiteral("/run/user/1000/orvinta-instance/orvinta-desktop-session-display-0.lock");
    // The folder reason carries the lock's parent folder, taken with QFileInfo::path, while the
    // other two carry the lock path itself.
    const QList<std::pair<const char *, AppInstance::Blocked>> reasons{
        {"cannot-start-not-a-file", {Kind::NotAFile, path, {}}},
        {"cannot-start-folder", {Kind::FolderUnusable, QFileInfo(path).path(), {}}},
        {"cannot-start-failed", {Kind::Failed, path, QStringLiteral("No space left on device")}},
    };
    for (const auto &[name, blocked] : reasons) {
        // The box arrives in a unique_ptr and is destroyed at the end of its loop turn, after look
        // has used it.
        const std::unique_ptr<QMessageBox> box = CannotStart::window(blocked);
        box->show();
        // Lets the shown box lay out before look sees it.
        QCoreApplication::processEvents();
        look(name, box.get());
    }
}

// The settings' texts that are designed to elide.
const QList<LayoutFit::Elides> elides{};

// An empty pictures string is passed through to checkEveryLanguage unchanged; the result of
// checkEveryLanguage is returned as is and main exits with it.
int checkFit(const QString &pictures)
{
    LayoutFit::SettleClock clock;
    return LayoutFit::checkEveryLanguage(
        "settings", elides, [&clock] { clock.settle(); },
        [](const LayoutFit::Look &look) {
            for (const Scene &scene : scenes()) {
                // prepare and serverConfig go to the constructor because both must act before the
                // settings and the config file are read.
                SettingsRig rig(scene.prepare, scene.serverConfig);
                rig.window->showSection(scene.section);
                scene.enter(rig);
                QQuickWindow *window = rig.window->window();
                QCoreApplication::processEvents();
                if (scene.bottom) {
                    window->grabWindow(); // the page lays out before it is scrolled
                    scrollToEnd(window);
                }
                look(scene.name, window);
            }
            // Events are only processed here, while render waits 50 ms between steps.
            forEachMenu([] { QCoreApplication::processEvents(); },
                        [&look](const QByteArray &name, QQuickWindow *window) { look(name.constData(), window); });
            // look is handed the QWindow behind the widget box through windowHandle, not the
            // widget itself.
            forEachCannotStart([&look](const char *name, QWidget *window) { look(name, window->windowHandle()); });
        },
        desktopPalette(false), desktopPalette(true), pictures);
}

// Returns how many pictures failed to draw or save, for one scheme written into dir.
int render(const QString &dir, bool dark)
{
    QDir().mkpath(dir);
    // The palette is set for the whole application before any rig is built, and processEvents
    // delivers the change first.
    QGuiApplication::setPalette(desktopPalette(dark));
    QCoreApplication::processEvents();
    int failures = 0;
    for (const Scene &scene : scenes()) {
        SettingsRig rig(scene.prepare, scene.serverConfig);
        rig.window->showSection(scene.section);
        scene.enter(rig);
        QQuickWindow *window = rig.window->window();
        // The 50 ms wait lets pending events and timers run before the page is scrolled or
        // grabbed.
        QTest::qWait(50);
        if (scene.bottom) {
            scrollToEnd(window);
            QTest::qWait(50);
        }
        if (!savePicture(window->grabWindow(), dir, scene.name))
            ++failures;
    }
    forEachMenu([] { QTest::qWait(50); },
                [&](const QByteArray &name, QQuickWindow *window) {
                    // A null window from forEachMenu counts as a failure and no picture is saved
                    // for it.
                    if (!window || !savePicture(window->grabWindow(), dir, name.constData()))
                        ++failures;
                });
    forEachCannotStart([&](const char *name, QWidget *window) {
        // The cannot-start boxes are widgets, so they are grabbed with QWidget::grab rather than
        // grabWindow.
        if (!savePicture(window->grab().toImage(), dir, name))
            ++failures;
    });
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    // A QApplication, not just a QGuiApplication, because the cannot-start boxes are QMessageBox
    // widgets.
    QApplication app(argc, argv);
    // Scenes write language-model.json: never the user's.
    QTemporaryDir config;
    // Set before any rig is built, so every scene's config path falls inside the temporary folder,
    // which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // --fit must come first; the folder after it is optional, and without it checkFit gets an
    // empty string.
    if (argc > 1 && qstrcmp(argv[1], "--fit") == 0)
        return checkFit(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    // render is called once per scheme through renderBothSchemes with a folder and the dark flag,
    // and gives back its failure count.
    return renderBothSchemes(renderOutputFolder(argc, argv, SETTINGS_RENDER_DEFAULT_DIR), render);
}
