#pragma once
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "engine/settings/AppSettings.h"
#include "foundation/RecorderServices.h"
#include "platform/fake/FakeGlobalKeySource.h"
#include "platform/fake/FakeKeyboardGrab.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11GlobalKeySource.h"

#include <memory>

namespace TestSupport {

// What the live shortcuts listen on and the recorders grab.
struct ShortcutKeys {
    std::unique_ptr<GlobalKeySource> hotkey = std::make_unique<FakeGlobalKeySource>();
    std::unique_ptr<GlobalKeySource> translate = std::make_unique<FakeGlobalKeySource>();
    std::unique_ptr<KeyboardGrab> keyboard = std::make_unique<FakeKeyboardGrab>();

    // The desktop's own, for tests on the headless desktop.
    static ShortcutKeys desktop()
    {
        ShortcutKeys keys;
        keys.hotkey = std::make_unique<X11GlobalKeySource>();
        keys.translate = std::make_unique<X11GlobalKeySource>();
        keys.keyboard = LinuxPlatform::makeKeyboardGrab();
        return keys;
    }
};

// The app's two live shortcuts, following the settings as the app's do, and
// what the app lends its shortcut recorders over them: they listen on fake
// key sources and grab a fake keyboard, unless a test on the headless
// desktop hands the desktop's own.
struct LiveShortcuts {
    ShortcutKeys keys;
    HotkeyManager hotkey{*keys.hotkey};
    TranslateToggleHotkey translate{*keys.translate};
    std::unique_ptr<RecorderServices> recorders;

    // `settings` and `sounds` outlive this.
    LiveShortcuts(AppSettings &settings, SoundPlayer &sounds, ShortcutKeys desktop = {}) : keys(std::move(desktop))
    {
        auto follow = [this, &settings] {
            hotkey.setBinding(settings.hotkeyBinding());
            translate.setBinding(settings.translateToggleBinding());
        };
        QObject::connect(&settings, &AppSettings::hotkeyBindingChanged, &hotkey, follow);
        QObject::connect(&settings, &AppSettings::translateToggleBindingChanged, &translate, follow);
        follow();
        hotkey.start();
        translate.start();
        recorders = std::make_unique<RecorderServices>(sounds, hotkey, translate, *keys.keyboard);
    }

    // The fakes: what the key sources answer decides whether the live
    // shortcuts could take a chord.
    FakeGlobalKeySource &hotkeyKeys() { return dynamic_cast<FakeGlobalKeySource &>(*keys.hotkey); }
    FakeGlobalKeySource &translateKeys() { return dynamic_cast<FakeGlobalKeySource &>(*keys.translate); }
    FakeKeyboardGrab &keyboard() { return dynamic_cast<FakeKeyboardGrab &>(*keys.keyboard); }
};

} // namespace TestSupport
