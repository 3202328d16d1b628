#include "onboarding/steps/DownloadStepModel.h"

#include "engine/core/StringCatalog.h"
#include "engine/app/ModelProvisioning.h"

#include <cmath>

namespace {

constexpr double mebibyte = 1048576.0;

// Whole megabytes as the interface language writes them ("514 MB",
// "514 МБ", "514 Mo"); the unit is the one Qt's locale data names.
QString megabytes(double bytes, bool withUnit = true)
{
    QLocale locale = StringCatalog::locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = locale.toString(std::round(bytes / mebibyte), 'f', 0);
    if (!withUnit)
        return number;
    const QString oneMegabyte = locale.formattedDataSize(qint64(mebibyte), 0, QLocale::DataSizeTraditionalFormat);
    return number + oneMegabyte.mid(oneMegabyte.lastIndexOf(QLatin1Char(' ')));
}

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
    const double total = m_models ? double(m_models->bytesTotal()) : 0.0;
    if (total <= 0.0)
        return percentText();
    return QStringLiteral("%1 / %2  \u00b7  %3")
        .arg(megabytes(double(m_models->bytesWritten()), false), megabytes(total), percentText());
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
    return megabytes(double(bytes));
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
