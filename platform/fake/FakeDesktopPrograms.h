#pragma once
#include "platform/DesktopPrograms.h"

#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <functional>

// Programs on a PATH of the test's own: each of `onPath` is found as
// /usr/bin/NAME, each of `failing` does not start. Records what was started
// and how often the owner of the copy was asked.
class FakeDesktopPrograms : public DesktopPrograms
{
public:
    QStringList onPath;
    QStringList failing;
    QStringList desktops;
    std::atomic_bool packaged = true;
    // Runs on the asking thread before the owner's answer (a test that holds
    // the answer back, or looks at the thread).
    std::function<void()> beforePackagedAnswer;

    // Program and arguments of each start, joined by spaces.
    QStringList started() const
    {
        QMutexLocker locker(&m_lock);
        return m_started;
    }
    int packageQueries() const { return m_packageQueries; }

    QString find(const QString &program) override
    {
        return onPath.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
    }
    bool startDetached(const QString &path, const QStringList &arguments) override
    {
        if (failing.contains(QFileInfo(path).fileName()))
            return false;
        QMutexLocker locker(&m_lock);
        m_started << (QStringList{path} + arguments).join(QLatin1Char(' '));
        return true;
    }
    QStringList currentDesktops() override { return desktops; }
    bool runningCopyPackaged() override
    {
        ++m_packageQueries;
        if (beforePackagedAnswer)
            beforePackagedAnswer();
        return packaged;
    }

private:
    mutable QMutex m_lock;
    QStringList m_started;
    std::atomic_int m_packageQueries = 0;
};
