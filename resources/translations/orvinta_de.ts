<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Loslassen zum Transkribieren</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Wird transkribiert…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>Wird übersetzt: %1…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>Wird bereinigt…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>Mikrofonzugriff erforderlich</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>In den Einstellungen erlauben</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Erlauben Sie Orvinta den Zugriff auf das Mikrofon und diktieren Sie dann erneut.</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Tippen und Tastenkürzel funktionieren auf diesem Bildschirm nicht</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>Tastenkürzel und Tippen funktionieren hier nur in X11-Fenstern</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>KI-Bereinigung</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>Für stockende Sprache – aus lassen, wenn die Whisper-Ausgabe schon sauber ist</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>Lokales Modell ist aus – Einstellungen öffnen</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Orvinta beenden</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>DIESE WOCHE</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>DIKTATE</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Willkommen bei Orvinta</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>Sprachmodell</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>KI-Bereinigung</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>Transkripte automatisch versandfertig machen.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>Bereit: Der Server antwortet, das Modell ist verfügbar.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>Der Server antwortet, aber das Modell fehlt oder lädt noch.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>Unter dieser Adresse antwortet kein Server.</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>Einstellungen können nicht in %1 gespeichert werden. Änderungen gelten nur, bis Orvinta beendet wird.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>Abgelehnt: Diese Adresse liegt nicht auf diesem Computer, daher wird nichts an sie gesendet.</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>Die Adresse konnte nicht gespeichert werden: %1 ist keine normale Datei.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1 ist größer als %2 und wurde daher nicht gelesen; es gelten die Standardwerte.</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>Die Adresse konnte nicht gespeichert werden: %1 war nicht lesbar und ließ sich auch nicht zur Sicherung umbenennen.</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>%1 war nicht lesbar und wurde daher als %2 aufbewahrt; eine neue Datei wurde geschrieben.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>%1 konnte nicht gelesen werden. Bis Sie eine Adresse übernehmen, gelten die hier gezeigten Standardwerte.</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>Die Adresse konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>Nur eine Adresse auf diesem Computer ist möglich, etwa http://127.0.0.1:8080.</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>Server des lokalen Modells</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>Eine Adresse auf diesem Computer.</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>Modellname</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>Leer: was der Server anbietet.</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>Zum Starten: llama-server -m model.gguf --port 8080 oder Ollama.</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>Sprachen, für die das lokale Modell genutzt wird: %1.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>Um eine hinzuzufügen, tragen Sie ihren Code (etwa „it“) in die Liste „languages“ in %1 ein und starten Sie Orvinta dann neu.</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>Füllwörter entfernen</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>„Äh“, „ähm“, „halt“ und Fehlstarts weglassen.</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>Tonfall</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>Wie stark geglättet wird. „Aus“ schaltet die Bereinigung ganz ab.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>Lokale Bereinigung</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>Grundverhalten und Startoptionen.</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>Ursprüngliche App reaktivieren</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>Immer in Zwischenablage kopieren</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Sprache der Orvinta-Oberfläche. Wird nach einem Neustart wirksam.</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>Orvinta neu starten, um die neue Sprache zu verwenden.</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>Orvinta beim Anmelden automatisch starten.</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>In der Systemleiste anzeigen</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Das Orvinta-Symbol sichtbar lassen. Für eine aufgeräumte Systemleiste ausschalten – das Tastenkürzel funktioniert weiterhin.</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>Ton beim Start</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>Signalton zu Beginn der Aufnahme. „Aus“ schaltet ihn ab, sonst einen unserer Töne wählen. Die Auswahl spielt eine Vorschau.</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>Schreibmaschine bei kurzen Aufnahmen</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>An: Kurze Diktate werden Zeichen für Zeichen getippt, längere sofort eingefügt. Aus: Alles wird sofort eingefügt.</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>Schreibmaschinen-Schwelle</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>Kürzere Aufnahmen werden getippt, längere eingefügt.</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>Fokusziel schützen</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>Wechseln Sie beim Diktieren die App, holt Orvinta die ursprüngliche App nach vorn oder kopiert den Text in die Zwischenablage, statt ins neue Fenster zu tippen.</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>Gedrückt halten zum Aufnehmen. Loslassen zum Transkribieren und Einfügen.</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>Einmal drücken zum Aufnehmen. Erneut drücken zum Transkribieren und Einfügen.</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>AKTUELLES TASTENKÜRZEL</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>STANDARD</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>Die meisten PC-Tastaturen verarbeiten Fn intern und melden die Taste nie an den Desktop. Startet Fn kein Diktat, wählen Sie ein anderes Tastenkürzel.</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">Tastatureinstellungen öffnen</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>Antippen zum Umschalten</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Eine Taste mit Strg, Alt, Shift oder Super drücken oder Fn, rechte Super-, rechte Alt- oder Feststelltaste allein halten. Escape beendet die Aufnahme.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>Welche Sprache Sie sprechen und wie sie ausgegeben wird.</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>Die automatische Erkennung kennt über 99 Sprachen.</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>In einer Sprache sprechen, in einer anderen ausgeben.</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>Das lokale Modell übernimmt die meisten, sonst hilft Whisper aus (nur Englisch).</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>Übersetzungskürzel</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>Drücken schaltet die Übersetzung ein oder aus. Ins Feld klicken, um ein neues Kürzel aufzunehmen.</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>Klicken zum Aufnehmen</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>Was Ihren Computer verlässt (kleiner Spoiler: nichts).</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>Audio wird nie hochgeladen. Es wird lokal verarbeitet.</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>Transkripte bleiben auf Ihrem Computer. Wir sehen sie nicht.</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>Keine Analysedaten, kein Konto nötig.</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>Kürzel drücken…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>Klicken zum Aufnehmen</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>Antwort des lokalen Modells wurde abgeschnitten</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>Lokales Modell antwortet nicht mehr</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>Fehler des lokalen Modells (HTTP %1)</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>Verbindung zum lokalen Modell verloren</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Orvinta konnte nicht neu starten. Beenden und erneut öffnen, um die Sprache zu übernehmen.</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Mikrofon nicht verfügbar</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>Aufnahme nicht gespeichert</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Mikrofon nicht verfügbar</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>Nichts erkannt</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>Mikrofon getrennt</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>Der Text endet dort, wo das Mikrofon getrennt wurde</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>Der Text, den Orvinta beim letzten Beenden nicht mehr tippen konnte, ist gespeichert unter %1</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>Die Aufnahme, die Orvinta vor dem letzten Beenden nicht mehr transkribieren konnte, ist gespeichert unter %1</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden; Orvinta startet daher mit den Standardwerten. Die alte Datei liegt unter %1</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>Ihre Einstellungen in %1 konnten nicht gelesen werden; Orvinta startet daher mit den Standardwerten.</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Übersetzung durch Whisper – lokales Modell nicht verfügbar</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>Nicht übersetzt – lokales Modell nicht verfügbar</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>Nicht übersetzt – die Übersetzung blieb leer</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>Durch Inhaltsrichtlinie blockiert</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>Diktat zu lang für die KI – kürzer versuchen</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>KI-Anfragelimit erreicht – gleich noch einmal versuchen</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>Lokales Modell wird noch geladen</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>Lokales Modell ist aus</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 – Originaltext in die Zwischenablage kopiert. Mit %2 einfügen.</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>Lokales Modell hat nicht geantwortet</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>Eingefügt in %1</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>In die App eingefügt</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>Die App</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 wurde geschlossen – Text in die Zwischenablage kopiert. Mit %2 einfügen.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>Wechsel zu %1 nicht möglich – Text in die Zwischenablage kopiert. Mit %2 einfügen.</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>Fokus gewechselt – Text in die Zwischenablage kopiert. Mit %1 einfügen.</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>Kein Textfeld im Fokus – Text in die Zwischenablage kopiert. Mit %1 einfügen.</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>%1 Punkte zu erledigen</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Orvinta ist noch nicht ganz eingerichtet</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>Transkription läuft</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>Bereit zur Aufnahme</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>Aufnahme läuft…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>Wird transkribiert</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>Halten zum Diktieren</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>Tastenkürzel loslassen zum Transkribieren</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>Ihre Sprache wird in Text umgewandelt</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>Unter %1 antwortet kein Server für das lokale Modell. Richten Sie ihn in den Einstellungen unter „KI-Bereinigung“ ein.</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>Der Server unter %1 antwortet, aber sein Modell fehlt oder wird noch geladen. Mehr dazu in den Einstellungen unter „KI-Bereinigung“.</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1 ist keine Adresse auf diesem Computer, deshalb wird das lokale Modell dort nie gefragt. Ändern Sie sie in den Einstellungen unter „KI-Bereinigung“.</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>lokales Modell</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>Verwendet: %1</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>Prüfsumme des Hauptmodells stimmt nicht</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>Prüfsumme des Encoders stimmt nicht</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>Entpacken fehlgeschlagen: %1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>unzip fehlgeschlagen</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>das Archiv enthält keinen Ordner %1</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>Download konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>Download konnte nicht gelesen werden: %1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>Modell konnte nicht installiert werden: %1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>Der Server antwortete mit HTTP-Status %1</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>Download von %1 abgelehnt: nur HTTPS oder HTTP zu diesem Computer</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">Der Server ist nicht erreichbar: %1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">Der Server hat die Verbindung geschlossen: %1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">Es konnte keine sichere Verbindung zum Server hergestellt werden: %1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">Der Download ist fehlgeschlagen: %1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>Das Modell ist nach der Installation nicht vorhanden</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>Download konnte nicht gespeichert werden: der Datenträger ist voll</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>Der Server hat den Download zu oft umgeleitet</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>Der Server hat mehr gesendet, als die Datei groß sein sollte</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>Die Transkription konnte nicht abgeschlossen werden.</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden.</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>Integrität wird geprüft</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>Modell wird installiert</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>Modell bereit</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>Das lokale Modell übernimmt die Bereinigung. Nichts verlässt Ihren Computer.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>Das lokale Modell wird noch vorbereitet. In ein paar Minuten erneut versuchen.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>Das lokale Modell ist aus – starten Sie seinen Server (unten), um die Bereinigung zu nutzen.</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>Gesprächston</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>Rechte Super-Taste halten</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Fn halten</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Strg + Alt + Leertaste</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Feststelltaste halten</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>Eigenes: %1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>Eigenes…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>Für Fn nicht verfügbar: Fn wirkt nur, solange die Taste gehalten wird.</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>Diese Tastatur meldet Fn nicht an den Desktop, daher bleibt %1 das Tastenkürzel.</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>Aus: Tastenkürzel beim Sprechen halten. An: einmal antippen zum Starten, erneut zum Beenden.</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1 wird bereits von einer anderen Anwendung verwendet. Bitte ein anderes Kürzel wählen.</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1 ist bereits das Übersetzungskürzel von Orvinta. Bitte ein anderes Kürzel wählen.</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1 ist bereits das Tastenkürzel von Orvinta zum Diktieren. Bitte ein anderes Kürzel wählen.</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Orvinta-Einstellungen</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>Aus (Sprache beibehalten)</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Fn halten</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>Rechte Super-Taste halten</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>Rechte Alt-Taste halten</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Feststelltaste halten</translation>
    </message>
    <message id="hotkey.key.ctrl">
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message id="hotkey.key.return">
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message id="hotkey.key.space">
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message id="hotkey.key.backspace">
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message id="hotkey.key.esc">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="menu.stats.duration.seconds">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="menu.stats.duration.minutes">
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message id="menu.stats.duration.hours">
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="onboarding.nav.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>Trotzdem fortfahren</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>Jetzt ausprobieren</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>Sprachmodell herunterladen</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>Orvinta transkribiert auf Ihrem Computer mit einem Whisper-Sprachmodell. Es wird einmalig heruntergeladen; Ihre Aufnahmen verlassen diesen Computer nie.</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>Funktioniert in jeder App</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>Push-to-Talk-Taste wählen</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>Hören, was Sie sagen</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta hört nur zu, solange Sie Ihr Tastenkürzel halten. Audio bleibt auf Ihrem Computer und wird gelöscht, sobald die Transkription fertig ist.</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>In jede App tippen und auf Ihr Tastenkürzel achten</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>Setzt Ihren transkribierten Text genau dort ein, wo der Cursor steht – im Terminal, im Chat, in einer E-Mail oder im Code-Editor – und erkennt Ihre Push-to-Talk-Taste überall auf dem Desktop. Orvinta liest nie, was auf Ihrem Bildschirm steht.</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>Alles bereit – Orvinta kann zuhören und tippen.</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>Download fehlgeschlagen – zum Fortfahren wiederholen</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>Warten auf den Modell-Download…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>Aufnahme läuft…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>Noch einmal</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>Zum Sprechen halten</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>Mikrofonzugriff</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>Nötig, um aufzunehmen, was Sie sagen, während Sie das Tastenkürzel halten.</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>Ihre Worte erscheinen hier.</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>Aufnahme läuft… Loslassen zum Transkribieren.</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>Wird transkribiert…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>Bei der ersten Transkription wird auch das Sprachmodell geladen, daher dauert sie etwas länger.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>Das Sprachmodell wird heruntergeladen. Versuchen Sie es erneut, sobald es bereit ist.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>Das Sprachmodell konnte nicht heruntergeladen werden. Gehen Sie zum Download-Schritt zurück, um es erneut zu versuchen.</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>Terminal, Chat, E-Mail, Texteditor, Browser, Code-Editor. Wo ein Textcursor blinkt, tippt Orvinta hinein.</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>Viele PC-Tastaturen verarbeiten Fn intern und melden die Taste nie an den Desktop. Bewirkt Fn beim Ausprobieren nichts, kommen Sie hierher zurück und wählen Sie eine andere Taste.</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>Halten Sie sie beim Sprechen gedrückt und lassen Sie los, um den Text einzufügen.</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>Sprache zu Text, überall auf Ihrem Computer</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>Sie sprechen.</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>Orvinta tippt.</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Halten Sie eine Taste, sagen Sie, was Sie meinen, und Orvinta tippt es dort, wo Ihr Cursor steht. Alles läuft auf diesem Computer.</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>3× schneller als Tippen</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100 % lokal</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99+ Sprachen</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>Halten Sie </translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation> auf der Tastatur oder die Schaltfläche unten gedrückt. Sprechen, loslassen – und Ihre Worte landen genau hier.</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>(nichts erkannt – bitte noch einmal)</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>Rechte Super-Taste</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>Rechte Super-Taste halten. Fehlt auf vielen Laptops.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Fn-Taste halten – sofern die Tastatur Fn an den Desktop meldet.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Strg + Alt + Leertaste</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>Klassisches Kürzel. Gedrückt halten.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Belegt die Feststelltaste neu.</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>Eigenes Kürzel (aktuell)</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>Eigenes Kürzel aufnehmen</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>Erneut drücken zum Transkribieren</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>Drücken zum Diktieren</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>Tastenkürzel erneut drücken zum Transkribieren</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>Rechte Super-Taste</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>Rechte Alt-Taste</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>%1 konnte nicht geändert werden: Es ist keine normale Datei.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>%1 konnte nicht geändert werden: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1 ist aus dem Quellcode gebaut: Zum Aktualisieren neuen Quellcode holen und scripts/run.sh erneut ausführen.</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1 stammt aus einem Paket: Aktualisieren Sie es mit Ihrer Paketverwaltung.</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Orvinta kann nicht starten</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>Unter %1 liegt etwas, das keine Datei ist. Dort legt Orvinta die Sperre ab, die nur eine Kopie laufen lässt. Entfernen Sie es oder benennen Sie es um, und starten Sie Orvinta dann erneut.</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>Orvinta kann seine Sperrdatei im Ordner %1 nicht anlegen. Stellen Sie sicher, dass dieser Ordner Ihnen gehört und beschreibbar ist, und starten Sie Orvinta dann erneut.</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvinta kann seine Sperrdatei %1 nicht verwenden: %2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>Dieser X-Server bietet keine synthetische Eingabe (XTEST).</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>Dieser X-Server bietet weder synthetische Eingabe (XTEST) noch rohe Tasten (XInput 2).</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>Dieser X-Server bietet keine rohen Tastenereignisse (XInput 2).</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>Eine normale Xorg-Sitzung bietet, was fehlt.</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>Tastenkürzel und Tippen funktionieren hier nur in X11-Fenstern.</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>In einer X11-Sitzung („GNOME on Xorg“ bei der Anmeldung) funktioniert es überall.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>Rückkehr zur App nicht möglich – Text in die Zwischenablage kopiert. Mit %1 einfügen.</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Fn antippen</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>Rechte Super-Taste antippen</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>Rechte Alt-Taste antippen</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Feststelltaste antippen</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>Der Server ist nicht erreichbar: Er hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>Der Server ist nicht erreichbar: Sein Name wurde nicht gefunden. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>Der Server ist nicht erreichbar: Das Netzwerk ist nicht verfügbar. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>Der Server ist über den Proxy nicht erreichbar.</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>Der Server hat die Verbindung geschlossen, bevor der Download abgeschlossen war.</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden: Seinem Zertifikat kann nicht vertraut werden.</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden: Er hat nicht über ein sicheres Protokoll geantwortet.</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>Der Download ist fehlgeschlagen: Die Antwort des Servers war nicht lesbar.</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;Audio-Pipeline für geringere Latenz überarbeitet&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>hey Team, ich schiebe den Release Candidate in ~30 Min. zum Review hoch</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>Hallo Maya, danke für die Kickoff-Notizen – ein paar kurze Gedanken ...</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>Telefonat mit Daniel – Preisstufen nächste Woche neu prüfen</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>Sieht gut aus – ich gebe frei, sobald die Tests durchlaufen</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>Code-Editor</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// Whisper-Ausgabe parsen und das fertige Transkript zurückgeben</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1 ist keine normale Datei und wurde daher nicht gelesen; es gelten die Standardwerte.</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Fn nur halten</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>Drücken Sie sie einmal, um zu sprechen, und erneut, um den Text einzufügen.</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>Rechte Super-Taste antippen. Fehlt auf vielen Laptops.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Fn-Taste antippen – sofern die Tastatur Fn an den Desktop meldet.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>Klassisches Kürzel. Einmal drücken zum Starten, erneut zum Beenden.</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>Drücken Sie %1 auf der Tastatur, sprechen Sie und drücken Sie erneut – Ihre Worte landen genau hier. Oder halten Sie beim Sprechen die Schaltfläche unten gedrückt.</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>Aufnahme läuft… %1 erneut drücken zum Transkribieren.</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>Nötig, um aufzunehmen, was Sie nach dem Drücken des Tastenkürzels sagen.</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Drücken Sie eine Taste, sagen Sie, was Sie meinen, drücken Sie sie erneut, und Orvinta tippt es dort, wo Ihr Cursor steht. Alles läuft auf diesem Computer.</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta hört nur zu, nachdem Sie Ihr Tastenkürzel gedrückt haben, bis Sie es erneut drücken. Audio bleibt auf Ihrem Computer und wird gelöscht, sobald die Transkription fertig ist.</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>Trotz fehlender Voraussetzung fortfahren?</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>Solange es fehlt, kann Orvinta weder aufnehmen noch Text eingeben. Die Systemleiste zeigt weiterhin an, was fehlt.</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>Ohne das, was unten fehlt, kann die Demo nicht laufen. Sie wird von selbst freigeschaltet, sobald es vorhanden ist.</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Tippen und Tastenkürzel funktionieren auf diesem Bildschirm nicht</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>Auf diesem Computer geprüft</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>Was das Diktieren braucht</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>Jede Karte zeigt, was Orvinta hier vorgefunden hat. Die gesamte Verarbeitung bleibt auf Ihrem Computer.</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>Ohne das, was oben fehlt, kann Orvinta weder aufnehmen noch für Sie tippen. Die Systemleiste zeigt es weiterhin an.</translation>
    </message>
    <message id="hud.pasteKeys.shiftInsert">
        <source>Shift+Insert</source>
        <translation>Shift+Einfg</translation>
    </message>
    <message id="hud.pasteKeys.controlV">
        <source>Ctrl+V</source>
        <translation>Strg+V</translation>
    </message>
    <message id="menu.language.notListed">
        <source>Not listed</source>
        <translation>Nicht gelistet</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>Wie man eine Sprache hinzufügt: „KI-Bereinigung“ in den Einstellungen</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Die Sprachen des lokalen Modells stammen aus der Umgebungsvariablen ORVINTA_LLM_LANGUAGES. Die Einstellungen unter „KI-Bereinigung“ zeigen sie und erklären, wie man eine hinzufügt.</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Die Sprachen des lokalen Modells stammen aus language-model.json. Die Einstellungen unter „KI-Bereinigung“ zeigen sie und erklären, wie man eine hinzufügt.</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>Erlaubt: Auf diesem Computer darf jede App das Mikrofon verwenden.</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>Vorhanden: Dieser X-Server erlaubt Orvinta, auf Tasten zu achten und zu tippen.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>Um eine hinzuzufügen, tragen Sie ihren Code (etwa „it“) in ORVINTA_LLM_LANGUAGES ein, das diese Liste anstelle von %1 festlegt, und starten Sie Orvinta dann neu.</translation>
    </message>
</context>
</TS>
