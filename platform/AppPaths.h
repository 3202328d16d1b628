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

    // A new file name in temporaryDir(): `prefix`, an upper-case UUID and
    // `suffix`. Empty when there is no private folder, so nothing of the
    // user's speech is ever written elsewhere.
    static QString newTemporaryFile(const QString &prefix, const QString &suffix);

    // The folder that holds whisper-cli: "resources" beside the executable,
    // unless ORVINTA_RESOURCES_DIR names another.
    static QString resourcesDir();

    // Makes the folders named by these environment variables absolute against
    // the current directory, which start-up changes afterwards.
    static void absolutizeEnvironment(const QStringList &names = pathVariables());
    static QStringList pathVariables();
};
