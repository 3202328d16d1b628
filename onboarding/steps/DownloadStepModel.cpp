#include "onboarding/steps/DownloadStepModel.h"

#include "engine/core/StringCatalog.h"
#include "engine/app/ModelProvisioning.h"

#include <cmath>

namespace {

constexpr double mebibyte = 1048576.0;

} // namespace

DownloadStepModel::DownloadStepModel(ModelProvisioning *models, QObject *parent) : QObject(parent), m_models(models)
{
    if (!m_models)
        return;
    connect(m_models, &ModelProvisioning::phaseChanged, this, &DownloadStepModel::changed);
    connect(m_models, &ModelProvisioning::progressChanged, this, &DownloadStepModel::changed);
}

QString DownloadStepModel::statusText() const
{
    StringCatalog::ensureInstalled();
    switch (m_models ? m_models->phase() : ModelDownloader::Phase::Idle) {
    case ModelDownloader::Phase::Idle:
        //% "Preparing…"
        return qtTrId("onboarding.download.status.idle");
    case ModelDownloader::Phase::Downloading:
        //% "Downloading model"
        return qtTrId("onboarding.download.status.downloading");
    case ModelDownloader::Phase::Verifying:
        //% "Verifying integrity"
        return qtTrId("onboarding.download.status.verifying");
    case ModelDownloader::Phase::Extracting:
        //% "Installing model"
        return qtTrId("onboarding.download.status.extracting");
    case ModelDownloader::Phase::Done:
        //% "Model ready"
        return qtTrId("onboarding.download.status.done");
    case ModelDownloader::Phase::Failed: break;
    }
    //% "Download failed"
    return qtTrId("onboarding.download.status.failed");
}

int DownloadStepModel::percent() const
{
    return int(std::trunc(progress() * 100.0));
}

QString DownloadStepModel::percentText() const
{
    return QStringLiteral("%1%").arg(percent());
}

QString DownloadStepModel::progressLabel() const
{
    const double total = m_models ? double(m_models->bytesTotal()) / mebibyte : 0.0;
    if (total <= 0.0)
        return percentText();
    const double written = double(m_models->bytesWritten()) / mebibyte;
    return QString::asprintf("%.0f / %.0f MB  \u00b7  %d%%", written, total, percent());
}

double DownloadStepModel::progress() const
{
    return m_models ? m_models->progress() : 0.0;
}

bool DownloadStepModel::done() const
{
    return m_models && m_models->phase() == ModelDownloader::Phase::Done;
}

bool DownloadStepModel::failed() const
{
    return m_models && m_models->phase() == ModelDownloader::Phase::Failed;
}

QString DownloadStepModel::failureMessage() const
{
    return failed() ? m_models->failureMessage() : QString();
}

QString DownloadStepModel::sizeLabel() const
{
    const qint64 bytes = (m_models ? m_models->sources() : ModelSources::defaults()).totalSize();
    return QString::asprintf("%.0f MB", double(bytes) / mebibyte);
}

void DownloadStepModel::shown()
{
    if (m_models)
        m_models->download();
}

void DownloadStepModel::retry()
{
    if (m_models)
        m_models->retry();
}
