#pragma once
#include "platform/AccessibilityTrust.h"
#include "platform/KeyTyper.h"

#include <QString>

struct AIFailureKind;

// What the dictation road tells the user, from the string catalog. The tray's
// error line and the HUD's notices have keys of their own even where the
// English reads the same.
namespace DictationTexts {

QString menuMicrophoneUnavailable();
QString menuRecordingNotSaved();
QString menuTranscriptionFailed();

QString hudMicrophoneUnavailable();
QString hudTranscriptionFailed();
QString hudNothingRecognized();
// The microphone went away while recording, and what was recorded before it.
QString hudMicrophoneLost();
// The microphone card's line where the desktop has no page that grants it.
QString microphoneWithoutSettings();
QString hudCutShort();
QString hudWhisperTranslation();
QString hudNotTranslated();
// The untranslated transcript goes out because its translation came back
// empty while the model was there.
QString hudTranslationEmpty();
// The notice for a failed request to the local model.
QString hudAIFailure(const AIFailureKind &kind);
// The same, when the source text was put on the clipboard because part of the
// answer was typed already; `pasteKeys` paste it where it was typed.
QString hudAIFailureCopied(const AIFailureKind &kind, KeyTyper::PasteKeys pasteKeys);
// The model's answer ended without any text.
QString hudAIEmptyAnswer();

// What the X display lacks for the hotkey and typing, in one sentence, and
// what helps (no setting grants an X extension).
QString displayLacks(const AccessibilityTrust::Missing &missing);
QString displayHelps();
// Both, one after the other.
QString displayLacksAndHelps(const AccessibilityTrust::Missing &missing);
// On a Wayland session the hotkey and typing reach X11 windows only.
QString x11WindowsOnly();
QString x11SessionHelps();

} // namespace DictationTexts
