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
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.ax.title">
        <source>Accessibility access needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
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
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press Ctrl+V to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press Ctrl+V to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press Ctrl+V to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press Ctrl+V to paste.</source>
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
    <message id="hud.ai.unsupportedLanguage">
        <source>Spoken language not supported by the local model — try target=English</source>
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
        <source>The transcription couldn’t be completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn’t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI Cleanup</source>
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
    <message id="menu.readiness.fix">
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.readiness.mic">
        <source>Allow Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.readiness.ax">
        <source>Allow Accessibility</source>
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
    <message id="hud.translating.cleanup">
        <source>cleanup</source>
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
    <message id="menu.language.notInstalled">
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.language.footer.addMore">
        <source>Add more languages in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="menu.aiOff.hint">
        <source>Local model requires this computer and the model to use the same language. Match them in Settings.</source>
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
        <source>%1 — original text copied to clipboard. Press Ctrl+V to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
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
</context>
</TS>
