#pragma once
#include "engine/transcription/WhisperRunner.h"
#include "models/ModelDownloader.h"

#include <QObject>
#include <QString>

#include <optional>

class ModelStore;
class Warmup;

// The speech model from missing to warm: fetches what the store lacks,
// verifies and installs it (through the downloader it owns), and warms the
// transcriber once the model is in place. The store's readiness is the one
// fact everyone follows: the press re-reads it from the disk before each
// dictation (ModelStore::checkReady), and a model found gone there is
// fetched again here. The guide's download step and whoever else shows the
// download observe this object; the app makes one and starts it after
// start-up. Lives on the GUI thread.
class ModelProvisioning : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(ModelDownloader::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesWritten READ bytesWritten NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesTotal READ bytesTotal NOTIFY progressChanged)

public:
    using Phase = ModelDownloader::Phase;

    // What warms the transcriber once the model is in place: `warmup` runs
    // `transcriber`.
    struct Warming {
        Warmup &warmup;
        const WhisperRunner &transcriber;
    };

    // `store`, the warm-up and the transcriber outlive this object; without `warming` nothing
    // is warmed, as in tests of the guide. `options`: where the pieces come
    // from.
    ModelProvisioning(ModelStore &store, std::optional<Warming> warming,
                      ModelDownloadOptions options = ModelDownloadOptions(), QObject *parent = nullptr);
    ~ModelProvisioning() override;

    // After start-up: fetches the model when it is missing. A model already
    // in place is left to the start-up warm-up.
    void start();
    // Fetches whatever is missing; does nothing while a download runs, and
    // announces Done at once when nothing is missing.
    void download();
    // Drops the transfers in flight and starts over; installed pieces stay.
    void retry();

    // The store's last reading: the disk is looked at only when a press asks,
    // at start and after an install.
    bool isReady() const;

    Phase phase() const { return m_downloader.phase(); }
    QString failureMessage() const { return m_downloader.failureMessage(); }
    double progress() const { return m_downloader.progress(); }
    qint64 bytesWritten() const { return m_downloader.bytesWritten(); }
    qint64 bytesTotal() const { return m_downloader.bytesTotal(); }
    const ModelSources &sources() const { return m_downloader.sources(); }

signals:
    void readyChanged(bool ready);
    void phaseChanged();
    void progressChanged();

private:
    void readinessChanged();

    ModelStore &m_store;
    std::optional<Warming> m_warming;
    ModelDownloader m_downloader;
};
