/*
 * Builds the four preset rows afresh on each call, so the labels use the translations installed at
 * that moment. The tap labels of the Right Super and Caps Lock rows come from displayName(true).
 * The Fn row uses its own held-only text, and the chord row reuses its label because a chord reads
 * the same in both modes.
 */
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
    //% "Fn hold only"
    const QString fnHeldOnly = qtTrId("settings.hotkey.preset.fn.tap");
    // Each binding is built once and used for the row's key caps, binding and tap label alike, so
    // they cannot disagree.
    const HotkeyBinding rightSuperHold = HotkeyBinding::holdSpecial(Key::RightCommand);
    const HotkeyBinding capsLockHold = HotkeyBinding::holdSpecial(Key::CapsLock);
    // Only the Right Super row is marked recommended.
    return {
        {QStringLiteral("rcmd"),
         {rightSuperHold.keysName()},
         rightSuper,
         true,
         rightSuperHold,
         rightSuperHold.displayName(true)},
        {QStringLiteral("fn"), {QStringLiteral("Fn")}, fn, false, HotkeyBinding::holdSpecial(Key::Fn), fnHeldOnly},
        {QStringLiteral("default"),
         {qtTrId("hotkey.key.ctrl"), QStringLiteral("Alt"), qtTrId("hotkey.key.space")},
         ctrlAltSpace,
         false,
         HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask, 49),
         ctrlAltSpace},
        {QStringLiteral("caps"), {QStringLiteral("⇪")}, capsLock, false, capsLockHold, capsLockHold.displayName(true)},
    };
}
