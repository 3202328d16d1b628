#pragma once
#include "hud/DictationHUDStateQml.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the HUD's views show: the dictation's state as the window presents
// it (during a fade-out it still holds the state that fades). Only
// DictationHUDController writes it; the views read it.
class StateHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the HUD controller")
    Q_PROPERTY(DictationHUDState state READ state NOTIFY stateChanged)
    Q_PROPERTY(float level READ level NOTIFY levelChanged)

public:
    using Clock = std::function<QDateTime()>;

    // `clock` is the time the views show the recording's length against;
    // empty, the wall clock.
    explicit StateHolder(QObject *parent = nullptr, Clock clock = {}) : QObject(parent), m_clock(std::move(clock)) {}

    DictationHUDState state() const { return m_state; }
    float level() const { return m_level; }
    Q_INVOKABLE QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // The permission card's two buttons. A click is told only while the card
    // shows, so a replaced card's buttons do nothing.
    Q_INVOKABLE void dismissPermission();
    Q_INVOKABLE void openPermissionSettings();

signals:
    void stateChanged();
    void levelChanged();
    // A click on the card's buttons, for whoever answers for the card.
    void permissionDismissed();
    void permissionSettingsRequested();

private:
    friend class DictationHUDController;
    void setState(const DictationHUDState &state);
    void setLevel(float level);

    Clock m_clock;
    DictationHUDState m_state;
    float m_level = 0;
    // Whether the card's buttons are live: from the card's showing until the
    // HUD shows something else or starts to fade out.
    bool m_cardButtonsLive = false;
};
