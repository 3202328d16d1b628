#pragma once
#include <QFuture>
#include <QString>

#include <exception>

// How a recording made for a hotkey's holder ended.
struct HeldRecording {
    enum class End {
        // Stopped and thrown away by the holder's own wish; no file is left.
        Dropped,
        // Shorter than a dictation's minimum: a slip of the key, not speech.
        TooShort,
        // It could not start, or there was nowhere private to write it:
        // `error` says why (none for the latter).
        Failed,
        // The speech model is not there (the disk was looked at again, so a
        // model deleted meanwhile is fetched again): nothing was recorded.
        ModelMissing,
        // Long enough: `file` finishes with the path of the written WAV file,
        // which is the holder's from then on, or with the writer's error (the
        // partial file already gone).
        Kept,
    };
    End end = End::Dropped;
    double audioSeconds = 0;
    // The microphone went away before the stop: the audio holds only what
    // came before (TooShort and Kept).
    bool cutShort = false;
    std::exception_ptr error;
    QFuture<QString> file;
};

// Something that may hold the dictation hotkey for a while instead of
// dictation: it can have the hotkey ignored, or take its presses. While it
// takes them, the dictation road still records, with its own microphone and
// its own length rule, but hands each finished recording to the holder
// instead of delivering its text. All on the GUI thread.
class HotkeyHolder
{
public:
    enum class Hold {
        // Presses dictate.
        None,
        // Presses do nothing.
        Ignored,
        // Presses record for the holder.
        Recordings,
    };

    virtual ~HotkeyHolder() = default;

    // Read at each press; a release always ends what its own press started.
    virtual Hold hotkeyHold() const = 0;
    // A recording for the holder is running.
    virtual void heldRecordingStarted() = 0;
    // Its microphone went away; the recording goes on holding what came
    // before until it is stopped. At most once a recording.
    virtual void heldMicrophoneLost() = 0;
    // It ended; once for each start, and once for a start that failed.
    virtual void heldRecordingEnded(const HeldRecording &recording) = 0;
};

// The road's side for a holder that records without the hotkey (a button of
// its own). Each call returns at once; the answers come to the holder.
class HeldRecorder
{
public:
    virtual ~HeldRecorder() = default;
    // Does nothing while the microphone records already.
    virtual void startHeldRecording() = 0;
    // Does nothing unless a held recording runs.
    virtual void stopHeldRecording() = 0;
    // Stops a held recording without keeping anything.
    virtual void discardHeldRecording() = 0;
};
