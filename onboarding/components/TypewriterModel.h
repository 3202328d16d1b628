#pragma once
#include "foundation/FrameTicker.h"
#include "onboarding/components/GuidePace.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A text that types itself: while `active`, one more character (a whole
// grapheme: an accented letter or an emoji counts once) is due every
// `speed` seconds, the first one `speed` after the start. Becoming active and
// a new text both start over from nothing; becoming inactive stops, and a
// stopped run never adds another character. Declared inside an item, it
// steps on that item's window's ticker at the guide's pace, showing at each
// step every character due by then.
class TypewriterModel : public QObject, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY typed)
    Q_PROPERTY(int total READ total NOTIFY textChanged)
    Q_PROPERTY(QString typedText READ typedText NOTIFY typed)
    // The typed text's length in UTF-16 units.
    Q_PROPERTY(int typedLength READ typedLength NOTIFY typed)

public:
    explicit TypewriterModel(QObject *parent = nullptr);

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
    int typedLength() const;

signals:
    void textChanged();
    void speedChanged();
    void activeChanged();
    void typed();

private:
    void restart();
    qint64 tick(qint64 now) override;
    qint64 speedMs() const;
    void setVisibleCount(int count);

    QString m_text;
    // Where each character ends, in UTF-16 units.
    QList<qsizetype> m_ends;
    double m_speed = 0.03;
    bool m_active = false;
    int m_visibleCount = 0;
    qint64 m_startedAt = 0;
};

// The text cursor after a typed text: visible at first, then hidden and
// shown in turn about every half second (three of the guide's beats, on
// them) while `active`; a caret made active again starts visible. It steps
// on its item's window's ticker like the text, in the same frames.
class CaretBlink : public QObject, public TickFollower
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool on READ isOn NOTIFY onChanged)

public:
    static constexpr int halfPeriodMs = 3 * GuidePace::stepMs;

    explicit CaretBlink(QObject *parent = nullptr);

    bool isActive() const { return isRunning(); }
    void setActive(bool active);
    bool isOn() const { return m_on; }

signals:
    void activeChanged();
    void onChanged();

private:
    qint64 tick(qint64 now) override;
    void setOn(bool on);

    qint64 m_startedAt = 0;
    bool m_on = true;
};
