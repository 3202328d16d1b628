#pragma once
#include "engine/hotkeys/HotkeyBinding.h"

#include <QList>
#include <QString>
#include <QStringList>

// One of the four ready-made push-to-talk hotkeys that the settings page and
// the guide offer, with the key caps it is drawn with and its settings label
// in each mode of the hotkey.
struct HotkeyPreset {
    QString id;
    QStringList keys;
    // Held ("Right Super hold").
    QString label;
    bool recommended = false;
    HotkeyBinding binding;
    // With tap-to-toggle on: what choosing the row gives, "Right Super tap";
    // Fn, whose choice on the settings page turns tap-to-toggle off, says
    // that it is held only.
    QString tapLabel;

    QString labelFor(bool tapToToggle) const { return tapToToggle ? tapLabel : label; }

    // In display order, with the texts of the current language.
    static QList<HotkeyPreset> all();
};
