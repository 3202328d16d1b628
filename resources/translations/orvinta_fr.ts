<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>Relâchez pour transcrire</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>Transcription…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>Traduction&#xa0;: %1…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>Nettoyage du texte…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>Accès au micro requis</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>Cliquez pour l’autoriser dans les Paramètres</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Autorisez Orvinta à utiliser le micro, puis dictez à nouveau.</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Saisie et raccourcis impossibles sur cet écran</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>Raccourcis et saisie limités aux fenêtres X11</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>Nettoyage IA</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>Pour une parole hésitante — laissez désactivé si le texte de Whisper est déjà propre</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>Modèle local désactivé — ouvrir les Paramètres</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Quitter Orvinta</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>CETTE SEMAINE</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>DICTÉES</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Bienvenue dans Orvinta</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>Modèle vocal</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>Nettoyage IA</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>Des transcriptions prêtes à envoyer, automatiquement.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>Prêt&#xa0;: le serveur répond et le modèle est disponible.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>Le serveur répond, mais le modèle manque ou se charge encore.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>Aucun serveur ne répond à cette adresse.</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>Impossible d’enregistrer les paramètres dans %1. Les modifications ne durent que jusqu’à la fermeture d’Orvinta.</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>Refusée&#xa0;: cette adresse n’est pas sur cet ordinateur, rien ne lui est donc envoyé.</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>Impossible d’enregistrer l’adresse&#xa0;: %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1 dépasse %2&#xa0;: il n’a pas été lu et les valeurs par défaut sont utilisées.</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>Impossible d’enregistrer l’adresse&#xa0;: %1 est illisible et n’a pas pu être renommé pour être conservé.</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>%1 était illisible&#xa0;: il a été conservé sous le nom %2 et un nouveau fichier a été écrit.</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>%1 est illisible&#xa0;: les valeurs par défaut affichées ici sont utilisées jusqu’à ce que vous appliquiez une adresse.</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>Impossible d’enregistrer l’adresse&#xa0;: %1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>Seule une adresse de cet ordinateur peut être utilisée, comme http://127.0.0.1:8080.</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>Serveur du modèle local</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>Une adresse de cet ordinateur.</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>Vide&#xa0;: celui que sert le serveur.</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>Pour en lancer un&#xa0;: llama-server -m model.gguf --port 8080, ou Ollama.</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>Langues pour lesquelles le modèle local est utilisé&#xa0;: %1.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>Pour en ajouter une, mettez son code (par exemple «&#xa0;it&#xa0;») dans la liste «&#xa0;languages&#xa0;» de %1, puis quittez et relancez Orvinta.</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>Supprimer les mots parasites</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>Retire «&#xa0;euh&#xa0;», «&#xa0;hum&#xa0;», «&#xa0;genre&#xa0;» et les faux départs.</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>Degré de retouche. «&#xa0;Désactivé&#xa0;» coupe entièrement le nettoyage.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>Nettoyage en local</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>Comportement de base et options de démarrage.</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>Réactiver l’application d’origine</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>Toujours copier dans le presse-papiers</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>Langue d’affichage</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Langue de l’interface d’Orvinta. Redémarrage requis pour l’appliquer.</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>Redémarrez Orvinta pour appliquer la nouvelle langue.</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>Démarrer Orvinta automatiquement à l’ouverture de session.</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>Afficher dans la zone de notification</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Garder l’icône d’Orvinta visible. Désactivez-la pour alléger la zone de notification — le raccourci fonctionne toujours.</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>Son au démarrage</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>Un carillon au début de l’enregistrement. Choisissez Désactivé pour le couper, ou l’un de nos sons. La sélection en joue un aperçu.</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>Machine à écrire pour les dictées courtes</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>Activé&#xa0;: les dictées courtes sont tapées caractère par caractère, les longues collées d’un coup. Désactivé&#xa0;: tout est collé d’un coup.</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>Seuil machine à écrire</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>Les enregistrements plus courts sont tapés, les plus longs collés.</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>Protéger l’application cible</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>Si vous changez d’application pendant la dictée, Orvinta ramène l’application d’origine au premier plan ou copie le texte dans le presse-papiers au lieu de l’écrire dans la nouvelle fenêtre.</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>Raccourci</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>Maintenez pour enregistrer. Relâchez pour transcrire et coller.</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>Appuyez une fois pour enregistrer. Appuyez à nouveau pour transcrire et coller.</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>RACCOURCI ACTUEL</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>PAR DÉFAUT</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>La plupart des claviers de PC gèrent Fn en interne et ne la signalent jamais au bureau. Si Fn ne lance pas la dictée, choisissez un autre raccourci.</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">Ouvrir les paramètres du clavier</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>Appuyer pour basculer</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Appuyez sur une touche avec Ctrl, Alt, Shift ou Super, ou maintenez seule Fn, Super droite, Alt droite ou Verr. Maj. Échap arrête l’enregistrement.</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>La langue que vous parlez, et comment la restituer.</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>Langue source</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>La détection automatique reconnaît plus de 99 langues.</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>Parlez dans une langue, obtenez le texte dans une autre.</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>Le modèle local gère la plupart des langues&#xa0;; sinon Whisper prend le relais (anglais seulement).</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>Raccourci de traduction</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>Appuyez pour activer ou désactiver la traduction. Cliquez dans le champ pour enregistrer un nouveau raccourci.</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>Cliquer pour saisir</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>Ce qui quitte votre ordinateur (divulgâchis&#xa0;: rien).</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>L’audio n’est jamais envoyé. Il est traité en local.</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>Les transcriptions restent sur votre ordinateur. Nous ne les voyons pas.</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>Aucune statistique d’usage, aucun compte requis.</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>Appuyez sur un raccourci…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>Cliquer pour saisir</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>La réponse du modèle local a été tronquée</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>Le modèle local ne répond plus</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>Erreur du modèle local (HTTP %1)</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>Connexion au modèle local perdue</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Orvinta n’a pas pu redémarrer. Quittez-le puis rouvrez-le pour appliquer la langue.</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Micro indisponible</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>Enregistrement non sauvegardé</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>Micro indisponible</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>Rien n’a été reconnu</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>Micro déconnecté</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>Le texte s’arrête là où le micro a été déconnecté</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>Le texte qui n’a pas été saisi à la dernière fermeture d’Orvinta est enregistré dans %1</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>L’enregistrement qu’Orvinta n’a pas pu transcrire avant d’être quitté la dernière fois est conservé dans %1</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>Vos paramètres n’ont pas pu être lus&#xa0;: Orvinta démarre donc avec les valeurs par défaut. L’ancien fichier est conservé sous %1</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>Vos paramètres dans %1 n’ont pas pu être lus&#xa0;: Orvinta démarre donc avec les valeurs par défaut.</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Traduction par Whisper — modèle local indisponible</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>Non traduit — modèle local indisponible</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>Non traduit — la traduction est revenue vide</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>Bloqué par la politique de contenu</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>Dictée trop longue pour l’IA — faites plus court</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>Limite de requêtes IA atteinte — réessayez dans un instant</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>Le modèle local se charge encore</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>Le modèle local est désactivé</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 — texte original copié dans le presse-papiers. Appuyez sur %2 pour coller.</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>Le modèle local n’a rien répondu</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>Collé dans %1</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>Collé dans l’application</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>L’application</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>%1 n’est plus là — texte copié dans le presse-papiers. Appuyez sur %2 pour coller.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>Impossible de revenir à %1 — texte copié dans le presse-papiers. Appuyez sur %2 pour coller.</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>La fenêtre active a changé — texte copié dans le presse-papiers. Appuyez sur %1 pour coller.</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>Aucun champ de texte actif — texte copié dans le presse-papiers. Appuyez sur %1 pour coller.</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>%1 points à régler</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Orvinta n’est pas entièrement configuré</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>Transcription</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>Inactif, prêt à enregistrer</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>À l’écoute…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>Transcription</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>Maintenez pour dicter</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>Relâchez le raccourci pour transcrire</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>Votre voix devient du texte</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>Aucun serveur de modèle local ne répond à %1. Configurez-en un dans les Paramètres, section «&#xa0;Nettoyage IA&#xa0;».</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>Le serveur à l’adresse %1 répond, mais son modèle manque ou se charge encore. Voir «&#xa0;Nettoyage IA&#xa0;» dans les Paramètres.</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1 n’est pas une adresse de cet ordinateur&#xa0;: le modèle local n’y est donc jamais interrogé. Modifiez-la dans les Paramètres, section «&#xa0;Nettoyage IA&#xa0;».</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>le modèle local</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>Avec %1</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>Somme de contrôle du modèle principal incorrecte</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>Somme de contrôle de l’encodeur incorrecte</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>Échec de l’extraction&#xa0;: %1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>échec d’unzip</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>l’archive ne contient aucun dossier %1</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>Impossible d’enregistrer le téléchargement&#xa0;: %1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>Impossible de lire le téléchargement&#xa0;: %1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>Impossible d’installer le modèle&#xa0;: %1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>Le serveur a répondu avec le statut HTTP %1</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>Téléchargement depuis %1 refusé&#xa0;: HTTPS uniquement, ou HTTP vers cet ordinateur</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">Impossible de joindre le serveur&#xa0;: %1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">Le serveur a fermé la connexion&#xa0;: %1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">Impossible d’établir une connexion sécurisée avec le serveur&#xa0;: %1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">Le téléchargement a échoué&#xa0;: %1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>Le modèle est introuvable après son installation</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>Impossible d’enregistrer le téléchargement&#xa0;: le disque est plein</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>Le serveur a redirigé le téléchargement trop de fois</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>Le serveur a envoyé plus que la taille attendue du fichier</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>La transcription n’a pas pu aboutir.</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé.</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>Vérification de l’intégrité</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>Installation du modèle</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>Modèle prêt</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>Le nettoyage s’effectue en local avec le modèle local. Rien ne quitte votre ordinateur.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>Le modèle local se prépare encore. Réessayez dans quelques minutes.</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>Le modèle local est désactivé — démarrez son serveur (ci-dessous) pour utiliser le nettoyage.</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>Conversationnel</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>Décontracté</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>Langue du système</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>Maintenir Super droite</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Maintenir Fn</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Espace</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Maintenir Verr. Maj.</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>Personnalisé&#xa0;: %1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>Indisponible avec Fn, qui ne fonctionne que maintenue enfoncée.</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>Ce clavier ne signale pas Fn au bureau&#xa0;: %1 reste le raccourci.</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>Désactivé&#xa0;: maintenez le raccourci pendant que vous parlez. Activé&#xa0;: un appui pour démarrer, un autre pour arrêter.</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1 est déjà utilisé par une autre application. Choisissez un autre raccourci.</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1 est déjà le raccourci de traduction d’Orvinta. Choisissez un autre raccourci.</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1 est déjà le raccourci de dictée d’Orvinta. Choisissez un autre raccourci.</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Paramètres d’Orvinta</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>Aucune (langue d’origine)</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Maintenir Fn</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>Maintenir Super droite</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>Maintenir Alt droite</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Maintenir Verr. Maj.</translation>
    </message>
    <message id="hotkey.key.ctrl">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="hotkey.key.return">
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message id="hotkey.key.space">
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message id="hotkey.key.backspace">
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message id="hotkey.key.esc">
        <source>Esc</source>
        <translation>Échap</translation>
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
        <translation>Retour</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>Continuer quand même</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>Retour</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>Essayez</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>Télécharger le modèle vocal</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>Orvinta transcrit sur votre ordinateur avec un modèle vocal Whisper. Il n’est téléchargé qu’une fois&#xa0;; votre audio ne quitte jamais cet ordinateur.</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>Fonctionne dans toutes les applications</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>Choisissez votre touche de dictée</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>Entendre ce que vous dites</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta n’écoute que lorsque vous maintenez votre raccourci. L’audio reste sur votre ordinateur et est supprimé dès la fin de la transcription.</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>Écrire dans toutes les applications et détecter votre raccourci</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>Place le texte transcrit exactement là où se trouve votre curseur — terminal, messagerie, e-mail ou éditeur de code — et détecte votre touche de dictée partout sur le bureau. Orvinta ne lit jamais le contenu de votre écran.</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>Tout est prêt — Orvinta peut écouter et écrire.</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>Échec du téléchargement — réessayez pour continuer</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>Téléchargement du modèle en attente…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>À l’écoute…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>Maintenir pour parler</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>Accès au micro</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>Pour capter ce que vous dites pendant que vous maintenez le raccourci.</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>Vos mots s’afficheront ici.</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>À l’écoute… relâchez pour transcrire.</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>La première transcription charge aussi le modèle vocal&#xa0;: elle prend donc un peu plus de temps.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>Le modèle vocal est en cours de téléchargement. Réessayez dès qu’il sera prêt.</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>Le modèle vocal n’a pas pu être téléchargé. Revenez à l’étape de téléchargement pour réessayer.</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>Terminal, messagerie, e-mail, éditeur de texte, navigateur, éditeur de code. S’il y a un curseur de texte, Orvinta y écrit.</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>De nombreux claviers de PC gèrent Fn en interne et ne la signalent jamais au bureau. Si Fn ne fait rien quand vous essayez, revenez ici et choisissez une autre touche.</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>Maintenez-la pendant que vous parlez, puis relâchez pour insérer le texte.</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>La voix en texte, partout sur votre ordinateur</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>Parlez.</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>C’est écrit.</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Maintenez une touche, dites ce que vous voulez dire, et Orvinta l’écrit là où se trouve votre curseur. Tout fonctionne sur cet ordinateur.</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>3× plus rapide que la saisie</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100&#xa0;% en local</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99+ langues</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>Maintenez </translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation> sur votre clavier, ou maintenez le bouton ci-dessous. Parlez, relâchez, et vos mots s’affichent ici.</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>(rien n’a été reconnu — réessayez)</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>Super droite</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>Maintenez Super droite. Absente de nombreux portables.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Maintenez la touche Fn, si le clavier signale Fn au bureau.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Espace</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>Combinaison classique. Maintenez-la.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Verr. Maj.</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Réaffecte la touche Verr. Maj.</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>Raccourci personnalisé (actuel)</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>Saisir un raccourci personnalisé</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>Appuyez à nouveau pour transcrire</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>Appuyez pour dicter</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>Appuyez à nouveau sur le raccourci pour transcrire</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>Super droite</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>Alt droite</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Verr. Maj.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>Impossible de modifier %1&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>Impossible de modifier %1&#xa0;: il ne peut pas être lu.</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1 est compilé depuis les sources&#xa0;: pour le mettre à jour, récupérez les nouvelles sources et relancez scripts/run.sh.</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1 vient d’un paquet&#xa0;: mettez-le à jour avec votre gestionnaire de paquets.</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Orvinta ne peut pas démarrer</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>À l’emplacement %1 se trouve un élément qui n’est pas un fichier&#xa0;; c’est là qu’Orvinta place le verrou qui ne laisse tourner qu’une seule copie. Supprimez-le ou renommez-le, puis relancez Orvinta.</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>Orvinta ne peut pas créer son fichier de verrou dans le dossier %1. Vérifiez que ce dossier vous appartient et qu’il est accessible en écriture, puis relancez Orvinta.</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvinta ne peut pas utiliser son fichier de verrou %1&#xa0;: %2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>Ce serveur X ne prend pas en charge la saisie simulée (XTEST).</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>Ce serveur X ne prend en charge ni la saisie simulée (XTEST) ni les événements clavier bruts (XInput 2).</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>Ce serveur X ne prend pas en charge les événements clavier bruts (XInput 2).</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>Une session Xorg standard fournit ce qui manque.</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>Ici, les raccourcis et la saisie ne fonctionnent que dans les fenêtres X11.</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>Dans une session X11 («&#xa0;GNOME on Xorg&#xa0;» à la connexion), tout fonctionne partout.</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>Impossible de revenir à l’application — texte copié dans le presse-papiers. Appuyez sur %1 pour coller.</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Appuyer sur Fn</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>Appuyer sur Super droite</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>Appuyer sur Alt droite</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Appuyer sur Verr. Maj.</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>Impossible de joindre le serveur&#xa0;: il a refusé la connexion.</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>Impossible de joindre le serveur&#xa0;: son nom est introuvable. Vérifiez la connexion à Internet.</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>Impossible de joindre le serveur&#xa0;: le réseau n’est pas disponible. Vérifiez la connexion à Internet.</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>Impossible de joindre le serveur via le proxy.</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>Le serveur a fermé la connexion avant la fin du téléchargement.</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>Impossible d’établir une connexion sécurisée avec le serveur&#xa0;: son certificat n’est pas digne de confiance.</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>Impossible d’établir une connexion sécurisée avec le serveur&#xa0;: il n’a pas répondu avec un protocole sécurisé.</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>Le téléchargement a échoué&#xa0;: la réponse du serveur est illisible.</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;refonte du pipeline audio pour réduire la latence&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>Messagerie</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>salut l’équipe, je pousse la release candidate pour relecture d’ici ~30 min</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>Bonjour Maya, merci pour les notes de lancement — quelques idées en vrac...</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>Appel avec Daniel — revoir les paliers de prix la semaine prochaine</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>Ça me va — j’approuve dès que les tests passent</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>Éditeur de code</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// analyse la sortie de whisper et renvoie la transcription finale</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1 n’est pas un fichier ordinaire&#xa0;: il n’a pas été lu et les valeurs par défaut sont utilisées.</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Maintenir Fn uniquement</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>Appuyez une fois pour commencer à parler, puis à nouveau pour insérer le texte.</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>Appuyez sur Super droite. Absente de nombreux portables.</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Appuyez sur la touche Fn, si le clavier signale Fn au bureau.</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>Combinaison classique. Un appui pour démarrer, un autre pour arrêter.</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>Appuyez sur %1 depuis votre clavier, parlez, puis appuyez à nouveau, et vos mots s’affichent ici. Ou maintenez le bouton ci-dessous pendant que vous parlez.</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>À l’écoute… appuyez à nouveau sur %1 pour transcrire.</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>Pour capter ce que vous dites après un appui sur le raccourci.</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>Appuyez sur une touche, dites ce que vous voulez dire, appuyez à nouveau, et Orvinta l’écrit là où se trouve votre curseur. Tout fonctionne sur cet ordinateur.</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvinta n’écoute qu’entre deux appuis sur votre raccourci. L’audio reste sur votre ordinateur et est supprimé dès la fin de la transcription.</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>Continuer alors qu’il manque quelque chose&#xa0;?</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>Tant que cela manque, Orvinta ne pourra ni enregistrer ni écrire de texte. La zone de notification continue d’indiquer de quoi il s’agit.</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>La démo ne peut pas fonctionner sans ce qui manque ci-dessous. Elle se débloquera d’elle-même dès que ce sera disponible.</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>Saisie et raccourcis impossibles sur cet écran</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>Vérifié sur cet ordinateur</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>Ce dont la dictée a besoin</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>Chaque carte indique ce qu’Orvinta a trouvé ici. Tout le traitement reste sur votre ordinateur.</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>Sans ce qui manque ci-dessus, Orvinta ne peut ni enregistrer ni écrire pour vous. La zone de notification continue de l’indiquer.</translation>
    </message>
    <message id="hud.pasteKeys.shiftInsert">
        <source>Shift+Insert</source>
        <translation>Maj+Inser</translation>
    </message>
    <message id="hud.pasteKeys.controlV">
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message id="menu.language.notListed">
        <source>Not listed</source>
        <translation>Non listée</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>Comment ajouter une langue&#xa0;: section «&#xa0;Nettoyage IA&#xa0;» des Paramètres</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Les langues du modèle local viennent de la variable d’environnement ORVINTA_LLM_LANGUAGES. La section «&#xa0;Nettoyage IA&#xa0;» des Paramètres les affiche et explique comment en ajouter une.</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>Les langues du modèle local viennent de language-model.json. La section «&#xa0;Nettoyage IA&#xa0;» des Paramètres les affiche et explique comment en ajouter une.</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>Autorisé&#xa0;: sur cet ordinateur, toute application peut utiliser le micro.</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>Disponible&#xa0;: ce serveur X permet à Orvinta de détecter les touches et d’écrire.</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>Pour en ajouter une, mettez son code (par exemple «&#xa0;it&#xa0;») dans ORVINTA_LLM_LANGUAGES, qui fixe cette liste à la place de %1, puis quittez et relancez Orvinta.</translation>
    </message>
</context>
</TS>
