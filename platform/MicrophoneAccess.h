#pragma once
#include <QFuture>
#include <QObject>

#include <memory>

// Whether this process may record audio.
class MicrophoneAccess
{
    Q_GADGET
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };
    Q_ENUM(Status)

    virtual ~MicrophoneAccess() = default;
    virtual Status status() const = 0;
    // Asks the user where the desktop has such a prompt; resolves with whether
    // access is granted. It changes nothing that status() reports by itself.
    virtual QFuture<bool> request() = 0;
};
