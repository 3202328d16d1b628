#pragma once
#include <QString>

#include <atomic>
#include <memory>

// The blocking halves of installing a downloaded piece: hashing, moving into
// place and unpacking. They run on a worker thread and report plainly; the
// downloader turns the outcome into its phase on the GUI thread.
namespace ModelInstall {

// Texts are made on the GUI thread from the kind and its detail.
struct Outcome {
    enum class Kind {
        Installed,
        ReadFailed,     // detail: the file error
        InstallFailed,  // detail: the rename's error
        LaunchFailed,   // detail: why unzip did not start
        ExtractFailed,  // detail: unzip's standard error as it came
        ExtractNotText, // unzip failed with standard error that is not UTF-8
        FolderMissing,  // the archive unpacked without the folder
        Abandoned,      // the attempt was given up meanwhile; nothing installed
    };
    Kind kind = Kind::Installed;
    QString detail;
    bool ok() const { return kind == Kind::Installed; }
};

// SHA-256 of the file as 64 lower-case hex digits, read 1 MiB at a time so
// memory stays at one buffer whatever the size; empty when it cannot be read.
QString sha256Hex(const QString &path, QString *error = nullptr);

// Replaces `destination` with `parked` by one rename, so a reader sees the
// old file or the new one and never neither.
Outcome installFile(const QString &parked, const QString &destination);

// Unpacks `archive` with Debian's unzip into a staging folder inside
// `modelsDir` and renames the folder `folderName` from there into place. A
// failed or partial extraction installs nothing and leaves nothing behind;
// the archive is removed whatever the outcome. Once `abandoned` is set, the
// folder is no longer put in place.
Outcome extractFolder(const QString &archive, const QString &modelsDir, const QString &folderName,
                      const QString &unzipProgram = QStringLiteral("/usr/bin/unzip"),
                      std::shared_ptr<const std::atomic<bool>> abandoned = nullptr);

// Staging folders start with this, so a start can sweep what a crash left.
inline const QString stagingPrefix = QStringLiteral(".staging-");

} // namespace ModelInstall
