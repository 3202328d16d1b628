#pragma once
#include <QString>
#include <QStringList>

// Where Orvinta keeps files on disk. Recordings, chunks and transcripts hold
// the user's speech, so the temporary folder is private to the user (0700),
// never the shared /tmp itself.
class AppPaths
{
public:
    // "Orvinta" inside the XDG data folder (XDG_DATA_HOME, else ~/.local/share).
    static QString applicationSupportDir();

    // A per-user 0700 folder: $XDG_RUNTIME_DIR/orvinta, else /tmp/orvinta-<uid>.
    // Created on demand; a folder that is a link, belongs to someone else or
    // cannot be made private is refused and an empty string returned.
    static QString temporaryDir();

    // Makes `path` a folder only this user can enter (0700), unless it is
    // already one. A link, a file or another user's folder is refused: false,
    // with the reason in `*why`.
    static bool ensurePrivateDir(const QString &path, QString *why = nullptr);

    // A new file name in temporaryDir(): `prefix`, an upper-case UUID and
    // `suffix`. Empty when there is no private folder, so nothing of the
    // user's speech is ever written elsewhere.
    static QString newTemporaryFile(const QString &prefix, const QString &suffix);

    // The user's speech that newTemporaryFile() named, in temporaryDir(): a
    // name of "orvinta-", an optional lower-case word and '-', the UUID, an
    // optional "-chunk<n>", then ".wav" or ".txt" (a recording, its chunks and
    // the transcriber's texts of each). Nothing named otherwise is touched.
    enum class SpeechFiles {
        All,      // whoever made them: at start, when no other copy of ours runs
        MadeHere, // those whose name this process made (at quit)
    };
    // Removes them; answers how many went.
    static int removeSpeechFiles(SpeechFiles which);
    // Whether `fileName` is named as those files are.
    static bool isSpeechFileName(const QString &fileName);

    // The folder that holds whisper-cli: "resources" beside the executable,
    // unless ORVINTA_RESOURCES_DIR names another.
    static QString resourcesDir();

    // Makes the folders named by these environment variables absolute against
    // the current directory, which start-up changes afterwards.
    static void absolutizeEnvironment(const QStringList &names = pathVariables());
    static QStringList pathVariables();
};
