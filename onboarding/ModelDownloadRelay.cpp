/*
 * Merges the download's phase and readiness signals into one changed signal and passes resume and
 * status queries through to the provisioning object.
 */
#include "onboarding/ModelDownloadRelay.h"

#include "engine/startup/ModelProvisioning.h"
#include "onboarding/steps/DownloadStepModel.h"

ModelDownloadRelay::ModelDownloadRelay(ModelProvisioning &models, QObject *parent)
    : QObject(parent), m_models(models), m_stepModel(new DownloadStepModel(models, {}, this))
{
    connect(&m_models, &ModelProvisioning::phaseChanged, this, &ModelDownloadRelay::changed);
    connect(&m_models, &ModelProvisioning::readyChanged, this, &ModelDownloadRelay::changed);
}

void ModelDownloadRelay::resume()
{
    m_models.download();
}

bool ModelDownloadRelay::isReady() const
{
    return m_models.isReady();
}

bool ModelDownloadRelay::failed() const
{
    // Only the Failed phase counts as failed.
    return m_models.phase() == ModelDownloader::Phase::Failed;
}
