#pragma once
#include "platform/AppInstance.h"

#include <QString>

#include <memory>

class QMessageBox;

// The window that tells why Orvinta cannot start (the lock that lets one
// copy run is blocked), in the interface language installed: started from
// the application menu or at login, nobody reads standard error.
namespace CannotStart {

QString text(const AppInstance::Blocked &blocked);
// The message window for `blocked`, not shown yet.
std::unique_ptr<QMessageBox> window(const AppInstance::Blocked &blocked);

} // namespace CannotStart
