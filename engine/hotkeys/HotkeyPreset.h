#pragma once
#include "engine/hotkeys/HotkeyBinding.h"

#include <QList>
#include <QString>
#include <QStringList>

// One of the four ready-made push-to-talk hotkeys that the settings page and
// the guide offer, with the key caps it is drawn with and its settings label.
struct HotkeyPreset {
    QString id;
    QStringList keys;
    QString label;
    bool recommended = false;
    HotkeyBinding binding;

    // In display order, with the texts of the current language.
    static QList<HotkeyPreset> all();
};
