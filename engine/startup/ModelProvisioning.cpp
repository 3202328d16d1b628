#include "engine/startup/ModelProvisioning.h"

#include "engine/startup/Warmup.h"
#include "models/ModelStore.h"
#include "platform/Logging.h"

ModelProvisioning::ModelProvisioning(ModelStore &store, std::optional<Warming> warming, ModelDownloadOptions options,
                                     QObject *parent)
    : QObject(parent), m_store(store), m_warming(std::move(warming)), m_downloader(store, std::move(options))
{
    connect(&m_downloader, &ModelDownloader::phaseChanged, this, &ModelProvisioning::phaseChanged);
    connect(&m_downloader, &ModelDownloader::progressChanged, this, &ModelProvisioning::progressChanged);
    // The downloader publishes the store's readiness once everything is in.
    connect(&m_store, &ModelStore::readinessChanged, this, &ModelProvisioning::readinessChanged);
}

ModelProvisioning::~ModelProvisioning() = default;

bool ModelProvisioning::isReady() const
{
    return m_store.readiness() == ModelStore::Readiness::Ready;
}

void ModelProvisioning::start()
{
    if (!isReady())
        download();
}

void ModelProvisioning::download()
{
    m_downloader.start();
}

void ModelProvisioning::retry()
{
    m_downloader.retry();
}

void ModelProvisioning::readinessChanged()
{
    const bool ready = isReady();
    emit readyChanged(ready);
    if (ready) {
        // A first-run user still gets the warm-up once the model exists.
        if (m_warming)
            m_warming->warmup.kickWhisperOnce(m_warming->transcriber);
        return;
    }
    // Gone while the app runs (a press found it so): fetched again, as on a
    // first run.
    qCInfo(lcModels) << "the model is gone; fetching it again";
    download();
}
