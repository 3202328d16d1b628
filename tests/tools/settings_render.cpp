// Renders every page of the settings window to PNG files, so a person can
// look at them: settings-render [output folder]. Both schemes, into the
// folders "light" and "dark". Exits non-zero when a page did not draw.
#include "../settings/SettingsRig.h"

#include "engine/settings/InsertionMode.h"
#include "settings/HotkeySectionModel.h"
#include "settings/LanguageSectionModel.h"
#include "settings/SettingsWindowModel.h"

#include "DesktopPalette.h"
#include "RenderOutput.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

#ifndef SETTINGS_RENDER_DEFAULT_DIR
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
    if (!QTest::qWaitForWindowActive(window))
        qWarning("settings-render: the window did not become active");
    int seen = 0;
    for (QQuickItem *item : window->contentItem()->findChildren<QQuickItem *>()) {
        if (!item->activeFocusOnTab() || !item->isVisible())
            continue;
        QQuickItem *control = QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("FocusRing"))
                                  ? item->parentItem()
                                  : item;
        if (QString::fromLatin1(control->metaObject()->className()).startsWith(QLatin1String(kind)) && seen++ == nth) {
            item->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
}

struct Scene {
    const char *name;
    SettingsSectionID section;
    std::function<void(SettingsRig &)> enter;
    // Scrolled to the page's end.
    bool bottom = false;
};

const QList<Scene> &scenes()
{
    using S = SettingsSectionID;
    static const QList<Scene> list{
        {"general", S::General, [](SettingsRig &) {}},
        {"general-end", S::General, [](SettingsRig &) {}, true},
        {"general-banner-error", S::General,
         [](SettingsRig &rig) {
             rig.settings->setAppLanguage(QStringLiteral("de"));
             rig.loginItem.failure = QStringLiteral("Could not write /home/user/.config/autostart/orvinta.desktop: "
                                                    "Permission denied");
             rig.window->general()->applyLaunchAtLogin(true);
         }},
        {"hotkey", S::Hotkey, [](SettingsRig &) {}},
        {"hotkey-fn-recording", S::Hotkey,
         [](SettingsRig &rig) {
             rig.window->hotkey()->select(1);
             rig.window->hotkey()->setRecording(true);
         },
         true},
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
        {"ai", S::Ai, [](SettingsRig &) {}},
        {"ai-model-off", S::Ai, [](SettingsRig &rig) { rig.setAiState(AIAvailabilityState::IntelligenceOff); }},
        {"privacy", S::Privacy, [](SettingsRig &) {}},
        // The focus ring on each kind of control.
        {"focus-sidebar", S::General, [](SettingsRig &rig) { focusControl(rig, "SettingsSidebarItem", 1); }},
        {"focus-select", S::General, [](SettingsRig &rig) { focusControl(rig, "SettingsSelect", 0); }},
        {"focus-switch", S::General, [](SettingsRig &rig) { focusControl(rig, "PillSwitch", 1); }},
        {"focus-radio", S::General,
         [](SettingsRig &rig) {
             rig.settings->setProtectFocusTarget(true);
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

int render(const QString &dir, bool dark)
{
    QDir().mkpath(dir);
    QGuiApplication::setPalette(desktopPalette(dark));
    QCoreApplication::processEvents();
    int failures = 0;
    for (const Scene &scene : scenes()) {
        SettingsRig rig;
        rig.window->showSection(scene.section);
        scene.enter(rig);
        QQuickWindow *window = rig.window->window();
        QTest::qWait(50);
        if (scene.bottom) {
            auto *scroll = window->findChild<QQuickItem *>(QStringLiteral("pageScroll"));
            const qreal end = scroll->property("contentHeight").toReal() - scroll->height();
            scroll->setProperty("contentY", qMax<qreal>(0, end));
            QTest::qWait(50);
        }
        if (!savePicture(window->grabWindow(), dir, scene.name))
            ++failures;
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return renderBothSchemes(renderOutputFolder(argc, argv, SETTINGS_RENDER_DEFAULT_DIR), render);
}
