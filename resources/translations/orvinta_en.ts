<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Release to transcribe</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Transcribing…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Open Settings</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>On-device cleanup</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>CURRENT HOTKEY</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>DEFAULT</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <oldsource>Most PC keyboards never report Fn to the desktop, so Fn hold may do nothing there. If the desktop uses Fn for something else, turn that off in Settings → Keyboard.</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Press a key with Ctrl, Alt, Shift or Super, or hold Fn, right Super, right Alt or Caps Lock alone. Escape stops recording.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <oldsource>Unavailable for Fn — a quick tap may switch the desktop&apos;s input source.</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <oldsource>AI Cleanup</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.ctrl">
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.back">
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <oldsource>Terminal, chat, mail, notes, design tools, code. If it has a text cursor, Orvinta types into it.</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <oldsource>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing in the demo, come back here and choose another key.</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.return">
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.space">
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.backspace">
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.esc">
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.stats.duration.seconds">
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.stats.duration.minutes">
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.stats.duration.hours">
        <source>%1h %2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation></translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.pasteKeys.shiftInsert">
        <source>Shift+Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.pasteKeys.controlV">
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.language.notListed">
        <source>Not listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
