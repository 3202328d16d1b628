#pragma once
#include "core/Scheduler.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The "works everywhere" step: six kinds of application, one of them active
// at a time, its sample dictation typing itself in a mock window. While the
// step is on screen (`cycling`) the next application becomes active every
// 2.6 s; a click on a tile makes its application active at once and leaves
// the rhythm as it was.
class EverywhereStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the guide's step models")
    Q_PROPERTY(QVariantList samples READ sampleList CONSTANT)
    Q_PROPERTY(int active READ active NOTIFY activeChanged)
    Q_PROPERTY(QVariantMap current READ current NOTIFY activeChanged)
    Q_PROPERTY(bool cycling READ isCycling WRITE setCycling NOTIFY cyclingChanged)

public:
    struct Sample {
        QString icon;
        QString name;
        QColor background;
        QColor foreground;
        QString text;
        bool monospaced = false;
    };
    static constexpr int cycleMs = 2600;

    // In the interface language installed when called.
    static QList<Sample> samples();

    explicit EverywhereStepModel(Scheduler scheduler, QObject *parent = nullptr);

    QVariantList sampleList() const;
    int active() const { return m_active; }
    QVariantMap current() const;
    bool isCycling() const { return m_cycling; }
    void setCycling(bool cycling);

    // A click on a tile.
    Q_INVOKABLE void select(int index);
    // A new view of the step starts at the first application.
    Q_INVOKABLE void reset();

signals:
    void activeChanged();
    void cyclingChanged();

private:
    void setActive(int index);
    void scheduleAdvance();

    const QList<Sample> m_samples;
    int m_active = 0;
    bool m_cycling = false;
    PendingCall m_advance;
};
