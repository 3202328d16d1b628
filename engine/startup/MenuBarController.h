#pragma once
#include "engine/dictation/DictationState.h"

#include <QObject>
#include <QString>

class AppSettings;

// What the status item shows: the dictation's state and last error, read
// from the engine's DictationState, and two indicators that follow the
// translation and cleanup settings. A view: it changes nothing it follows.
class MenuBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DictationState::State state READ state NOTIFY stateChanged)
    // A null string when there is none.
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY lastErrorMessageChanged)
    Q_PROPERTY(bool translateIndicator READ translateIndicator NOTIFY translateIndicatorChanged)
    Q_PROPERTY(bool aiCleanupIndicator READ aiCleanupIndicator NOTIFY aiCleanupIndicatorChanged)
    Q_PROPERTY(QString statusSymbolName READ statusSymbolName NOTIFY statusSymbolNameChanged)

public:
    using State = DictationState::State;

    // Follows `dictation` at once, and the target language and the cleanup
    // switch of `settings` one turn of the event loop after each change;
    // both must outlive it.
    MenuBarController(const DictationState &dictation, const AppSettings &settings, QObject *parent = nullptr);

    State state() const { return m_dictation.state(); }
    QString lastErrorMessage() const { return m_dictation.lastErrorMessage(); }
    bool translateIndicator() const { return m_translateIndicator; }
    bool aiCleanupIndicator() const { return m_aiCleanupIndicator; }
    // The designed symbol name; the tray maps it to an icon.
    QString statusSymbolName() const { return m_symbol; }

signals:
    void stateChanged(DictationState::State state);
    void lastErrorMessageChanged(const QString &message);
    void translateIndicatorChanged(bool on);
    void aiCleanupIndicatorChanged(bool on);
    void statusSymbolNameChanged(const QString &name);

private:
    void followSettings();
    void refreshSymbol();

    const DictationState &m_dictation;
    const AppSettings &m_settings;
    bool m_translateIndicator = false;
    bool m_aiCleanupIndicator = false;
    QString m_symbol;
};
