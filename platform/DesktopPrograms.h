#pragma once
#include <QString>
#include <QStringList>

// The desktop's programs as "Check for Updates…" reaches them: which are
// installed, starting one, which desktop runs, and whether a package
// manager owns the copy running.
class DesktopPrograms
{
public:
    virtual ~DesktopPrograms() = default;

    // The full path of `program` on PATH, empty when it is not there.
    virtual QString find(const QString &program) = 0;
    // Starts `path` detached, without a shell, each argument as it is; false
    // when it did not start.
    virtual bool startDetached(const QString &path, const QStringList &arguments) = 0;
    // The desktop's names, as XDG_CURRENT_DESKTOP gives them.
    virtual QStringList currentDesktops() = 0;
    // Whether a package manager owns the running executable. The package
    // managers may take seconds to answer: asked on a worker thread.
    virtual bool runningCopyPackaged() = 0;
};
