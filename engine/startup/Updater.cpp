/*
 * Opens the desktop's software-update tool for a copy a package manager owns, or emits a notice
 * instead. checkForUpdates asks once, off the GUI thread, whether the copy is packaged, caches the
 * answer in m_packaged, and reuses it on later checks. openUpdates puts the running desktop's tool
 * first, tries each installed candidate, and falls back to the notice when none starts.
 */
#include "engine/startup/Updater.h"

#include "core/OnBackground.h"
#include "platform/DesktopPrograms.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

// Among tools that do not match the running desktop, this order is kept by the stable partition
// below.
QList<Updater::Tool> Updater::tools()
{
    return {
        {QStringLiteral("gnome-software"), {QStringLiteral("--mode=updates")}, QStringLiteral("GNOME")},
        {QStringLiteral("plasma-discover"),
         {QStringLiteral("--mode"), QStringLiteral("Update")},
         QStringLiteral("KDE")},
    };
}

Updater::Updater(std::shared_ptr<DesktopPrograms> programs, QString version, QObject *parent)
    : QObject(parent), m_programs(std::move(programs)), m_version(std::move(version))
{
    // A null pointer ends the process here, so later code dereferences m_programs without a check.
    if (!m_programs)
        qFatal("Updater: the desktop's programs are required");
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

void Updater::checkForUpdates()
{
    // The owner of a copy does not change while it runs.
    if (m_packaged) {
        openUpdates(*m_packaged);
        return;
    }
    // A check made while the first ask is pending returns here; it does not queue a second
    // opening.
    if (m_asking)
        return;
    m_asking = true;
    // Captures the shared_ptr by value, so the programs object stays alive on the worker even if
    // this Updater is destroyed.
    onBackground([programs = m_programs] {
        return programs->runningCopyPackaged();
    }).then(QCoreApplication::instance(), [self = QPointer<Updater>(this)](bool packaged) {
        // The QPointer is null if the Updater was destroyed before the answer came; the answer is
        // then dropped.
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
        emit notice(noticeText(false, m_version), NoticeDisplay::Tone::Info, noticeSeconds);
        return;
    }
    QList<Tool> candidates = tools();
    // For example, with desktops ["KDE"], plasma-discover moves ahead of gnome-software; with
    // ["GNOME"], the order stays as listed.
    const QStringList desktops = m_programs->currentDesktops();
    // The tool of the running desktop first; the order stays otherwise.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](const Tool &tool) { return desktops.contains(tool.desktop, Qt::CaseInsensitive); });
    for (const Tool &tool : candidates) {
        const QString path = m_programs->find(tool.program);
        if (path.isEmpty())
            continue;
        if (m_programs->startDetached(path, tool.arguments)) {
            qCInfo(lcEngine).noquote() << "updates: opened" << tool.program;
            return;
        }
        qCWarning(lcEngine).noquote() << "updates: could not start" << path;
    }
    // Reached when no candidate is installed or none of them could be started.
    emit notice(noticeText(true, m_version), NoticeDisplay::Tone::Info, noticeSeconds);
}
