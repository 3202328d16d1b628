#include "engine/dictation/DictationTexts.h"

#include "engine/ai/LanguageModelError.h"
#include "engine/delivery/TextInserter.h"
#include "core/StringCatalog.h"

namespace DictationTexts {

// Each text loads the English catalog first if nothing has, so the engine
// never shows a bare key.

QString menuMicrophoneUnavailable()
{
    StringCatalog::ensureInstalled();
    //% "Microphone unavailable"
    return qtTrId("menu.error.microphoneUnavailable");
}

QString menuRecordingNotSaved()
{
    StringCatalog::ensureInstalled();
    //% "Couldn't save recording"
    return qtTrId("menu.error.recordingNotSaved");
}

QString menuTranscriptionFailed()
{
    StringCatalog::ensureInstalled();
    //% "Transcription failed"
    return qtTrId("menu.error.transcriptionFailed");
}

QString hudMicrophoneUnavailable()
{
    StringCatalog::ensureInstalled();
    //% "Microphone unavailable"
    return qtTrId("hud.error.microphoneUnavailable");
}

QString hudTranscriptionFailed()
{
    StringCatalog::ensureInstalled();
    //% "Transcription failed"
    return qtTrId("hud.error.transcriptionFailed");
}

QString hudNothingRecognized()
{
    StringCatalog::ensureInstalled();
    //% "Nothing recognized"
    return qtTrId("hud.notice.nothingRecognized");
}

QString hudMicrophoneLost()
{
    StringCatalog::ensureInstalled();
    //% "Microphone lost"
    return qtTrId("hud.notice.microphoneLost");
}

QString microphoneWithoutSettings()
{
    StringCatalog::ensureInstalled();
    //% "Allow Orvinta to use the microphone, then dictate again."
    return qtTrId("hud.permission.mic.noSettings");
}

QString hudCutShort()
{
    StringCatalog::ensureInstalled();
    //% "Text stops where the microphone was lost"
    return qtTrId("hud.notice.cutShort");
}

QString hudWhisperTranslation()
{
    StringCatalog::ensureInstalled();
    //% "Whisper translation — local model unavailable"
    return qtTrId("hud.translate.whisperFallback");
}

QString hudNotTranslated()
{
    StringCatalog::ensureInstalled();
    //% "Not translated — local model unavailable"
    return qtTrId("hud.translate.untranslated");
}

QString hudTranslationEmpty()
{
    StringCatalog::ensureInstalled();
    //% "Not translated — the translation came back empty"
    return qtTrId("hud.translate.untranslatedEmpty");
}

QString hudAIFailure(const AIFailureKind &kind)
{
    StringCatalog::ensureInstalled();
    switch (kind.kind) {
    case AIFailureKind::Case::Refused:
        //% "Blocked by content policy"
        return qtTrId("hud.ai.refused");
    case AIFailureKind::Case::ContextTooLong:
        //% "Dictation too long for AI — try shorter"
        return qtTrId("hud.ai.contextTooLong");
    case AIFailureKind::Case::RateLimited:
        //% "AI rate limited — try again in a moment"
        return qtTrId("hud.ai.rateLimited");
    case AIFailureKind::Case::AssetsUnavailable:
        //% "Local model still loading"
        return qtTrId("hud.ai.stillLoading");
    case AIFailureKind::Case::AiOff:
        //% "Local model is off"
        return qtTrId("hud.ai.off");
    case AIFailureKind::Case::Other: break;
    }
    // The error names its own text.
    return kind.message;
}

QString hudAIFailureCopied(const AIFailureKind &kind, KeyTyper::PasteKeys pasteKeys)
{
    StringCatalog::ensureInstalled();
    //% "%1 — original text copied to clipboard. Press %2 to paste."
    return qtTrId("hud.ai.failedTextCopied").arg(hudAIFailure(kind), TextInserter::pasteKeysName(pasteKeys));
}

QString hudAIEmptyAnswer()
{
    StringCatalog::ensureInstalled();
    //% "Local model gave no answer"
    return qtTrId("hud.ai.emptyAnswer");
}

QString displayLacks(const AccessibilityTrust::Missing &missing)
{
    StringCatalog::ensureInstalled();
    if (missing.syntheticTyping && !missing.rawKeys) {
        //% "This X server offers no synthetic typing (XTEST)."
        return qtTrId("readiness.display.noTyping");
    }
    if (missing.rawKeys && !missing.syntheticTyping) {
        //% "This X server offers no raw key events (XInput 2)."
        return qtTrId("readiness.display.noKeys");
    }
    //% "This X server offers no synthetic typing (XTEST) or raw keys (XInput 2)."
    return qtTrId("readiness.display.noTypingNoKeys");
}

QString displayHelps()
{
    StringCatalog::ensureInstalled();
    //% "A standard Xorg session offers what is missing."
    return qtTrId("readiness.display.helps");
}

QString displayLacksAndHelps(const AccessibilityTrust::Missing &missing)
{
    return StringCatalog::joinSentences(displayLacks(missing), displayHelps());
}

QString x11WindowsOnly()
{
    StringCatalog::ensureInstalled();
    //% "Hotkeys and typing work only in X11 windows here."
    return qtTrId("readiness.session.x11Only");
}

QString x11SessionHelps()
{
    StringCatalog::ensureInstalled();
    //% "An X11 session (“GNOME on Xorg” at login) makes it work everywhere."
    return qtTrId("readiness.session.helps");
}

} // namespace DictationTexts
