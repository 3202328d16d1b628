#include "platform/MicrophoneAccess.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"

namespace {

// Linux desktops have no per-application microphone prompt: any process of
// the user may open the sound server's sources.
class LinuxMicrophoneAccess final : public MicrophoneAccess
{
public:
    LinuxMicrophoneAccess() { logPlatformObjectMade("LinuxMicrophoneAccess"); }
    Status status() const override { return Status::Authorized; }
    QFuture<bool> request() override { return QtFuture::makeReadyFuture(true); }
};

} // namespace

std::unique_ptr<MicrophoneAccess> LinuxPlatform::makeMicrophoneAccess()
{
    return std::make_unique<LinuxMicrophoneAccess>();
}
