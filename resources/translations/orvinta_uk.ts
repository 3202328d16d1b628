<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Відпустіть для розпізнавання</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Розпізнавання…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>Переклад: %1…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>Редагування тексту…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>Потрібен доступ до мікрофона</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>Дозвольте в налаштуваннях</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Дозвольте Orvinta доступ до мікрофона й продиктуйте знову.</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>Сховати</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Введення тексту й гарячі клавіші не працюють на цьому дисплеї</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>Гарячі клавіші й введення працюють лише у вікнах X11</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>Мова перекладу</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>ШІ-редагування</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>Для мовлення із запинками — не вмикайте, якщо текст Whisper уже чистий</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>Локальну модель вимкнено — відкрийте налаштування</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Вийти з Orvinta</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>ЦЬОГО ТИЖНЯ</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>ДИКТУВАННЯ</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Ласкаво просимо до Orvinta</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>Модель мовлення</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>ШІ-редагування</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>Розпізнаний текст одразу готовий до надсилання.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>Готово: сервер відповідає, модель на місці.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>Сервер відповідає, але моделі немає або вона ще завантажується.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>За цією адресою сервер не відповідає.</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>Не вдається зберегти налаштування в %1. Зміни діятимуть лише до виходу з Orvinta.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>Відхилено: ця адреса не на цьому комп’ютері, тому на неї нічого не надсилається.</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>Не вдалося зберегти адресу: %1 не є звичайним файлом.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1 більший за %2, тому його не прочитано й використовуються типові значення.</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>Не вдалося зберегти адресу: файл %1 не читається, і його не вдалося перейменувати, щоб зберегти.</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>Файл %1 не читався, тому його збережено як %2, а замість нього записано новий.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>Файл %1 не читається, тому до застосування адреси діють типові значення, показані тут.</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>Не вдалося зберегти адресу: %1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>Можна вказати лише адресу на цьому комп’ютері, наприклад http://127.0.0.1:8080.</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>Сервер локальної моделі</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>Адреса на цьому комп’ютері.</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>Назва моделі</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>Порожньо: та, що є на сервері.</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>Запуск: llama-server -m model.gguf --port 8080 або Ollama.</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>Мови, для яких використовується локальна модель: %1.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>Щоб додати мову, впишіть її код (наприклад, «it») до списку «languages» у файлі %1, потім закрийте Orvinta й запустіть знову.</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>Прибирати слова-паразити</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>Прибирає «е-е», «ну», «типу» та обірвані фрази.</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>Наскільки шліфувати текст. «Вимк.» повністю вимикає редагування.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>Локальне редагування</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>Основна поведінка та параметри запуску.</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>Повернутися до початкового застосунку</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>Завжди копіювати до буфера обміну</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Мова інтерфейсу Orvinta. Застосовується після перезапуску.</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>Перезапустіть Orvinta, щоб застосувати нову мову.</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>Перезапустити</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>Запуск під час входу</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>Автоматично запускати Orvinta під час входу в систему.</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>Значок у системному лотку</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Значок Orvinta завжди на виду. Вимкніть, щоб розвантажити системний лоток, — гаряча клавіша працюватиме й далі.</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>Звук на початку</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>Сигнал на початку запису. Виберіть «Вимк.», щоб вимкнути, або будь-який із наших звуків. Вибраний звук одразу відтворюється.</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>Короткі записи посимвольно</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>Увімк.: короткі диктування вводяться посимвольно, довші вставляються одразу. Вимк.: усе вставляється одразу.</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>Поріг посимвольного введення</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>Коротші записи вводяться посимвольно, довші — вставляються.</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>Захист цільового вікна</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>Якщо під час диктування ви перейдете до іншого застосунку, Orvinta поверне початковий застосунок або скопіює текст до буфера обміну, а не введе його в нове вікно.</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>Гаряча клавіша</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>Натисніть і утримуйте для запису. Відпустіть, щоб розпізнати й вставити.</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>Натисніть один раз для запису. Натисніть ще раз, щоб розпізнати й вставити.</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>ПОТОЧНА ГАРЯЧА КЛАВІША</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>ТИПОВО</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>Більшість клавіатур ПК обробляють Fn самі й ніколи не повідомляють про неї системі. Якщо Fn не запускає диктування, виберіть іншу гарячу клавішу.</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">Відкрити налаштування клавіатури</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>Перемикання натисканням</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Натисніть клавішу разом із Ctrl, Alt, Shift або Super чи утримуйте окремо Fn, правий Super, правий Alt або Caps Lock. Escape зупиняє запис.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>Якою мовою ви говорите і в якому вигляді виводити текст.</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>Мова диктування</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>Автовизначення працює для 99+ мов.</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>Переклад</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>Говоріть однією мовою — отримуйте текст іншою.</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>Мова перекладу</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>Більшість мов перекладає локальна модель, решту — Whisper (лише англійською).</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>Комбінація для перекладу</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>Вмикає й вимикає переклад. Клацніть поле, щоб записати нову комбінацію.</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>Клацніть для запису</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>Приватність</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>Що залишає ваш комп’ютер (спойлер: нічого).</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>Звук нікуди не надсилається. Він обробляється на комп’ютері.</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>Розпізнаний текст залишається на вашому комп’ютері. Ми його не бачимо.</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>Жодної аналітики, обліковий запис не потрібен.</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>Натисніть комбінацію…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>Клацніть для запису</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>Відповідь локальної моделі обірвалася</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>Локальна модель перестала відповідати</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>Помилка локальної моделі (HTTP %1)</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>Втрачено з’єднання з локальною моделлю</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Не вдалося перезапустити Orvinta. Закрийте й знову відкрийте застосунок, щоб застосувати мову.</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Мікрофон недоступний</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>Не вдалося зберегти запис</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Помилка розпізнавання</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Мікрофон недоступний</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Помилка розпізнавання</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>Нічого не розпізнано</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>Мікрофон від’єднався</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>Текст обривається там, де від’єднався мікрофон</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>Текст, який не встиг надрукуватися під час останнього виходу з Orvinta, збережено в %1</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>Запис, який не вдалося розпізнати до останнього виходу з Orvinta, збережено в %1</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>Не вдалося прочитати налаштування, тому Orvinta запускається з типовими налаштуваннями. Старий файл збережено як %1</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>Не вдалося прочитати налаштування з %1, тому Orvinta запускається з типовими налаштуваннями.</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Переклад Whisper — локальна модель недоступна</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>Без перекладу — локальна модель недоступна</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>Без перекладу — переклад надійшов порожнім</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>Заблоковано політикою щодо вмісту</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>Диктування задовге для ШІ — спробуйте коротше</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>Ліміт запитів до ШІ — спробуйте трохи згодом</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>Локальна модель ще завантажується</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>Локальну модель вимкнено</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 — початковий текст скопійовано до буфера обміну. Натисніть %2, щоб вставити.</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>Локальна модель не дала відповіді</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>Вставлено в %1</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>Вставлено у вікно застосунку</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>застосунку</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>Вікно %1 закрито — текст скопійовано до буфера обміну. Натисніть %2, щоб вставити.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>Не вдалося повернутися до вікна %1 — текст скопійовано до буфера обміну. Натисніть %2, щоб вставити.</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>Фокус змінився — текст скопійовано до буфера обміну. Натисніть %1, щоб вставити.</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>Немає активного текстового поля — текст скопійовано до буфера обміну. Натисніть %1, щоб вставити.</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>Потребують уваги: %1</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Налаштування Orvinta не завершено</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>Розпізнавання</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>Очікування, готово до запису</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>Слухаю…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>Розпізнавання</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>Утримуйте для диктування</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>Відпустіть гарячу клавішу для розпізнавання</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>Мовлення перетворюється на текст</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>Щось пішло не так</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>За адресою %1 не відповідає сервер локальної моделі. Підключіть його в налаштуваннях, розділ «ШІ-редагування».</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>Сервер за адресою %1 відповідає, але моделі немає або вона ще завантажується. Докладніше — у налаштуваннях, розділ «ШІ-редагування».</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1 — адреса не на цьому комп’ютері, тож до локальної моделі за нею не звертаються. Змініть її в налаштуваннях, розділ «ШІ-редагування».</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>локальна модель</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>недоступна</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>Використовується: %1</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>Неправильна контрольна сума основної моделі</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>Неправильна контрольна сума кодувальника</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>Помилка розпакування: %1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>помилка unzip</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>в архіві немає теки %1</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>Не вдалося зберегти завантажений файл: %1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>Не вдалося прочитати завантажений файл: %1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>Не вдалося встановити модель: %1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>Сервер відповів кодом HTTP %1</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>Завантаження з %1 відхилено: дозволено лише HTTPS або HTTP до цього комп’ютера</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>Час очікування запиту минув.</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">Не вдалося зв’язатися із сервером: %1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">Сервер розірвав з’єднання: %1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">Не вдалося встановити захищене з’єднання із сервером: %1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">Завантаження не вдалося: %1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>Модель не знайдено після встановлення</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>Не вдалося зберегти завантажений файл: диск заповнений</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>Сервер переспрямував завантаження забагато разів</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>Сервер надіслав більше даних, ніж очікуваний розмір файлу</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>Не вдалося завершити розпізнавання.</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>Не вдалося зберегти запис.</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>Підготовка…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>Завантаження моделі</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>Перевірка цілісності</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>Встановлення моделі</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>Модель готова</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>Редагування виконує локальна модель просто на комп’ютері. Ніщо не залишає ваш комп’ютер.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>Локальна модель ще готується. Спробуйте за кілька хвилин.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>Локальна модель вимкнена — запустіть її сервер (нижче), щоб використовувати редагування.</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>Розмовний</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>Невимушений</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>Діловий</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>Як у системі</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>Утримувати правий Super</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Утримувати Fn</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Пробіл</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Утримувати Caps Lock</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>Власна: %1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>Власна…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>Недоступно для Fn: ця клавіша працює лише під час утримання.</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>Ця клавіатура не повідомляє системі про натискання Fn, тож гарячою клавішею лишається %1.</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>Вимк.: утримуйте гарячу клавішу, поки говорите. Увімк.: натисніть один раз, щоб почати, і ще раз, щоб зупинити.</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1 уже використовується іншим застосунком. Виберіть іншу комбінацію.</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1 — уже комбінація Orvinta для перекладу. Виберіть іншу комбінацію.</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1 — уже гаряча клавіша Orvinta для диктування. Виберіть іншу комбінацію.</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Налаштування Orvinta</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>Вимк. (без перекладу)</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>Автовизначення</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>Португальська (Бразилія)</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>Норвезька</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>В’єтнамська</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Утримувати Fn</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>Утримувати правий Super</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>Утримувати правий Alt</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Утримувати Caps Lock</translation>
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
        <translation>Пробіл</translation>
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
        <translation>%1 хв</translation>
    </message>
    <message id="menu.stats.duration.hours">
        <source>%1h %2m</source>
        <translation>%1 год %2 хв</translation>
    </message>
    <message id="onboarding.nav.back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>Усе одно продовжити</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>Повернутися</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>Спробуйте</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>Завантажте модель мовлення</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>Orvinta розпізнає мовлення на вашому комп’ютері за допомогою моделі Whisper. Вона завантажується один раз, а ваш звук ніколи не залишає цей комп’ютер.</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>Працює в будь-якому застосунку</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>Виберіть гарячу клавішу</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>Чути, що ви кажете</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta слухає, лише поки ви утримуєте гарячу клавішу. Звук залишається на вашому комп’ютері й видаляється, щойно завершується розпізнавання.</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>Вводити текст у будь-який застосунок і стежити за гарячою клавішею</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>Вставляє розпізнаний текст точно туди, де стоїть курсор, — у термінал, чат, лист чи редактор коду — і помічає гарячу клавішу будь-де на робочому столі. Orvinta ніколи не читає вміст екрана.</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>Усе готово — Orvinta може слухати й вводити текст.</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>Крок %1 з %2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>Почати</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>Помилка завантаження — повторіть, щоб продовжити</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>Очікування завантаження моделі…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>Слухаю…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>Ще раз</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>Утримуйте й говоріть</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>Слухаю</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>Доступ до мікрофона</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>Потрібен, щоб записувати ваше мовлення, поки ви утримуєте гарячу клавішу.</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>Тут з’являться ваші слова.</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>Слухаю… Відпустіть для розпізнавання.</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>Розпізнавання…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>Під час першого розпізнавання також завантажується модель мовлення, тому воно триває трохи довше.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>Модель мовлення завантажується. Спробуйте знову, коли вона буде готова.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>Не вдалося завантажити модель мовлення. Поверніться до кроку завантаження, щоб повторити.</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>Термінал, чат, пошта, текстовий редактор, браузер, редактор коду. Якщо там є текстовий курсор, Orvinta введе в нього текст.</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>Багато клавіатур ПК обробляють Fn самі й ніколи не повідомляють про неї системі. Якщо під час спроби Fn нічого не робить, поверніться сюди й виберіть іншу клавішу.</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>Утримуйте її, поки говорите, і відпустіть, щоб вставити текст.</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>Рекомендовано</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>Голос у текст — будь-де на вашому комп’ютері</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>Говоріть.</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>Текст пишеться сам.</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Утримуйте клавішу, говоріть — і Orvinta введе текст туди, де стоїть курсор. Усе працює на цьому комп’ютері.</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>Утричі швидше за набір</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100% локально</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99+ мов</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>Натисніть і утримуйте </translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation> на клавіатурі або утримуйте кнопку нижче. Говоріть, відпустіть — і ваші слова з’являться просто тут.</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>(нічого не розпізнано — спробуйте ще раз)</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>Правий Super</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>Утримуйте правий Super. Є не на всіх ноутбуках.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Утримуйте Fn, якщо клавіатура повідомляє про неї системі.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Пробіл</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>Класична комбінація. Натисніть і утримуйте.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Замінює звичайну функцію Caps Lock.</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>Власна комбінація (поточна)</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>Записати власну комбінацію</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>Натисніть ще раз для розпізнавання</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>Натисніть для диктування</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>Натисніть гарячу клавішу ще раз для розпізнавання</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>Правий Super</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>Правий Alt</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>Не вдалося змінити %1: це не звичайний файл.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>Не вдалося змінити %1: його не вдається прочитати.</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1 зібрано з вихідного коду: щоб оновити, візьміть новий вихідний код і знову запустіть scripts/run.sh.</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1 встановлено з пакета: оновлюйте її менеджером пакетів.</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Orvinta не може запуститися</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>За шляхом %1 є щось, що не є файлом, а саме там Orvinta тримає блокування, яке дозволяє працювати лише одній копії. Видаліть або перейменуйте це, а потім знову запустіть Orvinta.</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>Orvinta не може створити файл блокування в теці %1. Переконайтеся, що ця тека належить вам і в неї можна записувати, а потім знову запустіть Orvinta.</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvinta не може використати файл блокування %1: %2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>Цей X-сервер не підтримує синтетичне введення (XTEST).</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>Цей X-сервер не підтримує ні синтетичне введення (XTEST), ні необроблені події клавіш (XInput 2).</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>Цей X-сервер не підтримує необроблені події клавіш (XInput 2).</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>У звичайному сеансі Xorg є все потрібне.</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>Тут гарячі клавіші й введення працюють лише у вікнах X11.</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>У сеансі X11 («GNOME on Xorg» під час входу) усе працює всюди.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>Не вдалося повернутися до вікна застосунку — текст скопійовано до буфера обміну. Натисніть %1, щоб вставити.</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Натиснути Fn</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>Натиснути правий Super</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>Натиснути правий Alt</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Натиснути Caps Lock</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>Клавіша %1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>Не вдалося зв’язатися із сервером: він відхилив з’єднання.</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>Не вдалося зв’язатися із сервером: його ім’я не знайдено. Перевірте підключення до інтернету.</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>Не вдалося зв’язатися із сервером: мережа недоступна. Перевірте підключення до інтернету.</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>Не вдалося зв’язатися із сервером через проксі.</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>Сервер розірвав з’єднання до завершення завантаження.</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>Не вдалося встановити захищене з’єднання із сервером: його сертифікату не можна довіряти.</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>Не вдалося встановити захищене з’єднання із сервером: він не відповів захищеним протоколом.</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>Завантаження не вдалося: відповідь сервера не читається.</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;перероблено аудіоконвеєр для меншої затримки&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>привіт, команда! викладаю реліз-кандидат на рев’ю хвилин за 30</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>Привіт, Має! Дякую за нотатки із зустрічі — кілька швидких думок...</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>Текстовий редактор</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>Дзвінок із Данилом — наступного тижня переглянути тарифи</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>Виглядає добре — схвалю, щойно пройдуть тести</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>Редактор коду</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// розібрати вивід whisper і повернути остаточну розшифровку</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1 не є звичайним файлом, тому його не прочитано й використовуються типові значення.</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Лише утримувати Fn</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>Натисніть її один раз, щоб почати говорити, і ще раз, щоб вставити текст.</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>Натисніть правий Super. Є не на всіх ноутбуках.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Натисніть Fn, якщо клавіатура повідомляє про неї системі.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>Класична комбінація. Натисніть один раз, щоб почати, і ще раз, щоб зупинити.</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>Натисніть %1 на клавіатурі, говоріть і натисніть ще раз — і ваші слова з’являться просто тут. Або утримуйте кнопку нижче, поки говорите.</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>Слухаю… Натисніть %1 ще раз для розпізнавання.</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>Потрібен, щоб записувати ваше мовлення після натискання гарячої клавіші.</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Натисніть клавішу, говоріть, натисніть її знову — і Orvinta введе текст туди, де стоїть курсор. Усе працює на цьому комп’ютері.</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta слухає лише від одного натискання гарячої клавіші до наступного. Звук залишається на вашому комп’ютері й видаляється, щойно завершується розпізнавання.</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>Продовжити, хоча чогось бракує?</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>Доки цього бракує, Orvinta не зможе записувати звук і вводити текст. Системний лоток і далі показуватиме, чого бракує.</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>Демо не запрацює без того, чого бракує нижче. Воно стане доступним саме, щойно це з’явиться.</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Введення тексту й гарячі клавіші не працюють на цьому дисплеї</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>Перевірено на цьому комп’ютері</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>Що потрібно для диктування</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>На кожній картці — результат перевірки. Уся обробка відбувається на вашому комп’ютері.</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>Без того, чого бракує вище, Orvinta не зможе записувати чи вводити текст за вас. Системний лоток і далі це показуватиме.</translation>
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
        <translation>Немає в списку</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>Як додати мову: розділ «ШІ-редагування» в налаштуваннях</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Мови локальної моделі беруться зі змінної середовища ORVINTA_LLM_LANGUAGES. У налаштуваннях, у розділі «ШІ-редагування», є їх список і пояснення, як додати мову.</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Мови локальної моделі беруться з language-model.json. У налаштуваннях, у розділі «ШІ-редагування», є їх список і пояснення, як додати мову.</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>Дозволено: на цьому комп’ютері мікрофоном може користуватися будь-який застосунок.</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>Доступно: цей X-сервер дає Orvinta змогу стежити за клавішами й вводити текст.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>Щоб додати мову, впишіть її код (наприклад, «it») до змінної ORVINTA_LLM_LANGUAGES — вона задає цей список замість файлу %1, — потім закрийте Orvinta й запустіть знову.</translation>
    </message>
</context>
</TS>
