#include "platform/KeyboardLayout.h"

#include <QMutex>

namespace {
QMutex currentLock;
KeyboardLayout *installed = nullptr;
} // namespace

KeyboardLayout *KeyboardLayout::current()
{
    QMutexLocker locker(&currentLock);
    if (installed)
        return installed;
    static const std::unique_ptr<KeyboardLayout> desktop = createDefault();
    return desktop.get();
}

void KeyboardLayout::setCurrent(KeyboardLayout *layout)
{
    QMutexLocker locker(&currentLock);
    installed = layout;
}
