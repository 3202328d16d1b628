#pragma once
#include "engine/ai/AIAvailabilityState.h"
#include "core/Scheduler.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class LocalLanguageModel;
class ReadinessMonitor;

// The AI cleanup page's logic: the cleanup switch (enabled only when a tone is
// chosen and the local model is available), the tone, the availability card,
// and the local model's server: its address and model name, which the user
// may change (kept in language-model.json), and what the server answers,
// asked again every few seconds while the page is on screen.
class AICleanupSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(bool cleanupEnabled READ cleanupEnabled WRITE setCleanupEnabled NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(QStringList toneNames READ toneNames CONSTANT)
    Q_PROPERTY(int toneIndex READ toneIndex NOTIFY changed)
    Q_PROPERTY(QString cardSymbol READ cardSymbol NOTIFY changed)
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
    Q_PROPERTY(bool cardWarning READ cardWarning NOTIFY changed)
    // Only a change of the server itself notifies these: the entries that
    // show them keep what the user typed through every other change.
    Q_PROPERTY(QString serverAddress READ serverAddress NOTIFY serverChanged)
    Q_PROPERTY(QString serverModel READ serverModel NOTIFY serverChanged)
    Q_PROPERTY(QString serverStateText READ serverStateText NOTIFY changed)
    Q_PROPERTY(bool serverReady READ serverReady NOTIFY changed)
    Q_PROPERTY(QString serverError READ serverError NOTIFY changed)
    Q_PROPERTY(QString serverNotice READ serverNotice NOTIFY changed)
    Q_PROPERTY(QString fileTooLargeText READ fileTooLargeText NOTIFY changed)
    Q_PROPERTY(QString serverFileUnreadable READ serverFileUnreadable NOTIFY changed)
    Q_PROPERTY(QString serverFileNotAFile READ serverFileNotAFile CONSTANT)
    Q_PROPERTY(QString serverLanguages READ serverLanguages NOTIFY serverChanged)
    Q_PROPERTY(QString serverLanguagesHowTo READ serverLanguagesHowTo CONSTANT)
public:
    // The card for one availability state.
    struct Card {
        QString symbol;
        QString text;
        bool warning = false;
    };
    static Card card(AIAvailabilityState state);
    static bool switchEnabled(bool toneOff, AIAvailabilityState state);
    // What the server part says for one state.
    static QString serverStateText(AIAvailabilityState state);

    // How often the page asks the server again while it is on screen: a
    // server that stops or starts shows within this time, though the state
    // "ready" is otherwise never asked again.
    static constexpr int pageRefreshMs = 3000;

    // Everything handed in outlives the model; `languageModel` is the
    // server the page shows and changes. `scheduler` times the page's
    // refresh (empty: timers do).
    AICleanupSectionModel(AppSettings &settings, ReadinessMonitor &readiness, LocalLanguageModel &languageModel,
                          Scheduler scheduler = {}, QObject *parent = nullptr);

    bool cleanupEnabled() const;
    void setCleanupEnabled(bool on);
    bool switchEnabled() const;
    QStringList toneNames() const;
    int toneIndex() const;
    Q_INVOKABLE void chooseTone(int index);
    QString cardSymbol() const { return card(state()).symbol; }
    QString cardText() const { return card(state()).text; }
    bool cardWarning() const { return card(state()).warning; }

    QString serverAddress() const;
    QString serverModel() const;
    // An address the layer refuses (one not on this computer, as a hand
    // edited file may hold) is never asked, and the page says so.
    QString serverStateText() const;
    bool serverReady() const { return state() == AIAvailabilityState::Available; }
    // Why the last address given was not taken; empty once one is.
    QString serverError() const { return m_serverError; }
    // What the last saving did beyond the address: an unreadable
    // language-model.json set aside, and under which name; empty otherwise.
    QString serverNotice() const { return m_serverNotice; }
    // language-model.json was too large to be read at the start, so the
    // defaults are in use; empty once an Apply wrote a new one.
    QString fileTooLargeText() const;
    // The language-model.json read at start could not be read: the page
    // says so, and that the defaults it shows stand until an address is
    // applied (which writes a new file); empty otherwise.
    QString serverFileUnreadable() const;
    // Something other than a file (a folder, a FIFO) was at the path of
    // language-model.json at the start: it was never opened and the defaults
    // are in use. No Apply can replace it, so the page says so until the app
    // starts again; empty otherwise.
    QString serverFileNotAFile() const;
    // The languages the model is asked in (language-model.json's
    // "languages"), by name, and how one is added: no control here sets them.
    QString serverLanguages() const;
    static QString serverLanguagesHowTo();
    // Uses and stores `address` and `model` when the address is on this
    // computer; otherwise keeps the server in use and says why in
    // serverError, each time alike. Returns whether they were taken.
    Q_INVOKABLE bool applyServer(const QString &address, const QString &model);

    // The page tells whether it is on screen; only then is its state asked
    // again every pageRefreshMs.
    Q_INVOKABLE void setPageShown(bool shown);
    bool isRefreshing() const { return m_refresh.isPending(); }

signals:
    void changed();
    void serverChanged();

private:
    AIAvailabilityState state() const;
    void scheduleRefresh();

    AppSettings &m_settings;
    ReadinessMonitor &m_readiness;
    LocalLanguageModel &m_languageModel;
    QString m_serverError;
    QString m_serverNotice;
    bool m_fileTooLarge = false;
    bool m_fileUnreadable = false;
    bool m_fileNotAFile = false;
    bool m_pageShown = false;
    PendingCall m_refresh;
};
