<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Suelta para transcribir</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Transcribiendo…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>Traducción: %1…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>Limpiando el texto…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>Se necesita acceso al micrófono</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>Concédelo en Configuración</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Permite que Orvinta use el micrófono y vuelve a dictar.</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Abrir Configuración</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>La escritura y los atajos no funcionan en esta pantalla</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>Los atajos y la escritura solo funcionan en ventanas X11</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>Traducir a</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>Limpieza con IA</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>Para habla con muchos titubeos — déjala desactivada si el texto de Whisper ya sale limpio</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>El modelo local está desactivado — abre Configuración</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Salir de Orvinta</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>ESTA SEMANA</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>DICTADOS</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Te damos la bienvenida a Orvinta</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>Modelo de voz</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>Limpieza con IA</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>Deja las transcripciones listas para enviar, automáticamente.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>Listo: el servidor responde y el modelo está disponible.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>El servidor responde, pero el modelo falta o aún se está cargando.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>Ningún servidor responde en esta dirección.</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>No se puede guardar la configuración en %1. Los cambios solo duran hasta que se cierre Orvinta.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>Rechazada: esta dirección no es de este equipo, así que no se le envía nada.</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>No se pudo guardar la dirección: %1 no es un archivo normal.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1 ocupa más de %2, así que no se ha leído y se usan los valores predeterminados.</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>No se pudo guardar la dirección: %1 no se pudo leer ni renombrar para conservarlo.</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>No se pudo leer %1, así que se conservó como %2 y se escribió uno nuevo.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>No se pudo leer %1, así que se usan los valores predeterminados que ves aquí hasta que apliques una dirección.</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>No se pudo guardar la dirección: %1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>Solo se puede usar una dirección de este equipo, como http://127.0.0.1:8080.</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>Servidor del modelo local</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>Una dirección de este equipo.</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>Vacío: el que sirva el servidor.</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>Para iniciar uno: llama-server -m model.gguf --port 8080, u Ollama.</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>Idiomas para los que se usa el modelo local: %1.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>Para añadir uno, pon su código (como «it») en la lista «languages» de %1 y después cierra Orvinta y vuelve a abrirlo.</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>Quitar muletillas</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>Elimina «eh», «mmm», «o sea» y los arranques en falso.</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>Cuánto pulir el texto. «Desactivado» anula la limpieza por completo.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>Limpieza en tu equipo</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>Comportamiento básico y opciones de inicio.</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>Intentar reactivar la aplicación original</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>Copiar siempre al portapapeles</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Idioma de la interfaz de Orvinta. Hay que reiniciar para aplicarlo.</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>Reinicia Orvinta para aplicar el nuevo idioma.</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>Inicia Orvinta automáticamente al iniciar sesión.</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>Mostrar en la bandeja</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Mantén visible el icono de Orvinta. Desactívalo para una bandeja más despejada — la tecla rápida sigue funcionando.</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>Sonido al empezar</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>Suena al empezar a grabar. Elige «Desactivado» para desactivarlo, o cualquiera de nuestros sonidos. Al elegir uno, se reproduce.</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>Máquina de escribir en grabaciones cortas</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>Activado: los dictados cortos se escriben carácter a carácter; los largos se pegan al instante. Desactivado: todo se pega al instante.</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>Umbral de máquina de escribir</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>Las grabaciones más cortas que esto se escriben; las más largas se pegan.</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>Proteger la ventana de destino</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>Si cambias de aplicación mientras dictas, Orvinta vuelve a traer al frente la aplicación original o copia el texto al portapapeles en lugar de escribir en la nueva ventana.</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>Tecla rápida</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>Mantenla pulsada para grabar. Suéltala para transcribir y pegar.</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>Pulsa una vez para grabar. Pulsa de nuevo para transcribir y pegar.</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>TECLA RÁPIDA ACTUAL</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>POR DEFECTO</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>La mayoría de los teclados de PC gestionan Fn dentro del propio teclado y nunca la comunican al escritorio. Si Fn no inicia el dictado, elige otra tecla rápida.</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">Abrir configuración del teclado</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>Pulsar para alternar</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Pulsa una tecla con Ctrl, Alt, Shift o Super, o mantén solo Fn, Super derecho, Alt derecho o Bloq Mayús. Escape detiene la grabación.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>Qué idioma hablas y cómo quieres el resultado.</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>Idioma de origen</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>La detección automática funciona con 99+ idiomas.</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>Habla en un idioma y obtén el texto en otro.</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>Traducir a</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>El modelo local se encarga de la mayoría; los demás recurren a Whisper (solo inglés).</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>Atajo de traducción</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>Púlsalo para activar o desactivar la traducción. Haz clic en el campo para grabar un atajo nuevo.</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>Haz clic para grabar</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>Qué sale de tu equipo (spoiler: nada).</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>El audio nunca se sube. Se procesa en tu equipo.</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>Las transcripciones se quedan en tu equipo. Nosotros no las vemos.</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>Sin analíticas y sin necesidad de cuenta.</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>Pulsa un atajo…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>Haz clic para grabar</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>La respuesta del modelo local se cortó</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>El modelo local dejó de responder</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>Error del modelo local (HTTP %1)</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>Se perdió la conexión con el modelo local</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Orvinta no pudo volver a iniciarse. Ciérralo y vuelve a abrirlo para aplicar el idioma.</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Micrófono no disponible</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>No se pudo guardar la grabación</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Error de transcripción</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Micrófono no disponible</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Error de transcripción</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>No se reconoció nada</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>Micrófono desconectado</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>El texto se corta donde se desconectó el micrófono</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>El texto que no se llegó a escribir la última vez que se cerró Orvinta está guardado en %1</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>La grabación que Orvinta no llegó a transcribir antes de cerrarse la última vez está guardada en %1</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>No se pudo leer tu configuración, así que Orvinta empieza con los valores predeterminados. El archivo anterior se guardó como %1</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>No se pudo leer tu configuración en %1, así que Orvinta empieza con los valores predeterminados.</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Traducción con Whisper — modelo local no disponible</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>Sin traducir — modelo local no disponible</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>Sin traducir — la traducción llegó vacía</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>Bloqueado por la política de contenido</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>Dictado demasiado largo para la IA — prueba con uno más corto</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>Límite de uso de la IA — inténtalo de nuevo en un momento</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>El modelo local aún se está cargando</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>El modelo local está desactivado</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 — texto original copiado al portapapeles. Pulsa %2 para pegar.</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>El modelo local no dio ninguna respuesta</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>Pegado en %1</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>Pegado en la aplicación</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>La aplicación</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 se cerró — texto copiado al portapapeles. Pulsa %2 para pegar.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>No se pudo volver a %1 — texto copiado al portapapeles. Pulsa %2 para pegar.</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>El foco cambió — texto copiado al portapapeles. Pulsa %1 para pegar.</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>Ningún campo de texto activo — texto copiado al portapapeles. Pulsa %1 para pegar.</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>%1 cosas necesitan tu atención</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Orvinta no está configurado del todo</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>Transcribiendo</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>En reposo, listo para grabar</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>Transcribiendo</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>Mantén pulsado para dictar</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>Suelta la tecla rápida para transcribir</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>Convirtiendo tu voz en texto</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>Ningún servidor del modelo local responde en %1. Configura uno en Configuración, en «Limpieza con IA».</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>El servidor en %1 responde, pero su modelo falta o aún se está cargando. Consulta «Limpieza con IA» en Configuración.</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1 no es una dirección de este equipo, así que nunca se consulta allí al modelo local. Cámbiala en Configuración, en «Limpieza con IA».</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>el modelo local</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>Usando %1</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>La suma de comprobación del modelo principal no coincide</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>La suma de comprobación del codificador no coincide</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>Error al extraer: %1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>unzip ha fallado</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>el archivo no contiene ninguna carpeta %1</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>No se pudo guardar la descarga: %1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>No se pudo leer la descarga: %1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>No se pudo instalar el modelo: %1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>El servidor respondió con el estado HTTP %1</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>Se rechazó descargar desde %1: solo HTTPS, o HTTP a este equipo</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">No se pudo conectar con el servidor: %1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">El servidor cerró la conexión: %1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">No se pudo establecer una conexión segura con el servidor: %1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">La descarga falló: %1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>El modelo no está en su sitio tras instalarlo</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>No se pudo guardar la descarga: el disco está lleno</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>El servidor redirigió la descarga demasiadas veces</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>El servidor envió más datos que el tamaño esperado del archivo</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>No se pudo completar la transcripción.</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>No se pudo guardar la grabación.</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>Descargando el modelo</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>Verificando la integridad</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>Instalando el modelo</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>Modelo listo</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>Error de descarga</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>La limpieza se hace en tu equipo con el modelo local. Nada sale de tu equipo.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>El modelo local aún se está preparando. Vuelve a intentarlo en unos minutos.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>El modelo local está apagado: inicia su servidor (abajo) para usar la limpieza.</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>Conversacional</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>Informal</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>Usar el del sistema</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>Mantener Super derecho</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Mantener Fn</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Espacio</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Mantener Bloq Mayús</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>Personalizado: %1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>No disponible para Fn, que solo funciona mientras se mantiene pulsada.</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>Este teclado no comunica Fn al escritorio, así que %1 sigue siendo la tecla rápida.</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>Desactivado: mantén pulsada la tecla rápida mientras hablas. Activado: pulsa una vez para empezar y otra para parar.</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>Sin asignar</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1 ya lo usa otra aplicación. Elige otro atajo.</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1 ya es el atajo de traducción de Orvinta. Elige otro atajo.</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1 ya es la tecla rápida de dictado de Orvinta. Elige otro atajo.</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Configuración de Orvinta</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>Desactivado (idioma original)</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>Detección automática</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Mantener Fn</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>Mantener Super derecho</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>Mantener Alt derecho</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Mantener Bloq Mayús</translation>
    </message>
    <message id="hotkey.key.ctrl">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="hotkey.key.return">
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message id="hotkey.key.space">
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="hotkey.key.backspace">
        <source>Backspace</source>
        <translation>Retroceso</translation>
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
        <translation>Atrás</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>Continuar igualmente</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>Pruébalo</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>Descarga el modelo de voz</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>Orvinta transcribe en tu equipo con un modelo de voz Whisper. Se descarga una sola vez; tu audio nunca sale de este equipo.</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>Funciona en cualquier aplicación</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>Elige tu tecla para hablar</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>Oír lo que dices</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta solo escucha mientras mantienes pulsada la tecla rápida. El audio se queda en tu equipo y se borra en cuanto termina la transcripción.</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>Escribir en cualquier aplicación y detectar tu tecla rápida</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>Coloca el texto transcrito justo donde está el cursor — el terminal, un chat, un correo o tu editor de código — y detecta tu tecla para hablar en cualquier parte del escritorio. Orvinta nunca lee lo que hay en tu pantalla.</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>Todo listo — Orvinta ya puede escuchar y escribir.</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>Error de descarga — reintenta para continuar</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>Esperando la descarga del modelo…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>Mantén para hablar</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>Acceso al micrófono</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>Necesario para captar lo que dices mientras mantienes pulsada la tecla rápida.</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>Tus palabras aparecerán aquí.</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>Escuchando… suelta para transcribir.</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>La primera transcripción también carga el modelo de voz, así que tarda un poco más.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>Se está descargando el modelo de voz. Vuelve a intentarlo cuando esté listo.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>No se pudo descargar el modelo de voz. Vuelve al paso de descarga para reintentarlo.</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>Terminal, chat, correo, editor de texto, navegador, editor de código. Si tiene un cursor de texto, Orvinta escribe en él.</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>Muchos teclados de PC gestionan Fn dentro del propio teclado y nunca la comunican al escritorio. Si Fn no hace nada al probarlo, vuelve aquí y elige otra tecla.</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>Mantenla pulsada mientras hablas y suéltala para insertar el texto.</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>Recomendada</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>Voz a texto, en todo tu equipo</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>Habla.</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>Se escribe solo.</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Mantén pulsada una tecla, di lo que quieras y Orvinta lo escribe donde esté el cursor. Todo se ejecuta en este equipo.</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>3× más rápido que teclear</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100 % en tu equipo</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99+ idiomas</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>Mantén pulsado </translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation> desde cualquier lugar, o mantén pulsado el botón de abajo. Habla, suelta y tus palabras aparecerán justo aquí.</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>(no se reconoció nada — inténtalo de nuevo)</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>Super derecho</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>Mantén Super derecho. Muchos portátiles no lo tienen.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Mantén la tecla Fn, si el teclado comunica Fn al escritorio.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Espacio</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>Combinación clásica. Mantenla pulsada.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Da otro uso a Bloq Mayús.</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>Combinación personalizada (actual)</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>Grabar una combinación personalizada</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>Pulsa de nuevo para transcribir</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>Pulsa para dictar</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>Pulsa de nuevo la tecla rápida para transcribir</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>Super derecho</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>Alt derecho</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>No se pudo cambiar %1: no es un archivo normal.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>No se pudo cambiar %1: no se puede leer.</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1 está compilado desde el código: para actualizar, obtén el código nuevo y vuelve a ejecutar scripts/run.sh.</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1 se instaló desde un paquete: actualízalo con tu gestor de paquetes.</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Orvinta no puede iniciarse</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>En %1 hay algo que no es un archivo, y ahí es donde Orvinta guarda el bloqueo que permite ejecutar una sola copia. Elimínalo o cámbiale el nombre y vuelve a abrir Orvinta.</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>Orvinta no puede crear su archivo de bloqueo en la carpeta %1. Comprueba que la carpeta sea tuya y se pueda escribir en ella, y vuelve a abrir Orvinta.</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvinta no puede usar su archivo de bloqueo %1: %2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>Este servidor X no admite escritura simulada (XTEST).</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>Este servidor X no admite escritura simulada (XTEST) ni eventos de tecla sin procesar (XInput 2).</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>Este servidor X no admite eventos de tecla sin procesar (XInput 2).</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>Una sesión Xorg estándar ofrece lo que falta.</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>Aquí los atajos y la escritura solo funcionan en ventanas X11.</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>En una sesión X11 («GNOME on Xorg» al iniciar sesión) funciona en todas partes.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>No se pudo volver a la aplicación — texto copiado al portapapeles. Pulsa %1 para pegar.</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Pulsar Fn</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>Pulsar Super derecho</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>Pulsar Alt derecho</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Pulsar Bloq Mayús</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>No se pudo conectar con el servidor: rechazó la conexión.</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>No se pudo conectar con el servidor: no se encontró su nombre. Comprueba la conexión a internet.</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>No se pudo conectar con el servidor: la red no está disponible. Comprueba la conexión a internet.</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>No se pudo conectar con el servidor a través del proxy.</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>El servidor cerró la conexión antes de que terminara la descarga.</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>No se pudo establecer una conexión segura con el servidor: su certificado no es de confianza.</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>No se pudo establecer una conexión segura con el servidor: no respondió con un protocolo seguro.</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>La descarga falló: no se pudo leer la respuesta del servidor.</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;refactoriza el flujo de audio para reducir la latencia&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>hola, equipo: subo la versión candidata para revisión en unos 30 min</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>Hola, Maya: gracias por las notas de la reunión inicial. Unas ideas rápidas...</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>Llamada con Daniel: revisar los niveles de precios la próxima semana</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>Me parece bien; lo apruebo en cuanto pasen las pruebas</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>Editor de código</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// analiza la salida de whisper y devuelve la transcripción final</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1 no es un archivo normal, así que no se ha leído y se usan los valores predeterminados.</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Solo mantener Fn</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>Púlsala una vez para empezar a hablar y otra vez para insertar el texto.</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>Pulsa Super derecho. Muchos portátiles no lo tienen.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Pulsa la tecla Fn, si el teclado comunica Fn al escritorio.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>Combinación clásica. Pulsa una vez para empezar y otra para parar.</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>Pulsa %1 desde cualquier lugar, habla y vuelve a pulsarla: tus palabras aparecerán justo aquí. O mantén pulsado el botón de abajo mientras hablas.</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>Escuchando… pulsa %1 de nuevo para transcribir.</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>Necesario para captar lo que dices después de pulsar la tecla rápida.</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Pulsa una tecla, di lo que quieras, vuelve a pulsarla y Orvinta lo escribe donde esté el cursor. Todo se ejecuta en este equipo.</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta solo escucha desde que pulsas la tecla rápida hasta que la vuelves a pulsar. El audio se queda en tu equipo y se borra en cuanto termina la transcripción.</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>¿Continuar aunque falte algo?</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>Mientras falte, Orvinta no podrá grabar ni escribir texto. La bandeja sigue mostrando qué es.</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>La demostración no puede funcionar sin lo que falta abajo. Se desbloqueará sola en cuanto esté disponible.</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>La escritura y los atajos no funcionan en esta pantalla</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>Comprobado en este equipo</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>Lo que necesita el dictado</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>Cada tarjeta indica lo que Orvinta encontró aquí. Todo el procesamiento se queda en tu equipo.</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>Sin lo que falta arriba, Orvinta no puede grabar ni escribir por ti. La bandeja lo sigue mostrando.</translation>
    </message>
    <message id="hud.pasteKeys.shiftInsert">
        <source>Shift+Insert</source>
        <translation>Mayús+Insert</translation>
    </message>
    <message id="hud.pasteKeys.controlV">
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message id="menu.language.notListed">
        <source>Not listed</source>
        <translation>No incluido</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>Cómo añadir un idioma: «Limpieza con IA», en Configuración</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Los idiomas del modelo local vienen de la variable de entorno ORVINTA_LLM_LANGUAGES. «Limpieza con IA», en Configuración, los muestra y explica cómo añadir uno.</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Los idiomas del modelo local vienen de language-model.json. «Limpieza con IA», en Configuración, los muestra y explica cómo añadir uno.</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>Permitido: en este equipo cualquier aplicación puede usar el micrófono.</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>Disponible: este servidor X permite a Orvinta detectar teclas y escribir.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>Para añadir uno, pon su código (como «it») en ORVINTA_LLM_LANGUAGES, que fija esta lista en lugar de %1, y después cierra Orvinta y vuelve a abrirlo.</translation>
    </message>
</context>
</TS>
