#pragma once

// The floating HUD as the engine reaches it directly: the microphone's level,
// many times a second, which is too frequent to publish through the
// dictation's state. Everything else the HUD shows it follows from that
// state (DictationState). The HUD module implements this; tests record it.
class DictationHUD
{
public:
    virtual ~DictationHUD() = default;
    // Folds one raw microphone reading into the smoothed level.
    virtual void setLevel(float rawLevel) = 0;
};
