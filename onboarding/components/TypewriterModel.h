#pragma once
#include "engine/core/Scheduler.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A text that types itself: while `active`, one more character (a whole
// grapheme: an accented letter or an emoji counts once) appears every
// `speed` seconds, the first one `speed` after the start. Becoming active and
// a new text both start over from nothing; becoming inactive stops, and a
// stopped run never adds another character.
class TypewriterModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY typed)
    Q_PROPERTY(int total READ total NOTIFY textChanged)
    Q_PROPERTY(QString typedText READ typedText NOTIFY typed)

public:
    // Views made in QML time themselves with a real timer.
    explicit TypewriterModel(QObject *parent = nullptr);
    TypewriterModel(Scheduler scheduler, QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    double speed() const { return m_speed; }
    void setSpeed(double seconds);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    int visibleCount() const { return m_visibleCount; }
    // Characters in the text.
    int total() const { return int(m_ends.size()); }
    QString typedText() const;
    // Whether a run is still adding characters.
    bool isTyping() const { return m_next.isPending(); }

signals:
    void textChanged();
    void speedChanged();
    void activeChanged();
    void typed();

private:
    void restart();
    void typeNext();
    void setVisibleCount(int count);

    QString m_text;
    // Where each character ends, in UTF-16 units.
    QList<qsizetype> m_ends;
    double m_speed = 0.03;
    bool m_active = false;
    int m_visibleCount = 0;
    PendingCall m_next;
};

// The text cursor after a typed text: visible at first, then hidden and
// shown in turn every half second while `active`; a caret made active again
// starts visible.
class CaretBlink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool on READ isOn NOTIFY onChanged)

public:
    static constexpr int halfPeriodMs = 500;

    explicit CaretBlink(QObject *parent = nullptr);
    CaretBlink(Scheduler scheduler, QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool isOn() const { return m_on; }

signals:
    void activeChanged();
    void onChanged();

private:
    void flip();
    void setOn(bool on);

    bool m_active = false;
    bool m_on = true;
    PendingCall m_flip;
};
