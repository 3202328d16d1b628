#include "engine/app/Updater.h"

#include "platform/Logging.h"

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
    if (!m_services.showNotice)
        qFatal("Updater: a notice is required");
    if (!m_services.findExecutable)
        m_services.findExecutable = [](const QString &program) { return QStandardPaths::findExecutable(program); };
    if (!m_services.startDetached)
        m_services.startDetached = [](const QString &path, const QStringList &arguments) {
            return QProcess::startDetached(path, arguments, QString());
        };
    if (!m_services.currentDesktops)
        m_services.currentDesktops = [] {
            return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        };
}

QString Updater::noticeText()
{
    //% "Updates for Orvinta come from the package manager that installed it."
    return qtTrId("menu.updates.fromPackageManager");
}

void Updater::checkForUpdates()
{
    QList<Tool> candidates = tools();
    const QStringList desktops = m_services.currentDesktops();
    // The tool of the running desktop first; the order stays otherwise.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](const Tool &tool) { return desktops.contains(tool.desktop, Qt::CaseInsensitive); });
    for (const Tool &tool : candidates) {
        const QString path = m_services.findExecutable(tool.program);
        if (path.isEmpty())
            continue;
        if (m_services.startDetached(path, tool.arguments)) {
            qCInfo(lcEngine).noquote() << "updates: opened" << tool.program;
            return;
        }
        qCWarning(lcEngine).noquote() << "updates: could not start" << path;
    }
    m_services.showNotice(noticeText());
}
