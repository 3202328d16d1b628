#include "platform/linux/XdgAutostartLoginItem.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The keys of the [Desktop Entry] group; later groups (actions) are not ours.
QHash<QString, QString> readEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup || line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

bool isTrue(const QString &value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString executable) : m_executable(std::move(executable))
{
    logPlatformObjectMade("XdgAutostartLoginItem");
}

QString XdgAutostartLoginItem::entryPath() const
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("autostart/orvinta.desktop"));
}

QString XdgAutostartLoginItem::quotedExecArgument(const QString &path)
{
    // Inside double quotes the Exec rules escape ", `, $ and \ with a
    // backslash; the .desktop string rules then double every backslash.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QLatin1String("\\\\"));
    return u'"' + quoted + u'"';
}

bool XdgAutostartLoginItem::isEnabled() const
{
    if (!QFile::exists(entryPath()))
        return false;
    const QHash<QString, QString> keys = readEntry(entryPath());
    if (isTrue(keys.value(QStringLiteral("Hidden"))))
        return false;
    const QString gnome = keys.value(QStringLiteral("X-GNOME-Autostart-enabled"));
    return gnome.isEmpty() || isTrue(gnome);
}

std::optional<QString> XdgAutostartLoginItem::setEnabled(bool enabled)
{
    if (enabled) {
        const bool current =
            isEnabled() && readEntry(entryPath()).value(QStringLiteral("Exec")) == quotedExecArgument(m_executable);
        return current ? std::nullopt : write(entryText(false));
    }
    return isEnabled() ? write(entryText(true)) : std::nullopt;
}

QString XdgAutostartLoginItem::entryText(bool hidden) const
{
    QString text =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvinta\n"
                       "Comment=Push-to-talk dictation\nExec=%1\nTerminal=false\n"
                       "X-GNOME-Autostart-enabled=%2\n")
            .arg(quotedExecArgument(m_executable), hidden ? QStringLiteral("false") : QStringLiteral("true"));
    if (hidden)
        text += QStringLiteral("Hidden=true\n");
    return text;
}

std::optional<QString> XdgAutostartLoginItem::write(const QString &text) const
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcPlatform) << "cannot create the autostart folder for" << path;
        //% "Could not create the folder %1."
        return qtTrId("settings.general.launchAtLogin.error.folder").arg(QFileInfo(path).absolutePath());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcPlatform) << "cannot write the autostart entry" << path << file.errorString();
        //% "Could not write %1: %2"
        return qtTrId("settings.general.launchAtLogin.error.write").arg(path, file.errorString());
    }
    return std::nullopt;
}
