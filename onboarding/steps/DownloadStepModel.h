#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ModelProvisioning;

// What the download step shows of the engine's model download: the status
// line by phase, the byte counter, the ring's fraction and percentage, the
// file card and the failure with its Retry. Everything follows the
// download's own announcements.
class DownloadStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the onboarding controller")
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)
    Q_PROPERTY(QString sizeLabel READ sizeLabel CONSTANT)

public:
    // `models` (null: no download, as in tests of the other steps) must
    // outlive the model.
    explicit DownloadStepModel(ModelProvisioning *models, QObject *parent = nullptr);

    QString statusText() const;
    // "12 / 1056 MB  ·  1%", or the percentage alone before a total is known.
    QString progressLabel() const;
    // The whole percentage, truncated: 0.999 reads 99.
    QString percentText() const;
    int percent() const;
    double progress() const;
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

private:
    ModelProvisioning *m_models;
};
