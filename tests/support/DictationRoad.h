#pragma once
#include "DictationParts.h"

#include "engine/startup/MenuBarController.h"
#include "engine/dictation/AppDelegate.h"
#include "engine/dictation/HotkeyHolder.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "platform/PlatformServices.h"

#include <QString>

#include <memory>

namespace TestSupport {

// The dictation engine as start-up builds it, on the desktop's own platform:
// the real hotkey taps, microphone, focus capture, sounds, paster and text
// inserter, over the parts every test engine shares. The local model server
// is down, the transcriber is `whisperCli` with `model`, and `clock` times
// the hold delay and the error's return to idle, while the focus decisions
// pause on real timers. Needs the headless desktop.
struct DictationRoad : DictationParts {
    // The desktop's services, one of each, as the app makes them.
    PlatformServices platform = PlatformServices::makeLinux();
    Paster paster;
    TextInserter inserter;
    WhisperRunner transcriber;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<MenuBarController> menuBar;

    DictationRoad(const QString &whisperCli, const QString &model);
    ~DictationRoad();

    // Another holder of the hotkey, as the guide is the app's (null: none);
    // it must outlive the road or be replaced first.
    void setHotkeyHolder(HotkeyHolder *holder) { m_holder.guest = holder; }

    // Installs the hotkeys and waits until a tap of the right Super key
    // reaches them (while the guide holds the hotkey, so the tap records
    // nothing); false when that never happens.
    bool start();

    // Waits until a held key's recording start waits for the hold delay,
    // then lets the delay pass; false when no start came.
    bool passHoldDelay();

    // Holds the right Super key through XTest until the recording has run
    // and `wav` has played into the virtual microphone, for at least
    // `minHoldMs` in all; returns right after the release. False when the
    // recording never started or the player failed.
    bool holdWhileSpeaking(const QString &wav, int minHoldMs);

    // Waits until everything queued for typing or pasting has run.
    bool deliveryDone();

    // Plays `wav` into the virtual microphone and waits until it has played.
    static bool speak(const QString &wav);

    // The HUD hidden and the menu bar idle.
    bool isAtRest() const;
    // The text of the HUD's notice, empty when it shows none.
    QString noticeText() const;

private:
    // start()'s probe has the hotkey ignored, so its taps reach nothing; the
    // rest is the guest's.
    struct ProbeHolder : HotkeyHolder {
        bool probing = false;
        HotkeyHolder *guest = nullptr;
        Hold hotkeyHold() const override { return probing ? Hold::Ignored : guest ? guest->hotkeyHold() : Hold::None; }
        void heldRecordingStarted() override
        {
            if (guest)
                guest->heldRecordingStarted();
        }
        void heldMicrophoneLost() override
        {
            if (guest)
                guest->heldMicrophoneLost();
        }
        void heldRecordingEnded(const HeldRecording &recording) override
        {
            if (guest)
                guest->heldRecordingEnded(recording);
        }
    } m_holder;
    // The hold delays passHoldDelay() has let pass.
    int m_holdsPassed = 0;
};

} // namespace TestSupport
