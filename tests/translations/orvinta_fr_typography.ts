<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A complete French catalog whose typography is wrong twice: a plain
     space before a colon and an apostrophe unlike the others; and one text
     says "sur l’appareil" where the catalog says "en local". -->
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="fixture.plain">
        <source>Release to transcribe</source>
        <translation>Relâchez pour transcrire sur l’appareil</translation>
    </message>
    <message id="fixture.catalogOnly">
        <source></source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message id="fixture.two">
        <source>%1 closed — press %2 to paste.</source>
        <translation>%1 fermé : appuyez sur %2 pour coller.</translation>
    </message>
    <message id="fixture.number">
        <source>%L1 words this week</source>
        <translation>%L1 mots aujourd'hui et cette semaine</translation>
    </message>
    <message id="fixture.count" numerus="yes">
        <source>%n dictation(s)</source>
        <translation>
            <numerusform>%n dictée</numerusform>
            <numerusform>%n dictées</numerusform>
        </translation>
    </message>
</context>
</TS>
