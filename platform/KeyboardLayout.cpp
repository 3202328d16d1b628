/*
 * Holds the process-wide layout behind one mutex. When none is installed, current() hands out a
 * static layout that types nothing and reports Fn.
 */
#include "platform/KeyboardLayout.h"

#include <QMutex>

#include <utility>

namespace {

class NoKeyboardLayout final : public KeyboardLayout
{
public:
    std::optional<QString> character(quint16) override { return std::nullopt; }
    bool reportsFn() override { return true; }
};

QMutex currentLock;
KeyboardLayout *installed = nullptr;

} // namespace

KeyboardLayout *KeyboardLayout::current()
{
    QMutexLocker locker(&currentLock);
    if (installed)
        return installed;
    static NoKeyboardLayout none;
    return &none;
}

KeyboardLayout *KeyboardLayout::setCurrent(KeyboardLayout *layout)
{
    QMutexLocker locker(&currentLock);
    // Returns the old pointer without deleting it; the caller that installed it still owns it.
    return std::exchange(installed, layout);
}
