/*
 * Keeps the process-wide list of grab holders behind one mutex. Aside locks it on construction and
 * lifts every holder's grabs, then restores them in its destructor, which runs before its member
 * locker releases the mutex.
 */
#include "platform/linux/OwnKeyGrabs.h"

namespace {

QList<OwnKeyGrabs::Holder *> &holders()
{
    static QList<OwnKeyGrabs::Holder *> list;
    return list;
}

} // namespace

QMutex &OwnKeyGrabs::lock()
{
    static QMutex mutex;
    return mutex;
}

void OwnKeyGrabs::add(Holder *holder)
{
    // Adding a holder twice is ignored, so one Aside lifts it only once.
    if (!holders().contains(holder))
        holders() << holder;
}

void OwnKeyGrabs::remove(Holder *holder)
{
    holders().removeAll(holder);
}

OwnKeyGrabs::Aside::Aside() : m_locker(&lock())
{
    for (Holder *holder : std::as_const(holders()))
        holder->liftGrabs();
}

OwnKeyGrabs::Aside::~Aside()
{
    for (Holder *holder : std::as_const(holders()))
        holder->restoreGrabs();
}

QList<unsigned> OwnKeyGrabs::Aside::keycodes() const
{
    QList<unsigned> codes;
    for (const Holder *holder : std::as_const(holders()))
        codes << holder->grabbedKeycodes();
    return codes;
}
