#pragma once
#include <QObject>
#include <QString>

// The HUD's notice, as the text inserter uses it: a text shown with an
// information or warning glyph that hides itself after `durationSeconds`.
// Its tone is the one the HUD's state carries and its views draw.
class HudNotices
{
    Q_GADGET

public:
    enum class Tone { Info, Warn };
    Q_ENUM(Tone)

    virtual ~HudNotices() = default;
    virtual void showNotice(const QString &text, Tone tone, double durationSeconds) = 0;
};
