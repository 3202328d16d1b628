/*
 * Loads every setting from a SettingsStore once, at construction, validating values and migrating
 * older keys into in-memory fields. Each change is written back by a setter that updates the
 * field, emits its change signal and stores a value. Most setters go through assign. The hotkey,
 * translate-shortcut and file setters decide for themselves whether to write or remove a key. A
 * few flags and paths are read from the store on each call instead of being cached.
 */
#include "engine/settings/AppSettings.h"

#include "engine/settings/Languages.h"
#include "engine/settings/SettingsStore.h"
#include "platform/Logging.h"

#include <QStringList>

#include <cmath>

namespace {
namespace Key {
// Store key names; renaming one orphans the value already on disk, which then reads as its
// default.
const QString targetLanguageCode = QStringLiteral("targetLanguageCode");
const QString lastTargetLanguageCode = QStringLiteral("lastTargetLanguageCode");
const QString sourceLanguageCode = QStringLiteral("sourceLanguageCode");
const QString hotkeyBinding = QStringLiteral("hotkeyBinding");
const QString aiCleanupEnabled = QStringLiteral("aiCleanupEnabled");
const QString hasOnboarded = QStringLiteral("hasOnboarded");
const QString showMenuBarIcon = QStringLiteral("showMenuBarIcon");
const QString soundOnStart = QStringLiteral("soundOnStart");
const QString cleanupTone = QStringLiteral("cleanupTone");
const QString startSoundName = QStringLiteral("startSoundName");
const QString hotkeyTapToToggle = QStringLiteral("hotkeyTapToToggle");
const QString insertionMode = QStringLiteral("insertionMode");
const QString typewriterThresholdSeconds = QStringLiteral("typewriterThresholdSeconds");
const QString protectFocusTarget = QStringLiteral("protectFocusTarget");
const QString focusProtectionMode = QStringLiteral("focusProtectionMode");
const QString appLanguage = QStringLiteral("appLanguage");
const QString translateToggleBinding = QStringLiteral("translateToggleBinding");
const QString translateToggleBindingSet = QStringLiteral("translateToggleBindingSet");
const QString launchAtLoginDefaultApplied = QStringLiteral("launchAtLoginDefaultApplied");
const QString x11WindowsOnlyCardDismissed = QStringLiteral("x11WindowsOnlyCardDismissed");
const QString untypedTextFile = QStringLiteral("untypedTextFile");
const QString unfinishedRecordingFile = QStringLiteral("unfinishedRecordingFile");
// Older keys, consulted while the new ones are absent.
const QString translateEnabled = QStringLiteral("translateEnabled");
const QString polishEnabled = QStringLiteral("polishEnabled");
// The interface language list the next start reads.
const QString appleLanguages = QStringLiteral("AppleLanguages");
} // namespace Key

// Fallback for the target and last-target codes when the stored ones are missing or unlisted.
const QString english = QStringLiteral("en");
} // namespace

// read() fills every field before the constructor returns, and also writes the translate-shortcut
// keys to the store.
AppSettings::AppSettings(SettingsStore *store, QObject *parent) : QObject(parent), m_store(store)
{
    read();
}

AppSettings::~AppSettings() = default;

// Used when translateToggleBindingSet has never been stored.
HotkeyBinding AppSettings::defaultTranslateToggleBinding()
{
    return HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask | HotkeyBinding::commandMask,
                                17);
}

// Fallback when the stored hotkey is missing, not a byte array, or rejected by tryFromJson.
HotkeyBinding AppSettings::defaultHotkeyBinding()
{
    return HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::RightCommand);
}

// Only a value stored as a real bool counts; a string or a number gives the fallback.
bool AppSettings::typedBool(const QString &key, bool fallback) const
{
    const QVariant value = m_store->value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}

// A value of any other type reads as absent, so the callers' value_or defaults apply.
std::optional<QString> AppSettings::storedString(const QString &key) const
{
    const QVariant value = m_store->value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void AppSettings::read()
{
    // Migrated and validated values are not written back here: an older key
    // keeps being consulted until the new one is assigned.
    QString target;
    // Example: with no targetLanguageCode stored but translateEnabled set to true, the target is
    // "en"; with it false, or neither key present, it is the off code.
    if (const auto stored = storedString(Key::targetLanguageCode))
        target = *stored;
    else if (m_store->contains(Key::translateEnabled))
        target = m_store->boolValue(Key::translateEnabled) ? english : QString(TargetLanguage::offCode);
    else
        target = TargetLanguage::offCode;
    // An unlisted stored code becomes English rather than off.
    if (!TargetLanguage::isListed(target))
        target = english;
    m_targetLanguageCode = target;

    const QString storedLast = storedString(Key::lastTargetLanguageCode).value_or(QString());
    // The last target is never the off code. Without a valid stored one, it is the current target,
    // or English when translation is off.
    if (storedLast != TargetLanguage::offCode && TargetLanguage::isListed(storedLast))
        m_lastTargetLanguageCode = storedLast;
    else
        m_lastTargetLanguageCode = target != TargetLanguage::offCode ? target : english;

    // The code goes straight onto the transcriber's command line: an
    // unlisted one is "auto".
    m_sourceLanguageCode =
        Language::lookup(storedString(Key::sourceLanguageCode).value_or(QStringLiteral("auto"))).code;

    // The newer key wins whenever it is present, even when false; polishEnabled is read only
    // without it.
    if (m_store->contains(Key::aiCleanupEnabled))
        m_aiCleanupEnabled = m_store->boolValue(Key::aiCleanupEnabled);
    else if (m_store->contains(Key::polishEnabled))
        m_aiCleanupEnabled = m_store->boolValue(Key::polishEnabled);
    else
        m_aiCleanupEnabled = false;

    m_hasOnboarded = m_store->boolValue(Key::hasOnboarded);
    m_showMenuBarIcon = typedBool(Key::showMenuBarIcon, true);
    m_soundOnStart = typedBool(Key::soundOnStart, true);
    // A missing or unknown tone name reads as Conversational.
    m_cleanupTone =
        cleanupToneFromRaw(storedString(Key::cleanupTone).value_or(QString())).value_or(CleanupTone::Conversational);

    m_startSoundName = storedString(Key::startSoundName).value_or(QString(StartSound::defaultName));

    m_hotkeyTapToToggle = typedBool(Key::hotkeyTapToToggle, false);
    m_insertionMode = insertionModeFromRaw(storedString(Key::insertionMode).value_or(QString()))
                          .value_or(InsertionMode::AutoByDuration);

    const QVariant threshold = m_store->value(Key::typewriterThresholdSeconds);
    // The settings window only ever stores whole seconds from 1 to 60; anything
    // else (an infinite or NaN value, a hand-edited file) reads as the default,
    // so the slider, its label and the delivery all see the same number.
    const double seconds = threshold.typeId() == QMetaType::Double ? threshold.toDouble() : 15.0;
    // Example: a stored 0.5 or 90 reads as 15; a stored 30 stays 30.
    m_typewriterThresholdSeconds = std::isfinite(seconds) && seconds >= 1.0 && seconds <= 60.0 ? seconds : 15.0;

    m_protectFocusTarget = typedBool(Key::protectFocusTarget, true);
    m_focusProtectionMode = focusProtectionModeFromRaw(storedString(Key::focusProtectionMode).value_or(QString()));

    m_appLanguage = storedString(Key::appLanguage).value_or(QStringLiteral("system"));

    const QVariant hotkeyData = m_store->value(Key::hotkeyBinding);
    // A missing key, another type or undecodable JSON all fall back to the default binding, so
    // there is always a dictation hotkey.
    m_hotkeyBinding = hotkeyData.typeId() == QMetaType::QByteArray
                          ? HotkeyBinding::tryFromJson(hotkeyData.toByteArray()).value_or(defaultHotkeyBinding())
                          : defaultHotkeyBinding();

    std::optional<HotkeyBinding> translate;
    // Once the flag is set, a missing or undecodable stored shortcut means no translate shortcut,
    // not the default; only a never-set flag gives the default.
    if (m_store->boolValue(Key::translateToggleBindingSet)) {
        const QVariant data = m_store->value(Key::translateToggleBinding);
        if (data.typeId() == QMetaType::QByteArray)
            translate = HotkeyBinding::tryFromJson(data.toByteArray());
    } else {
        translate = defaultTranslateToggleBinding();
    }
    // Through the persisting path: the flag and the shortcut are on disk from
    // the first start on.
    setTranslateToggleBinding(translate);
}

// Emits even when the value has not changed, and stores `stored`, which can differ from the
// field's type (an enum kept as its rawValue string).
template <typename T, typename Signal>
void AppSettings::assign(T &field, const T &value, Signal changed, const QString &key, const QVariant &stored)
{
    field = value;
    emit(this->*changed)(value);
    m_store->setValue(key, stored);
}

void AppSettings::setTargetLanguageCode(const QString &code)
{
    // The code is normalized by lookup first, so field, signal and store all get the looked-up
    // code.
    const QString listed = TargetLanguage::lookup(code).code;
    assign(m_targetLanguageCode, listed, &AppSettings::targetLanguageCodeChanged, Key::targetLanguageCode, listed);
    // Choosing a language also records it as the last target, so turning translation off and on
    // again comes back to it.
    if (m_targetLanguageCode != TargetLanguage::offCode)
        setLastTargetLanguageCode(m_targetLanguageCode);
}

bool AppSettings::translationEnabled() const
{
    return m_targetLanguageCode != TargetLanguage::offCode;
}

// Turning translation on while it is already on keeps the current target instead of switching to
// the last one.
void AppSettings::setTranslationEnabled(bool on)
{
    if (!on)
        setTargetLanguageCode(TargetLanguage::offCode);
    else if (!translationEnabled())
        setTargetLanguageCode(m_lastTargetLanguageCode);
}

void AppSettings::setLastTargetLanguageCode(const QString &code)
{
    // A rejected code is logged and dropped: field and store stay unchanged and nothing is
    // emitted.
    if (code == TargetLanguage::offCode || !TargetLanguage::isListed(code)) {
        qCWarning(lcSettings) << "ignoring last translation target" << code;
        return;
    }
    assign(m_lastTargetLanguageCode, code, &AppSettings::lastTargetLanguageCodeChanged, Key::lastTargetLanguageCode,
           code);
}

void AppSettings::setSourceLanguageCode(const QString &code)
{
    const QString listed = Language::lookup(code).code;
    assign(m_sourceLanguageCode, listed, &AppSettings::sourceLanguageCodeChanged, Key::sourceLanguageCode, listed);
}

void AppSettings::setHotkeyBinding(const HotkeyBinding &binding)
{
    m_hotkeyBinding = binding;
    emit hotkeyBindingChanged(binding);
    const QByteArray json = binding.toJson();
    // A binding that cannot be encoded is applied in memory and announced but not written, so the
    // store keeps its previous value.
    if (!json.isEmpty())
        m_store->setValue(Key::hotkeyBinding, json);
}

void AppSettings::setAiCleanupEnabled(bool on)
{
    assign(m_aiCleanupEnabled, on, &AppSettings::aiCleanupEnabledChanged, Key::aiCleanupEnabled, on);
}

void AppSettings::setHasOnboarded(bool done)
{
    assign(m_hasOnboarded, done, &AppSettings::hasOnboardedChanged, Key::hasOnboarded, done);
}

void AppSettings::setShowMenuBarIcon(bool show)
{
    assign(m_showMenuBarIcon, show, &AppSettings::showMenuBarIconChanged, Key::showMenuBarIcon, show);
}

void AppSettings::setCleanupTone(CleanupTone tone)
{
    assign(m_cleanupTone, tone, &AppSettings::cleanupToneChanged, Key::cleanupTone, rawValue(tone));
}

void AppSettings::setStartSoundName(const QString &name)
{
    assign(m_startSoundName, name, &AppSettings::startSoundNameChanged, Key::startSoundName, name);
}

void AppSettings::setHotkeyTapToToggle(bool on)
{
    assign(m_hotkeyTapToToggle, on, &AppSettings::hotkeyTapToToggleChanged, Key::hotkeyTapToToggle, on);
}

void AppSettings::setInsertionMode(InsertionMode mode)
{
    assign(m_insertionMode, mode, &AppSettings::insertionModeChanged, Key::insertionMode, rawValue(mode));
}

// Stores the value as given; read() turns anything outside 1 to 60 back into 15 at the next start.
void AppSettings::setTypewriterThresholdSeconds(double seconds)
{
    assign(m_typewriterThresholdSeconds, seconds, &AppSettings::typewriterThresholdSecondsChanged,
           Key::typewriterThresholdSeconds, seconds);
}

void AppSettings::setProtectFocusTarget(bool on)
{
    assign(m_protectFocusTarget, on, &AppSettings::protectFocusTargetChanged, Key::protectFocusTarget, on);
}

void AppSettings::setFocusProtectionMode(FocusProtectionMode mode)
{
    assign(m_focusProtectionMode, mode, &AppSettings::focusProtectionModeChanged, Key::focusProtectionMode,
           rawValue(mode));
}

void AppSettings::setAppLanguage(const QString &code)
{
    assign(m_appLanguage, code, &AppSettings::appLanguageChanged, Key::appLanguage, code);
    // Keeps AppleLanguages in step: "system" removes it, and any other code stores a list with
    // that code alone.
    if (code == QLatin1String("system"))
        m_store->remove(Key::appleLanguages);
    else
        m_store->setValue(Key::appleLanguages, QStringList{code});
}

void AppSettings::setTranslateToggleBinding(const std::optional<HotkeyBinding> &binding)
{
    m_translateToggleBinding = binding;
    emit translateToggleBindingChanged(binding);
    // Always marks the shortcut as set, so from then on even a cleared shortcut reads back as none
    // instead of the default.
    m_store->setValue(Key::translateToggleBindingSet, true);
    const QByteArray json = binding ? binding->toJson() : QByteArray();
    // Both no binding and one that cannot be encoded remove the stored bytes.
    if (json.isEmpty())
        m_store->remove(Key::translateToggleBinding);
    else
        m_store->setValue(Key::translateToggleBinding, json);
}

bool AppSettings::launchAtLoginDefaultApplied() const
{
    // Read from the store on each call; read() does not cache it.
    return m_store->boolValue(Key::launchAtLoginDefaultApplied);
}

void AppSettings::setLaunchAtLoginDefaultApplied(bool applied)
{
    m_store->setValue(Key::launchAtLoginDefaultApplied, applied);
}

bool AppSettings::x11WindowsOnlyCardDismissed() const
{
    return m_store->boolValue(Key::x11WindowsOnlyCardDismissed);
}

void AppSettings::setX11WindowsOnlyCardDismissed(bool dismissed)
{
    m_store->setValue(Key::x11WindowsOnlyCardDismissed, dismissed);
}

namespace {

void storeFile(SettingsStore &store, const QString &key, const QString &file)
{
    // An empty path removes the key, so the getter's toString gives an empty string again.
    if (file.isEmpty())
        store.remove(key);
    else
        store.setValue(key, file);
}

} // namespace

QString AppSettings::untypedTextFile() const
{
    // Not cached; a missing key gives an empty string.
    return m_store->value(Key::untypedTextFile).toString();
}

void AppSettings::setUntypedTextFile(const QString &file)
{
    storeFile(*m_store, Key::untypedTextFile, file);
}

QString AppSettings::unfinishedRecordingFile() const
{
    return m_store->value(Key::unfinishedRecordingFile).toString();
}

void AppSettings::setUnfinishedRecordingFile(const QString &file)
{
    storeFile(*m_store, Key::unfinishedRecordingFile, file);
}

void AppSettings::storeUntypedTextFile(const QString &settingsPath, const QString &file)
{
    // Opens its own SettingsStore at settingsPath instead of using m_store, so no AppSettings
    // field is touched.
    SettingsStore store(settingsPath);
    storeFile(store, Key::untypedTextFile, file);
}
