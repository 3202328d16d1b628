#pragma once
#include "models/ModelSource.h"

#include <QObject>
#include <QString>

// Where the speech model lives, which pieces make it (and where they are
// fetched: what the downloader fetches unless told otherwise) and whether it
// is installed. Readiness is a presence test only; digests are checked when a
// download is installed. The encoder folder counts only when the sources
// name an encoder.
class ModelStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Readiness readiness READ readiness NOTIFY readinessChanged)
    Q_PROPERTY(bool isReady READ isReady)

public:
    enum class Readiness { Unknown, Ready, Missing };
    Q_ENUM(Readiness)

    static inline const QString mainFileName = QStringLiteral("ggml-medium-q5_0.bin");
    static inline const QString encoderFolderName = QStringLiteral("ggml-medium-encoder.mlmodelc");

    // A store rooted at `applicationSupportDir` ("…/Orvinta") of the model
    // `sources` make; the app's one is rooted at
    // AppPaths::applicationSupportDir() with the sources the environment
    // names (ModelSources::fromEnvironment()).
    explicit ModelStore(const QString &applicationSupportDir, ModelSources sources = ModelSources::defaults(),
                        QObject *parent = nullptr);

    Readiness readiness() const { return m_readiness; }
    // Looks at the disk on every call.
    bool isReady() const;
    // Recomputes `readiness` from the disk (the downloader calls this when it
    // has installed what it fetches).
    void refreshReadiness();
    // The same, answering whether the model is there: a press asks before
    // every dictation, so a model deleted meanwhile is noticed, and announced.
    bool checkReady();

    const ModelSources &sources() const { return m_sources; }
    bool needsEncoder() const { return m_sources.hasEncoder(); }
    QString applicationSupportDir() const { return m_applicationSupportDir; }
    QString modelsDir() const { return m_modelsDir; }
    QString downloadsDir() const { return m_downloadsDir; }
    QString modelMainPath() const { return m_modelMainPath; }
    QString modelEncoderPath() const { return m_modelEncoderPath; }

signals:
    void readinessChanged(ModelStore::Readiness readiness);

private:
    Readiness m_readiness = Readiness::Unknown;
    ModelSources m_sources;
    QString m_applicationSupportDir;
    QString m_modelsDir;
    QString m_downloadsDir;
    QString m_modelMainPath;
    QString m_modelEncoderPath;
};
