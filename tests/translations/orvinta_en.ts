<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="fixture.plain">
        <source>Release to transcribe</source>
        <translation></translation>
    </message>
    <message id="fixture.catalogOnly">
        <source></source>
        <translation>Open Settings</translation>
    </message>
    <message id="fixture.two">
        <source>%1 closed — press %2 to paste.</source>
        <translation></translation>
    </message>
    <message id="fixture.number">
        <source>%L1 words this week</source>
        <translation></translation>
    </message>
    <message id="fixture.count" numerus="yes">
        <source>%n dictation(s)</source>
        <translation>
            <numerusform>%n dictation</numerusform>
            <numerusform>%n dictations</numerusform>
        </translation>
    </message>
    <message id="fixture.removed">
        <source>Gone</source>
        <translation type="vanished">Gone</translation>
    </message>
</context>
</TS>
