#include "platform/MicrophoneAccess.h"

namespace {

// Linux desktops have no per-application microphone prompt: any process of
// the user may open the sound server's sources.
class LinuxMicrophoneAccess final : public MicrophoneAccess
{
public:
    Status status() const override { return Status::Authorized; }
    QFuture<bool> request() override { return QtFuture::makeReadyFuture(true); }
};

} // namespace

std::unique_ptr<MicrophoneAccess> MicrophoneAccess::create()
{
    return std::make_unique<LinuxMicrophoneAccess>();
}
