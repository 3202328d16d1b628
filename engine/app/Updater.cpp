/*
 * Decides how the running copy is updated and acts on it. If a package manager owns the
 * executable, it starts the first available software-update tool, putting the current desktop's
 * tool first; otherwise it shows a notice naming the version. Every platform access goes through
 * the Services callbacks, and the constructor fills any that were left empty with the real
 * implementations. The ownership question runs on the worker pool and its answer is cached in
 * m_packaged, while m_asking keeps overlapping checks from asking twice.
 */
#include "engine/app/Updater.h"

#include "engine/core/OnBackground.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

QList<Updater::Tool> Updater::tools()
{
    return {
        {QStringLiteral("gnome-software"), {QStringLiteral("--mode=updates")}, QStringLiteral("GNOME")},
        {QStringLiteral("plasma-discover"),
         {QStringLiteral("--mode"), QStringLiteral("Update")},
         QStringLiteral("KDE")},
    };
}

Updater::Updater(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    // showNotice gets no default because openUpdates ends with it on each path that starts no
    // tool.
    if (!m_services.showNotice)
        qFatal("Updater: a notice is required");
    if (!m_services.findExecutable)
        m_services.findExecutable = [](const QString &program) { return QStandardPaths::findExecutable(program); };
    if (!m_services.startDetached)
        m_services.startDetached = [](const QString &path, const QStringList &arguments) {
            return QProcess::startDetached(path, arguments, QString());
        };
    if (!m_services.packaged)
        m_services.packaged = [path = QCoreApplication::applicationFilePath()] { return ownedByPackageManager(path); };
    if (m_services.version.isEmpty())
        m_services.version = runningVersion();
    if (!m_services.currentDesktops)
        m_services.currentDesktops = [] {
            // For example, "ubuntu:GNOME" gives ["ubuntu", "GNOME"]; the empty entries from "::"
            // or a trailing ":" are dropped.
            return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        };
}

QString Updater::runningVersion()
{
    return QStringLiteral(ORVINTA_VERSION);
}

QString Updater::noticeText(bool packaged, const QString &version)
{
    if (packaged) {
        //% "Orvinta %1 came from a package: update it with your package manager."
        return qtTrId("menu.updates.packaged").arg(version);
    }
    //% "Orvinta %1 is built from source: to update, get the new source and run scripts/run.sh again."
    return qtTrId("menu.updates.fromSource").arg(version);
}

bool Updater::ownedByPackageManager(const QString &path)
{
    // dpkg-query reads its argument as a glob pattern: escaped, the path
    // matches itself alone.
    QString literal;
    for (const QChar c : path) {
        // For example, "/opt/a[1]/app" becomes "/opt/a\[1\]/app", so the brackets are matched
        // literally rather than as a character class.
        if (c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'\\')
            literal += u'\\';
        literal += c;
    }
    // rpm gets the path unchanged; only dpkg-query gets the escaped form. "--" ends option
    // parsing, so a path that begins with "-" is not taken for an option.
    const QList<std::pair<QString, QStringList>> queries = {
        {QStringLiteral("dpkg-query"), {QStringLiteral("--search"), QStringLiteral("--"), literal}},
        {QStringLiteral("rpm"), {QStringLiteral("--query"), QStringLiteral("--file"), QStringLiteral("--"), path}},
    };
    for (const auto &[program, arguments] : queries) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            continue;
        QProcess query;
        query.start(found, arguments);
        // A query still running after 3 s is killed and the next package manager is tried; the 1 s
        // wait lets the killed process end before QProcess goes out of scope.
        if (!query.waitForFinished(3000)) {
            query.kill();
            query.waitForFinished(1000);
            continue;
        }
        // A crash or a nonzero exit counts as not owned by that package manager. Only a normal
        // exit with code 0 answers true.
        if (query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0)
            return true;
    }
    return false;
}

void Updater::checkForUpdates()
{
    // The owner of a copy does not change while it runs.
    if (m_packaged) {
        openUpdates(*m_packaged);
        return;
    }
    // A check made while the answer is pending is dropped, not queued; the pending answer opens
    // the tool once.
    if (m_asking)
        return;
    m_asking = true;
    onBackground(m_services.packaged)
        .then(QCoreApplication::instance(), [self = QPointer<Updater>(this)](bool packaged) {
            if (!self)
                return;
            self->m_asking = false;
            self->m_packaged = packaged;
            self->openUpdates(packaged);
        });
}

void Updater::openUpdates(bool packaged)
{
    if (!packaged) {
        m_services.showNotice(noticeText(false, m_services.version));
        return;
    }
    QList<Tool> candidates = tools();
    const QStringList desktops = m_services.currentDesktops();
    // The tool of the running desktop first; the order stays otherwise.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](const Tool &tool) { return desktops.contains(tool.desktop, Qt::CaseInsensitive); });
    for (const Tool &tool : candidates) {
        const QString path = m_services.findExecutable(tool.program);
        if (path.isEmpty())
            continue;
        // A tool that is found but fails to start is logged, and the next tool is tried. The
        // packaged notice appears only when no tool started.
        if (m_services.startDetached(path, tool.arguments)) {
            qCInfo(lcEngine).noquote() << "updates: opened" << tool.program;
            return;
        }
        qCWarning(lcEngine).noquote() << "updates: could not start" << path;
    }
    m_services.showNotice(noticeText(true, m_services.version));
}
