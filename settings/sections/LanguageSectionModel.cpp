/*
 * The Language page's model reads and writes the spoken language, translation, its target and the
 * translate shortcut in AppSettings, and emits changed whenever any of the three watched settings
 * changes. Source rows are indexed against Language::all(); target rows against a list without
 * TargetLanguage::offCode. Whether a target may be chosen is asked of LanguageModelStatus on each
 * read and asked again on choice. A captured chord passes the RecorderHost checks before it is
 * stored.
 */
#include "settings/sections/LanguageSectionModel.h"

#include "engine/ai/LanguageModelStatus.h"
#include "core/StringCatalog.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/Languages.h"

#include <QVariantMap>

namespace {

// The targets the select offers: every one but the one that translates nothing.
QList<TargetLanguage> offeredTargets()
{
    QList<TargetLanguage> list = TargetLanguage::all();
    // Dropping offCode keeps targetNames, targetEnabled, targetIndex and chooseTarget on the same
    // indices.
    list.removeIf([](const TargetLanguage &t) { return t.code == TargetLanguage::offCode; });
    return list;
}

} // namespace

LanguageSectionModel::LanguageSectionModel(AppSettings &settings, const LanguageModelStatus &languageModel,
                                           QObject *parent)
    : RecorderHost(parent), m_settings(settings), m_languageModel(languageModel)
{
    // Texts are made here, with or without a window.
    StringCatalog::ensureInstalled();
    connect(&m_settings, &AppSettings::sourceLanguageCodeChanged, this, &LanguageSectionModel::changed);
    connect(&m_settings, &AppSettings::targetLanguageCodeChanged, this, &LanguageSectionModel::changed);
    connect(&m_settings, &AppSettings::translateToggleBindingChanged, this, &LanguageSectionModel::changed);
}

QStringList LanguageSectionModel::sourceNames() const
{
    QStringList names;
    for (const Language &language : Language::all())
        names << language.localizedName();
    return names;
}

int LanguageSectionModel::sourceIndex() const
{
    // If the looked-up language is not in the list, indexOf gives -1, so no row is selected.
    return int(Language::all().indexOf(Language::lookup(m_settings.sourceLanguageCode())));
}

void LanguageSectionModel::chooseSource(int index)
{
    // Out-of-range indices, such as -1 from a select with no row, leave the setting as it is.
    if (index >= 0 && index < Language::all().size())
        m_settings.setSourceLanguageCode(Language::all().at(index).code);
}

bool LanguageSectionModel::translateEnabled() const
{
    return m_settings.translationEnabled();
}

void LanguageSectionModel::setTranslateEnabled(bool on)
{
    m_settings.setTranslationEnabled(on);
}

QStringList LanguageSectionModel::targetNames() const
{
    QStringList names;
    for (const TargetLanguage &target : offeredTargets())
        names << target.localizedName();
    return names;
}

QVariantList LanguageSectionModel::targetEnabled() const
{
    QVariantList flags;
    for (const TargetLanguage &target : offeredTargets())
        flags << m_languageModel.canPick(target);
    return flags;
}

int LanguageSectionModel::targetIndex() const
{
    return int(offeredTargets().indexOf(TargetLanguage::lookup(m_settings.targetLanguageCode())));
}

void LanguageSectionModel::chooseTarget(int index)
{
    const QList<TargetLanguage> targets = offeredTargets();
    // canPick is checked again here because the flags the page read earlier may no longer hold.
    if (index >= 0 && index < targets.size() && m_languageModel.canPick(targets.at(index)))
        m_settings.setTargetLanguageCode(targets.at(index).code);
}

bool LanguageSectionModel::hasShortcut() const
{
    return m_settings.translateToggleBinding().has_value();
}

QString LanguageSectionModel::shortcutName() const
{
    if (const auto binding = m_settings.translateToggleBinding())
        return binding->displayName();
    //% "Not set"
    return qtTrId("settings.language.translateToggle.disabled");
}

void LanguageSectionModel::clearShortcut()
{
    setRecording(false);
    m_settings.setTranslateToggleBinding(std::nullopt);
}

void LanguageSectionModel::onCapture(const HotkeyBinding &binding)
{
    // A held key, or a binding that refusedAsOwn rejects, leaves the stored shortcut untouched.
    if (!binding.isChord() || refusedAsOwn(m_settings, binding, Shortcut::Translate))
        return;
    // Kept so that the lambda passed to keepIfTaken can put back the earlier shortcut, which may
    // be none.
    const std::optional<HotkeyBinding> previous = m_settings.translateToggleBinding();
    m_settings.setTranslateToggleBinding(binding);
    keepIfTaken(binding, [this, previous] { m_settings.setTranslateToggleBinding(previous); });
}
