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
        <source>Tap to open Settings and grant it</source>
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
</context>
</TS>
