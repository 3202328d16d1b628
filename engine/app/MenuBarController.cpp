/*
 * Keeps the status item's view of a dictation and two setting indicators. It maps between its own
 * State and DictationState's and mirrors the dictation through direct signal connections. It
 * follows two settings properties, looked up by name through Qt's meta-object system, over queued
 * connections. Setters forward to the DictationState, and the new state comes back through
 * mirrorState. Every change that can alter the icon goes through changingSymbol, which announces
 * the symbol name only when it really differs.
 */
#include "engine/app/MenuBarController.h"

#include "platform/Logging.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// The return after the switch catches any value the cases do not name and falls back to Idle.
MenuBarController::State fromDictation(DictationState::State state)
{
    switch (state) {
    case DictationState::State::Idle: return MenuBarController::State::Idle;
    case DictationState::State::Recording: return MenuBarController::State::Recording;
    case DictationState::State::Transcribing: return MenuBarController::State::Transcribing;
    case DictationState::State::Error: return MenuBarController::State::Error;
    }
    return MenuBarController::State::Idle;
}

DictationState::State toDictation(MenuBarController::State state)
{
    switch (state) {
    case MenuBarController::State::Idle: return DictationState::State::Idle;
    case MenuBarController::State::Recording: return DictationState::State::Recording;
    case MenuBarController::State::Transcribing: return DictationState::State::Transcribing;
    case MenuBarController::State::Error: return DictationState::State::Error;
    }
    return DictationState::State::Idle;
}

} // namespace

MenuBarController::MenuBarController(QObject *settings, QObject *parent)
    : MenuBarController(nullptr, settings, parent)
{
}

// Without a dictation it makes one parented to itself, so the two are deleted together. Without
// settings it returns early and both indicators stay false.
MenuBarController::MenuBarController(DictationState *dictation, QObject *settings, QObject *parent)
    : QObject(parent), m_dictation(dictation ? dictation : new DictationState({}, this)), m_settings(settings)
{
    followDictation();
    if (!settings)
        return;
    followProperty("targetLanguageCode", "followTargetLanguageCode()");
    followProperty("aiCleanupEnabled", "followAiCleanupEnabled()");
    followTargetLanguageCode();
    followAiCleanupEnabled();
}

void MenuBarController::followDictation()
{
    // Direct: the menu bar never shows a state the engine has left.
    connect(m_dictation, &DictationState::stateChanged, this, &MenuBarController::mirrorState);
    connect(m_dictation, &DictationState::lastErrorMessageChanged, this, &MenuBarController::mirrorLastErrorMessage);
    // The starting values are copied silently; later changes arrive through the two connections.
    m_state = fromDictation(m_dictation->state());
    m_lastErrorMessage = m_dictation->lastErrorMessage();
}

void MenuBarController::followProperty(const char *name, const char *slot)
{
    const QMetaObject *meta = m_settings->metaObject();
    // A missing name gives index -1, which yields an invalid property that the check below
    // rejects. A property without a notify signal is rejected too.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    if (!property.isValid() || !property.hasNotifySignal()) {
        qCWarning(lcEngine) << "settings object publishes no" << name;
        return;
    }
    // The slot string must match a slot's signature exactly, as in "followTargetLanguageCode()".
    const QMetaMethod handler = metaObject()->method(metaObject()->indexOfSlot(slot));
    // Queued: the indicator follows after the setting has been stored.
    connect(m_settings, property.notifySignal(), this, handler, Qt::QueuedConnection);
}

void MenuBarController::followTargetLanguageCode()
{
    // The QPointer turns null if the settings object is deleted. Any code other than "off" turns
    // the indicator on, for example "de".
    if (m_settings)
        setTranslateIndicator(m_settings->property("targetLanguageCode").toString() != QLatin1String("off"));
}

void MenuBarController::followAiCleanupEnabled()
{
    if (m_settings)
        setAiCleanupIndicator(m_settings->property("aiCleanupEnabled").toBool());
}

QString MenuBarController::statusSymbolName() const
{
    // An active state always wins. When idle, cleanup outranks translation, so with both
    // indicators on the symbol is "wand.and.sparkles".
    switch (m_state) {
    case State::Recording: return QStringLiteral("mic.fill");
    case State::Transcribing: return QStringLiteral("waveform");
    case State::Error: return QStringLiteral("exclamationmark.triangle");
    case State::Idle: break;
    }
    if (m_aiCleanupIndicator)
        return QStringLiteral("wand.and.sparkles");
    if (m_translateIndicator)
        return QStringLiteral("translate");
    return QStringLiteral("waveform.badge.microphone");
}

void MenuBarController::changingSymbol(const std::function<void()> &change)
{
    // For example, while recording, a change to an indicator leaves "mic.fill" unchanged, so
    // nothing is emitted.
    const QString before = statusSymbolName();
    change();
    const QString after = statusSymbolName();
    if (after != before)
        emit statusSymbolNameChanged(after);
}

void MenuBarController::setState(State state)
{
    // m_state is left alone here; it changes only when DictationState signals back into
    // mirrorState.
    m_dictation->setState(toDictation(state));
}

void MenuBarController::showError(const QString &message, double seconds)
{
    m_dictation->showError(message, seconds);
}

void MenuBarController::setScheduler(Scheduler scheduler)
{
    m_dictation->setScheduler(std::move(scheduler));
}

void MenuBarController::mirrorState(DictationState::State state)
{
    const State mirrored = fromDictation(state);
    // An unchanged state emits nothing, so listeners see each state once.
    if (mirrored == m_state)
        return;
    changingSymbol([&] {
        m_state = mirrored;
        emit stateChanged(mirrored);
    });
}

void MenuBarController::mirrorLastErrorMessage(const QString &message)
{
    m_lastErrorMessage = message;
    emit lastErrorMessageChanged(message);
}

void MenuBarController::setTranslateIndicator(bool on)
{
    if (on == m_translateIndicator)
        return;
    changingSymbol([&] {
        m_translateIndicator = on;
        emit translateIndicatorChanged(on);
    });
}

void MenuBarController::setAiCleanupIndicator(bool on)
{
    if (on == m_aiCleanupIndicator)
        return;
    changingSymbol([&] {
        m_aiCleanupIndicator = on;
        emit aiCleanupIndicatorChanged(on);
    });
}
