/*
 * Reads, sets aside and newly writes the user-editable files through POSIX calls, so file type,
 * size and open flags can be checked directly. read() checks the path, opens it without blocking,
 * checks the open descriptor again, then reads in growing chunks capped one byte past the limit.
 * setAside() renames to a timestamped name not yet taken. writeNew() creates a fresh 0600 file
 * under a numbered name and syncs both the file and its folder.
 */
#include "platform/UserFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UserFile {

Contents read(const QString &path, qint64 largest)
{
    Contents out;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        // A missing file is not an error: status stays Missing with no message, while any other
        // stat failure is Failed.
        if (errno != ENOENT) {
            out.status = Contents::Status::Failed;
            out.error = qt_error_string(errno);
        }
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = Contents::Status::NotAFile;
        return out;
    }
    // Checked before opening, so an oversized file is never read; the read loop catches one that
    // grows afterwards.
    if (st.st_size > largest) {
        out.status = Contents::Status::TooLarge;
        return out;
    }
    // Without waiting, and looked at again once open: a FIFO put in the
    // file's place since the look above must not block the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.status = Contents::Status::Failed;
        out.error = qt_error_string(errno);
        return out;
    }
    // fstat on the descriptor checks what was actually opened, not what the path named at stat
    // time.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.status = Contents::Status::NotAFile;
        return out;
    }
    // Read to its end, or to one byte past the limit for a file that grew
    // since the look.
    const qint64 most = largest + 1;
    // Sized one byte past the stated size, so reaching the end needs no growth: a 100-byte file
    // gets 101 bytes, reads 100, then a read returning 0 ends the loop.
    QByteArray bytes(qMin<qint64>(st.st_size + 1, most), Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have == most)
                break;
            // Doubles, capped at largest + 1: a file stated at 10 bytes that has grown goes 11,
            // 22, 44 and so on until it is all read or the cap is reached.
            bytes.resize(qMin<qint64>(2 * have, most));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            out.status = Contents::Status::Failed;
            out.error = qt_error_string(errno);
            ::close(fd);
            return out;
        }
        if (got == 0)
            break;
        have += got;
    }
    ::close(fd);
    // Having read largest + 1 bytes means the file is over the limit, even if it was within it at
    // stat time.
    if (have > largest) {
        out.status = Contents::Status::TooLarge;
        return out;
    }
    bytes.truncate(have);
    out.bytes = std::move(bytes);
    out.status = Contents::Status::Read;
    return out;
}

bool isOtherThanAFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".broken-") + stamp;
    QString kept = base;
    // Also steps past a name held by a dangling symbolic link, which exists() reports as absent.
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, kept) ? kept : QString();
}

QString writeNew(const QString &folder, const QString &stem, const QString &suffix, const QByteArray &data,
                 QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QString();
    };
    const auto error = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder));
    QString path;
    int file = -1;
    for (int n = 1; file < 0; ++n) {
        path = QDir(folder).filePath(stem + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString()) + suffix);
        // Never through a link, never over what is there.
        file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only an existing name moves on to the next number; any other error fails at once, and so
        // does the thousandth name.
        if (file < 0 && (errno != EEXIST || n >= 1000))
            return fail(QStringLiteral("cannot create %1: %2").arg(path, error()));
    }
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(file, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write or any error other than EINTR ends the loop; the shortfall is caught
        // below.
        if (n <= 0)
            break;
        written += n;
    }
    // A partly written or unsynced file is removed, so no truncated copy is left under the new
    // name.
    if (written < data.size() || ::fsync(file) != 0) {
        const QString reason = QStringLiteral("cannot write %1: %2").arg(path, error());
        ::close(file);
        ::unlink(QFile::encodeName(path).constData());
        return fail(reason);
    }
    ::close(file);
    // The new name is on the disk with the folder.
    if (const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return path;
}

} // namespace UserFile
