#include "platform/UserFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace UserFile {

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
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
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, kept) ? kept : QString();
}

} // namespace UserFile
