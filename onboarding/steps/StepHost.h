#pragma once
#include "onboarding/steps/DemoPhase.h"
#include "platform/MicrophoneAccess.h"

#include <QObject>
#include <QString>

class ReadinessMonitor;
class RecorderServices;

// What the guide's step models read of the guide and ask of it: its demo,
// its mirrors of the two permissions and its hold on the dictation hotkey.
// The guide's controller stands behind it; a step knows no more of the guide
// than this, so the steps never reach back into what makes them.
class StepHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual DemoPhase demoPhase() const = 0;
    virtual QString demoTranscript() const = 0;
    // The failure's text while the output is an error; where the model's
    // download stands while the output says the model is missing.
    virtual QString demoErrorMessage() const = 0;
    // The microphone went away during the recording under way or the one
    // whose result is shown.
    virtual bool demoCutShort() const = 0;
    // Whether the transcriber has run in this process: only the first run is slow.
    virtual bool didWhisperWarmup() const = 0;
    // The hold button's press and release.
    virtual void startDemoRecording() = 0;
    virtual void stopDemoRecording() = 0;

    virtual MicrophoneAccess::Status micStatus() const = 0;
    virtual bool axTrusted() const = 0;
    virtual bool permissionsGranted() const = 0;
    virtual void requestMic() = 0;
    virtual ReadinessMonitor &readiness() const = 0;

    // What the hotkey step's recorder is lent (none: nothing).
    virtual RecorderServices *recorderServices() const = 0;
    // The hotkey step takes the dictation hotkey away while it records a shortcut.
    virtual void setSuspendHotkey(bool suspend) = 0;

signals:
    void demoChanged();
    void permissionsChanged();
};
