<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="hud.release">
        <source></source>
        <translation>離すと文字起こし</translation>
    </message>
    <message id="hud.transcribing">
        <source></source>
        <translation>文字起こし中…</translation>
    </message>
    <message id="hud.translating">
        <source>Translating to %1…</source>
        <translation>%1に翻訳中…</translation>
    </message>
    <message id="hud.cleaningUp">
        <source>Cleaning up…</source>
        <translation>クリーンアップ中…</translation>
    </message>
    <message id="hud.permission.mic.title">
        <source>Microphone access needed</source>
        <translation>マイクの許可が必要です</translation>
    </message>
    <message id="hud.permission.subtitle">
        <source>Click to open Settings and grant it</source>
        <translation>クリックして設定を開き、許可してください</translation>
    </message>
    <message id="hud.permission.mic.noSettings">
        <source>Allow Orvinta to use the microphone, then dictate again.</source>
        <translation>Orvintaにマイクの使用を許可してから、もう一度音声入力してください。</translation>
    </message>
    <message id="hud.permission.cta">
        <source></source>
        <translation>設定を開く</translation>
    </message>
    <message id="hud.permission.dismiss">
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message id="hud.permission.display.title">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>このディスプレイでは入力とホットキーが使えません</translation>
    </message>
    <message id="hud.permission.x11Only.title">
        <source>Hotkeys and typing work only in X11 windows here</source>
        <translation>ホットキーと入力はX11ウィンドウでのみ動作します</translation>
    </message>
    <message id="menu.translateTo">
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message id="menu.aiCleanup.title">
        <source>AI cleanup</source>
        <translation>AIクリーンアップ</translation>
    </message>
    <message id="menu.aiCleanup.subtitle">
        <source>For stutter-heavy speech — leave off if Whisper output already looks clean</source>
        <translation>言いよどみの多い話し方向け。Whisperの出力が十分きれいならオフのままで</translation>
    </message>
    <message id="menu.aiOff.openSettings">
        <source>Local model is off — open Settings</source>
        <translation>ローカルモデルがオフです。設定を開く</translation>
    </message>
    <message id="menu.settings">
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Orvinta</source>
        <translation>Orvintaを終了</translation>
    </message>
    <message id="menu.stats.thisWeek">
        <source>THIS WEEK</source>
        <translation>今週</translation>
    </message>
    <message id="menu.stats.dictations">
        <source>DICTATIONS</source>
        <translation>音声入力回数</translation>
    </message>
    <message id="onboarding.window.title">
        <source>Welcome to Orvinta</source>
        <translation>Orvintaへようこそ</translation>
    </message>
    <message id="onboarding.download.fileRow.name">
        <source>Speech model</source>
        <translation>音声モデル</translation>
    </message>
    <message id="onboarding.download.retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="settings.sidebar.aiCleanup">
        <source>AI cleanup</source>
        <translation>AIクリーンアップ</translation>
    </message>
    <message id="settings.aiCleanup.subtitle">
        <source>Make transcripts send-ready automatically.</source>
        <translation>文字起こしを自動的にそのまま送れる文章に整えます。</translation>
    </message>
    <message id="settings.aiCleanup.server.state.ready">
        <source>Ready: the server answers with the model.</source>
        <translation>準備完了：サーバーが応答し、モデルを利用できます。</translation>
    </message>
    <message id="settings.aiCleanup.server.state.modelMissing">
        <source>The server answers, but the model is missing or still loading.</source>
        <translation>サーバーは応答していますが、モデルがないか読み込み中です。</translation>
    </message>
    <message id="settings.aiCleanup.server.state.noServer">
        <source>No server answers at this address.</source>
        <translation>このアドレスで応答するサーバーがありません。</translation>
    </message>
    <message id="settings.window.cannotSave">
        <source>Settings can&apos;t be saved to %1. Changes last only until Orvinta quits.</source>
        <translation>設定を%1に保存できません。変更はOrvintaを終了するまでしか保持されません。</translation>
    </message>
    <message id="settings.aiCleanup.server.state.refused">
        <source>Refused: this address is not on this computer, so nothing is sent to it.</source>
        <translation>拒否されました：このアドレスはこのコンピューター上にないため、何も送信されません。</translation>
    </message>
    <message id="settings.aiCleanup.server.notAFile">
        <source>The address could not be saved: %1 is not a regular file.</source>
        <translation>アドレスを保存できませんでした：%1は通常のファイルではありません。</translation>
    </message>
    <message id="settings.aiCleanup.server.fileTooLarge">
        <source>%1 is larger than %2, so it was not read and the defaults are in use.</source>
        <translation>%1は%2を超えているため読み込まれず、既定値が使われています。</translation>
    </message>
    <message id="settings.aiCleanup.server.cannotKeep">
        <source>The address could not be saved: %1 could not be read, nor renamed to keep it.</source>
        <translation>アドレスを保存できませんでした：%1を読み込めず、保管のために名前を変更することもできませんでした。</translation>
    </message>
    <message id="settings.aiCleanup.server.keptUnreadable">
        <source>%1 could not be read, so it was kept as %2 and a new one was written.</source>
        <translation>%1を読み込めなかったため、%2として保管し、新しいファイルを書き込みました。</translation>
    </message>
    <message id="settings.aiCleanup.server.fileUnreadable">
        <source>%1 could not be read, so the defaults shown here are used until you apply an address.</source>
        <translation>%1を読み込めなかったため、アドレスを適用するまではここに表示されている既定値が使われます。</translation>
    </message>
    <message id="settings.aiCleanup.server.saveFailed">
        <source>The address could not be saved: %1</source>
        <translation>アドレスを保存できませんでした：%1</translation>
    </message>
    <message id="settings.aiCleanup.server.notLoopback">
        <source>Only an address on this computer can be used, like http://127.0.0.1:8080.</source>
        <translation>使えるのはこのコンピューター上のアドレスだけです（例：http://127.0.0.1:8080）。</translation>
    </message>
    <message id="settings.aiCleanup.server.address.title">
        <source>Local model server</source>
        <translation>ローカルモデルのサーバー</translation>
    </message>
    <message id="settings.aiCleanup.server.address.subtitle">
        <source>An address on this computer.</source>
        <translation>このコンピューター上のアドレス。</translation>
    </message>
    <message id="settings.aiCleanup.server.apply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="settings.aiCleanup.server.model.title">
        <source>Model name</source>
        <translation>モデル名</translation>
    </message>
    <message id="settings.aiCleanup.server.model.subtitle">
        <source>Empty: whatever the server serves.</source>
        <translation>空欄：サーバーが提供するモデル。</translation>
    </message>
    <message id="settings.aiCleanup.server.howTo">
        <source>To start one: llama-server -m model.gguf --port 8080, or Ollama.</source>
        <translation>起動方法：llama-server -m model.gguf --port 8080、またはOllama。</translation>
    </message>
    <message id="settings.aiCleanup.server.languages">
        <source>Languages the local model is used for: %1.</source>
        <translation>ローカルモデルを使う言語：%1。</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo">
        <source>To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again.</source>
        <translation>追加するには、その言語コード（例：「it」）を%1の「languages」リストに書き込み、Orvintaを終了してから起動し直してください。</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.title">
        <source>Remove filler words</source>
        <translation>つなぎ言葉を削除</translation>
    </message>
    <message id="settings.aiCleanup.fillerWords.subtitle">
        <source>Drop “um”, “uh”, “like”, and false starts.</source>
        <translation>「えー」「あの」「えっと」などや言い直しを取り除きます。</translation>
    </message>
    <message id="settings.aiCleanup.tone.title">
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message id="settings.aiCleanup.tone.subtitle">
        <source>How much to polish. “Off” disables cleanup entirely.</source>
        <translation>整える度合いです。「オフ」にするとクリーンアップを完全に無効にします。</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.title">
        <source></source>
        <translation>ローカルでのクリーンアップ</translation>
    </message>
    <message id="settings.sidebar.general">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="settings.general.subtitle">
        <source>Core behavior and startup options.</source>
        <translation>基本的な動作と起動オプション。</translation>
    </message>
    <message id="settings.general.protectFocus.mode.reactivate">
        <source>Try to reactivate original app</source>
        <translation>元のアプリに戻すことを試みる</translation>
    </message>
    <message id="settings.general.protectFocus.mode.clipboardOnly">
        <source>Always copy to clipboard</source>
        <translation>常にクリップボードにコピー</translation>
    </message>
    <message id="settings.general.displayLanguage.title">
        <source>Display language</source>
        <translation>表示言語</translation>
    </message>
    <message id="settings.general.displayLanguage.subtitle">
        <source>Language of the Orvinta interface. Restart required to apply.</source>
        <translation>Orvintaの画面の言語です。適用には再起動が必要です。</translation>
    </message>
    <message id="settings.general.language.restartBanner">
        <source>Restart Orvinta to apply the new language.</source>
        <translation>新しい言語を適用するにはOrvintaを再起動してください。</translation>
    </message>
    <message id="settings.general.language.relaunchNow">
        <source>Relaunch now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message id="settings.general.launchAtLogin.title">
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="settings.general.launchAtLogin.subtitle">
        <source>Start Orvinta automatically when you log in.</source>
        <translation>ログイン時にOrvintaを自動的に起動します。</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.title">
        <source>Show in tray</source>
        <translation>トレイに表示</translation>
    </message>
    <message id="settings.general.showMenuBarIcon.subtitle">
        <source>Keep the Orvinta icon visible. Turn off for a cleaner tray — the hotkey still works.</source>
        <translation>Orvintaのアイコンを常に表示します。オフにするとトレイがすっきりします（ホットキーは引き続き使えます）。</translation>
    </message>
    <message id="settings.general.soundOnStart.title">
        <source>Sound on start</source>
        <translation>開始時のサウンド</translation>
    </message>
    <message id="settings.general.soundOnStart.subtitle">
        <source>Chime when recording begins. Pick Off to disable, or any of our own sounds. Selecting plays a preview.</source>
        <translation>録音の開始時にチャイムを鳴らします。「オフ」で無効にするか、付属のサウンドから選べます。選ぶと試聴できます。</translation>
    </message>
    <message id="settings.general.typewriterMode.title">
        <source>Typewriter on short recordings</source>
        <translation>短い録音はタイプライター入力</translation>
    </message>
    <message id="settings.general.typewriterMode.subtitle">
        <source>On: short dictations are typed character by character; longer ones paste instantly. Off: everything pastes instantly.</source>
        <translation>オン：短い音声入力は1文字ずつ入力し、長いものはすぐに貼り付けます。オフ：すべてすぐに貼り付けます。</translation>
    </message>
    <message id="settings.general.typewriterThreshold.label">
        <source>Typewriter threshold</source>
        <translation>タイプライター入力のしきい値</translation>
    </message>
    <message id="settings.general.typewriterThreshold.description">
        <source>Recordings shorter than this are typed; longer ones are pasted.</source>
        <translation>これより短い録音は1文字ずつ入力し、長い録音は貼り付けます。</translation>
    </message>
    <message id="settings.general.protectFocus.title">
        <source>Protect focus target</source>
        <translation>入力先を保護</translation>
    </message>
    <message id="settings.general.protectFocus.subtitle">
        <source>If you switch apps while dictating, Orvinta brings the original app forward or copies the text to your clipboard instead of typing into the new window.</source>
        <translation>音声入力中にアプリを切り替えた場合、Orvintaは新しいウィンドウに入力せず、元のアプリを前面に戻すか、テキストをクリップボードにコピーします。</translation>
    </message>
    <message id="settings.sidebar.hotkey">
        <source>Hotkey</source>
        <translation>ホットキー</translation>
    </message>
    <message id="settings.hotkey.subtitle">
        <source>Press and hold to record. Release to transcribe and paste.</source>
        <translation>押し続けると録音します。離すと文字起こしして貼り付けます。</translation>
    </message>
    <message id="settings.hotkey.subtitle.tap">
        <source>Press once to record. Press again to transcribe and paste.</source>
        <translation>一度押すと録音します。もう一度押すと文字起こしして貼り付けます。</translation>
    </message>
    <message id="settings.hotkey.currentLabel">
        <source></source>
        <translation>現在のホットキー</translation>
    </message>
    <message id="settings.hotkey.preset.defaultBadge">
        <source></source>
        <translation>デフォルト</translation>
    </message>
    <message id="settings.hotkey.fnWarning.banner">
        <source>Most PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does not start dictation, choose another hotkey.</source>
        <translation>多くのPCキーボードはFnをキーボード内部で処理し、デスクトップに通知しません。Fnを押しても何も起きない場合は、別のホットキーを選んでください。</translation>
    </message>
    <message id="settings.hotkey.fnWarning.openSettings">
        <source>Open Keyboard Settings</source>
        <translation type="vanished">キーボード設定を開く</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.title">
        <source>Tap to toggle</source>
        <translation>短押しで切り替え</translation>
    </message>
    <message id="settings.hotkey.recorderHint">
        <source></source>
        <translation>Ctrl、Alt、Shift、Superのいずれかと一緒にキーを押すか、Fn、右Super、右Alt、Caps Lockのいずれかを単独で長押しします。Escapeで記録を中止します。</translation>
    </message>
    <message id="settings.sidebar.language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>What language you&apos;re speaking, and how to output it.</source>
        <translation>話す言語と、その出力方法。</translation>
    </message>
    <message id="settings.language.sourceLanguage.title">
        <source>Source language</source>
        <translation>入力言語</translation>
    </message>
    <message id="settings.language.sourceLanguage.subtitle">
        <source>Auto-detect works for 99+ languages.</source>
        <translation>自動検出は99以上の言語に対応しています。</translation>
    </message>
    <message id="settings.language.translate.title">
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message id="settings.language.translate.subtitle">
        <source>Speak in one language, get the output in another.</source>
        <translation>ある言語で話し、別の言語で出力します。</translation>
    </message>
    <message id="settings.language.translateTo.title">
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message id="settings.language.translateTo.subtitle">
        <source>The local model handles most; others fall back to Whisper (English only).</source>
        <translation>ほとんどはローカルモデルが処理し、それ以外はWhisperを使います（英語のみ）。</translation>
    </message>
    <message id="settings.language.translateToggle.title">
        <source>Translate shortcut</source>
        <translation>翻訳のショートカット</translation>
    </message>
    <message id="settings.language.translateToggle.subtitle">
        <source>Press to switch translation on or off. Click the field to record a new shortcut.</source>
        <translation>押すと翻訳のオン／オフを切り替えます。欄をクリックすると新しいショートカットを記録できます。</translation>
    </message>
    <message id="settings.language.translateToggle.recordHint">
        <source>Click to record</source>
        <translation>クリックして記録</translation>
    </message>
    <message id="settings.language.translateToggle.clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="settings.sidebar.privacy">
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message id="settings.privacy.subtitle">
        <source>What leaves your computer (spoiler: nothing).</source>
        <translation>コンピューターの外に出るもの（ネタバレ：何もありません）。</translation>
    </message>
    <message id="settings.privacy.claim.audio">
        <source>Audio is never uploaded. It&apos;s processed on-device.</source>
        <translation>音声がアップロードされることはありません。コンピューター上で処理されます。</translation>
    </message>
    <message id="settings.privacy.claim.transcripts">
        <source>Transcripts stay on your computer. We don&apos;t see them.</source>
        <translation>文字起こしはコンピューター内に残ります。私たちが見ることはありません。</translation>
    </message>
    <message id="settings.privacy.claim.analytics">
        <source>No analytics, no accounts required.</source>
        <translation>利用状況の分析なし、アカウント不要。</translation>
    </message>
    <message id="settings.recorder.armed">
        <source>Press a shortcut…</source>
        <translation>ショートカットを押してください…</translation>
    </message>
    <message id="settings.recorder.idle">
        <source>Click to record</source>
        <translation>クリックして記録</translation>
    </message>
    <message id="hud.ai.answerCutOff">
        <source>Local model answer was cut off</source>
        <translation>ローカルモデルの応答が途中で切れました</translation>
    </message>
    <message id="hud.ai.stoppedResponding">
        <source>Local model stopped responding</source>
        <translation>ローカルモデルが応答しなくなりました</translation>
    </message>
    <message id="hud.ai.httpError">
        <source>Local model error (HTTP %1)</source>
        <translation>ローカルモデルのエラー（HTTP %1）</translation>
    </message>
    <message id="hud.ai.connectionLost">
        <source>Lost connection to the local model</source>
        <translation>ローカルモデルとの接続が切れました</translation>
    </message>
    <message id="settings.general.language.relaunchFailed">
        <source>Orvinta could not start again. Quit and reopen it to apply the language.</source>
        <translation>Orvintaを再起動できませんでした。言語を適用するには、終了してから開き直してください。</translation>
    </message>
    <message id="menu.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>マイクを使用できません</translation>
    </message>
    <message id="menu.error.recordingNotSaved">
        <source>Couldn&apos;t save recording</source>
        <translation>録音を保存できませんでした</translation>
    </message>
    <message id="menu.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>文字起こしに失敗しました</translation>
    </message>
    <message id="hud.error.microphoneUnavailable">
        <source>Microphone unavailable</source>
        <translation>マイクを使用できません</translation>
    </message>
    <message id="hud.error.transcriptionFailed">
        <source>Transcription failed</source>
        <translation>文字起こしに失敗しました</translation>
    </message>
    <message id="hud.notice.nothingRecognized">
        <source>Nothing recognized</source>
        <translation>何も認識されませんでした</translation>
    </message>
    <message id="hud.notice.microphoneLost">
        <source>Microphone lost</source>
        <translation>マイクが切断されました</translation>
    </message>
    <message id="hud.notice.cutShort">
        <source>Text stops where the microphone was lost</source>
        <translation>テキストはマイクが切断された所で途切れています</translation>
    </message>
    <message id="hud.notice.untypedTextKept">
        <source>The text not typed when Orvinta last quit is saved in %1</source>
        <translation>前回Orvintaを終了したときに入力されなかったテキストは「%1」に保存されています</translation>
    </message>
    <message id="hud.notice.unfinishedRecordingKept">
        <source>The recording Orvinta could not transcribe before it last quit is saved in %1</source>
        <translation>前回Orvintaを終了するまでに文字起こしできなかった録音は「%1」に保存されています</translation>
    </message>
    <message id="hud.notice.settingsSetAside">
        <source>Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1</source>
        <translation>設定を読み込めなかったため、Orvintaは初期設定で起動します。以前のファイルは「%1」として保存されています</translation>
    </message>
    <message id="hud.notice.settingsUnreadable">
        <source>Your settings could not be read from %1, so Orvinta starts from its defaults.</source>
        <translation>「%1」の設定を読み込めなかったため、Orvintaは初期設定で起動します。</translation>
    </message>
    <message id="hud.translate.whisperFallback">
        <source>Whisper translation — local model unavailable</source>
        <translation>Whisperで翻訳（ローカルモデルは利用不可）</translation>
    </message>
    <message id="hud.translate.untranslated">
        <source>Not translated — local model unavailable</source>
        <translation>未翻訳（ローカルモデルは利用不可）</translation>
    </message>
    <message id="hud.translate.untranslatedEmpty">
        <source>Not translated — the translation came back empty</source>
        <translation>未翻訳（翻訳結果が空でした）</translation>
    </message>
    <message id="hud.ai.refused">
        <source>Blocked by content policy</source>
        <translation>コンテンツポリシーによりブロックされました</translation>
    </message>
    <message id="hud.ai.contextTooLong">
        <source>Dictation too long for AI — try shorter</source>
        <translation>音声入力がAIには長すぎます。短くしてみてください</translation>
    </message>
    <message id="hud.ai.rateLimited">
        <source>AI rate limited — try again in a moment</source>
        <translation>AIの利用制限に達しました。少し待ってから再試行してください</translation>
    </message>
    <message id="hud.ai.stillLoading">
        <source>Local model still loading</source>
        <translation>ローカルモデルを読み込み中です</translation>
    </message>
    <message id="hud.ai.off">
        <source>Local model is off</source>
        <translation>ローカルモデルがオフです</translation>
    </message>
    <message id="hud.ai.failedTextCopied">
        <source>%1 — original text copied to clipboard. Press %2 to paste.</source>
        <translation>%1。元のテキストをクリップボードにコピーしました。%2で貼り付けてください。</translation>
    </message>
    <message id="hud.ai.emptyAnswer">
        <source>Local model gave no answer</source>
        <translation>ローカルモデルから応答がありませんでした</translation>
    </message>
    <message id="hud.focus.reactivated">
        <source>Pasted in %1</source>
        <translation>%1に貼り付けました</translation>
    </message>
    <message id="hud.focus.reactivated.unnamed">
        <source>Pasted in the app</source>
        <translation>元のアプリに貼り付けました</translation>
    </message>
    <message id="hud.focus.clipboard.originalApp">
        <source>The app</source>
        <translation>元のアプリ</translation>
    </message>
    <message id="hud.focus.clipboard.originalGone">
        <source>%1 closed — text copied to clipboard. Press %2 to paste.</source>
        <translation>%1が終了しました。テキストをクリップボードにコピーしました。%2で貼り付けてください。</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed">
        <source>Couldn&apos;t switch back to %1 — text copied to clipboard. Press %2 to paste.</source>
        <translation>%1に戻れませんでした。テキストをクリップボードにコピーしました。%2で貼り付けてください。</translation>
    </message>
    <message id="hud.focus.clipboard.byPreference">
        <source>Focus changed — text copied to clipboard. Press %1 to paste.</source>
        <translation>フォーカスが変わりました。テキストをクリップボードにコピーしました。%1で貼り付けてください。</translation>
    </message>
    <message id="hud.focus.clipboard.noTextField">
        <source>No text field focused — text copied to clipboard. Press %1 to paste.</source>
        <translation>入力欄にフォーカスがありません。テキストをクリップボードにコピーしました。%1で貼り付けてください。</translation>
    </message>
    <message id="menu.readiness.title.multi">
        <source>%1 things need your attention</source>
        <translation>%1件の項目に対応が必要です</translation>
    </message>
    <message id="menu.readiness.title.single">
        <source>Orvinta isn&apos;t fully set up</source>
        <translation>Orvintaのセットアップが完了していません</translation>
    </message>
    <message id="menu.accessibility.orb.recording">
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message id="menu.accessibility.orb.transcribing">
        <source>Transcribing</source>
        <translation>文字起こし中</translation>
    </message>
    <message id="menu.accessibility.orb.error">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="menu.accessibility.orb.idle">
        <source>Idle, ready to record</source>
        <translation>待機中、録音できます</translation>
    </message>
    <message id="menu.status.title.recording">
        <source>Listening…</source>
        <translation>聞き取り中…</translation>
    </message>
    <message id="menu.status.title.transcribing">
        <source>Transcribing</source>
        <translation>文字起こし中</translation>
    </message>
    <message id="menu.status.title.idle">
        <source>Orvinta</source>
        <translation>Orvinta</translation>
    </message>
    <message id="menu.status.idle.hold">
        <source>Hold to dictate</source>
        <translation>押し続けて音声入力</translation>
    </message>
    <message id="menu.status.recording">
        <source>Release the hotkey to transcribe</source>
        <translation>ホットキーを離すと文字起こしします</translation>
    </message>
    <message id="menu.status.transcribing">
        <source>Turning your speech into text</source>
        <translation>音声をテキストに変換しています</translation>
    </message>
    <message id="menu.status.error.fallback">
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message id="menu.aiOff.hint.noServer">
        <source>No local model server answers at %1. Set one up under AI cleanup in Settings.</source>
        <translation>%1で応答するローカルモデルのサーバーがありません。設定の「AIクリーンアップ」で設定してください。</translation>
    </message>
    <message id="menu.aiOff.hint.modelNotReady">
        <source>The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings.</source>
        <translation>%1のサーバーは応答していますが、モデルがないか読み込み中です。設定の「AIクリーンアップ」を確認してください。</translation>
    </message>
    <message id="menu.aiOff.hint.refused">
        <source>%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings.</source>
        <translation>%1はこのコンピューター上のアドレスではないため、そこにあるローカルモデルには問い合わせません。設定の「AIクリーンアップ」で変更してください。</translation>
    </message>
    <message id="menu.aiCleanup.engine.local">
        <source>the local model</source>
        <translation>ローカルモデル</translation>
    </message>
    <message id="menu.aiCleanup.engine.unavailable">
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message id="menu.aiCleanup.using">
        <source>Using %1</source>
        <translation>%1を使用中</translation>
    </message>
    <message id="models.download.mainChecksumMismatch">
        <source>Main model checksum mismatch</source>
        <translation>メインモデルのチェックサムが一致しません</translation>
    </message>
    <message id="models.download.encoderChecksumMismatch">
        <source>Encoder checksum mismatch</source>
        <translation>エンコーダーのチェックサムが一致しません</translation>
    </message>
    <message id="models.download.extractFailed">
        <source>Extract failed: %1</source>
        <translation>展開に失敗しました：%1</translation>
    </message>
    <message id="models.download.unzipFailed">
        <source>unzip failed</source>
        <translation>unzipに失敗しました</translation>
    </message>
    <message id="models.download.folderMissing">
        <source>the archive holds no folder %1</source>
        <translation>アーカイブにフォルダー%1がありません</translation>
    </message>
    <message id="models.download.couldNotSave">
        <source>Could not save download: %1</source>
        <translation>ダウンロードを保存できませんでした：%1</translation>
    </message>
    <message id="models.download.couldNotRead">
        <source>Could not read download: %1</source>
        <translation>ダウンロードを読み込めませんでした：%1</translation>
    </message>
    <message id="models.download.couldNotInstall">
        <source>Could not install model: %1</source>
        <translation>モデルをインストールできませんでした：%1</translation>
    </message>
    <message id="models.download.httpStatus">
        <source>The server answered with HTTP status %1</source>
        <translation>サーバーがHTTPステータス%1を返しました</translation>
    </message>
    <message id="models.download.addressRefused">
        <source>Refused to download from %1: only HTTPS, or HTTP to this computer</source>
        <translation>%1からのダウンロードを拒否しました：HTTPS、またはこのコンピューターへのHTTPのみ使用できます</translation>
    </message>
    <message id="models.download.timedOut">
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message id="models.download.unreachable">
        <source>Could not reach the server: %1</source>
        <translation type="vanished">サーバーに接続できませんでした：%1</translation>
    </message>
    <message id="models.download.connectionClosed">
        <source>The server closed the connection: %1</source>
        <translation type="vanished">サーバーが接続を切断しました：%1</translation>
    </message>
    <message id="models.download.insecure">
        <source>No secure connection to the server could be made: %1</source>
        <translation type="vanished">サーバーと安全な接続を確立できませんでした：%1</translation>
    </message>
    <message id="models.download.failed">
        <source>The download failed: %1</source>
        <translation type="vanished">ダウンロードに失敗しました：%1</translation>
    </message>
    <message id="models.download.notReadyAfterInstall">
        <source>The model is not in place after installing it</source>
        <translation>インストール後にモデルが所定の場所にありません</translation>
    </message>
    <message id="models.download.diskFull">
        <source>Could not save download: the disk is full</source>
        <translation>ダウンロードを保存できませんでした：ディスクがいっぱいです</translation>
    </message>
    <message id="models.download.tooManyRedirects">
        <source>The server redirected the download too many times</source>
        <translation>サーバーによるダウンロードのリダイレクトが多すぎます</translation>
    </message>
    <message id="models.download.tooLarge">
        <source>The server sent more than the expected size of the file</source>
        <translation>サーバーがファイルの想定サイズを超えるデータを送信しました</translation>
    </message>
    <message id="onboarding.demo.transcriptionFailed">
        <source>The transcription couldn&apos;t be completed.</source>
        <translation>文字起こしを完了できませんでした。</translation>
    </message>
    <message id="onboarding.demo.recordingNotSaved">
        <source>The recording couldn&apos;t be saved.</source>
        <translation>録音を保存できませんでした。</translation>
    </message>
    <message id="onboarding.download.status.idle">
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message id="onboarding.download.status.downloading">
        <source>Downloading model</source>
        <translation>モデルをダウンロード中</translation>
    </message>
    <message id="onboarding.download.status.verifying">
        <source>Verifying integrity</source>
        <translation>整合性を検証中</translation>
    </message>
    <message id="onboarding.download.status.extracting">
        <source>Installing model</source>
        <translation>モデルをインストール中</translation>
    </message>
    <message id="onboarding.download.status.done">
        <source>Model ready</source>
        <translation>モデルの準備完了</translation>
    </message>
    <message id="onboarding.download.status.failed">
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.available">
        <source>Cleanup runs on-device via the local model. Nothing leaves your computer.</source>
        <translation>クリーンアップはローカルモデルによりコンピューター上で実行されます。外部には何も送信されません。</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.modelNotReady">
        <source>The local model is still getting ready. Try again in a few minutes.</source>
        <translation>ローカルモデルはまだ準備中です。数分後にもう一度お試しください。</translation>
    </message>
    <message id="settings.aiCleanup.infoCard.serverOff">
        <source>The local model is off — start its server (below) to use cleanup.</source>
        <translation>ローカルモデルがオフです。クリーンアップを使うには、そのサーバー（下記）を起動してください。</translation>
    </message>
    <message id="settings.aiCleanup.tone.off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="settings.aiCleanup.tone.conversational">
        <source>Conversational</source>
        <translation>会話調</translation>
    </message>
    <message id="settings.aiCleanup.tone.casual">
        <source>Casual</source>
        <translation>カジュアル</translation>
    </message>
    <message id="settings.aiCleanup.tone.professional">
        <source>Professional</source>
        <translation>ビジネス</translation>
    </message>
    <message id="settings.general.language.system">
        <source>Follow system</source>
        <translation>システムに従う</translation>
    </message>
    <message id="settings.general.typewriterThreshold.value">
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message id="settings.hotkey.preset.rcmd">
        <source>Right Super hold</source>
        <translation>右Superを長押し</translation>
    </message>
    <message id="settings.hotkey.preset.fn">
        <source>Fn hold</source>
        <translation>Fnを長押し</translation>
    </message>
    <message id="settings.hotkey.preset.default">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Space</translation>
    </message>
    <message id="settings.hotkey.preset.caps">
        <source>Caps Lock hold</source>
        <translation>Caps Lockを長押し</translation>
    </message>
    <message id="settings.hotkey.customActive">
        <source>Custom: %1</source>
        <translation>カスタム：%1</translation>
    </message>
    <message id="settings.hotkey.customEllipsis">
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message id="settings.hotkey.fnWarning.tapToggleDisabled">
        <source>Unavailable for Fn, which works only while held.</source>
        <translation>Fnでは使用できません。Fnは押している間だけ機能します。</translation>
    </message>
    <message id="settings.hotkey.fnNotReported">
        <source>This keyboard does not report Fn to the desktop, so %1 stays the hotkey.</source>
        <translation>このキーボードはFnをデスクトップに通知しないため、ホットキーは%1のままです。</translation>
    </message>
    <message id="settings.hotkey.tapToToggle.subtitle">
        <source>Off: hold the hotkey while you speak. On: tap once to start, tap again to stop.</source>
        <translation>オフ：話している間ホットキーを押し続けます。オン：1回押して開始、もう1回押して停止します。</translation>
    </message>
    <message id="settings.language.translateToggle.disabled">
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message id="settings.recorder.chordTaken">
        <source>%1 is already used by another application. Pick another shortcut.</source>
        <translation>%1は他のアプリケーションで使用されています。別のショートカットを選んでください。</translation>
    </message>
    <message id="settings.recorder.chordIsTranslate">
        <source>%1 is already Orvinta&apos;s translate shortcut. Pick another shortcut.</source>
        <translation>%1はすでにOrvintaの翻訳のショートカットです。別のショートカットを選んでください。</translation>
    </message>
    <message id="settings.recorder.chordIsHotkey">
        <source>%1 is already Orvinta&apos;s dictation hotkey. Pick another shortcut.</source>
        <translation>%1はすでにOrvintaの音声入力のホットキーです。別のショートカットを選んでください。</translation>
    </message>
    <message id="settings.window.title">
        <source>Orvinta Settings</source>
        <translation>Orvintaの設定</translation>
    </message>
    <message id="language.off">
        <source>Off (keep source language)</source>
        <translation>オフ（入力言語のまま）</translation>
    </message>
    <message id="language.auto">
        <source>Auto detect</source>
        <translation>自動検出</translation>
    </message>
    <message id="language.en">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="language.es">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="language.fr">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="language.de">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="language.it">
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message id="language.pt">
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message id="language.pt-BR">
        <source>Portuguese (Brazil)</source>
        <translation>ポルトガル語（ブラジル）</translation>
    </message>
    <message id="language.nl">
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message id="language.pl">
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message id="language.da">
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message id="language.no">
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message id="language.sv">
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message id="language.tr">
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message id="language.cs">
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message id="language.ru">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="language.uk">
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message id="language.zh">
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message id="language.zh-CN">
        <source>Chinese (Simplified)</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message id="language.zh-TW">
        <source>Chinese (Traditional)</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message id="language.ja">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="language.ko">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="language.vi">
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message id="language.ar">
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message id="language.hi">
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message id="language.he">
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message id="settings.general.soundOnStart.off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="menu.translateTo.off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="hotkey.hold.fn">
        <source>Fn hold</source>
        <translation>Fnを長押し</translation>
    </message>
    <message id="hotkey.hold.rightSuper">
        <source>Right Super hold</source>
        <translation>右Superを長押し</translation>
    </message>
    <message id="hotkey.hold.rightAlt">
        <source>Right Alt hold</source>
        <translation>右Altを長押し</translation>
    </message>
    <message id="hotkey.hold.capsLock">
        <source>Caps Lock hold</source>
        <translation>Caps Lockを長押し</translation>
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
        <translation>Space</translation>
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
        <translation>%1秒</translation>
    </message>
    <message id="menu.stats.duration.minutes">
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message id="menu.stats.duration.hours">
        <source>%1h %2m</source>
        <translation>%1時間%2分</translation>
    </message>
    <message id="onboarding.nav.back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.openSettings">
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cta">
        <source>Continue anyway</source>
        <translation>このまま続ける</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.cancel">
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message id="onboarding.permissions.allow">
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message id="onboarding.permissions.denied.openSettings">
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message id="onboarding.demo.title">
        <source>Try it out</source>
        <oldsource>Try it now</oldsource>
        <translation>試してみましょう</translation>
    </message>
    <message id="onboarding.download.title">
        <source>Download the speech model</source>
        <translation>音声モデルをダウンロード</translation>
    </message>
    <message id="onboarding.download.body">
        <source>Orvinta transcribes on your computer with a Whisper speech model. It downloads once; your audio never leaves this computer.</source>
        <oldsource>Orvinta transcribes on your computer with a Whisper model. It downloads once and never leaves this computer.</oldsource>
        <translation>OrvintaはWhisperの音声モデルを使い、コンピューター上で文字起こしします。ダウンロードは一度だけで、音声がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message id="onboarding.everywhere.title">
        <source>Works in every app</source>
        <translation>どのアプリでも使えます</translation>
    </message>
    <message id="onboarding.hotkey.title">
        <source>Pick your push-to-talk key</source>
        <translation>押して話すキーを選ぶ</translation>
    </message>
    <message id="onboarding.permissions.mic.benefit">
        <source>Hear what you say</source>
        <translation>話した内容を聞き取る</translation>
    </message>
    <message id="onboarding.permissions.mic.why">
        <source>Orvinta listens only when you hold your hotkey. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvintaが聞き取るのは、ホットキーを押している間だけです。音声はコンピューター内にとどまり、文字起こしが終わるとすぐに削除されます。</translation>
    </message>
    <message id="onboarding.permissions.ax.benefit">
        <source>Type into any app and listen for your hotkey</source>
        <translation>どのアプリにも入力し、ホットキーを検出</translation>
    </message>
    <message id="onboarding.permissions.ax.why">
        <source>Drops your transcribed text exactly where your cursor is — a terminal, a chat, an email or your code editor — and detects your push-to-talk key anywhere on the desktop. Orvinta never reads what&apos;s on your screen.</source>
        <translation>文字起こししたテキストを、ターミナル、チャット、メール、コードエディターなど、カーソルのある位置にそのまま入力します。また、デスクトップのどこでも押して話すキーを検出します。Orvintaが画面の内容を読み取ることはありません。</translation>
    </message>
    <message id="onboarding.permissions.allSet">
        <source>You&apos;re all set — Orvinta can listen and type.</source>
        <translation>準備完了です。Orvintaは聞き取りと入力ができます。</translation>
    </message>
    <message id="onboarding.nav.stepOf">
        <source>Step %1 of %2</source>
        <translation>ステップ%1/%2</translation>
    </message>
    <message id="onboarding.nav.getStarted">
        <source>Get started</source>
        <translation>はじめる</translation>
    </message>
    <message id="onboarding.nav.finish">
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message id="onboarding.nav.continue">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="onboarding.nav.hint.downloadFailed">
        <source>Download failed — retry to continue</source>
        <translation>ダウンロードに失敗しました。再試行してください</translation>
    </message>
    <message id="onboarding.nav.hint.waitingDownload">
        <source>Waiting for model download…</source>
        <translation>モデルのダウンロードを待っています…</translation>
    </message>
    <message id="onboarding.demo.button.recording">
        <source>Listening…</source>
        <translation>聞き取り中…</translation>
    </message>
    <message id="onboarding.demo.button.tryAgain">
        <source>Try again</source>
        <translation>もう一度</translation>
    </message>
    <message id="onboarding.demo.button.hold">
        <source>Hold to talk</source>
        <translation>押したまま話す</translation>
    </message>
    <message id="onboarding.everywhere.recording">
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message id="onboarding.demo.missing.mic.title">
        <source>Microphone access</source>
        <translation>マイクへのアクセス</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle">
        <source>Needed to capture what you say while you hold the hotkey.</source>
        <translation>ホットキーを押している間、話した内容を録音するために必要です。</translation>
    </message>
    <message id="onboarding.demo.output.idle">
        <source>Your words will appear here.</source>
        <translation>ここに言葉が表示されます。</translation>
    </message>
    <message id="onboarding.demo.output.recording">
        <source>Listening… release to transcribe.</source>
        <translation>聞き取り中…離すと文字起こしします。</translation>
    </message>
    <message id="onboarding.demo.output.transcribing">
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message id="onboarding.demo.output.warmup">
        <source>The first transcription also loads the speech model, so it takes a little longer.</source>
        <translation>最初の文字起こしでは音声モデルも読み込むため、少し時間がかかります。</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloading">
        <source>The speech model is being downloaded. Try again once it&apos;s ready.</source>
        <translation>音声モデルをダウンロードしています。準備ができたらもう一度お試しください。</translation>
    </message>
    <message id="onboarding.demo.output.modelDownloadFailed">
        <source>The speech model couldn&apos;t be downloaded. Go back to the download step to retry.</source>
        <translation>音声モデルをダウンロードできませんでした。ダウンロードのステップに戻って再試行してください。</translation>
    </message>
    <message id="onboarding.everywhere.body">
        <source>Terminal, chat, email, text editor, browser, code editor. If it has a text cursor, Orvinta types into it.</source>
        <translation>ターミナル、チャット、メール、テキストエディター、ブラウザー、コードエディター。テキストカーソルがあれば、Orvintaがそこに入力します。</translation>
    </message>
    <message id="onboarding.hotkey.fnWarning.banner">
        <source>Many PC keyboards handle Fn inside the keyboard and never report it to the desktop. If Fn does nothing when you try it, come back here and choose another key.</source>
        <translation>多くのPCキーボードはFnをキーボード内部で処理し、デスクトップに通知しません。試したときにFnが反応しなければ、ここに戻って別のキーを選んでください。</translation>
    </message>
    <message id="onboarding.hotkey.body">
        <source>Hold it while you speak, and let go to insert the text.</source>
        <oldsource>Hold it while you speak and let go to insert the text. You can change it later in Settings.</oldsource>
        <translation>話している間は押し続け、離すとテキストが入力されます。</translation>
    </message>
    <message id="onboarding.hotkey.preset.recommended">
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message id="onboarding.welcome.pill">
        <source>Voice-to-text, everywhere on your computer</source>
        <translation>コンピューターのどこでも音声をテキストに</translation>
    </message>
    <message id="onboarding.welcome.headline.speak">
        <source>Speak.</source>
        <translation>話すだけ。</translation>
    </message>
    <message id="onboarding.welcome.headline.type">
        <source>It types.</source>
        <translation>文字になる。</translation>
    </message>
    <message id="onboarding.welcome.body">
        <source>Hold a key, say what you mean, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>キーを押して話すだけで、Orvintaがカーソルのある場所に入力します。すべてこのコンピューター上で動作します。</translation>
    </message>
    <message id="onboarding.welcome.feature.faster">
        <source>3× faster than typing</source>
        <translation>タイピングの3倍速い</translation>
    </message>
    <message id="onboarding.welcome.feature.onDevice">
        <source>100% on-device</source>
        <translation>100%ローカル処理</translation>
    </message>
    <message id="onboarding.welcome.feature.languages">
        <source>99+ languages</source>
        <translation>99以上の言語</translation>
    </message>
    <message id="onboarding.demo.body.before">
        <source>Press and hold </source>
        <translation>どこでも</translation>
    </message>
    <message id="onboarding.demo.body.after">
        <source> anywhere on your keyboard, or hold the button below. Speak, release, and your words land right here.</source>
        <translation>を長押しするか、下のボタンを押し続けてください。話して離すと、言葉がここに入力されます。</translation>
    </message>
    <message id="onboarding.demo.output.empty">
        <source>(nothing recognized — try again)</source>
        <translation>（何も認識されませんでした。もう一度お試しください）</translation>
    </message>
    <message id="onboarding.demo.output.error">
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.label">
        <source>Right Super</source>
        <translation>右Super</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc">
        <source>Hold right Super. Many laptops lack it.</source>
        <oldsource>Hold right Super. Free on most desktops, but many laptops have no right Super key.</oldsource>
        <translation>右Superを長押し。ないノートPCも多いです。</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.label">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc">
        <source>Hold the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Fnキーを長押し。キーボードがFnをデスクトップに通知する場合に使えます。</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.label">
        <source>Ctrl + Alt + Space</source>
        <translation>Ctrl + Alt + Space</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc">
        <source>Classic chord. Press and hold.</source>
        <translation>定番の組み合わせ。押し続けます。</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.label">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="onboarding.hotkey.preset.caps.desc">
        <source>Repurposes Caps Lock.</source>
        <translation>Caps Lockを別の用途に使います。</translation>
    </message>
    <message id="onboarding.hotkey.custom.current">
        <source>Custom chord (current)</source>
        <translation>カスタムの組み合わせ（現在）</translation>
    </message>
    <message id="onboarding.hotkey.custom.record">
        <source>Record a custom chord</source>
        <translation>カスタムの組み合わせを記録</translation>
    </message>
    <message id="hud.release.toggle">
        <source>Press again to transcribe</source>
        <translation>もう一度押すと文字起こし</translation>
    </message>
    <message id="menu.status.idle.toggle">
        <source>Press to dictate</source>
        <translation>押して音声入力</translation>
    </message>
    <message id="menu.status.recording.toggle">
        <source>Press the hotkey again to transcribe</source>
        <translation>ホットキーをもう一度押すと文字起こしします</translation>
    </message>
    <message id="hotkey.key.rightSuper">
        <source>Right Super</source>
        <translation>右Super</translation>
    </message>
    <message id="hotkey.key.rightAlt">
        <source>Right Alt</source>
        <translation>右Alt</translation>
    </message>
    <message id="hotkey.key.capsLock">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.folder">
        <source>Could not create the folder %1.</source>
        <translation>フォルダー%1を作成できませんでした。</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.write">
        <source>Could not write %1: %2</source>
        <translation>%1を書き込めませんでした：%2</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.notAFile">
        <source>Could not change %1: it is not a regular file.</source>
        <translation>%1を変更できませんでした：通常のファイルではありません。</translation>
    </message>
    <message id="settings.general.launchAtLogin.error.unreadable">
        <source>Could not change %1: it cannot be read.</source>
        <translation>%1を変更できませんでした：読み取れません。</translation>
    </message>
    <message id="menu.updates.fromSource">
        <source>Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again.</source>
        <translation>Orvinta %1はソースからビルドされています。更新するには新しいソースを取得し、scripts/run.shを再実行してください。</translation>
    </message>
    <message id="menu.updates.packaged">
        <source>Orvinta %1 came from a package: update it with your package manager.</source>
        <translation>Orvinta %1はパッケージからインストールされています。パッケージマネージャーで更新してください。</translation>
    </message>
    <message id="app.cannotStart.title">
        <source>Orvinta cannot start</source>
        <translation>Orvintaを起動できません</translation>
    </message>
    <message id="app.cannotStart.notAFile">
        <source>Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again.</source>
        <translation>「%1」にファイルではないものがあります。ここは、Orvintaが1つだけ実行されるようにするためのロックを置く場所です。削除するか名前を変更してから、Orvintaをもう一度起動してください。</translation>
    </message>
    <message id="app.cannotStart.folder">
        <source>Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again.</source>
        <translation>フォルダー「%1」にOrvintaのロックファイルを作成できません。このフォルダーがご自分のもので書き込み可能であることを確認してから、Orvintaをもう一度起動してください。</translation>
    </message>
    <message id="app.cannotStart.failed">
        <source>Orvinta cannot use its lock file %1: %2</source>
        <translation>Orvintaはロックファイル「%1」を使用できません：%2</translation>
    </message>
    <message id="readiness.display.noTyping">
        <source>This X server offers no synthetic typing (XTEST).</source>
        <translation>このXサーバーは合成入力（XTEST）に対応していません。</translation>
    </message>
    <message id="readiness.display.noTypingNoKeys">
        <source>This X server offers no synthetic typing (XTEST) or raw keys (XInput 2).</source>
        <translation>このXサーバーは合成入力（XTEST）にも生のキーイベント（XInput 2）にも対応していません。</translation>
    </message>
    <message id="readiness.display.noKeys">
        <source>This X server offers no raw key events (XInput 2).</source>
        <translation>このXサーバーは生のキーイベント（XInput 2）に対応していません。</translation>
    </message>
    <message id="readiness.display.helps">
        <source>A standard Xorg session offers what is missing.</source>
        <translation>標準のXorgセッションなら、足りない機能がそろっています。</translation>
    </message>
    <message id="readiness.session.x11Only">
        <source>Hotkeys and typing work only in X11 windows here.</source>
        <translation>ここではホットキーと入力はX11ウィンドウでのみ動作します。</translation>
    </message>
    <message id="readiness.session.helps">
        <source>An X11 session (“GNOME on Xorg” at login) makes it work everywhere.</source>
        <translation>X11セッション（ログイン時に「GNOME on Xorg」を選択）なら、どこでも動作します。</translation>
    </message>
    <message id="hud.focus.clipboard.reactivateFailed.unnamed">
        <source>Couldn&apos;t switch back to the app — text copied to clipboard. Press %1 to paste.</source>
        <translation>元のアプリに戻れませんでした。テキストをクリップボードにコピーしました。%1で貼り付けてください。</translation>
    </message>
    <message id="hotkey.tap.fn">
        <source>Fn tap</source>
        <translation>Fnを短押し</translation>
    </message>
    <message id="hotkey.tap.rightSuper">
        <source>Right Super tap</source>
        <translation>右Superを短押し</translation>
    </message>
    <message id="hotkey.tap.rightAlt">
        <source>Right Alt tap</source>
        <translation>右Altを短押し</translation>
    </message>
    <message id="hotkey.tap.capsLock">
        <source>Caps Lock tap</source>
        <translation>Caps Lockを短押し</translation>
    </message>
    <message id="hotkey.key.code">
        <source>Key %1</source>
        <translation>キー%1</translation>
    </message>
    <message id="models.download.refused">
        <source>Could not reach the server: it refused the connection.</source>
        <translation>サーバーに接続できませんでした：接続が拒否されました。</translation>
    </message>
    <message id="models.download.hostNotFound">
        <source>Could not reach the server: its name was not found. Check the internet connection.</source>
        <translation>サーバーに接続できませんでした：サーバー名が見つかりません。インターネット接続を確認してください。</translation>
    </message>
    <message id="models.download.noNetwork">
        <source>Could not reach the server: the network is not available. Check the internet connection.</source>
        <translation>サーバーに接続できませんでした：ネットワークを利用できません。インターネット接続を確認してください。</translation>
    </message>
    <message id="models.download.proxy">
        <source>Could not reach the server through the proxy.</source>
        <translation>プロキシ経由でサーバーに接続できませんでした。</translation>
    </message>
    <message id="models.download.closedEarly">
        <source>The server closed the connection before the download was complete.</source>
        <translation>ダウンロードが終わる前にサーバーが接続を切断しました。</translation>
    </message>
    <message id="models.download.untrustedCertificate">
        <source>No secure connection to the server could be made: its certificate could not be trusted.</source>
        <translation>サーバーと安全な接続を確立できませんでした：サーバーの証明書を信頼できません。</translation>
    </message>
    <message id="models.download.notSecure">
        <source>No secure connection to the server could be made: it did not answer in a secure protocol.</source>
        <translation>サーバーと安全な接続を確立できませんでした：サーバーが安全なプロトコルで応答しませんでした。</translation>
    </message>
    <message id="models.download.unreadableAnswer">
        <source>The download failed: the server&apos;s answer could not be read.</source>
        <translation>ダウンロードに失敗しました：サーバーの応答を読み取れませんでした。</translation>
    </message>
    <message id="onboarding.everywhere.app.terminal">
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message id="onboarding.everywhere.sample.terminal">
        <source>$ git commit -m &quot;refactor audio pipeline for lower latency&quot;</source>
        <translation>$ git commit -m &quot;音声パイプラインを改修して遅延を短縮&quot;</translation>
    </message>
    <message id="onboarding.everywhere.app.chat">
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message id="onboarding.everywhere.sample.chat">
        <source>hey team, pushing the release candidate for review in ~30 min</source>
        <translation>みなさん、リリース候補を30分ほどでレビューに出します</translation>
    </message>
    <message id="onboarding.everywhere.app.email">
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message id="onboarding.everywhere.sample.email">
        <source>Hi Maya, thanks for the kickoff notes — a few quick thoughts...</source>
        <translation>マヤさん、キックオフのメモをありがとうございます。いくつか気づいた点を……</translation>
    </message>
    <message id="onboarding.everywhere.app.textEditor">
        <source>Text editor</source>
        <translation>テキストエディター</translation>
    </message>
    <message id="onboarding.everywhere.sample.textEditor">
        <source>Call with Daniel — revisit the pricing tiers next week</source>
        <translation>ダニエルさんと通話：来週、料金プランを見直す</translation>
    </message>
    <message id="onboarding.everywhere.app.browser">
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message id="onboarding.everywhere.sample.browser">
        <source>Looks good to me — approving once the tests pass</source>
        <translation>問題なさそうです。テストが通ったら承認します</translation>
    </message>
    <message id="onboarding.everywhere.app.codeEditor">
        <source>Code editor</source>
        <translation>コードエディター</translation>
    </message>
    <message id="onboarding.everywhere.sample.codeEditor">
        <source>// parse whisper output and return final transcript string</source>
        <translation>// whisperの出力を解析して最終的な文字起こしを返す</translation>
    </message>
    <message id="settings.aiCleanup.server.fileNotAFile">
        <source>%1 is not a regular file, so it was not read and the defaults are in use.</source>
        <translation>%1は通常のファイルではないため読み込まれず、既定値が使われています。</translation>
    </message>
    <message id="settings.hotkey.preset.fn.tap">
        <source>Fn hold only</source>
        <translation>Fnは長押しのみ</translation>
    </message>
    <message id="onboarding.hotkey.body.tap">
        <source>Press it once to start speaking, and again to insert the text.</source>
        <translation>一度押すと話し始められ、もう一度押すとテキストが入力されます。</translation>
    </message>
    <message id="onboarding.hotkey.preset.rcmd.desc.tap">
        <source>Tap right Super. Many laptops lack it.</source>
        <translation>右Superを短押し。ないノートPCも多いです。</translation>
    </message>
    <message id="onboarding.hotkey.preset.fn.desc.tap">
        <source>Tap the Fn key, where the keyboard reports it to the desktop.</source>
        <translation>Fnキーを短押し。キーボードがFnをデスクトップに通知する場合に使えます。</translation>
    </message>
    <message id="onboarding.hotkey.preset.default.desc.tap">
        <source>Classic chord. Press once to start, again to stop.</source>
        <translation>定番の組み合わせ。1回押して開始、もう1回押して停止します。</translation>
    </message>
    <message id="onboarding.demo.body.tap">
        <source>Press %1 anywhere on your keyboard, speak, and press it again: your words land right here. Or hold the button below while you speak.</source>
        <translation>どこでも%1を押して話し、もう一度押すと、言葉がここに入力されます。話している間、下のボタンを押し続けることもできます。</translation>
    </message>
    <message id="onboarding.demo.output.recording.tap">
        <source>Listening… press %1 again to transcribe.</source>
        <translation>聞き取り中…もう一度%1を押すと文字起こしします。</translation>
    </message>
    <message id="onboarding.demo.missing.mic.subtitle.tap">
        <source>Needed to capture what you say after you press the hotkey.</source>
        <translation>ホットキーを押した後に話した内容を録音するために必要です。</translation>
    </message>
    <message id="onboarding.welcome.body.tap">
        <source>Press a key, say what you mean, press it again, and Orvinta types it wherever your cursor is. Everything runs on this computer.</source>
        <translation>キーを押して話し、もう一度押すだけで、Orvintaがカーソルのある場所に入力します。すべてこのコンピューター上で動作します。</translation>
    </message>
    <message id="onboarding.permissions.mic.why.tap">
        <source>Orvinta listens only from one press of your hotkey to the next. Audio stays on your computer and is deleted the moment transcription finishes.</source>
        <translation>Orvintaが聞き取るのは、ホットキーを押してから次に押すまでの間だけです。音声はコンピューター内にとどまり、文字起こしが終わるとすぐに削除されます。</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.title.missing">
        <source>Continue with something missing?</source>
        <translation>足りないものがあるまま続けますか？</translation>
    </message>
    <message id="onboarding.permissions.skipConfirm.message.missing">
        <source>Orvinta won&apos;t be able to record or type text while it is missing. The tray keeps showing what it is.</source>
        <translation>足りないものがある間、Orvintaは録音もテキスト入力もできません。何が足りないかはトレイに引き続き表示されます。</translation>
    </message>
    <message id="onboarding.demo.missing.body.checked">
        <source>The demo can&apos;t run without what is missing below. It unlocks by itself once that is there.</source>
        <translation>下で足りないものがないと、デモは動きません。そろいしだい、自動的に使えるようになります。</translation>
    </message>
    <message id="onboarding.demo.missing.ax.display">
        <source>Typing and hotkeys can&apos;t work on this display</source>
        <translation>このディスプレイでは入力とホットキーが使えません</translation>
    </message>
    <message id="onboarding.permissions.pill.checked">
        <source>Checked on this computer</source>
        <translation>このコンピューターで確認済み</translation>
    </message>
    <message id="onboarding.permissions.title.needs">
        <source>What dictation needs</source>
        <translation>音声入力に必要なもの</translation>
    </message>
    <message id="onboarding.permissions.body.checked">
        <source>Each card says what Orvinta found here. All processing stays on your computer.</source>
        <translation>各カードに確認の結果を示しています。処理はすべてコンピューター上で行われます。</translation>
    </message>
    <message id="onboarding.permissions.skipWarning.missing">
        <source>Without what is missing above, Orvinta can&apos;t record or type for you. The tray keeps showing it.</source>
        <translation>上で足りないものがそろうまで、Orvintaは録音も入力もできません。トレイに引き続き表示されます。</translation>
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
        <translation>一覧にない</translation>
    </message>
    <message id="menu.language.footer.howToAdd">
        <source>How to add a language: AI cleanup in Settings</source>
        <translation>言語の追加方法：設定の「AIクリーンアップ」</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint.environment">
        <source>The local model&apos;s languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>ローカルモデルの言語は環境変数ORVINTA_LLM_LANGUAGESで決まります。設定の「AIクリーンアップ」に一覧と追加方法があります。</translation>
    </message>
    <message id="menu.language.footer.howToAdd.hint">
        <source>The local model&apos;s languages come from language-model.json. AI cleanup in Settings lists them and says how to add one.</source>
        <translation>ローカルモデルの言語はlanguage-model.jsonで決まります。設定の「AIクリーンアップ」に一覧と追加方法があります。</translation>
    </message>
    <message id="onboarding.permissions.mic.status.allowed">
        <source>Allowed: on this computer every app may use the microphone.</source>
        <translation>許可済み：このコンピューターでは、どのアプリもマイクを使えます。</translation>
    </message>
    <message id="onboarding.permissions.ax.status.available">
        <source>Available: this X server lets Orvinta listen for keys and type.</source>
        <translation>利用可能：このXサーバーでは、Orvintaがキーを検出して入力できます。</translation>
    </message>
    <message id="settings.aiCleanup.server.languagesHowTo.environment">
        <source>To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again.</source>
        <translation>追加するには、その言語コード（例：「it」）を環境変数ORVINTA_LLM_LANGUAGESに書き込み、Orvintaを終了してから起動し直してください。この変数が%1の代わりにこの一覧を決めます。</translation>
    </message>
</context>
</TS>
