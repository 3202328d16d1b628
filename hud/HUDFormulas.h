#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The HUD's computed values, shared by its views and its tests: the level
// bars' heights, the route badge and the running time.
class HUDFormulas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Height in points of bar `index` at `time` (seconds since 1 January 2001
    // UTC) for a level from 0 to 1; 4 for every bar while not animating.
    Q_INVOKABLE static double barHeight(int index, double time, double level, bool animating = true);
    // The ease-out timing curve (HUDStyle.easeOut) at `progress` from 0 to 1,
    // for pulses stepped by a timer instead of an animation.
    Q_INVOKABLE static double easeOut(double progress);
    // Seconds since 1 January 2001 UTC, the time base of the bars' ripple.
    Q_INVOKABLE static double referenceSeconds(const QDateTime &date);
    // "AUTO → EN" and the like; empty when translation is off.
    Q_INVOKABLE static QString routeBadgeText(const QString &targetLanguageCode, const QString &sourceLanguageCode);
    // "mm:ss" of the whole seconds from `startedAt` to `now`; minutes grow past 99.
    Q_INVOKABLE static QString elapsedText(const QDateTime &startedAt, const QDateTime &now);
};
