/*
 * Turns the model provisioning's phase and download progress into the download step's texts, ring
 * and counter. Progress reports arrive through progressReported; when no wait is pending,
 * showProgress compares the live counters with the ones on screen and, only if something drawn
 * would differ, shows them and waits progressStepMs before checking again. A check that finds
 * nothing new starts no wait, so the next report shows at once. A phase change shows the counters
 * at once and starts the same wait. Status, done and failed read the phase live, while percent,
 * label and progress read the counters last shown.
 */
#include "onboarding/steps/DownloadStepModel.h"

#include "core/DataSize.h"
#include "core/StringCatalog.h"
#include "engine/startup/ModelProvisioning.h"

#include <cmath>
#include <tuple>


DownloadStepModel::DownloadStepModel(ModelProvisioning &models, Scheduler scheduler, QObject *parent)
    : QObject(parent), m_models(models), m_nextStep(scheduler ? std::move(scheduler) : timerScheduler(this))
{
    // Starting from the live counters means a first report that draws the same picture is skipped.
    m_shown = current();
    connect(&m_models, &ModelProvisioning::phaseChanged, this, &DownloadStepModel::phaseChanged);
    connect(&m_models, &ModelProvisioning::progressChanged, this, &DownloadStepModel::progressReported);
}

DownloadStepModel::Shown DownloadStepModel::current() const
{
    return {m_models.progress(), m_models.bytesWritten(), m_models.bytesTotal()};
}

bool DownloadStepModel::looksTheSame(const Shown &a, const Shown &b)
{
    // Counters inside one thousandth of the ring compare equal: 0.1234 and 0.1239 both give step
    // 123.
    const auto ring = [](double progress) { return std::floor(progress * ringSteps); };
    // The numbers the counter shows, not its text: formatting it for every
    // piece that arrives would spend what showing it less often saves.
    const auto counter = [](const Shown &s) {
        // Before a total is known only the percentage counts; the leading flag keeps a counter
        // with a known total from matching one without.
        return s.bytesTotal > 0 ? std::tuple(true, DataSize::shownTenths(s.bytesWritten, s.bytesTotal), s.bytesTotal,
                                             percentOf(s.progress))
                                : std::tuple(false, qint64(0), qint64(0), percentOf(s.progress));
    };
    return ring(a.progress) == ring(b.progress) && counter(a) == counter(b);
}

void DownloadStepModel::progressReported()
{
    // A step waiting shows the latest counters when it comes.
    if (!m_nextStep.isPending())
        showProgress();
}

void DownloadStepModel::showProgress()
{
    const Shown now = current();
    if (looksTheSame(now, m_shown))
        return;
    show(now);
    // The next check runs after the wait, so reports that arrive in the meantime are shown
    // together in one step.
    m_nextStep.start(progressStepMs, [this] { showProgress(); });
}

void DownloadStepModel::show(const Shown &now)
{
    // From 0.10 to 0.13 the move is 0.03, at least easedMove, so it eases; from 0.10 to 0.11 it is
    // drawn at once. ringEasesChanged goes out before changed so the ring knows how to move before
    // it moves.
    const bool eases = std::abs(now.progress - m_shown.progress) >= easedMove;
    if (eases != m_ringEases) {
        m_ringEases = eases;
        emit ringEasesChanged();
    }
    m_shown = now;
    emit changed();
}

void DownloadStepModel::phaseChanged()
{
    // A new phase shows at once, with the counters as they stand; that is
    // a step of the progress too.
    show(current());
    m_nextStep.start(progressStepMs, [this] { showProgress(); });
}

QString DownloadStepModel::statusText() const
{
    StringCatalog::ensureInstalled();
    switch (m_models.phase()) {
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
    // Failed falls through to the last return, which also answers any phase the switch does not
    // list.
    case ModelDownloader::Phase::Failed: break;
    }
    //% "Download failed"
    return qtTrId("onboarding.download.status.failed");
}

int DownloadStepModel::percent() const
{
    return percentOf(m_shown.progress);
}

int DownloadStepModel::percentOf(double progress)
{
    return int(std::trunc(progress * 100.0));
}

QString DownloadStepModel::percentText() const
{
    return QStringLiteral("%1%").arg(percent());
}

QString DownloadStepModel::progressLabel() const
{
    return label(m_shown);
}

QString DownloadStepModel::label(const Shown &shown)
{
    // A total of zero or less means none is known yet, so the label reads only "37%".
    if (shown.bytesTotal <= 0)
        return QStringLiteral("%1%").arg(percentOf(shown.progress));
    return QStringLiteral("%1  \u00b7  %2%")
        .arg(DataSize::partOf(shown.bytesWritten, shown.bytesTotal))
        .arg(percentOf(shown.progress));
}

double DownloadStepModel::progress() const
{
    return m_shown.progress;
}

bool DownloadStepModel::done() const
{
    return m_models.phase() == ModelDownloader::Phase::Done;
}

bool DownloadStepModel::failed() const
{
    return m_models.phase() == ModelDownloader::Phase::Failed;
}

QString DownloadStepModel::failureMessage() const
{
    // A message kept by the provisioning shows only while the phase is Failed.
    return failed() ? m_models.failureMessage() : QString();
}

QString DownloadStepModel::sizeLabel() const
{
    const qint64 bytes = m_models.sources().totalSize();
    return DataSize::text(bytes);
}

void DownloadStepModel::shown()
{
    m_models.download();
}

void DownloadStepModel::retry()
{
    m_models.retry();
}
