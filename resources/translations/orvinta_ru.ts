<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Отпустите для распознавания</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Распознавание…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>Перевод: %1…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>Правка текста…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>Нужен доступ к микрофону</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>Разрешите в настройках</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Разрешите Orvinta доступ к микрофону и продиктуйте снова.</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Открыть настройки</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Ввод текста и горячие клавиши не работают на этом дисплее</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>Горячие клавиши и ввод работают только в окнах X11</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>Перевести на</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>ИИ-правка</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>Для речи с запинками — не включайте, если текст Whisper уже чистый</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>Локальная модель выключена — откройте настройки</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Выйти из Orvinta</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>НА ЭТОЙ НЕДЕЛЕ</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>ДИКТОВКИ</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Добро пожаловать в Orvinta</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>Модель речи</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>ИИ-правка</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>Распознанный текст сразу готов к отправке.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>Готово: сервер отвечает, модель на месте.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>Сервер отвечает, но модели нет или она ещё загружается.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>По этому адресу сервер не отвечает.</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>Не удаётся сохранить настройки в %1. Изменения действуют только до выхода из Orvinta.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>Отклонено: этот адрес не на этом компьютере, поэтому на него ничего не отправляется.</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>Не удалось сохранить адрес: %1 не является обычным файлом.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1 больше %2, поэтому он не был прочитан и используются значения по умолчанию.</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>Не удалось сохранить адрес: файл %1 не читается, и его не удалось переименовать, чтобы сохранить.</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>Файл %1 не читался, поэтому он сохранён как %2, а вместо него записан новый.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>Файл %1 не читается, поэтому до применения адреса действуют значения по умолчанию, показанные здесь.</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>Не удалось сохранить адрес: %1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>Можно указать только адрес на этом компьютере, например http://127.0.0.1:8080.</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>Сервер локальной модели</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>Адрес на этом компьютере.</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>Имя модели</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>Пусто: та, что есть на сервере.</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>Запуск: llama-server -m model.gguf --port 8080 или Ollama.</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>Языки, для которых используется локальная модель: %1.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>Чтобы добавить язык, впишите его код (например, «it») в список «languages» в файле %1, затем закройте Orvinta и запустите снова.</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>Убирать слова-паразиты</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>Убирает «э-э», «ну», «типа» и оборванные фразы.</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>Насколько шлифовать текст. «Выкл.» полностью отключает правку.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>Локальная правка</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>Основное поведение и параметры запуска.</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>Вернуться в исходное приложение</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>Всегда копировать в буфер обмена</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Язык интерфейса Orvinta. Применяется после перезапуска.</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>Перезапустите Orvinta, чтобы применить новый язык.</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>Перезапустить</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>Автоматически запускать Orvinta при входе в систему.</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>Значок в системном лотке</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Значок Orvinta всегда на виду. Отключите, чтобы разгрузить системный лоток, — горячая клавиша продолжит работать.</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>Звук при старте</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>Сигнал в начале записи. Выберите «Выкл.», чтобы отключить, или любой из наших звуков. Выбранный звук сразу проигрывается.</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>Короткие записи посимвольно</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>Вкл.: короткие диктовки вводятся посимвольно, длинные вставляются сразу. Выкл.: всё вставляется сразу.</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>Порог посимвольного ввода</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>Записи короче этого вводятся посимвольно, длиннее — вставляются.</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>Защита целевого окна</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>Если во время диктовки вы переключитесь на другое приложение, Orvinta вернёт исходное приложение или скопирует текст в буфер обмена, а не введёт его в новое окно.</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>Нажмите и удерживайте для записи. Отпустите, чтобы распознать и вставить.</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>Нажмите один раз для записи. Нажмите снова, чтобы распознать и вставить.</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>ТЕКУЩАЯ ГОРЯЧАЯ КЛАВИША</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>Большинство клавиатур ПК обрабатывают Fn сами и никогда не сообщают о ней системе. Если Fn не запускает диктовку, выберите другую горячую клавишу.</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">Открыть настройки клавиатуры</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>Переключение нажатием</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Нажмите клавишу вместе с Ctrl, Alt, Shift или Super либо удерживайте отдельно Fn, правый Super, правый Alt или Caps Lock. Escape останавливает запись.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>На каком языке вы говорите и в каком виде выводить текст.</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>Язык диктовки</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>Автоопределение работает для 99+ языков.</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>Перевод</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>Говорите на одном языке — получайте текст на другом.</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>Перевести на</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>Большинство языков переводит локальная модель, остальные — Whisper (только на английский).</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>Сочетание для перевода</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>Включает и выключает перевод. Щёлкните по полю, чтобы записать новое сочетание.</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>Щёлкните для записи</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>Приватность</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>Что покидает ваш компьютер (спойлер: ничего).</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>Звук никуда не отправляется. Он обрабатывается на компьютере.</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>Распознанный текст остаётся на вашем компьютере. Мы его не видим.</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>Никакой аналитики, учётная запись не нужна.</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>Нажмите сочетание…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>Щёлкните для записи</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>Ответ локальной модели оборвался</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>Локальная модель перестала отвечать</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>Ошибка локальной модели (HTTP %1)</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>Потеряно соединение с локальной моделью</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Не удалось перезапустить Orvinta. Закройте и снова откройте приложение, чтобы применить язык.</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Микрофон недоступен</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>Не удалось сохранить запись</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Ошибка распознавания</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Микрофон недоступен</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Ошибка распознавания</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>Ничего не распознано</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>Микрофон отключился</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>Текст обрывается там, где отключился микрофон</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>Текст, который не успел напечататься при прошлом выходе из Orvinta, сохранён в %1</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>Запись, которую не удалось распознать до прошлого выхода из Orvinta, сохранена в %1</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>Не удалось прочитать настройки, поэтому Orvinta запускается с настройками по умолчанию. Старый файл сохранён как %1</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>Не удалось прочитать настройки из %1, поэтому Orvinta запускается с настройками по умолчанию.</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Перевод Whisper — локальная модель недоступна</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>Без перевода — локальная модель недоступна</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>Без перевода — перевод пришёл пустым</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>Заблокировано политикой контента</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>Диктовка слишком длинная для ИИ — попробуйте короче</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>Лимит запросов к ИИ — повторите чуть позже</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>Локальная модель ещё загружается</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>Локальная модель выключена</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 — исходный текст скопирован в буфер обмена. Нажмите %2, чтобы вставить.</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>Локальная модель не дала ответа</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>Вставлено в %1</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>Вставлено в окно приложения</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>приложения</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>Окно %1 закрыто — текст скопирован в буфер обмена. Нажмите %2, чтобы вставить.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>Не удалось вернуться в окно %1 — текст скопирован в буфер обмена. Нажмите %2, чтобы вставить.</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>Фокус сменился — текст скопирован в буфер обмена. Нажмите %1, чтобы вставить.</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>Нет активного текстового поля — текст скопирован в буфер обмена. Нажмите %1, чтобы вставить.</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>Требуют внимания: %1</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Настройка Orvinta не завершена</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>Распознавание</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>Ожидание, готово к записи</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>Распознавание</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>Удерживайте для диктовки</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>Отпустите горячую клавишу для распознавания</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>Речь превращается в текст</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>По адресу %1 не отвечает сервер локальной модели. Подключите его в настройках, раздел «ИИ-правка».</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>Сервер по адресу %1 отвечает, но модели нет или она ещё загружается. Подробнее — в настройках, раздел «ИИ-правка».</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1 — адрес не на этом компьютере, поэтому к локальной модели по нему не обращаются. Измените его в настройках, раздел «ИИ-правка».</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>локальная модель</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>недоступна</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>Используется: %1</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>Неверная контрольная сумма основной модели</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>Неверная контрольная сумма кодировщика</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>Ошибка распаковки: %1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>ошибка unzip</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>в архиве нет папки %1</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>Не удалось сохранить загруженный файл: %1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>Не удалось прочитать загруженный файл: %1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>Не удалось установить модель: %1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>Сервер ответил с кодом HTTP %1</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>Загрузка с %1 отклонена: разрешён только HTTPS или HTTP к этому компьютеру</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">Не удалось связаться с сервером: %1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">Сервер разорвал соединение: %1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">Не удалось установить защищённое соединение с сервером: %1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">Загрузка не удалась: %1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>Модель не найдена после установки</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>Не удалось сохранить загруженный файл: диск заполнен</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>Сервер перенаправил загрузку слишком много раз</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>Сервер отправил больше данных, чем ожидаемый размер файла</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>Не удалось завершить распознавание.</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>Не удалось сохранить запись.</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>Подготовка…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>Загрузка модели</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>Проверка целостности</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>Установка модели</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>Модель готова</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>Правку выполняет локальная модель прямо на компьютере. Ничто не покидает ваш компьютер.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>Локальная модель ещё готовится. Повторите через несколько минут.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>Локальная модель выключена — запустите её сервер (ниже), чтобы использовать правку.</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>Разговорный</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>Свободный</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>Деловой</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>Как в системе</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>Удерживать правый Super</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Удерживать Fn</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Пробел</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Удерживать Caps Lock</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>Своя: %1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>Своя…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>Недоступно для Fn: эта клавиша работает только при удержании.</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>Эта клавиатура не сообщает системе о нажатии Fn, поэтому горячей клавишей остаётся %1.</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>Выкл.: удерживайте горячую клавишу, пока говорите. Вкл.: нажмите один раз, чтобы начать, и ещё раз, чтобы остановить.</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1 уже используется другим приложением. Выберите другое сочетание.</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1 — уже сочетание Orvinta для перевода. Выберите другое сочетание.</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1 — уже горячая клавиша Orvinta для диктовки. Выберите другое сочетание.</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Настройки Orvinta</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>Выкл. (без перевода)</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>Автоопределение</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Удерживать Fn</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>Удерживать правый Super</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>Удерживать правый Alt</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Удерживать Caps Lock</translation>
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
        <translation>Пробел</translation>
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
        <translation>%1 с</translation>
    </message>
    <message id="menu.stats.duration.minutes">
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
    <message id="menu.stats.duration.hours">
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message id="onboarding.nav.back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>Вернуться</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>Попробуйте</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>Загрузите модель речи</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>Orvinta распознаёт речь на вашем компьютере с помощью модели Whisper. Она загружается один раз, а ваш звук никогда не покидает компьютер.</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>Работает в любом приложении</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>Выберите горячую клавишу</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>Слышать, что вы говорите</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta слушает, только пока вы удерживаете горячую клавишу. Звук остаётся на вашем компьютере и удаляется сразу после распознавания.</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>Вводить текст в любое приложение и ловить горячую клавишу</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>Вставляет распознанный текст точно туда, где стоит курсор, — в терминал, чат, письмо или редактор кода — и замечает горячую клавишу в любом месте рабочего стола. Orvinta никогда не читает содержимое экрана.</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>Всё готово — Orvinta может слушать и вводить текст.</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>Начать</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>Ошибка загрузки — повторите, чтобы продолжить</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>Ожидание загрузки модели…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>Ещё раз</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>Удерживайте и говорите</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>Слушаю</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>Доступ к микрофону</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>Нужен, чтобы записывать вашу речь, пока вы удерживаете горячую клавишу.</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>Здесь появятся ваши слова.</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>Слушаю… Отпустите для распознавания.</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>Распознавание…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>При первом распознавании также загружается модель речи, поэтому оно занимает чуть больше времени.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>Модель речи загружается. Попробуйте снова, когда она будет готова.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>Не удалось загрузить модель речи. Вернитесь к шагу загрузки, чтобы повторить.</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>Терминал, чат, почта, текстовый редактор, браузер, редактор кода. Если там есть текстовый курсор, Orvinta введёт в него текст.</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>Многие клавиатуры ПК обрабатывают Fn сами и никогда не сообщают о ней системе. Если при проверке Fn ничего не делает, вернитесь сюда и выберите другую клавишу.</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>Удерживайте её, пока говорите, и отпустите, чтобы вставить текст.</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>Голос в текст — везде на вашем компьютере</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>Говорите.</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>Текст пишется сам.</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Удерживайте клавишу, говорите — и Orvinta введёт текст туда, где стоит курсор. Всё работает на этом компьютере.</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>В 3 раза быстрее набора</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100% локально</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99+ языков</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>Нажмите и удерживайте </translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation> на клавиатуре или удерживайте кнопку ниже. Говорите, отпустите — и ваши слова появятся прямо здесь.</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>(ничего не распознано — попробуйте ещё раз)</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>Правый Super</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>Удерживайте правый Super. Есть не на всех ноутбуках.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Удерживайте Fn, если клавиатура сообщает о ней системе.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Пробел</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>Классическое сочетание. Нажмите и удерживайте.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Заменяет обычную функцию Caps Lock.</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>Своё сочетание (текущее)</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>Записать своё сочетание</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>Нажмите снова для распознавания</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>Нажмите для диктовки</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>Нажмите горячую клавишу снова для распознавания</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>Правый Super</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>Правый Alt</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>Не удалось изменить %1: это не обычный файл.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>Не удалось изменить %1: его не удаётся прочитать.</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1 собрана из исходного кода: для обновления получите новый исходный код и снова запустите scripts/run.sh.</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1 установлена из пакета: обновляйте её менеджером пакетов.</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Orvinta не может запуститься</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>По пути %1 находится что-то, что не является файлом, а именно там Orvinta держит блокировку, которая позволяет работать только одной копии. Удалите или переименуйте это, затем снова запустите Orvinta.</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>Orvinta не может создать файл блокировки в папке %1. Убедитесь, что эта папка принадлежит вам и в неё можно записывать, затем снова запустите Orvinta.</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvinta не может использовать файл блокировки %1: %2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>Этот X-сервер не поддерживает синтетический ввод (XTEST).</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>Этот X-сервер не поддерживает ни синтетический ввод (XTEST), ни необработанные события клавиш (XInput 2).</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>Этот X-сервер не поддерживает необработанные события клавиш (XInput 2).</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>В обычном сеансе Xorg всё необходимое есть.</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>Здесь горячие клавиши и ввод работают только в окнах X11.</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>В сеансе X11 («GNOME on Xorg» при входе) всё работает везде.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>Не удалось вернуться в окно приложения — текст скопирован в буфер обмена. Нажмите %1, чтобы вставить.</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Нажать Fn</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>Нажать правый Super</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>Нажать правый Alt</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Нажать Caps Lock</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>Не удалось связаться с сервером: он отклонил соединение.</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>Не удалось связаться с сервером: его имя не найдено. Проверьте подключение к интернету.</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>Не удалось связаться с сервером: сеть недоступна. Проверьте подключение к интернету.</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>Не удалось связаться с сервером через прокси.</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>Сервер разорвал соединение до окончания загрузки.</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>Не удалось установить защищённое соединение с сервером: его сертификату нельзя доверять.</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>Не удалось установить защищённое соединение с сервером: он не ответил по защищённому протоколу.</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>Загрузка не удалась: ответ сервера нечитаем.</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;переработан аудиоконвейер для меньшей задержки&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>привет, команда! выкладываю релиз-кандидат на ревью минут через 30</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>Привет, Майя! Спасибо за заметки со встречи — пара быстрых мыслей...</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>Текстовый редактор</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>Созвон с Даниилом — на следующей неделе пересмотреть тарифы</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>Выглядит хорошо — одобрю, как только пройдут тесты</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>Редактор кода</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// разобрать вывод whisper и вернуть итоговую расшифровку</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1 не является обычным файлом, поэтому он не был прочитан и используются значения по умолчанию.</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Только удерживать Fn</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>Нажмите её один раз, чтобы начать говорить, и ещё раз, чтобы вставить текст.</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>Нажмите правый Super. Есть не на всех ноутбуках.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Нажмите Fn, если клавиатура сообщает о ней системе.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>Классическое сочетание. Нажмите один раз, чтобы начать, и ещё раз, чтобы остановить.</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>Нажмите %1 на клавиатуре, говорите и нажмите ещё раз — и ваши слова появятся прямо здесь. Или удерживайте кнопку ниже, пока говорите.</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>Слушаю… Нажмите %1 ещё раз для распознавания.</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>Нужен, чтобы записывать вашу речь после нажатия горячей клавиши.</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Нажмите клавишу, говорите, нажмите её снова — и Orvinta введёт текст туда, где стоит курсор. Всё работает на этом компьютере.</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta слушает только от одного нажатия горячей клавиши до следующего. Звук остаётся на вашем компьютере и удаляется сразу после распознавания.</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>Продолжить, хотя чего-то не хватает?</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>Пока этого нет, Orvinta не сможет записывать звук и вводить текст. Системный лоток продолжит показывать, чего не хватает.</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>Демо не заработает без того, чего не хватает ниже. Оно станет доступно само, как только это появится.</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Ввод текста и горячие клавиши не работают на этом дисплее</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>Проверено на этом компьютере</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>Что нужно для диктовки</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>На каждой карточке — результат проверки. Вся обработка остаётся на вашем компьютере.</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>Без того, чего не хватает выше, Orvinta не сможет записывать и вводить текст за вас. Системный лоток продолжит об этом напоминать.</translation>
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
        <translation>Нет в списке</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>Как добавить язык: раздел «ИИ-правка» в настройках</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Языки локальной модели берутся из переменной окружения ORVINTA_LLM_LANGUAGES. В настройках, в разделе «ИИ-правка», есть их список и сказано, как добавить язык.</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Языки локальной модели берутся из language-model.json. В настройках, в разделе «ИИ-правка», есть их список и сказано, как добавить язык.</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>Разрешено: на этом компьютере микрофоном может пользоваться любое приложение.</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>Доступно: этот X-сервер позволяет Orvinta ловить нажатия клавиш и вводить текст.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>Чтобы добавить язык, впишите его код (например, «it») в переменную ORVINTA_LLM_LANGUAGES — она задаёт этот список вместо файла %1, — затем закройте Orvinta и запустите снова.</translation>
    </message>
</context>
</TS>
