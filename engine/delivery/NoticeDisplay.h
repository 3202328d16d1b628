#pragma once
#include <QObject>
#include <QString>

// Where the text inserter shows its notices (the HUD's, in the app): a text
// shown with an information or warning glyph that hides itself after
// `durationSeconds`. Its tone is the one the HUD's state carries and its
// views draw.
class NoticeDisplay
{
    Q_GADGET

public:
    enum class Tone { Info, Warn };
    Q_ENUM(Tone)

    virtual ~NoticeDisplay() = default;
    virtual void showNotice(const QString &text, Tone tone, double durationSeconds) = 0;
};
