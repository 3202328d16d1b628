<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="fixture.plain">
        <source>Release to transcribe</source>
        <translation>Loslassen zum Transkribieren</translation>
    </message>
    <message id="fixture.catalogOnly">
        <source></source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="fixture.two">
        <source>%1 closed — press %2 to paste.</source>
        <translation>Mit %2 einfügen: %1 wurde geschlossen.</translation>
    </message>
    <message id="fixture.number">
        <source>%L1 words this week</source>
        <translation>%L1 Wörter diese Woche</translation>
    </message>
    <message id="fixture.count" numerus="yes">
        <source>%n dictation(s)</source>
        <translation>
            <numerusform>ein Diktat</numerusform>
            <numerusform>%n Diktate</numerusform>
        </translation>
    </message>
    <message id="fixture.removed">
        <source>Gone</source>
        <translation type="vanished"></translation>
    </message>
</context>
</TS>
