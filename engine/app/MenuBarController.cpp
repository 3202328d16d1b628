#include "engine/app/MenuBarController.h"

#include "platform/Logging.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QTimer>

#include <climits>
#include <cmath>

MenuBarController::MenuBarController(QObject *settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_scheduler = [this](qint64 ms, std::function<void()> callback) {
        QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, this, std::move(callback));
    };
    if (!settings)
        return;
    followProperty("targetLanguageCode", "followTargetLanguageCode()");
    followProperty("aiCleanupEnabled", "followAiCleanupEnabled()");
    followTargetLanguageCode();
    followAiCleanupEnabled();
}

void MenuBarController::followProperty(const char *name, const char *slot)
{
    const QMetaObject *meta = m_settings->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    if (!property.isValid() || !property.hasNotifySignal()) {
        qCWarning(lcEngine) << "settings object publishes no" << name;
        return;
    }
    const QMetaMethod handler = metaObject()->method(metaObject()->indexOfSlot(slot));
    // Queued: the indicator follows after the setting has been stored.
    connect(m_settings, property.notifySignal(), this, handler, Qt::QueuedConnection);
}

void MenuBarController::followTargetLanguageCode()
{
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
    const QString before = statusSymbolName();
    change();
    const QString after = statusSymbolName();
    if (after != before)
        emit statusSymbolNameChanged(after);
}

void MenuBarController::setState(State state)
{
    if (state == m_state)
        return;
    changingSymbol([&] {
        m_state = state;
        emit stateChanged(state);
    });
}

void MenuBarController::setLastErrorMessage(const QString &message)
{
    if (message == m_lastErrorMessage && message.isNull() == m_lastErrorMessage.isNull())
        return;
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

void MenuBarController::showError(const QString &message, double seconds)
{
    // A duration that is not a finite, non-negative number of seconds would
    // leave the error (and with it the dictation lock) up for good.
    if (!std::isfinite(seconds) || seconds < 0) {
        qCWarning(lcEngine) << "invalid error duration" << seconds << "- clearing at once";
        seconds = 0;
    }
    const qint64 ms = std::llround(std::min(seconds * 1000.0, double(INT_MAX)));

    setState(State::Error);
    setLastErrorMessage(message.isNull() ? QStringLiteral("") : message);
    QPointer<MenuBarController> self(this);
    m_scheduler(ms, [self] {
        if (!self || self->m_state != State::Error)
            return;
        self->setState(State::Idle);
        self->setLastErrorMessage(QString());
    });
}
