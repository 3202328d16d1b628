#pragma once
#include "core/Scheduler.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ModelProvisioning;

// What the download step shows of the engine's model download: the status
// line by phase, the byte counter, the ring's fraction and percentage, the
// file card and the failure with its Retry. A change of phase shows at once;
// the download's progress, reported for every piece that arrives, shows only
// when something on the step would move (a whole megabyte or percent, a
// thousandth of the ring) and at most every progressStepMs, so a download
// costs the step a few frames a second at most.
class DownloadStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the onboarding controller")
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool ringEases READ ringEases NOTIFY ringEasesChanged)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)
    Q_PROPERTY(QString sizeLabel READ sizeLabel CONSTANT)

public:
    static constexpr int progressStepMs = 250;
    // The ring moves in steps of this fraction: under half a pixel of its circle.
    static constexpr int ringSteps = 1000;
    // A move of the ring at least this long eases in; shorter ones, a
    // pixel or two, are drawn at once: eased, every step of a download
    // would be some twenty frames.
    static constexpr double easedMove = 0.02;

    // `models` must outlive the model. Without a scheduler a real timer times the
    // progress's steps.
    explicit DownloadStepModel(ModelProvisioning &models, Scheduler scheduler = {}, QObject *parent = nullptr);

    QString statusText() const;
    // "12.3 / 539.2 MB  ·  2%", or the percentage alone before a total is known.
    QString progressLabel() const;
    // The whole percentage, truncated: 0.999 reads 99.
    QString percentText() const;
    int percent() const;
    double progress() const;
    // Whether the ring's last move eases (announced before the move).
    bool ringEases() const { return m_ringEases; }
    bool done() const;
    bool failed() const;
    QString failureMessage() const;
    // The whole model as the configured sizes count it.
    QString sizeLabel() const;

    // The step came on screen: a download that stopped starts again.
    Q_INVOKABLE void shown();
    // Starts over from zero; pieces already installed stay.
    Q_INVOKABLE void retry();

signals:
    void changed();
    void ringEasesChanged();

private:
    // The counters as the step shows them.
    struct Shown {
        double progress = 0;
        qint64 bytesWritten = 0;
        qint64 bytesTotal = 0;
    };
    Shown current() const;
    static int percentOf(double progress);
    static QString label(const Shown &shown);
    // Whether `a` and `b` draw the same ring and byte counter.
    static bool looksTheSame(const Shown &a, const Shown &b);
    void progressReported();
    void showProgress();
    void phaseChanged();
    // Shows `now`, saying first whether the ring eases to it.
    void show(const Shown &now);

    ModelProvisioning &m_models;
    Shown m_shown;
    bool m_ringEases = true;
    // Set while the step waits before showing the progress again.
    PendingCall m_nextStep;
};
