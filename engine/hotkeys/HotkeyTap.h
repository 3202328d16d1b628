#pragma once
#include "engine/hotkeys/HotkeyBinding.h"
#include "platform/GlobalKeySource.h"

#include <QObject>

#include <functional>
#include <optional>

// What the two global shortcuts share: the desktop key source they listen
// on, installed by start(), and the failure lines in the log. GUI thread only.
class HotkeyTap : public QObject
{
    Q_OBJECT

public:
    ~HotkeyTap() override;

    // Installs the tap: connects to the desktop and watches the binding. Once
    // installed, a further call only retries a binding that could not be
    // watched (for when the desktop has become usable or the other
    // application let go of the keys). Failures are logged, never thrown.
    void start();
    bool hasTap() const { return m_installed; }
    // Whether the current binding is being watched.
    bool isWatching() const { return m_watching; }
    // Whether a recorder may keep a chord for this shortcut: the tap watches
    // its binding, or no tap runs to say the desktop has the keys taken.
    // A tap let go for a recorder tries its binding with a grab of its own,
    // and lets go again.
    bool takesBinding();
    // While a shortcut recorder wants the keyboard, the tap lets go of its
    // keys (a chord's grab included) so they reach the recorder; false takes
    // them again. Binding changes meanwhile are kept for then.
    void setLetGo(bool letGo);
    bool isLetGo() const { return m_letGo; }
    // GlobalKeySource::lastEventTime of the tap's source.
    quint32 lastEventTime() const { return m_source.lastEventTime(); }
    qint64 lastEventAgeMs() const { return m_source.lastEventAgeMs(); }

protected:
    // `ownerName` opens every log line. `source`, the tap's own, outlives it.
    HotkeyTap(const char *ownerName, GlobalKeySource &source, QObject *parent);

    GlobalKeySource *source() const { return &m_source; }
    // The binding the source should watch now; none watches nothing.
    virtual std::optional<HotkeyBinding> watchedBinding() const = 0;
    // Hands watchedBinding() to the source when the tap is installed.
    void rewatch();
    // Called as the tap lets go: a press under way ends here.
    virtual void lettingGo() {}
    // Runs `handler` from the event loop, after the current event is done.
    void queue(const std::function<void()> &handler);

private:
    const char *m_ownerName;
    GlobalKeySource &m_source;
    bool m_installed = false;
    bool m_watching = false;
    bool m_letGo = false;
};
