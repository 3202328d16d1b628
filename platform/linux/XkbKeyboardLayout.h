#pragma once
#include "platform/KeyboardLayout.h"

#include <QMutex>

struct xcb_connection_t;

// Reads the X server's current keymap and layout group through
// libxkbcommon-x11 on a connection of its own.
class XkbKeyboardLayout : public KeyboardLayout
{
public:
    XkbKeyboardLayout();
    ~XkbKeyboardLayout() override;

    std::optional<QString> character(quint16 macKeyCode) override;
    bool reportsFn() override;

private:
    bool connect();

    QMutex m_lock;
    xcb_connection_t *m_connection = nullptr;
    bool m_triedConnect = false;
    qint32 m_deviceId = -1;
};
