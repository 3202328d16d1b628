/*
 * Backs the General settings page. Getters read AppSettings or the login item, and setters write
 * straight through; AppSettings' change signals, forwarded as the single changed signal, then
 * refresh the bindings. Launch at login and the relaunch error are the model's own state, so the
 * methods that alter them emit changed themselves. The relaunch banner compares the catalog
 * running now with the one the next start would load, using the LanguageContext kept from
 * construction.
 */
#include "settings/sections/GeneralSectionModel.h"

#include "core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"
#include "platform/LoginItem.h"
#include "platform/SoundPlayer.h"

#include <QProcessEnvironment>

namespace {

// The language part of a locale name: "pt" of "pt-BR" and of "pt_PT".
QString languageOf(const QString &code)
{
    // Underscores become hyphens so both spellings split alike: "pt_BR" gives "pt-BR", then "pt".
    // A code without a separator is returned whole, lowercased, so "EN" gives "en".
    QString normal = code;
    normal.replace(u'_', u'-');
    return normal.section(u'-', 0, 0).toLower();
}

} // namespace

// Stored by the model, so later comparisons still use the catalog loaded at this start, even after
// the setting changes.
GeneralSectionModel::LanguageContext GeneralSectionModel::LanguageContext::current()
{
    return {AppLanguage::currentBundleLocalization(),
            AppLanguage::desktopLanguages(QProcessEnvironment::systemEnvironment()),
            AppLanguage::availableLocalizations()};
}

GeneralSectionModel::GeneralSectionModel(AppSettings &settings, LoginItem &loginItem, SoundPlayer &sounds,
                                         Relaunch relaunch, LanguageContext languages, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_loginItem(loginItem)
    , m_sounds(sounds)
    , m_relaunch(std::move(relaunch))
    , m_languages(std::move(languages))
{
    // Texts are made here, with or without a window.
    StringCatalog::ensureInstalled();
    // Every setting the page shows notifies through the same changed signal, so any one of them
    // re-reads all the page's bindings.
    for (auto signal : {&AppSettings::appLanguageChanged, &AppSettings::startSoundNameChanged})
        connect(&m_settings, signal, this, &GeneralSectionModel::changed);
    for (auto signal : {&AppSettings::showMenuBarIconChanged, &AppSettings::protectFocusTargetChanged})
        connect(&m_settings, signal, this, &GeneralSectionModel::changed);
    connect(&m_settings, &AppSettings::insertionModeChanged, this, &GeneralSectionModel::changed);
    connect(&m_settings, &AppSettings::typewriterThresholdSecondsChanged, this, &GeneralSectionModel::changed);
    connect(&m_settings, &AppSettings::focusProtectionModeChanged, this, &GeneralSectionModel::changed);
    // Nothing here connects to the login item, so after this read only syncLaunchAtLogin and
    // applyLaunchAtLogin update the value.
    m_launchAtLogin = m_loginItem.isEnabled();
}

bool GeneralSectionModel::needsRelaunch(const LanguageContext &languages, const QString &chosen)
{
    const QString running = languages.running;
    // What the next start would load: a choice without a catalog of its own,
    // or a desktop language without one, loads English, so comparing with the
    // wish itself would show a banner that no relaunch can take away.
    const QString next = AppLanguage::startupLocalization(chosen, languages.systemPreferred, languages.available);
    // Following the system compares only the language parts: running "pt-BR" with a next start of
    // "pt-PT" needs no relaunch.
    if (chosen == QLatin1String("system"))
        return languageOf(running) != languageOf(next);
    if (running == next)
        return false;
    // A different language always needs a relaunch. Within one language, a prefix counts as the
    // same catalog: running "pt" with next "pt-BR" gives false, while "pt-BR" with "pt-PT" gives
    // true.
    if (languageOf(running) != languageOf(next))
        return true;
    return !(running.startsWith(next) || next.startsWith(running));
}

QStringList GeneralSectionModel::languageNames() const
{
    QStringList names;
    for (const AppLanguage &language : AppLanguage::all()) {
        //% "Follow system"
        names << (language.code == QLatin1String("system") ? qtTrId("settings.general.language.system")
                                                           : language.nativeName);
    }
    return names;
}

int GeneralSectionModel::languageIndex() const
{
    // The entry's position in AppLanguage::all(), the order that languageNames lists and
    // chooseLanguage indexes.
    return int(AppLanguage::all().indexOf(AppLanguage::find(m_settings.appLanguage())));
}

void GeneralSectionModel::chooseLanguage(int index)
{
    // An index outside the list leaves the stored language as it is.
    if (index >= 0 && index < AppLanguage::all().size())
        m_settings.setAppLanguage(AppLanguage::all().at(index).code);
}

bool GeneralSectionModel::needsRelaunch() const
{
    return needsRelaunch(m_languages, m_settings.appLanguage());
}

void GeneralSectionModel::relaunch()
{
    // Only a started copy lets this one quit; otherwise the app stays and
    // says why.
    const bool started = !m_relaunch || m_relaunch();
    m_relaunchError = started ? QString() : relaunchFailedText();
    emit changed();
}

void GeneralSectionModel::syncLaunchAtLogin()
{
    m_launchAtLogin = m_loginItem.isEnabled();
    m_launchError.clear();
    emit changed();
}

void GeneralSectionModel::applyLaunchAtLogin(bool enabled)
{
    // The switch takes its state back from the login item rather than from `enabled`, so a change
    // that failed shows the unchanged state next to its error.
    const std::optional<QString> error = m_loginItem.setEnabled(enabled);
    m_launchError = error.value_or(QString());
    m_launchAtLogin = m_loginItem.isEnabled();
    emit changed();
}

bool GeneralSectionModel::showMenuBarIcon() const
{
    return m_settings.showMenuBarIcon();
}

void GeneralSectionModel::setShowMenuBarIcon(bool show)
{
    m_settings.setShowMenuBarIcon(show);
}

QStringList GeneralSectionModel::soundNames() const
{
    QStringList names;
    for (const QString &name : StartSound::names())
        names << StartSound::localizedName(name);
    return names;
}

int GeneralSectionModel::soundIndex() const
{
    // The stored name goes through StartSound::validated, then is found in the same list that
    // soundNames and chooseSound use.
    return int(StartSound::names().indexOf(StartSound::validated(m_settings.startSoundName())));
}

void GeneralSectionModel::chooseSound(int index)
{
    if (index < 0 || index >= StartSound::names().size())
        return;
    const QString name = StartSound::names().at(index);
    m_settings.setStartSoundName(name);
    // Only audible names are previewed; the preview plays even when the chosen name equals the
    // stored one.
    if (StartSound::isAudible(name))
        m_sounds.play(name);
}

bool GeneralSectionModel::typewriter() const
{
    return m_settings.insertionMode() == InsertionMode::AutoByDuration;
}

void GeneralSectionModel::setTypewriter(bool on)
{
    // Switching off always stores Paste, so typewriter() is true only for AutoByDuration.
    m_settings.setInsertionMode(on ? InsertionMode::AutoByDuration : InsertionMode::Paste);
}

int GeneralSectionModel::thresholdSeconds() const
{
    // The stored double is truncated: 2.7 reads as 2.
    return int(m_settings.typewriterThresholdSeconds());
}

void GeneralSectionModel::setThresholdSeconds(int seconds)
{
    // Clamped to 1–60 seconds: 0 stores 1 and 90 stores 60.
    m_settings.setTypewriterThresholdSeconds(double(qBound(1, seconds, 60)));
}

QString GeneralSectionModel::thresholdLabel() const
{
    //% "%1s"
    return qtTrId("settings.general.typewriterThreshold.value").arg(thresholdSeconds());
}

bool GeneralSectionModel::protectFocus() const
{
    return m_settings.protectFocusTarget();
}

void GeneralSectionModel::setProtectFocus(bool on)
{
    m_settings.setProtectFocusTarget(on);
}

int GeneralSectionModel::focusModeIndex() const
{
    // Index 1 is ClipboardOnly; every other mode reads as 0.
    return m_settings.focusProtectionMode() == FocusProtectionMode::ClipboardOnly ? 1 : 0;
}

void GeneralSectionModel::setFocusModeIndex(int index)
{
    // Any index other than 1, including -1, stores Reactivate.
    m_settings.setFocusProtectionMode(index == 1 ? FocusProtectionMode::ClipboardOnly
                                                 : FocusProtectionMode::Reactivate);
}

QString GeneralSectionModel::relaunchFailedText()
{
    // Static and callable without a model, so it installs the catalog itself before translating.
    StringCatalog::ensureInstalled();
    //% "Orvinta could not start again. Quit and reopen it to apply the language."
    return qtTrId("settings.general.language.relaunchFailed");
}
