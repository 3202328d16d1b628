#pragma once
#include "engine/dictation/DictationHUD.h"

#include <QList>

// The HUD as the engine reaches it directly, recording the microphone levels
// it was handed; what the HUD shows besides is the dictation state's.
struct RecordingHUD : DictationHUD {
    QList<float> levels;

    void setLevel(float rawLevel) override { levels << rawLevel; }
};
