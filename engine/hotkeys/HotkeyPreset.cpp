#include "engine/hotkeys/HotkeyPreset.h"

#include "core/StringCatalog.h"

QList<HotkeyPreset> HotkeyPreset::all()
{
    using Key = HotkeyBinding::SpecialKey;
    // The labels are made here, with or without a window.
    StringCatalog::ensureInstalled();
    //% "Right Super hold"
    const QString rightSuper = qtTrId("settings.hotkey.preset.rcmd");
    //% "Fn hold"
    const QString fn = qtTrId("settings.hotkey.preset.fn");
    //% "Ctrl + Alt + Space"
    const QString ctrlAltSpace = qtTrId("settings.hotkey.preset.default");
    //% "Caps Lock hold"
    const QString capsLock = qtTrId("settings.hotkey.preset.caps");
    return {
        {QStringLiteral("rcmd"),
         {HotkeyBinding::holdSpecial(Key::RightCommand).keysName()},
         rightSuper,
         true,
         HotkeyBinding::holdSpecial(Key::RightCommand)},
        {QStringLiteral("fn"), {QStringLiteral("Fn")}, fn, false, HotkeyBinding::holdSpecial(Key::Fn)},
        {QStringLiteral("default"),
         {qtTrId("hotkey.key.ctrl"), QStringLiteral("Alt"), qtTrId("hotkey.key.space")},
         ctrlAltSpace,
         false,
         HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask, 49)},
        {QStringLiteral("caps"), {QStringLiteral("⇪")}, capsLock, false, HotkeyBinding::holdSpecial(Key::CapsLock)},
    };
}
