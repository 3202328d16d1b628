<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Puść, aby transkrybować</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Transkrypcja…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>Tłumaczenie: %1…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>Korekta tekstu…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>Wymagany dostęp do mikrofonu</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>Zezwól w ustawieniach</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Zezwól Orvincie na dostęp do mikrofonu i podyktuj jeszcze raz.</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Pisanie i skróty nie działają na tym ekranie</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>Skróty i pisanie działają tylko w oknach X11</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>Tłumacz na</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>Korekta AI</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>Przy mowie z zająknięciami — nie włączaj, jeśli tekst z Whisper jest już czysty</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>Model lokalny jest wyłączony — otwórz ustawienia</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Zakończ Orvintę</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>W TYM TYGODNIU</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>DYKTOWANIA</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Witamy w aplikacji Orvinta</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>Model mowy</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>Korekta AI</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>Transkrypcje od razu gotowe do wysłania.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>Gotowe: serwer odpowiada, model jest dostępny.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>Serwer odpowiada, ale modelu brak lub wciąż się wczytuje.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>Pod tym adresem nie odpowiada żaden serwer.</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>Nie można zapisać ustawień w %1. Zmiany obowiązują tylko do zamknięcia Orvinty.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>Odrzucono: ten adres nie jest na tym komputerze, więc nic nie jest do niego wysyłane.</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>Nie udało się zapisać adresu: %1 nie jest zwykłym plikiem.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1 jest większy niż %2, więc nie został wczytany i używane są wartości domyślne.</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>Nie udało się zapisać adresu: nie można odczytać pliku %1 ani zmienić jego nazwy, aby go zachować.</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>Nie można było odczytać pliku %1, więc zachowano go jako %2 i zapisano nowy.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>Nie można odczytać pliku %1, więc do czasu zastosowania adresu obowiązują pokazane tu wartości domyślne.</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>Nie udało się zapisać adresu: %1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>Można użyć tylko adresu na tym komputerze, np. http://127.0.0.1:8080.</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>Serwer modelu lokalnego</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>Adres na tym komputerze.</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>Nazwa modelu</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>Puste: ten, który serwer udostępnia.</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>Aby uruchomić: llama-server -m model.gguf --port 8080 lub Ollama.</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>Języki, w których używany jest model lokalny: %1.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>Aby dodać język, wpisz jego kod (np. „it”) na listę „languages” w pliku %1, a potem zamknij i ponownie uruchom Orvintę.</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>Usuwaj przerywniki</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>Usuwa „yyy”, „eee”, „jakby” i urwane początki zdań.</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>Jak mocno wygładzać tekst. „Wył.” całkowicie wyłącza korektę.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>Lokalna korekta</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>Podstawowe działanie i opcje uruchamiania.</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>Spróbuj wrócić do pierwotnej aplikacji</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>Zawsze kopiuj do schowka</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Język interfejsu Orvinty. Zmiana wymaga ponownego uruchomienia.</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>Uruchom ponownie Orvintę, aby zastosować nowy język.</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>Automatycznie uruchamiaj Orvintę po zalogowaniu.</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>Pokazuj w zasobniku</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Ikona Orvinty pozostaje widoczna. Wyłącz, aby odciążyć zasobnik — klawisz skrótu nadal działa.</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>Dźwięk przy starcie</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>Sygnał na początku nagrywania. Wybierz „Wył.”, aby wyłączyć, lub dowolny z naszych dźwięków. Wybrany dźwięk od razu się odtwarza.</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>Krótkie nagrania znak po znaku</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>Wł.: krótkie dyktowania są wpisywane znak po znaku, dłuższe wklejane od razu. Wył.: wszystko wklejane od razu.</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>Próg trybu znak po znaku</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>Krótsze nagrania są wpisywane, dłuższe — wklejane.</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>Ochrona okna docelowego</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>Jeśli podczas dyktowania przełączysz się do innej aplikacji, Orvinta przywróci pierwotną aplikację lub skopiuje tekst do schowka zamiast wpisywać go w nowym oknie.</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>Klawisz skrótu</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>Naciśnij i przytrzymaj, aby nagrywać. Puść, aby transkrybować i wkleić.</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>Naciśnij raz, aby nagrywać. Naciśnij ponownie, aby transkrybować i wkleić.</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>BIEŻĄCY KLAWISZ SKRÓTU</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>DOMYŚLNY</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>Większość klawiatur PC obsługuje Fn wewnętrznie i nigdy nie zgłasza tego klawisza systemowi. Jeśli Fn nie uruchamia dyktowania, wybierz inny klawisz skrótu.</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">Otwórz ustawienia klawiatury</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>Przełączanie naciśnięciem</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Naciśnij klawisz z Ctrl, Alt, Shift lub Super albo przytrzymaj sam Fn, prawy Super, prawy Alt lub Caps Lock. Escape przerywa nagrywanie.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>W jakim języku mówisz i w jakiej postaci zwracać tekst.</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>Język dyktowania</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>Automatyczne wykrywanie działa dla 99+ języków.</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>Mów w jednym języku, otrzymuj tekst w innym.</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>Tłumacz na</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>Większość obsługuje model lokalny, pozostałe — Whisper (tylko na angielski).</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>Skrót tłumaczenia</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>Włącza i wyłącza tłumaczenie. Kliknij pole, aby nagrać nowy skrót.</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>Kliknij, aby nagrać</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>Co opuszcza komputer (spoiler: nic).</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>Dźwięk nigdy nie jest wysyłany. Jest przetwarzany na komputerze.</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>Transkrypcje zostają na komputerze. Nie widzimy ich.</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>Bez analityki i bez zakładania konta.</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>Naciśnij skrót…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>Kliknij, aby nagrać</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>Odpowiedź modelu lokalnego została ucięta</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>Model lokalny przestał odpowiadać</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>Błąd modelu lokalnego (HTTP %1)</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>Utracono połączenie z modelem lokalnym</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Nie udało się ponownie uruchomić aplikacji Orvinta. Zamknij ją i otwórz ponownie, aby zastosować język.</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Mikrofon niedostępny</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>Nie udało się zapisać nagrania</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Błąd transkrypcji</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Mikrofon niedostępny</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Błąd transkrypcji</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>Nic nie rozpoznano</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>Odłączono mikrofon</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>Tekst urywa się w miejscu odłączenia mikrofonu</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>Tekst, którego nie udało się wpisać przy ostatnim zamknięciu Orvinty, zapisano w %1</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>Nagranie, którego nie udało się transkrybować przed ostatnim zamknięciem Orvinty, zapisano w %1</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>Nie udało się odczytać ustawień, więc Orvinta uruchamia się z ustawieniami domyślnymi. Stary plik zachowano jako %1</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>Nie udało się odczytać ustawień z %1, więc Orvinta uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Tłumaczenie Whisper — model lokalny niedostępny</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>Bez tłumaczenia — model lokalny niedostępny</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>Bez tłumaczenia — otrzymano puste tłumaczenie</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>Zablokowane przez zasady treści</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>Dyktowanie za długie dla AI — spróbuj krócej</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>Limit zapytań AI — spróbuj za chwilę</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>Model lokalny wciąż się wczytuje</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>Model lokalny jest wyłączony</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 — oryginalny tekst skopiowano do schowka. Naciśnij %2, aby wkleić.</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>Model lokalny nie udzielił odpowiedzi</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>Wklejono do okna %1</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>Wklejono do aplikacji</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>aplikacji</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>Zamknięto okno %1 — tekst skopiowano do schowka. Naciśnij %2, aby wkleić.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>Nie udało się wrócić do okna %1 — tekst skopiowano do schowka. Naciśnij %2, aby wkleić.</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>Fokus się zmienił — tekst skopiowano do schowka. Naciśnij %1, aby wkleić.</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>Brak aktywnego pola tekstowego — tekst skopiowano do schowka. Naciśnij %1, aby wkleić.</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>Sprawy wymagające uwagi: %1</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Nie ukończono konfiguracji Orvinty</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>Transkrypcja</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>Bezczynny, gotowy do nagrywania</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>Słucham…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>Transkrypcja</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>Przytrzymaj, aby dyktować</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>Puść klawisz skrótu, aby transkrybować</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>Zamiana mowy na tekst</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>Pod adresem %1 nie odpowiada żaden serwer modelu lokalnego. Skonfiguruj go w ustawieniach, w sekcji „Korekta AI”.</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>Serwer pod adresem %1 odpowiada, ale modelu brak lub wciąż się wczytuje. Zajrzyj do ustawień, do sekcji „Korekta AI”.</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1 nie jest adresem na tym komputerze, więc model lokalny nigdy nie jest tam odpytywany. Zmień go w ustawieniach, w sekcji „Korekta AI”.</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>model lokalny</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>niedostępny</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>Używany: %1</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>Niezgodna suma kontrolna modelu głównego</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>Niezgodna suma kontrolna enkodera</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>Błąd rozpakowywania: %1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>błąd unzip</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>archiwum nie zawiera katalogu %1</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>Nie udało się zapisać pobranego pliku: %1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>Nie udało się odczytać pobranego pliku: %1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>Nie udało się zainstalować modelu: %1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>Serwer odpowiedział kodem HTTP %1</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>Odmówiono pobierania z %1: dozwolone tylko HTTPS lub HTTP do tego komputera</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">Nie można połączyć się z serwerem: %1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">Serwer zamknął połączenie: %1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">Nie udało się nawiązać bezpiecznego połączenia z serwerem: %1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">Pobieranie nie powiodło się: %1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>Nie znaleziono modelu po instalacji</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>Nie udało się zapisać pobranego pliku: dysk jest pełny</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>Serwer zbyt wiele razy przekierował pobieranie</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>Serwer wysłał więcej danych, niż wynosi oczekiwany rozmiar pliku</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>Nie udało się ukończyć transkrypcji.</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>Nie udało się zapisać nagrania.</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>Przygotowywanie…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>Pobieranie modelu</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>Sprawdzanie integralności</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>Instalowanie modelu</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>Model gotowy</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>Korektę wykonuje model lokalny bezpośrednio na komputerze. Nic nie opuszcza komputera.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>Model lokalny wciąż się przygotowuje. Spróbuj ponownie za kilka minut.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>Model lokalny jest wyłączony — uruchom jego serwer (poniżej), aby używać korekty.</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>Potoczny</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>Swobodny</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>Profesjonalny</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>Jak w systemie</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>Przytrzymaj prawy Super</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Przytrzymaj Fn</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Spacja</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Przytrzymaj Caps Lock</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>Własny: %1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>Własny…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>Niedostępne dla Fn — ten klawisz działa tylko przytrzymany.</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>Ta klawiatura nie zgłasza systemowi klawisza Fn, więc klawiszem skrótu zostaje %1.</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>Wył.: przytrzymaj klawisz skrótu, gdy mówisz. Wł.: naciśnij raz, aby zacząć, i drugi raz, aby zakończyć.</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1 jest już używany przez inną aplikację. Wybierz inny skrót.</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1 jest już skrótem tłumaczenia w Orvincie. Wybierz inny skrót.</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1 jest już klawiszem skrótu dyktowania w Orvincie. Wybierz inny skrót.</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Ustawienia Orvinty</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>Wył. (bez tłumaczenia)</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Przytrzymaj Fn</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>Przytrzymaj prawy Super</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>Przytrzymaj prawy Alt</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Przytrzymaj Caps Lock</translation>
    </message>
    <message id="hotkey.key.ctrl">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="hotkey.key.return">
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message id="hotkey.key.space">
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message id="hotkey.key.backspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>Kontynuuj mimo to</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>Wypróbuj</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>Pobierz model mowy</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>Orvinta transkrybuje mowę na tym komputerze przy użyciu modelu Whisper. Pobierasz go tylko raz, a dźwięk nigdy nie opuszcza komputera.</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>Działa w każdej aplikacji</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>Wybierz klawisz skrótu</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>Słyszy, co mówisz</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta słucha tylko wtedy, gdy przytrzymujesz klawisz skrótu. Dźwięk zostaje na komputerze i jest usuwany zaraz po zakończeniu transkrypcji.</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>Wpisuje tekst w każdej aplikacji i wykrywa klawisz skrótu</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>Wstawia transkrypcję dokładnie tam, gdzie jest kursor — w terminalu, czacie, e-mailu czy edytorze kodu — i wykrywa klawisz skrótu w dowolnym miejscu pulpitu. Orvinta nigdy nie odczytuje zawartości ekranu.</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>Wszystko gotowe — Orvinta może słuchać i pisać.</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>Pobieranie nieudane — ponów, aby kontynuować</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>Oczekiwanie na pobranie modelu…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>Słucham…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>Przytrzymaj i mów</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>Słucham</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>Dostęp do mikrofonu</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>Potrzebny do nagrywania mowy, gdy przytrzymujesz klawisz skrótu.</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>Tu pojawią się twoje słowa.</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>Słucham… Puść, aby transkrybować.</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>Transkrypcja…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>Pierwsza transkrypcja wczytuje też model mowy, więc trwa nieco dłużej.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>Model mowy jest pobierany. Spróbuj ponownie, gdy będzie gotowy.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>Nie udało się pobrać modelu mowy. Wróć do kroku pobierania, aby ponowić.</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>Terminal, czat, poczta, edytor tekstu, przeglądarka, edytor kodu. Jeśli jest tam kursor tekstowy, Orvinta wpisze w nim tekst.</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>Wiele klawiatur PC obsługuje Fn wewnętrznie i nigdy nie zgłasza tego klawisza systemowi. Jeśli podczas próby Fn nic nie robi, wróć tutaj i wybierz inny klawisz.</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>Przytrzymaj go, gdy mówisz, i puść, aby wstawić tekst.</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>Zalecany</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>Mowa na tekst — wszędzie na komputerze</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>Mów.</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>Tekst pisze się sam.</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Przytrzymaj klawisz, powiedz, co chcesz, a Orvinta wpisze to tam, gdzie jest kursor. Wszystko działa na tym komputerze.</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>3× szybciej niż pisanie</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100% lokalnie</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99+ języków</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>Naciśnij i przytrzymaj </translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation> na klawiaturze lub przytrzymaj przycisk poniżej. Mów, puść, a twoje słowa pojawią się właśnie tutaj.</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>(nic nie rozpoznano — spróbuj ponownie)</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>Prawy Super</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>Przytrzymaj prawy Super. Nie ma go w wielu laptopach.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Przytrzymaj klawisz Fn — o ile klawiatura zgłasza Fn systemowi.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Spacja</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>Klasyczny skrót. Naciśnij i przytrzymaj.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Zmienia rolę klawisza Caps Lock.</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>Własny skrót (bieżący)</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>Nagraj własny skrót</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>Naciśnij ponownie, aby transkrybować</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>Naciśnij, aby dyktować</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>Naciśnij ponownie klawisz skrótu, aby transkrybować</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>Prawy Super</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>Prawy Alt</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>Nie udało się zmienić %1: to nie jest zwykły plik.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>Nie udało się zmienić %1: nie można go odczytać.</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1 jest zbudowana ze źródeł: aby ją zaktualizować, pobierz nowe źródła i ponownie uruchom scripts/run.sh.</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1 pochodzi z pakietu: zaktualizuj ją menedżerem pakietów.</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Nie można uruchomić Orvinty</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>W miejscu %1 znajduje się coś, co nie jest plikiem, a właśnie tam Orvinta trzyma blokadę, dzięki której działa tylko jedna kopia. Usuń to lub zmień nazwę, a potem uruchom Orvintę ponownie.</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>Orvinta nie może utworzyć pliku blokady w folderze %1. Upewnij się, że ten folder należy do ciebie i można w nim zapisywać, a potem uruchom Orvintę ponownie.</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvinta nie może użyć pliku blokady %1: %2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>Ten serwer X nie obsługuje symulowanego wpisywania (XTEST).</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>Ten serwer X nie obsługuje ani symulowanego wpisywania (XTEST), ani surowych zdarzeń klawiszy (XInput 2).</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>Ten serwer X nie obsługuje surowych zdarzeń klawiszy (XInput 2).</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>Zwykła sesja Xorg ma wszystko, czego brakuje.</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>Tu skróty i pisanie działają tylko w oknach X11.</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>W sesji X11 („GNOME on Xorg” przy logowaniu) wszystko działa wszędzie.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>Nie udało się wrócić do okna aplikacji — tekst skopiowano do schowka. Naciśnij %1, aby wkleić.</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Naciśnij Fn</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>Naciśnij prawy Super</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>Naciśnij prawy Alt</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Naciśnij Caps Lock</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>Klawisz %1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>Nie można połączyć się z serwerem: odrzucił połączenie.</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>Nie można połączyć się z serwerem: nie znaleziono jego nazwy. Sprawdź połączenie z internetem.</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>Nie można połączyć się z serwerem: sieć jest niedostępna. Sprawdź połączenie z internetem.</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>Nie można połączyć się z serwerem przez serwer proxy.</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>Serwer zamknął połączenie przed zakończeniem pobierania.</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem: jego certyfikat nie jest zaufany.</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem: nie odpowiedział przez bezpieczny protokół.</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>Pobieranie nie powiodło się: nie udało się odczytać odpowiedzi serwera.</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;przebudowa potoku audio dla mniejszych opóźnień&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>cześć wszystkim, za ~30 min wrzucam wersję kandydującą do przeglądu</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>Poczta</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>Cześć Maju, dzięki za notatki ze spotkania otwierającego — kilka szybkich uwag...</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>Rozmowa z Danielem — w przyszłym tygodniu wrócić do progów cenowych</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>Wygląda dobrze — zatwierdzę, gdy tylko przejdą testy</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>Edytor kodu</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// przetwórz wynik whisper i zwróć końcową transkrypcję</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1 nie jest zwykłym plikiem, więc nie został wczytany i używane są wartości domyślne.</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Tylko przytrzymanie Fn</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>Naciśnij go raz, aby zacząć mówić, i ponownie, aby wstawić tekst.</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>Naciśnij prawy Super. Nie ma go w wielu laptopach.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Naciśnij klawisz Fn — o ile klawiatura zgłasza Fn systemowi.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>Klasyczny skrót. Naciśnij raz, aby zacząć, i ponownie, aby zakończyć.</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>Naciśnij %1 na klawiaturze, mów i naciśnij ponownie, a twoje słowa pojawią się właśnie tutaj. Możesz też przytrzymać przycisk poniżej, gdy mówisz.</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>Słucham… Naciśnij ponownie %1, aby transkrybować.</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>Potrzebny do nagrywania mowy po naciśnięciu klawisza skrótu.</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Naciśnij klawisz, powiedz, co chcesz, naciśnij go ponownie, a Orvinta wpisze to tam, gdzie jest kursor. Wszystko działa na tym komputerze.</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta słucha tylko od jednego naciśnięcia klawisza skrótu do następnego. Dźwięk zostaje na komputerze i jest usuwany zaraz po zakończeniu transkrypcji.</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>Kontynuować mimo braków?</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>Dopóki tego brakuje, Orvinta nie będzie mogła nagrywać ani wpisywać tekstu. Zasobnik nadal będzie pokazywał, czego brakuje.</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>Demo nie zadziała bez tego, czego brakuje poniżej. Odblokuje się samo, gdy tylko to się pojawi.</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Pisanie i skróty nie działają na tym ekranie</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>Sprawdzono na tym komputerze</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>Czego potrzebuje dyktowanie</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>Każda karta pokazuje wynik sprawdzenia. Całe przetwarzanie odbywa się na komputerze.</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>Bez tego, czego brakuje powyżej, Orvinta nie może nagrywać ani wpisywać tekstu za ciebie. Zasobnik nadal będzie to pokazywał.</translation>
    </message>
    <message id="hud.pasteKeys.shiftInsert">
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message id="hud.pasteKeys.controlV">
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message id="menu.language.notListed">
        <source>Not listed</source>
        <translation>Brak na liście</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>Jak dodać język: sekcja „Korekta AI” w ustawieniach</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Języki modelu lokalnego pochodzą ze zmiennej środowiskowej ORVINTA_LLM_LANGUAGES. Sekcja „Korekta AI” w ustawieniach pokazuje je i wyjaśnia, jak dodać kolejny.</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Języki modelu lokalnego pochodzą z pliku language-model.json. Sekcja „Korekta AI” w ustawieniach pokazuje je i wyjaśnia, jak dodać kolejny.</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>Dozwolone: na tym komputerze każda aplikacja może korzystać z mikrofonu.</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>Dostępne: ten serwer X pozwala Orvincie wykrywać klawisze i pisać.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>Aby dodać język, wpisz jego kod (np. „it”) do zmiennej ORVINTA_LLM_LANGUAGES, która wyznacza tę listę zamiast pliku %1, a potem zamknij i ponownie uruchom Orvintę.</translation>
    </message>
</context>
</TS>
