#include "platform/linux/XdgAutostartLoginItem.h"

#include "platform/Logging.h"
#include "platform/UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The entry's file as it was read: every line keeps its bytes, so what we do
// not change is written back exactly as the user left it. Only the keys of
// the [Desktop Entry] group are read and changed; later groups (actions) are
// not ours.
class EntryFile
{
public:
    bool exists = false;
    // A folder, a FIFO or a device: never opened, nor replaced.
    bool notAFile = false;
    // A file this user may not open (its administrator's, say): never
    // replaced, nor set aside.
    bool unreadable = false;
    // Read, and it has a [Desktop Entry] group: a desktop would read it.
    bool usable = false;

    // Why the entry cannot be read is logged when it differs from `told`,
    // the last reason logged, so that each look does not repeat it.
    static EntryFile read(const QString &path, UserFile::Contents::Status &told)
    {
        EntryFile entry;
        entry.exists = QFileInfo(path).isSymLink() || QFileInfo::exists(path);
        const UserFile::Contents contents = UserFile::read(path);
        const bool tell = contents.status != told;
        told = contents.status;
        entry.notAFile = contents.status == UserFile::Contents::Status::NotAFile;
        // A path that leads nowhere (a file where a folder of it should be)
        // holds no entry at all.
        entry.unreadable = entry.exists && contents.status == UserFile::Contents::Status::Failed;
        switch (tell ? contents.status : UserFile::Contents::Status::Read) {
        case UserFile::Contents::Status::Missing:
        case UserFile::Contents::Status::Read: break;
        case UserFile::Contents::Status::NotAFile:
            // Opening a FIFO would wait for a writer, and hold up the start for good.
            qCWarning(lcPlatform) << "the autostart entry" << path << "is not a regular file, so it is not read";
            break;
        case UserFile::Contents::Status::TooLarge:
            qCWarning(lcPlatform) << "the autostart entry" << path << "holds more than" << UserFile::largestReadable
                                  << "bytes, so it is not read";
            break;
        case UserFile::Contents::Status::Failed:
            qCWarning(lcPlatform) << "cannot read the autostart entry" << path << contents.error;
            break;
        }
        if (!contents.read())
            return entry;
        const QByteArray &bytes = contents.bytes;
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype newline = bytes.indexOf('\n', at);
            const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
            entry.m_lines << bytes.mid(at, end - at);
            at = end;
        }
        for (qsizetype i = 0; i < entry.m_lines.size(); ++i) {
            const QByteArray line = entry.m_lines.at(i).trimmed();
            if (!line.startsWith('['))
                continue;
            if (entry.m_groupStart >= 0) {
                entry.m_groupEnd = i;
                break;
            }
            if (line == "[Desktop Entry]")
                entry.m_groupStart = i + 1;
        }
        if (entry.m_groupStart >= 0 && entry.m_groupEnd < 0)
            entry.m_groupEnd = entry.m_lines.size();
        entry.usable = entry.m_groupStart >= 0;
        return entry;
    }

    bool has(const QString &key) const { return line(key) >= 0; }
    QString value(const QString &key) const
    {
        const qsizetype at = line(key);
        return at < 0 ? QString() : QString::fromUtf8(m_lines.at(at).mid(valueStart(at)).trimmed());
    }

    // Changes the value on the key's first line, or adds the key at the end
    // of the group.
    void set(const QString &key, const QString &value)
    {
        if (const qsizetype at = line(key); at >= 0) {
            const QByteArray &old = m_lines.at(at);
            m_lines[at] = old.left(valueStart(at)) + value.toUtf8() + lineEnd(old);
            return;
        }
        qsizetype at = m_groupEnd;
        while (at > m_groupStart && m_lines.at(at - 1).trimmed().isEmpty())
            --at;
        if (at > 0 && !m_lines.at(at - 1).endsWith('\n'))
            m_lines[at - 1] += '\n';
        m_lines.insert(at, (key + u'=' + value + u'\n').toUtf8());
        ++m_groupEnd;
    }
    void remove(const QString &key)
    {
        for (qsizetype at = line(key); at >= 0; at = line(key)) {
            m_lines.removeAt(at);
            --m_groupEnd;
        }
    }

    // Replaces characters `from` to `to` of the key's value (as value()
    // gives it) by `text`, the rest of the line as it was.
    void replaceInValue(const QString &key, qsizetype from, qsizetype to, const QString &text)
    {
        const qsizetype at = line(key);
        const QByteArray &old = m_lines.at(at);
        qsizetype start = valueStart(at);
        while (start < old.size() && (old.at(start) == ' ' || old.at(start) == '\t'))
            ++start;
        const QString rest = QString::fromUtf8(old.mid(start));
        m_lines[at] = old.left(start) + (rest.left(from) + text + rest.mid(to)).toUtf8();
    }

    QByteArray text() const { return m_lines.join(); }

private:
    qsizetype line(const QString &key) const
    {
        const QByteArray name = key.toUtf8();
        for (qsizetype i = m_groupStart; i >= 0 && i < m_groupEnd; ++i) {
            const QByteArray &text = m_lines.at(i);
            if (text.trimmed().startsWith('#'))
                continue;
            const qsizetype eq = text.indexOf('=');
            if (eq > 0 && text.left(eq).trimmed() == name)
                return i;
        }
        return -1;
    }
    qsizetype valueStart(qsizetype at) const { return m_lines.at(at).indexOf('=') + 1; }
    static QByteArray lineEnd(const QByteArray &line)
    {
        if (line.endsWith("\r\n"))
            return "\r\n";
        return line.endsWith('\n') ? "\n" : QByteArray();
    }

    QList<QByteArray> m_lines;
    qsizetype m_groupStart = -1;
    qsizetype m_groupEnd = -1;
};

bool isTrue(const QString &value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isFalse(const QString &value)
{
    return value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

const QString hiddenKey = QStringLiteral("Hidden");
const QString gnomeEnabledKey = QStringLiteral("X-GNOME-Autostart-enabled");
const QString execKey = QStringLiteral("Exec");

bool enabledIn(const EntryFile &entry)
{
    return entry.usable && !isTrue(entry.value(hiddenKey)) && !isFalse(entry.value(gnomeEnabledKey));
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

QList<XdgAutostartLoginItem::ExecArgument> XdgAutostartLoginItem::execArguments(const QString &exec)
{
    // First the string rules (\s, \n, \t, \r, \\), remembering where each
    // character stood in the line; then the Exec rules split at unquoted
    // spaces and undo the escapes inside double quotes.
    QString text;
    QList<qsizetype> from, to;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        QChar c = exec.at(i);
        const qsizetype start = i;
        if (c == u'\\' && i + 1 < exec.size()) {
            const QChar next = exec.at(i + 1);
            const qsizetype known = QStringView(u"sntr\\").indexOf(next);
            if (known >= 0) {
                c = QStringView(u" \n\t\r\\").at(known);
                ++i;
            }
        }
        text += c;
        from << start;
        to << i + 1;
    }
    QList<ExecArgument> arguments;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u' ') {
            ++i;
            continue;
        }
        ExecArgument argument;
        const qsizetype first = i;
        while (i < text.size() && text.at(i) != u' ') {
            if (text.at(i) != u'"') {
                argument.text += text.at(i++);
                continue;
            }
            for (++i; i < text.size() && text.at(i) != u'"'; ++i) {
                if (text.at(i) == u'\\' && i + 1 < text.size())
                    ++i;
                argument.text += text.at(i);
            }
            if (i < text.size())
                ++i;
        }
        argument.from = from.at(first);
        argument.to = to.at(i - 1);
        arguments << argument;
    }
    return arguments;
}

bool XdgAutostartLoginItem::isEnabled() const
{
    return enabledIn(EntryFile::read(entryPath(), m_told));
}

bool XdgAutostartLoginItem::isSwitchedOff() const
{
    const EntryFile entry = EntryFile::read(entryPath(), m_told);
    // What an entry we may not read says is not ours to know: someone put it
    // there on purpose, so no default overrides it.
    return entry.unreadable || (entry.usable && !enabledIn(entry));
}

std::optional<QString> XdgAutostartLoginItem::setEnabled(bool enabled)
{
    const QString path = entryPath();
    EntryFile entry = EntryFile::read(path, m_told);
    if (!enabled) {
        if (!enabledIn(entry))
            return std::nullopt;
        // Hidden rather than removed: deleting the user's file would not hide
        // a system-wide entry of the same name.
        entry.set(hiddenKey, QStringLiteral("true"));
        if (entry.has(gnomeEnabledKey))
            entry.set(gnomeEnabledKey, QStringLiteral("false"));
        return write(entry.text());
    }
    if (entry.notAFile) {
        //% "Could not change %1: it is not a regular file."
        return qtTrId("settings.general.launchAtLogin.error.notAFile").arg(path);
    }
    if (entry.unreadable) {
        //% "Could not change %1: it cannot be read."
        return qtTrId("settings.general.launchAtLogin.error.unreadable").arg(path);
    }
    if (!entry.exists)
        return write(freshEntry());
    if (!entry.usable) {
        setAside(path);
        return write(freshEntry());
    }
    const QByteArray before = entry.text();
    if (isTrue(entry.value(hiddenKey)))
        entry.remove(hiddenKey);
    if (isFalse(entry.value(gnomeEnabledKey)))
        entry.set(gnomeEnabledKey, QStringLiteral("true"));
    if (!entry.has(execKey)) {
        entry.set(execKey, quotedExecArgument(m_executable));
    } else if (const std::optional<ExecArgument> stale = staleProgram(entry.value(execKey))) {
        qCInfo(lcPlatform) << "the autostart entry starts" << stale->text << "instead of" << m_executable;
        entry.replaceInValue(execKey, stale->from, stale->to, quotedExecArgument(m_executable));
    }
    const QByteArray after = entry.text();
    return after == before ? std::nullopt : write(after);
}

std::optional<XdgAutostartLoginItem::ExecArgument> XdgAutostartLoginItem::staleProgram(const QString &exec) const
{
    // The first argument that names a program of ours, by its path or by its
    // bare name: what comes before it (env, nice, variables) is the user's.
    const QString name = QFileInfo(m_executable).fileName();
    for (const ExecArgument &argument : execArguments(exec)) {
        const bool byPath = argument.text.startsWith(u'/') && QFileInfo(argument.text).fileName() == name;
        if (!byPath && argument.text != name)
            continue;
        const QString program = byPath ? argument.text : QStandardPaths::findExecutable(argument.text);
        const QString canonical = QFileInfo(program).canonicalFilePath();
        const QString running = QFileInfo(m_executable).canonicalFilePath();
        const bool same = canonical.isEmpty() || running.isEmpty()
                              ? QDir::cleanPath(program) == QDir::cleanPath(m_executable)
                              : canonical == running;
        return same ? std::nullopt : std::optional<ExecArgument>(argument);
    }
    return std::nullopt;
}

QByteArray XdgAutostartLoginItem::freshEntry() const
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvinta\n"
                          "Comment=Push-to-talk dictation\nExec=%1\nTerminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedExecArgument(m_executable))
        .toUtf8();
}

void XdgAutostartLoginItem::setAside(const QString &path)
{
    // The user's file, though no desktop reads it: kept beside the new one
    // under a name desktops ignore.
    const QString kept = UserFile::setAside(path);
    if (!kept.isEmpty())
        qCWarning(lcPlatform) << "kept the unreadable autostart entry as" << kept;
    else
        qCWarning(lcPlatform) << "cannot keep the unreadable autostart entry" << path;
}

std::optional<QString> XdgAutostartLoginItem::write(const QByteArray &text) const
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcPlatform) << "cannot create the autostart folder for" << path;
        //% "Could not create the folder %1."
        return qtTrId("settings.general.launchAtLogin.error.folder").arg(QFileInfo(path).absolutePath());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        qCWarning(lcPlatform) << "cannot write the autostart entry" << path << file.errorString();
        //% "Could not write %1: %2"
        return qtTrId("settings.general.launchAtLogin.error.write").arg(path, file.errorString());
    }
    return std::nullopt;
}
