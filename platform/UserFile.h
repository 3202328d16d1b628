#pragma once
#include <QString>

// Files the user may edit by hand (the settings, language-model.json): read
// only when they are files, and never overwritten when they cannot be read.
namespace UserFile {

// Whether `path` (through any symbolic link) is a regular file. Nothing else
// is ever opened: a FIFO blocks its reader until something writes to it, a
// device may never end, and a folder holds no settings.
bool isRegularFile(const QString &path);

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
