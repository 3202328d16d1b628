<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A complete Japanese catalog with ASCII spaces where Japanese has none:
     after a full stop, between a Latin word and kana, between kana and a
     placeholder, and after a placeholder that stands between Japanese
     words; and a dash set the Western way. -->
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="fixture.plain">
        <source>Release to transcribe</source>
        <translation>離してください。 文字起こしします</translation>
    </message>
    <message id="fixture.catalogOnly">
        <source></source>
        <translation>Orvinta の設定を開く</translation>
    </message>
    <message id="fixture.two">
        <source>%1 closed — press %2 to paste.</source>
        <translation>%1 が終了しました。%2で貼り付けます。</translation>
    </message>
    <message id="fixture.number">
        <source>%L1 words this week</source>
        <translation>今週の単語数 %L1</translation>
    </message>
    <message id="fixture.count" numerus="yes">
        <source>%n dictation(s)</source>
        <translation>
            <numerusform>%n回の音声入力 — 今週</numerusform>
        </translation>
    </message>
</context>
</TS>
