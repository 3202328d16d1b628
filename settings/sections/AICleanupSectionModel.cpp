#include "settings/sections/AICleanupSectionModel.h"

#include "core/DataSize.h"
#include "engine/ai/LanguageModelConfig.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ReadinessMonitor.h"
#include "core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "platform/Logging.h"
#include "platform/UserFile.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
const QString warningSymbol = QStringLiteral("exclamationmark.triangle");
} // namespace

AICleanupSectionModel::AICleanupSectionModel(AppSettings &settings, ReadinessMonitor &readiness,
                                             LocalLanguageModel &languageModel, Scheduler scheduler, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_readiness(readiness)
    , m_languageModel(languageModel)
    , m_fileTooLarge(languageModel.config().fileTooLarge)
    , m_fileUnreadable(languageModel.config().fileUnreadable)
    , m_fileNotAFile(languageModel.config().fileNotAFile)
    , m_refresh(scheduler ? std::move(scheduler) : timerScheduler(this))
{
    // Texts are made here, with or without a window.
    StringCatalog::ensureInstalled();
    connect(&m_settings, &AppSettings::aiCleanupEnabledChanged, this, &AICleanupSectionModel::changed);
    connect(&m_settings, &AppSettings::cleanupToneChanged, this, &AICleanupSectionModel::changed);
    connect(&m_readiness, &ReadinessMonitor::aiStateChanged, this, &AICleanupSectionModel::changed);
    connect(&m_languageModel, &LocalLanguageModel::serverChanged, this, &AICleanupSectionModel::serverChanged);
    connect(&m_languageModel, &LocalLanguageModel::serverChanged, this, &AICleanupSectionModel::changed);
}

AICleanupSectionModel::Card AICleanupSectionModel::card(AIAvailabilityState state)
{
    switch (state) {
    case AIAvailabilityState::Available:
        //% "Cleanup runs on-device via the local model. Nothing leaves your computer."
        return {QStringLiteral("info.circle"), qtTrId("settings.aiCleanup.infoCard.available"), false};
    case AIAvailabilityState::IntelligenceOff:
        // The local model's settings are this page's server part, so the
        // card points there rather than to a desktop page that has none.
        //% "The local model is off — start its server (below) to use cleanup."
        return {warningSymbol, qtTrId("settings.aiCleanup.infoCard.serverOff"), true};
    case AIAvailabilityState::ModelNotReady:
        //% "The local model is still getting ready. Try again in a few minutes."
        return {warningSymbol, qtTrId("settings.aiCleanup.infoCard.modelNotReady"), true};
    }
    return {};
}

bool AICleanupSectionModel::switchEnabled(bool toneOff, AIAvailabilityState state)
{
    return !toneOff && state == AIAvailabilityState::Available;
}

AIAvailabilityState AICleanupSectionModel::state() const
{
    return m_readiness.aiState();
}

bool AICleanupSectionModel::cleanupEnabled() const
{
    return m_settings.aiCleanupEnabled();
}

void AICleanupSectionModel::setCleanupEnabled(bool on)
{
    // A disabled switch ignores clicks; it never rewrites the stored value.
    if (switchEnabled())
        m_settings.setAiCleanupEnabled(on);
}

bool AICleanupSectionModel::switchEnabled() const
{
    return switchEnabled(m_settings.cleanupTone() == CleanupTone::Off, state());
}

QStringList AICleanupSectionModel::toneNames() const
{
    return {
        //% "Off"
        qtTrId("settings.aiCleanup.tone.off"),
        //% "Conversational"
        qtTrId("settings.aiCleanup.tone.conversational"),
        //% "Casual"
        qtTrId("settings.aiCleanup.tone.casual"),
        //% "Professional"
        qtTrId("settings.aiCleanup.tone.professional"),
    };
}

int AICleanupSectionModel::toneIndex() const
{
    return int(m_settings.cleanupTone());
}

void AICleanupSectionModel::chooseTone(int index)
{
    if (index >= 0 && index <= int(CleanupTone::Professional))
        m_settings.setCleanupTone(CleanupTone(index));
}

QString AICleanupSectionModel::serverStateText(AIAvailabilityState state)
{
    switch (state) {
    case AIAvailabilityState::Available:
        //% "Ready: the server answers with the model."
        return qtTrId("settings.aiCleanup.server.state.ready");
    case AIAvailabilityState::ModelNotReady:
        //% "The server answers, but the model is missing or still loading."
        return qtTrId("settings.aiCleanup.server.state.modelMissing");
    case AIAvailabilityState::IntelligenceOff: break;
    }
    //% "No server answers at this address."
    return qtTrId("settings.aiCleanup.server.state.noServer");
}

QString AICleanupSectionModel::serverStateText() const
{
    if (!m_languageModel.config().isEndpointAllowed())
        //% "Refused: this address is not on this computer, so nothing is sent to it."
        return qtTrId("settings.aiCleanup.server.state.refused");
    return serverStateText(state());
}

QString AICleanupSectionModel::serverAddress() const
{
    return m_languageModel.config().url.toString();
}

QString AICleanupSectionModel::serverModel() const
{
    return m_languageModel.config().model;
}

QString AICleanupSectionModel::fileTooLargeText() const
{
    if (!m_fileTooLarge)
        return {};
    //% "%1 is larger than %2, so it was not read and the defaults are in use."
    return qtTrId("settings.aiCleanup.server.fileTooLarge")
        .arg(LanguageModelConfig::configFilePath(), DataSize::text(UserFile::largestReadable));
}

QString AICleanupSectionModel::serverFileUnreadable() const
{
    if (!m_fileUnreadable)
        return QString();
    //% "%1 could not be read, so the defaults shown here are used until you apply an address."
    return qtTrId("settings.aiCleanup.server.fileUnreadable")
        .arg(QFileInfo(LanguageModelConfig::configFilePath()).fileName());
}

QString AICleanupSectionModel::serverFileNotAFile() const
{
    if (!m_fileNotAFile)
        return QString();
    //% "%1 is not a regular file, so it was not read and the defaults are in use."
    return qtTrId("settings.aiCleanup.server.fileNotAFile").arg(LanguageModelConfig::configFilePath());
}

QString AICleanupSectionModel::serverLanguages() const
{
    // Named and ordered as the interface language names and orders them.
    const QLocale locale(AppLanguage::currentBundleLocalization());
    QStringList names;
    for (const QString &code : m_languageModel.supportedLanguageCodes()) {
        // The spoken languages' names, then the targets' (which name a few
        // more), as they stand in a sentence; a code neither knows is shown
        // as it is written.
        const Language language = Language::lookup(code);
        if (language.code == code)
            names << AppLanguage::nameInRunningText(language.localizedName());
        else if (TargetLanguage::isListed(code))
            names << AppLanguage::nameInRunningText(TargetLanguage::lookup(code).localizedName());
        else
            names << code;
    }
    QCollator collator(locale);
    std::sort(names.begin(), names.end(), collator);
    //% "Languages the local model is used for: %1."
    return qtTrId("settings.aiCleanup.server.languages").arg(locale.createSeparatedList(names));
}

QString AICleanupSectionModel::serverLanguagesHowTo()
{
    if (LanguageModelConfig::languagesFromEnvironment()) {
        //% "To add one, put its code (such as “it”) in ORVINTA_LLM_LANGUAGES, which sets this list in place of %1, then quit and start Orvinta again."
        return qtTrId("settings.aiCleanup.server.languagesHowTo.environment")
            .arg(LanguageModelConfig::configFilePath());
    }
    //% "To add one, put its code (such as “it”) in the “languages” list of %1, then quit and start Orvinta again."
    return qtTrId("settings.aiCleanup.server.languagesHowTo").arg(LanguageModelConfig::configFilePath());
}

bool AICleanupSectionModel::applyServer(const QString &address, const QString &model)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    QString error;
    QString notice;
    if (address.trimmed().isEmpty() || !LanguageModelConfig::isLoopbackUrl(url)) {
        // Text for the model must not leave the computer: the layer would
        // refuse this address anyway, so it is never stored.
        //% "Only an address on this computer can be used, like http://127.0.0.1:8080."
        error = qtTrId("settings.aiCleanup.server.notLoopback");
    } else {
        const LanguageModelConfig::ServerSave save = LanguageModelConfig::saveServer(url, model.trimmed());
        const QString fileName = QFileInfo(LanguageModelConfig::configFilePath()).fileName();
        if (save.notAFile) {
            //% "The address could not be saved: %1 is not a regular file."
            error = qtTrId("settings.aiCleanup.server.notAFile").arg(LanguageModelConfig::configFilePath());
        } else if (save.cannotKeep) {
            //% "The address could not be saved: %1 could not be read, nor renamed to keep it."
            error = qtTrId("settings.aiCleanup.server.cannotKeep").arg(fileName);
        } else if (!save.saved) {
            //% "The address could not be saved: %1"
            error = qtTrId("settings.aiCleanup.server.saveFailed").arg(save.error);
        }
        if (save.saved && !save.keptAs.isEmpty())
            //% "%1 could not be read, so it was kept as %2 and a new one was written."
            notice =
                qtTrId("settings.aiCleanup.server.keptUnreadable").arg(fileName, QFileInfo(save.keptAs).fileName());
        if (save.saved) {
            m_fileTooLarge = false;
            m_fileUnreadable = false;
            qCInfo(lcSettings) << "local model server changed";
            m_languageModel.setServer(url, model.trimmed());
        }
    }
    m_serverError = error;
    m_serverNotice = notice;
    // Every answer is told, a refusal the same as the one before it.
    emit changed();
    return error.isEmpty();
}

void AICleanupSectionModel::setPageShown(bool shown)
{
    if (shown == m_pageShown)
        return;
    m_pageShown = shown;
    if (shown)
        scheduleRefresh();
    else
        m_refresh.cancel();
}

void AICleanupSectionModel::scheduleRefresh()
{
    m_refresh.start(pageRefreshMs, [this] {
        // The monitor asks the local model, whose answer comes back through
        // the monitor's state.
        m_readiness.refresh();
        if (m_pageShown)
            scheduleRefresh();
    });
}
