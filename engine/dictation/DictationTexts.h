#pragma once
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
QString hudWhisperTranslation();
QString hudNotTranslated();
// What the HUD's "Translating to %1…" names while the model cleans up.
QString hudCleanupTarget();
// The notice for a failed request to the local model.
QString hudAIFailure(const AIFailureKind &kind);
// The same, when the source text was put on the clipboard because part of the
// answer was typed already.
QString hudAIFailureCopied(const AIFailureKind &kind);
// The model's answer ended without any text.
QString hudAIEmptyAnswer();

} // namespace DictationTexts
