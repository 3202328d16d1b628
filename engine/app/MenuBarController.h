#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// What the status item shows: the dictation state, the last error, and two
// indicators that follow the translation and cleanup settings. It is also the
// lock against overlapping dictations: a press starts one only from `Idle`.
class MenuBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    // A null string when there is none.
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY lastErrorMessageChanged)
    Q_PROPERTY(bool translateIndicator READ translateIndicator NOTIFY translateIndicatorChanged)
    Q_PROPERTY(bool aiCleanupIndicator READ aiCleanupIndicator NOTIFY aiCleanupIndicatorChanged)
    Q_PROPERTY(QString statusSymbolName READ statusSymbolName NOTIFY statusSymbolNameChanged)

public:
    enum class State { Idle, Recording, Transcribing, Error };
    Q_ENUM(State)

    // Runs `callback` after `ms` milliseconds on the GUI thread.
    using Scheduler = std::function<void(qint64 ms, std::function<void()> callback)>;

    // Follows the published properties "targetLanguageCode" (QString) and
    // "aiCleanupEnabled" (bool) of `settings`, one turn of the event loop
    // after each change. Without settings both indicators stay off.
    explicit MenuBarController(QObject *settings, QObject *parent = nullptr);

    State state() const { return m_state; }
    void setState(State state);
    QString lastErrorMessage() const { return m_lastErrorMessage; }
    bool translateIndicator() const { return m_translateIndicator; }
    bool aiCleanupIndicator() const { return m_aiCleanupIndicator; }
    // The designed symbol name; the tray maps it to an icon.
    QString statusSymbolName() const;

    // Shows `message` in the error state, then returns to `Idle` after
    // `seconds` unless the state moved on meanwhile. Each call starts its own
    // reset; the first one due clears whichever error is showing.
    void showError(const QString &message, double seconds);

    // Tests replace the timer to step through time.
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

signals:
    void stateChanged(MenuBarController::State state);
    void lastErrorMessageChanged(const QString &message);
    void translateIndicatorChanged(bool on);
    void aiCleanupIndicatorChanged(bool on);
    void statusSymbolNameChanged(const QString &name);

private slots:
    void followTargetLanguageCode();
    void followAiCleanupEnabled();

private:
    void followProperty(const char *name, const char *slot);
    void setLastErrorMessage(const QString &message);
    void setTranslateIndicator(bool on);
    void setAiCleanupIndicator(bool on);
    // Announces a new symbol after `change` ran, when it differs.
    void changingSymbol(const std::function<void()> &change);

    QPointer<QObject> m_settings;
    State m_state = State::Idle;
    QString m_lastErrorMessage;
    bool m_translateIndicator = false;
    bool m_aiCleanupIndicator = false;
    Scheduler m_scheduler;
};
