#pragma once
#include "onboarding/steps/DemoPhase.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class StepHost;

// What the demo step shows of the guide's demo, and the on-screen
// button's press and release. The recording itself is the guide's; the
// step only reads it and forwards one start per press and one stop per
// release, the stop also when the button's press was cut short or the step
// went away mid-press.
class DemoStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the guide's step models")
    Q_PROPERTY(GuideDemo::Phase output READ output NOTIFY changed)
    Q_PROPERTY(QString outputText READ outputText NOTIFY changed)
    Q_PROPERTY(bool showsWarmup READ showsWarmup NOTIFY changed)
    Q_PROPERTY(bool microphoneLost READ microphoneLost NOTIFY changed)
    Q_PROPERTY(QString recordingText READ recordingText NOTIFY changed)
    Q_PROPERTY(QString microphoneNeed READ microphoneNeed NOTIFY changed)
    Q_PROPERTY(QString cutShortNote READ cutShortNote NOTIFY changed)
    Q_PROPERTY(bool buttonRecording READ buttonRecording NOTIFY changed)
    Q_PROPERTY(bool buttonDone READ buttonDone NOTIFY changed)
    Q_PROPERTY(QString hotkeyLabel READ hotkeyLabel NOTIFY changed)
    Q_PROPERTY(QString instructionMarkup READ instructionMarkup NOTIFY changed)

public:
    DemoStepModel(StepHost &host, AppSettings &settings, QObject *parent = nullptr);
    // Going with a press of the button still held ends that press.
    ~DemoStepModel() override;

    // The output card's content: the demo's phase.
    DemoPhase output() const;
    // The transcript (or the empty-result text) when done, the failure line
    // on an error, the model's download without the model, otherwise empty.
    QString outputText() const;
    bool showsWarmup() const;
    // The recording under way lost its microphone: said at once, as
    // dictation's HUD says it, instead of listening.
    bool microphoneLost() const;
    static QString microphoneLostText();
    // The output card while recording: the loss, once the microphone is
    // lost; otherwise what ends the recording. A held press (the hotkey's
    // or the button's) ends with its release; a tap of the hotkey in
    // tap-to-toggle mode with the next tap.
    QString recordingText() const;
    // Why the demo needs the microphone, in the hotkey's mode.
    QString microphoneNeed() const;
    // Under a transcript whose recording lost its microphone: that it stops
    // there. Otherwise empty.
    QString cutShortNote() const;
    // The button listens while the recording does: not once its microphone
    // is lost, though the press that started it goes on until released.
    bool buttonRecording() const;
    bool buttonDone() const;
    // The hotkey in force, as its key cap reads: the keys alone; the
    // button's own words say how it is used.
    QString hotkeyLabel() const;

    // The instruction as styled text, in the hotkey's mode: the hotkey's
    // keys in the accent colour, everything else escaped.
    QString instructionMarkup() const;

    static QString emptyResultText();
    static QString errorText(const QString &message);

    // The hold button.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    // The step goes: a press of the button still held ends here.
    Q_INVOKABLE void leave();

signals:
    void changed();

private:
    StepHost &m_host;
    AppSettings &m_settings;
    bool m_buttonHeld = false;
};
