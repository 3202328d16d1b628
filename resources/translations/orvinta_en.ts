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
</context>
</TS>
