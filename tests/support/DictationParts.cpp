#include "DictationParts.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

DictationParts::DictationParts(LanguageModelConfig config, bool serverUp)
{
    // A ready model folder: the store only looks for the files.
    QFile(models.modelMainPath()).open(QIODevice::WriteOnly);
    QDir().mkpath(models.modelEncoderPath());

    readinessModel.state = AIAvailabilityState::IntelligenceOff;
    readiness = std::make_unique<ReadinessMonitor>(readinessFakes.readinessSources(readinessModel));

    // Scripted before the client's first probe; a server that answers
    // nothing leaves the local model unavailable.
    server.listen();
    if (serverUp)
        server.scripts["/v1/models"] = FakeModelServer::models({QStringLiteral("test-model")});
    config.url = server.url();
    config.model = QStringLiteral("test-model");
    llm = std::make_unique<LocalLanguageModel>(config, nullptr, modelClock.scheduler());
}

AppDelegate::Services DictationParts::services(TextInserter &inserter, const WhisperRunner &transcriber)
{
    return {
        .settings = settings,
        .state = dictation,
        .hud = hud,
        .inserter = inserter,
        .stats = stats,
        .models = models,
        .languageModel = *llm,
        .transcriber = transcriber,
        .scheduler = clock.scheduler(),
    };
}

} // namespace TestSupport
