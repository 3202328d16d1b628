/*
 * Derives the model paths under one root and tracks whether the model is present on disk.
 * Readiness emits readinessChanged only when it actually changes.
 */
#include "models/ModelStore.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFileInfo>

ModelStore::ModelStore(const QString &applicationSupportDir, ModelSources sources, QObject *parent)
    : QObject(parent)
    , m_sources(std::move(sources))
    , m_applicationSupportDir(applicationSupportDir)
    , m_modelsDir(QDir(applicationSupportDir).filePath(QStringLiteral("models")))
    , m_downloadsDir(QDir(applicationSupportDir).filePath(QStringLiteral("downloads")))
    , m_modelMainPath(QDir(m_modelsDir).filePath(mainFileName))
    , m_modelEncoderPath(QDir(m_modelsDir).filePath(encoderFolderName))
{
    // A folder that cannot be made shows up later as "not ready" or as a
    // failed write where it happens.
    for (const QString &dir : {m_modelsDir, m_downloadsDir}) {
        // A failure here is only logged; the constructor still completes.
        if (!QDir().mkpath(dir))
            qCWarning(lcModels) << "cannot create" << dir;
    }
    // Set without emitting, since nothing can be connected yet; Unknown is never seen after
    // construction.
    m_readiness = isReady() ? Readiness::Ready : Readiness::Missing;
}

bool ModelStore::isReady() const
{
    const QFileInfo main(m_modelMainPath);
    const QFileInfo encoder(m_modelEncoderPath);
    // The main piece must be a file, while the encoder, when needed, must be a directory.
    const bool mainOk = main.exists() && !main.isDir();
    const bool encoderOk = !needsEncoder() || (encoder.exists() && encoder.isDir());
    return mainOk && encoderOk;
}

void ModelStore::refreshReadiness()
{
    const Readiness next = isReady() ? Readiness::Ready : Readiness::Missing;
    // Repeated checks with no change stay silent.
    if (next == m_readiness)
        return;
    m_readiness = next;
    emit readinessChanged(next);
}

bool ModelStore::checkReady()
{
    refreshReadiness();
    return m_readiness == Readiness::Ready;
}
