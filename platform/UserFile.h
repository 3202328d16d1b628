#pragma once
#include <QByteArray>
#include <QString>

// Files the user may edit by hand (the settings, language-model.json, the
// autostart entry): read only when they are files of a sensible size, and
// never overwritten when they cannot be read.
namespace UserFile {

// What we write into any of them stays at a few kilobytes. A file far beyond
// that is not ours (or is damaged), and reading it would hold up every start.
constexpr qint64 largestReadable = 1024 * 1024;

// What reading one found.
struct Contents {
    enum class Status {
        Missing,
        // A folder, a FIFO, a device: never opened.
        NotAFile,
        // Larger than largestReadable: never read.
        TooLarge,
        // A file that could not be opened or read.
        Failed,
        Read,
    };
    Status status = Status::Missing;
    QByteArray bytes;
    // Why it failed, in the system's words.
    QString error;
    bool read() const { return status == Status::Read; }
};

// The bytes of `path` when it is a regular file (through any symbolic link)
// of at most `largest` bytes. Nothing else is ever opened: a FIFO blocks its
// reader until something writes to it, a device may never end, and a folder
// holds no settings. A file that grows while it is read is cut off one byte
// past `largest` and refused too.
Contents read(const QString &path, qint64 largest = largestReadable);

// Whether `path` names something that is not a regular file, which a write
// must not replace (a folder cannot be, a FIFO or a device would be lost).
bool isOtherThanAFile(const QString &path);

// Renames an unreadable file to "<path>.broken-<UTC time>" (with "-2", "-3"
// ... when that name is taken), so what the user wrote survives the file
// written in its place. The new path, or empty when it could not be renamed.
QString setAside(const QString &path);

// Writes `data` to a new file in `folder` (made when missing) that only this
// user can read (0600): "<stem><suffix>", or "<stem>-2<suffix>", "-3" ...
// when that name is taken, so an earlier file is never overwritten. The data
// is on the disk when this returns, so a power-off at the session's end
// keeps it. The file's path, or empty with the reason in `*why`.
QString writeNew(const QString &folder, const QString &stem, const QString &suffix, const QByteArray &data,
                 QString *why = nullptr);

} // namespace UserFile
