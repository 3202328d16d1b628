#pragma once
#include "platform/DesktopPrograms.h"

// PATH, the process's environment, detached processes, and dpkg or rpm
// asked about `executable`.
class LinuxDesktopPrograms : public DesktopPrograms
{
public:
    explicit LinuxDesktopPrograms(QString executable);

    QString find(const QString &program) override;
    bool startDetached(const QString &path, const QStringList &arguments) override;
    QStringList currentDesktops() override;
    bool runningCopyPackaged() override;

    // Whether dpkg or rpm lists `path` as a file of an installed package;
    // each is asked without a shell, the path one argument of its own.
    static bool ownedByPackageManager(const QString &path);

private:
    const QString m_executable;
};
