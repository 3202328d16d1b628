#include "foundation/HotkeyRecorder.h"

#include "foundation/RecorderHost.h"
#include "foundation/RecorderKeys.h"

#include <QKeyEvent>
#include <QQuickWindow>

HotkeyRecorder::HotkeyRecorder(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope, false);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

HotkeyRecorder::~HotkeyRecorder()
{
    // A field that goes while armed gives the hotkeys back.
    if (m_reportedLive && m_host)
        m_host->reportLive(false, window());
}

void HotkeyRecorder::setHost(RecorderHost *host)
{
    if (m_host == host)
        return;
    if (m_reportedLive && m_host)
        m_host->reportLive(false, window());
    m_reportedLive = false;
    disconnect(m_hostConnection);
    m_host = host;
    if (m_host)
        m_hostConnection = connect(m_host, &RecorderHost::recordingChanged, this, &HotkeyRecorder::followHost);
    emit hostChanged();
    if (isComponentComplete())
        followHost();
}

void HotkeyRecorder::componentComplete()
{
    QQuickItem::componentComplete();
    followHost();
}

void HotkeyRecorder::followHost()
{
    setArmed(m_host && m_host->recording());
    if (m_armed)
        forceActiveFocus(Qt::OtherFocusReason);
}

void HotkeyRecorder::setArmed(bool armed)
{
    if (m_armed != armed) {
        m_armed = armed;
        emit armedChanged();
    }
    reportLive();
}

void HotkeyRecorder::reportLive()
{
    // Only an armed field that has the keyboard needs the keys: a window left
    // with a forgotten armed field must not leave dictation dead.
    const bool live = m_armed && hasActiveFocus() && window() && window()->isActive();
    if (live == m_reportedLive || !m_host)
        return;
    m_reportedLive = live;
    m_host->reportLive(live, window());
}

void HotkeyRecorder::followWindow()
{
    // A field left armed while the user is elsewhere would take the next
    // chord pressed on coming back (Ctrl+W to close the window) as the new
    // shortcut: leaving the window disarms it, as Escape does, and a click,
    // Space or Enter arms it again.
    if (window() && !window()->isActive())
        setArmed(false);
    else
        reportLive();
}

void HotkeyRecorder::keyPressEvent(QKeyEvent *event)
{
    if (!m_armed || !m_host) {
        // Space or Enter on a disarmed field arms it, as a click does.
        const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                               || event->key() == Qt::Key_Enter;
        if (m_host && activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            setArmed(true);
            return;
        }
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
    const auto decision = RecorderKeys::onKeyPress(event->nativeScanCode(), event->nativeModifiers(),
                                                   event->nativeVirtualKey() == KeyMap::fnKeysym);
    switch (decision.outcome) {
    case RecorderKeys::Outcome::Capture: {
        // The host stops recording first, so the field disarms as the new
        // binding lands.
        QPointer<RecorderHost> host = m_host;
        host->setRecording(false);
        if (host)
            host->onCapture(*decision.binding);
        break;
    }
    case RecorderKeys::Outcome::Disarm: setArmed(false); break;
    case RecorderKeys::Outcome::Refuse: m_host->refuse(); break;
    case RecorderKeys::Outcome::Ignore: break;
    }
}

void HotkeyRecorder::keyReleaseEvent(QKeyEvent *event)
{
    if (m_armed)
        event->accept();
    else
        QQuickItem::keyReleaseEvent(event);
}

void HotkeyRecorder::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    forceActiveFocus(Qt::MouseFocusReason);
    setArmed(true);
}

void HotkeyRecorder::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    reportLive();
}

void HotkeyRecorder::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    reportLive();
}

void HotkeyRecorder::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        connect(value.window, &QQuickWindow::activeChanged, this, &HotkeyRecorder::followWindow, Qt::UniqueConnection);
    // A field armed while hidden takes the keyboard once it shows.
    if (change == ItemVisibleHasChanged && value.boolValue && m_armed)
        forceActiveFocus(Qt::OtherFocusReason);
}
