<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="fixture.catalogOnly">
        <source></source>
        <translation type="unfinished">Ouvrir les Paramètres</translation>
    </message>
    <message id="fixture.two">
        <source>%1 closed — press %2 to paste.</source>
        <translation>%1 fermé — appuyez pour coller.</translation>
    </message>
    <message id="fixture.number">
        <source>%L1 words this week</source>
        <translation>%1 mots cette semaine</translation>
    </message>
    <message id="fixture.count" numerus="yes">
        <source>%n dictation(s)</source>
        <translation>
            <numerusform>%n dictée</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
