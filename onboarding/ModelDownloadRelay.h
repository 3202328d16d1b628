#pragma once
#include <QObject>

class DownloadStepModel;
class ModelProvisioning;

// The guide's hand on the engine's model download: what its download step
// shows of it (the step's model, kept here because each window makes its
// steps afresh), starting a download that stopped again, and whether the
// model is there or its download failed, for the demo's text. On the GUI
// thread.
class ModelDownloadRelay : public QObject
{
    Q_OBJECT

public:
    // `models` must outlive the relay.
    explicit ModelDownloadRelay(ModelProvisioning &models, QObject *parent = nullptr);

    DownloadStepModel *stepModel() const { return m_stepModel; }
    // A download that stopped starts again; one under way or done is left be.
    void resume();
    bool isReady() const;
    bool failed() const;

signals:
    // The download's phase or the model's readiness moved on.
    void changed();

private:
    ModelProvisioning &m_models;
    DownloadStepModel *m_stepModel = nullptr;
};
