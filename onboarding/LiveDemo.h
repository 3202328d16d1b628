#pragma once
#include "engine/dictation/HotkeyHolder.h"
#include "onboarding/steps/DemoPhase.h"

#include <QObject>
#include <QString>

class AppSettings;
class ModelDownloadRelay;
class Warmup;
class WhisperRunner;

// The guide's live demo: its recordings are made by the dictation road and
// handed over (to the guide, which holds the hotkey, and from it to here);
// it transcribes them as dictation does, shows the words and types nothing.
// It also mirrors whether the transcriber has run yet, which only the first
// run's wait depends on. On the GUI thread except the transcriber runs.
class LiveDemo : public QObject
{
    Q_OBJECT

public:
    // What the user reads when the transcriber fails: its errors carry no
    // text of their own.
    static QString transcriptionFailedText();
    // What the user reads when the recording has nowhere private to go.
    static QString recordingNotSavedText();
    // What the demo says when it finds the speech model missing, while its
    // download runs and once it has failed.
    static QString modelDownloadingText();
    static QString modelDownloadFailedText();

    // Each must outlive the demo. `settings`: the language it transcribes.
    // `recorder`: the dictation road, which records for the demo's button.
    // `runner`: the engine's transcriber. `download`: the model's download,
    // started again when a press finds the model missing. `warmup`: the
    // transcriber's warm-up, mirrored, and marked by a demo that transcribed.
    LiveDemo(AppSettings &settings, HeldRecorder &recorder, const WhisperRunner &runner, ModelDownloadRelay &download,
             Warmup &warmup, QObject *parent = nullptr);

    // Error: errorMessage() says why; ModelMissing: it says where the
    // model's download stands.
    DemoPhase phase() const { return m_phase; }
    // Recording or transcribing: a press starts nothing.
    bool isBusy() const { return m_phase == DemoPhase::Recording || m_phase == DemoPhase::Transcribing; }
    // The failure's text while the phase is Error, where the model's
    // download stands while it is ModelMissing, otherwise empty.
    QString errorMessage() const;
    QString transcript() const { return m_transcript; }
    // The microphone went away during the recording (the one under way, or
    // the one whose result is shown): what was heard stops there.
    bool cutShort() const { return m_cutShort; }
    // Whether the transcriber has run in this process.
    bool didWhisperWarmup() const;

    // The demo's own button. Both return at once; a press while busy and a
    // release while not recording are ignored.
    void startRecording();
    void stopRecording();
    // Stops a recording under way without transcribing it and deletes its
    // file; the phase goes back to idle. Anything else is left alone.
    void discard();
    // Forgets the last result (made with a model that went), unless a
    // recording or its transcription is under way.
    void forget();

    // The road's answers for a recording made for the demo.
    void recordingStarted();
    void microphoneLost();
    void recordingEnded(const HeldRecording &recording);

signals:
    // The phase, its error text or the cut-short mark changed.
    void phaseChanged();
    void transcriptChanged(const QString &transcript);
    void didWhisperWarmupChanged();

private:
    void setPhase(DemoPhase phase, const QString &errorMessage = {});
    void setTranscript(const QString &transcript);
    void setCutShort(bool cutShort);
    // The model's download moved on while the demo waits for the model.
    void modelDownloadChanged();
    // Transcribes the saved recording as dictation does, then removes it.
    void transcribe(const QString &wav);

    AppSettings &m_settings;
    HeldRecorder &m_recorder;
    const WhisperRunner &m_runner;
    ModelDownloadRelay &m_download;
    Warmup &m_warmup;
    DemoPhase m_phase = DemoPhase::Idle;
    QString m_errorMessage;
    QString m_transcript;
    bool m_cutShort = false;
};
