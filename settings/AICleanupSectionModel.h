#pragma once
#include "engine/ai/AIAvailabilityState.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class ReadinessMonitor;
class SystemSettingsLinks;

// The AI cleanup page's logic: the cleanup switch (enabled only when a tone is
// chosen and the local model is available), the tone and the availability card.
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
    Q_PROPERTY(bool cardHasButton READ cardHasButton NOTIFY changed)
public:
    // The card for one availability state.
    struct Card {
        QString symbol;
        QString text;
        bool warning = false;
        bool button = false;
    };
    static Card card(AIAvailabilityState state);
    static bool switchEnabled(bool toneOff, AIAvailabilityState state);

    AICleanupSectionModel(AppSettings *settings, ReadinessMonitor *readiness, SystemSettingsLinks *links,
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
    bool cardHasButton() const { return card(state()).button; }
    // The desktop's settings nearest to the local model's.
    Q_INVOKABLE void openSettings();

signals:
    void changed();

private:
    AIAvailabilityState state() const;

    AppSettings *m_settings;
    ReadinessMonitor *m_readiness;
    SystemSettingsLinks *m_links;
};
