#include "panel/MenuPanelModel.h"

#include "engine/ai/LanguageModelConfig.h"
#include "engine/ai/LanguageModelStatus.h"
#include "engine/startup/ReadinessMonitor.h"
#include "core/StringCatalog.h"
#include "engine/dictation/DictationTexts.h"
#include "engine/settings/AppSettings.h"
#include "engine/stats/StatsStore.h"

MenuPanelModel::MenuPanelModel(Sources sources, QObject *parent) : QObject(parent), m_sources(std::move(sources))
{
    auto *menuBar = &m_sources.menuBar;
    connect(menuBar, &MenuBarController::stateChanged, this, &MenuPanelModel::changed);
    connect(menuBar, &MenuBarController::lastErrorMessageChanged, this, &MenuPanelModel::changed);
    auto *settings = &m_sources.settings;
    connect(settings, &AppSettings::targetLanguageCodeChanged, this, &MenuPanelModel::changed);
    connect(settings, &AppSettings::aiCleanupEnabledChanged, this, &MenuPanelModel::changed);
    connect(settings, &AppSettings::hotkeyBindingChanged, this, &MenuPanelModel::changed);
    connect(settings, &AppSettings::hotkeyTapToToggleChanged, this, &MenuPanelModel::changed);
    connect(settings, &AppSettings::translateToggleBindingChanged, this, &MenuPanelModel::changed);
    connect(&m_sources.stats, &StatsStore::lastWeekStatsChanged, this, &MenuPanelModel::changed);
    auto *readiness = &m_sources.readiness;
    connect(readiness, &ReadinessMonitor::readinessChanged, this, &MenuPanelModel::changed);
    connect(readiness, &ReadinessMonitor::micStatusChanged, this, &MenuPanelModel::changed);
    connect(readiness, &ReadinessMonitor::axTrustedChanged, this, &MenuPanelModel::changed);
    connect(readiness, &ReadinessMonitor::aiStateChanged, this, &MenuPanelModel::changed);
}

QString MenuPanelModel::formatDuration(qint64 seconds)
{
    // The unit letters are the interface language's ("min" in German, 分 in Japanese).
    StringCatalog::ensureInstalled();
    if (seconds < 60) {
        //% "%1s"
        return qtTrId("menu.stats.duration.seconds").arg(seconds);
    }
    if (seconds < 3600) {
        //% "%1m"
        return qtTrId("menu.stats.duration.minutes").arg(seconds / 60);
    }
    //% "%1h %2m"
    return qtTrId("menu.stats.duration.hours").arg(seconds / 3600).arg((seconds / 60) % 60);
}

QString MenuPanelModel::bannerTitleFor(int missingCount)
{
    if (missingCount > 1) {
        //% "%1 things need your attention"
        return qtTrId("menu.readiness.title.multi").arg(missingCount);
    }
    //% "Orvinta isn't fully set up"
    return qtTrId("menu.readiness.title.single");
}

QString MenuPanelModel::orbLabelFor(DictationState::State state)
{
    switch (state) {
    case DictationState::State::Recording:
        //% "Recording"
        return qtTrId("menu.accessibility.orb.recording");
    case DictationState::State::Transcribing:
        //% "Transcribing"
        return qtTrId("menu.accessibility.orb.transcribing");
    case DictationState::State::Error:
        //% "Error"
        return qtTrId("menu.accessibility.orb.error");
    case DictationState::State::Idle: break;
    }
    //% "Idle, ready to record"
    return qtTrId("menu.accessibility.orb.idle");
}

QString MenuPanelModel::titleFor(DictationState::State state)
{
    switch (state) {
    case DictationState::State::Recording:
        //% "Listening…"
        return qtTrId("menu.status.title.recording");
    case DictationState::State::Transcribing:
        //% "Transcribing"
        return qtTrId("menu.status.title.transcribing");
    default:
        //% "Orvinta"
        return qtTrId("menu.status.title.idle");
    }
}

DictationState::State MenuPanelModel::state() const
{
    return m_sources.menuBar.state();
}

QString MenuPanelModel::stateName() const
{
    switch (state()) {
    case DictationState::State::Recording: return QStringLiteral("recording");
    case DictationState::State::Transcribing: return QStringLiteral("transcribing");
    case DictationState::State::Error: return QStringLiteral("error");
    case DictationState::State::Idle: break;
    }
    return QStringLiteral("idle");
}

QString MenuPanelModel::subtitle() const
{
    switch (state()) {
    case DictationState::State::Idle:
        if (m_sources.settings.hotkeyTapToToggle())
            //% "Press to dictate"
            return qtTrId("menu.status.idle.toggle");
        //% "Hold to dictate"
        return qtTrId("menu.status.idle.hold");
    case DictationState::State::Recording:
        if (m_sources.settings.hotkeyTapToToggle())
            //% "Press the hotkey again to transcribe"
            return qtTrId("menu.status.recording.toggle");
        //% "Release the hotkey to transcribe"
        return qtTrId("menu.status.recording");
    case DictationState::State::Transcribing:
        //% "Turning your speech into text"
        return qtTrId("menu.status.transcribing");
    case DictationState::State::Error: break;
    }
    const QString message = m_sources.menuBar.lastErrorMessage();
    if (!message.isEmpty())
        return message;
    //% "Something went wrong"
    return qtTrId("menu.status.error.fallback");
}

QString MenuPanelModel::hotkeyName() const
{
    // The line above the cap says how the key is used.
    return m_sources.settings.hotkeyBinding().keysName();
}

bool MenuPanelModel::ready() const
{
    return m_sources.readiness.isReady();
}

QString MenuPanelModel::bannerTitle() const
{
    return bannerTitleFor(m_sources.readiness.missingCount());
}

bool MenuPanelModel::axRowVisible() const
{
    return !m_sources.readiness.axTrusted();
}

QString MenuPanelModel::axRowText() const
{
    return DictationTexts::displayLacksAndHelps(m_sources.readiness.axMissing());
}

bool MenuPanelModel::sessionRowVisible() const
{
    return m_sources.readiness.x11WindowsOnly();
}

QString MenuPanelModel::sessionRowText() const
{
    return DictationTexts::x11WindowsOnly();
}

QString MenuPanelModel::sessionRowHint() const
{
    return DictationTexts::x11SessionHelps();
}

AIAvailabilityState MenuPanelModel::aiStateNow() const
{
    return m_sources.languageModel.availability();
}

bool MenuPanelModel::aiAvailable() const
{
    return aiStateNow() == AIAvailabilityState::Available;
}

QString MenuPanelModel::targetCurrent() const
{
    const TargetLanguage target = TargetLanguage::lookup(m_sources.settings.targetLanguageCode());
    if (target.code == TargetLanguage::offCode) {
        //% "Off"
        return qtTrId("menu.translateTo.off");
    }
    return target.localizedName();
}

QVariantList MenuPanelModel::targetItems() const
{
    const bool available = aiAvailable();
    const QString current = m_sources.settings.targetLanguageCode();
    QVariantList items;
    for (const TargetLanguage &target : TargetLanguage::all()) {
        const bool enabled = m_sources.languageModel.canPick(target);
        QString detail;
        if (target.requiresAI && available && !enabled) {
            // Nothing is installed for a language: the local model is used
            // only for the languages its list names, which the footer says
            // where to change.
            //% "Not listed"
            detail = qtTrId("menu.language.notListed");
        }
        items << QVariantMap{
            {QStringLiteral("code"), target.code},
            {QStringLiteral("name"), target.localizedName()},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("selected"), target.code == current},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("chooser"), QVariant::fromValue<QObject *>(const_cast<MenuPanelModel *>(this))}};
    }
    return items;
}

QString MenuPanelModel::translateShortcut() const
{
    const auto binding = m_sources.settings.translateToggleBinding();
    return binding ? binding->displayName() : QString();
}

QString MenuPanelModel::footerText() const
{
    if (aiAvailable()) {
        // No control in Settings adds a language; the page says where the
        // list is changed.
        //% "How to add a language: AI cleanup in Settings"
        return qtTrId("menu.language.footer.howToAdd");
    }
    //% "Local model is off — open Settings"
    return qtTrId("menu.aiOff.openSettings");
}

QString MenuPanelModel::footerHelpText() const
{
    // What keeps the model off, and the page where its server is set up.
    const QString server = m_sources.languageModel.serverUrl().toString(QUrl::RemoveUserInfo);
    switch (aiStateNow()) {
    case AIAvailabilityState::Available:
        if (LanguageModelConfig::languagesFromEnvironment()) {
            //% "The local model's languages come from the environment variable ORVINTA_LLM_LANGUAGES. AI cleanup in Settings lists them and says how to add one."
            return qtTrId("menu.language.footer.howToAdd.hint.environment");
        }
        //% "The local model's languages come from language-model.json. AI cleanup in Settings lists them and says how to add one."
        return qtTrId("menu.language.footer.howToAdd.hint");
    case AIAvailabilityState::ModelNotReady:
        //% "The server at %1 answers, but its model is missing or still loading. See AI cleanup in Settings."
        return qtTrId("menu.aiOff.hint.modelNotReady").arg(server);
    case AIAvailabilityState::IntelligenceOff: break;
    }
    if (!LanguageModelConfig::isLoopbackUrl(m_sources.languageModel.serverUrl())) {
        //% "%1 is not an address on this computer, so the local model is never asked there. Change it under AI cleanup in Settings."
        return qtTrId("menu.aiOff.hint.refused").arg(server);
    }
    //% "No local model server answers at %1. Set one up under AI cleanup in Settings."
    return qtTrId("menu.aiOff.hint.noServer").arg(server);
}

bool MenuPanelModel::aiCleanupEnabled() const
{
    return m_sources.settings.aiCleanupEnabled();
}

MenuPanelModel::CleanupLine MenuPanelModel::cleanupLine() const
{
    if (!aiAvailable())
        return CleanupLine::AiOff;
    return aiCleanupEnabled() ? CleanupLine::Using : CleanupLine::None;
}

QString MenuPanelModel::cleanupUsingText() const
{
    QString engine;
    if (aiStateNow() == AIAvailabilityState::Available) {
        //% "the local model"
        engine = qtTrId("menu.aiCleanup.engine.local");
    } else {
        //% "Unavailable"
        engine = qtTrId("menu.aiCleanup.engine.unavailable");
    }
    //% "Using %1"
    return qtTrId("menu.aiCleanup.using").arg(engine);
}

QString MenuPanelModel::weekSaved() const
{
    return formatDuration(m_sources.stats.lastWeekStats().secondsSaved);
}

QString MenuPanelModel::weekCount() const
{
    return QString::number(m_sources.stats.lastWeekStats().count);
}

void MenuPanelModel::selectTarget(const QString &code)
{
    for (const TargetLanguage &target : TargetLanguage::all()) {
        if (target.code == code && m_sources.languageModel.canPick(target)) {
            m_sources.settings.setTargetLanguageCode(code);
            return;
        }
    }
}

void MenuPanelModel::toggleAiCleanup()
{
    if (!aiAvailable())
        return;
    m_sources.settings.setAiCleanupEnabled(!m_sources.settings.aiCleanupEnabled());
}
