/*
 * Handles the life cycle shared by the global hotkeys. start opens the source once, rewatch hands
 * the subclass's watchedBinding to it, and setLetGo has the source watch nothing while a recorder
 * needs the keys. rewatch does nothing until start has succeeded. m_letGo overrides the binding,
 * and m_watching records whether the last watch succeeded.
 */
#include "engine/hotkeys/HotkeyTap.h"

#include "platform/GlobalKeySource.h"
#include "platform/Logging.h"

HotkeyTap::HotkeyTap(const char *ownerName, GlobalKeySource &source, QObject *parent)
    : QObject(parent), m_ownerName(ownerName), m_source(source)
{
}

HotkeyTap::~HotkeyTap()
{
    // The source outlives the tap: the keys it took go back with the tap.
    if (m_installed)
        m_source.watchNothing();
}

void HotkeyTap::start()
{
    if (m_installed) {
        if (!m_watching)
            rewatch();
        return;
    }
    if (!m_source.open()) {
        qCWarning(lcEngine).noquote() << QStringLiteral("%1: failed to create event tap — %2")
                                             .arg(QLatin1String(m_ownerName), m_source.lastError());
        return;
    }
    m_installed = true;
    rewatch();
}

void HotkeyTap::rewatch()
{
    if (!m_installed)
        return;
    // While let go, nothing is watched but the binding is kept, so setLetGo(false) restores it
    // through this same call.
    const std::optional<HotkeyBinding> binding = m_letGo ? std::nullopt : watchedBinding();
    if (!binding) {
        m_source.watchNothing();
        // Watching nothing counts as success, so a later start() does not retry it.
        m_watching = true;
        return;
    }
    m_watching = binding->isChord() ? m_source.watchChord(binding->modifiers(), binding->keyCode())
                                    : m_source.watchHeldKey(HotkeyBinding::specialKeyCode(binding->specialKey()));
    if (!m_watching)
        qCWarning(lcEngine).noquote() << QStringLiteral("%1: failed to create event tap — %2: %3")
                                             .arg(QLatin1String(m_ownerName), binding->displayName(),
                                                  m_source.lastError());
}

bool HotkeyTap::takesBinding()
{
    if (!m_installed)
        return true;
    if (!m_letGo)
        return m_watching;
    // Briefly takes the keys again to test the grab, then lets go once more. m_letGo is set
    // directly, so lettingGo is not called.
    m_letGo = false;
    rewatch();
    const bool taken = m_watching;
    m_letGo = true;
    rewatch();
    return taken;
}

void HotkeyTap::setLetGo(bool letGo)
{
    if (m_letGo == letGo)
        return;
    // lettingGo runs before the keys are dropped, so a subclass can still end a press that is
    // under way.
    if (letGo)
        lettingGo();
    m_letGo = letGo;
    rewatch();
}

void HotkeyTap::queue(const std::function<void()> &handler)
{
    QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
}
