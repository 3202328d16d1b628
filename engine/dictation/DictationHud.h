#pragma once
#include "engine/dictation/DictationHUDState.h"
#include "engine/delivery/HudNotices.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The floating HUD as the engine drives it. The engine knows no window: the
// HUD module implements this, and tests may record what they were asked.
class DictationHud : public HudNotices
{
public:
    // Shows a state afresh, with the level back at 0.
    virtual void show(const DictationHUDState &state) = 0;
    // Replaces the state in place; a HUD that is not on screen stays off screen.
    virtual void update(const DictationHUDState &state) = 0;
    // A notice that hides the HUD after `durationSeconds`.
    virtual void showNotice(const QString &text, DictationHUDState::NoticeTone tone, double durationSeconds) = 0;
    // The clickable permission card; the handlers stay until the next call.
    virtual void showPermission(DictationHUDState::PermissionKind kind, std::function<void()> onDismiss,
                                std::function<void()> onOpenSettings) = 0;
    // The permission card with handlers that belong to `owner`. The card
    // outlives a press and the object that showed it: once `owner` is gone,
    // either button only hides the card.
    void showPermissionCard(DictationHUDState::PermissionKind kind, const QObject *owner,
                            std::function<void()> onDismiss,
                            std::function<void(DictationHUDState::PermissionKind)> onOpenSettings)
    {
        const QPointer<const QObject> alive(owner);
        showPermission(
            kind,
            [this, alive, onDismiss = std::move(onDismiss)] {
                if (alive)
                    onDismiss();
                else
                    hide();
            },
            [this, alive, kind, onOpenSettings = std::move(onOpenSettings)] {
                if (alive)
                    onOpenSettings(kind);
                else
                    hide();
            });
    }
    // Fades the HUD out, then hides it.
    virtual void hide() = 0;
    // Folds one raw microphone reading into the smoothed level.
    virtual void setLevel(float rawLevel) = 0;
    // What the HUD shows now.
    virtual DictationHUDState currentState() const = 0;

    // HudNotices, for the text inserter's focus notices.
    void showNotice(const QString &text, Tone tone, double durationSeconds) override
    {
        showNotice(text, tone == Tone::Warn ? DictationHUDState::NoticeTone::Warn : DictationHUDState::NoticeTone::Info,
                   durationSeconds);
    }
};
