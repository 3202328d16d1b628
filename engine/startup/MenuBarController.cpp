/*
 * Keeps the status item's symbol name and its two indicators in step with the dictation state and
 * the translation and cleanup settings. Dictation changes are forwarded as they arrive and then
 * re-derive the symbol. Settings changes arrive queued, update each indicator only when it
 * differs, and then re-derive the symbol.
 */
#include "engine/startup/MenuBarController.h"

#include "engine/settings/AppSettings.h"

namespace {

// Any non-idle state wins over the flags; when idle, cleanup outranks translation. For example,
// Idle with both flags on gives "wand.and.sparkles", and Recording gives "mic.fill" whatever the
// flags are.
QString symbolFor(DictationState::State state, bool translate, bool cleanup)
{
    switch (state) {
    case DictationState::State::Recording: return QStringLiteral("mic.fill");
    case DictationState::State::Transcribing: return QStringLiteral("waveform");
    case DictationState::State::Error: return QStringLiteral("exclamationmark.triangle");
    case DictationState::State::Idle: break;
    }
    if (cleanup)
        return QStringLiteral("wand.and.sparkles");
    if (translate)
        return QStringLiteral("translate");
    return QStringLiteral("waveform.badge.microphone");
}

} // namespace

MenuBarController::MenuBarController(const DictationState &dictation, const AppSettings &settings, QObject *parent)
    : QObject(parent), m_dictation(dictation), m_settings(settings)
{
    // Direct: the menu bar never shows a state the engine has left.
    connect(&m_dictation, &DictationState::stateChanged, this, [this](DictationState::State state) {
        emit stateChanged(state);
        refreshSymbol();
    });
    connect(&m_dictation, &DictationState::lastErrorMessageChanged, this, &MenuBarController::lastErrorMessageChanged);
    // Queued: the indicators follow after the setting has been stored.
    connect(&m_settings, &AppSettings::targetLanguageCodeChanged, this, &MenuBarController::followSettings,
            Qt::QueuedConnection);
    connect(&m_settings, &AppSettings::aiCleanupEnabledChanged, this, &MenuBarController::followSettings,
            Qt::QueuedConnection);
    // Starts the indicators from the stored settings. Because m_symbol begins empty, the
    // refreshSymbol inside this call already sets it.
    followSettings();
    m_symbol = symbolFor(state(), m_translateIndicator, m_aiCleanupIndicator);
}

void MenuBarController::followSettings()
{
    // Both settings are read afresh whichever signal arrived, so one handler serves both
    // connections.
    const bool translate = m_settings.translationEnabled();
    const bool cleanup = m_settings.aiCleanupEnabled();
    if (translate != m_translateIndicator) {
        m_translateIndicator = translate;
        emit translateIndicatorChanged(translate);
    }
    if (cleanup != m_aiCleanupIndicator) {
        m_aiCleanupIndicator = cleanup;
        emit aiCleanupIndicatorChanged(cleanup);
    }
    refreshSymbol();
}

void MenuBarController::refreshSymbol()
{
    const QString symbol = symbolFor(state(), m_translateIndicator, m_aiCleanupIndicator);
    // Only real changes are emitted. A settings change during Recording still yields "mic.fill",
    // so it emits nothing here.
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    emit statusSymbolNameChanged(symbol);
}
