#pragma once
#include <QString>

// The HUD's notice, as the text inserter uses it: a text shown with an
// information or warning glyph that hides itself after `durationSeconds`.
class HudNotices
{
public:
    enum class Tone { Info, Warn };

    virtual ~HudNotices() = default;
    virtual void showNotice(const QString &text, Tone tone, double durationSeconds) = 0;
};
