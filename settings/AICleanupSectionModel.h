#pragma once
#include "engine/ai/AIAvailabilityState.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class LocalLanguageModel;
class ReadinessMonitor;

// The AI cleanup page's logic: the cleanup switch (enabled only when a tone is
// chosen and the local model is available), the tone, the availability card,
// and the local model's server: its address and model name, which the user
// may change (kept in language-model.json), and what the server answers.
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
    Q_PROPERTY(bool hasServer READ hasServer CONSTANT)
    Q_PROPERTY(QString serverAddress READ serverAddress NOTIFY changed)
    Q_PROPERTY(QString serverModel READ serverModel NOTIFY changed)
    Q_PROPERTY(QString serverStateText READ serverStateText NOTIFY changed)
    Q_PROPERTY(bool serverReady READ serverReady NOTIFY changed)
    Q_PROPERTY(QString serverError READ serverError NOTIFY changed)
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

    // `languageModel` (null: the page shows no server part) outlives the model.
    AICleanupSectionModel(AppSettings *settings, ReadinessMonitor *readiness, LocalLanguageModel *languageModel,
                          QObject *parent = nullptr);

    bool cleanupEnabled() const;
    void setCleanupEnabled(bool on);
    bool switchEnabled() const;
    QStringList toneNames() const;
    int toneIndex() const;
    Q_INVOKABLE void chooseTone(int index);
    QString cardSymbol() const { return card(state()).symbol; }
    QString cardText() const { return card(state()).text; }
    bool cardWarning() const { return card(state()).warning; }

    bool hasServer() const { return m_languageModel != nullptr; }
    QString serverAddress() const;
    QString serverModel() const;
    QString serverStateText() const { return serverStateText(state()); }
    bool serverReady() const { return state() == AIAvailabilityState::Available; }
    // Why the last address given was not taken; empty once one is.
    QString serverError() const { return m_serverError; }
    // Uses and stores `address` and `model` when the address is on this
    // computer; otherwise keeps the server in use and says why in
    // serverError. Returns whether they were taken.
    Q_INVOKABLE bool applyServer(const QString &address, const QString &model);

signals:
    void changed();

private:
    AIAvailabilityState state() const;

    AppSettings *m_settings;
    ReadinessMonitor *m_readiness;
    LocalLanguageModel *m_languageModel;
    QString m_serverError;
};
