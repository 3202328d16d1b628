#include "app/CannotStart.h"

#include "core/StringCatalog.h"

#include <QMessageBox>

QString CannotStart::text(const AppInstance::Blocked &blocked)
{
    StringCatalog::ensureInstalled();
    using Kind = AppInstance::Blocked::Kind;
    switch (blocked.kind) {
    case Kind::NotAFile:
        //% "Something that is not a file is at %1, where Orvinta keeps the lock that lets only one copy run. Remove or rename it, then start Orvinta again."
        return qtTrId("app.cannotStart.notAFile").arg(blocked.path);
    case Kind::FolderUnusable:
        //% "Orvinta cannot make its lock file in the folder %1. Make sure this folder belongs to you and can be written, then start Orvinta again."
        return qtTrId("app.cannotStart.folder").arg(blocked.path);
    case Kind::Failed: break;
    }
    //% "Orvinta cannot use its lock file %1: %2"
    return qtTrId("app.cannotStart.failed").arg(blocked.path, blocked.error);
}

std::unique_ptr<QMessageBox> CannotStart::window(const AppInstance::Blocked &blocked)
{
    StringCatalog::ensureInstalled();
    //% "Orvinta cannot start"
    return std::make_unique<QMessageBox>(QMessageBox::Critical, qtTrId("app.cannotStart.title"), text(blocked),
                                         QMessageBox::Ok);
}
