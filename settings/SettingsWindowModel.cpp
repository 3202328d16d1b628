/*
 * Keeps the settings window's page selection and its save warning for QML. Every page change goes
 * through setSelection, whether it comes from a sidebar click through select or from elsewhere in
 * the process through switchToSection. The warning is not stored: it is built from the store on
 * each read, and the store's last-write result re-notifies it.
 */
#include "settings/SettingsWindowModel.h"

#include "core/StringCatalog.h"
#include "engine/settings/SettingsStore.h"

#include <QDir>
#include <QVariantMap>

SettingsWindowModel::SettingsWindowModel(SettingsStore &store, QObject *parent) : QObject(parent), m_store(store)
{
    StringCatalog::ensureInstalled();
    connect(&m_store, &SettingsStore::lastWriteSucceededChanged, this, &SettingsWindowModel::saveWarningChanged);
}

QString SettingsWindowModel::saveWarning() const
{
    if (m_store.lastWriteSucceeded())
        return {};
    //% "Settings can't be saved to %1. Changes last only until Orvinta quits."
    return qtTrId("settings.window.cannotSave").arg(QDir::toNativeSeparators(m_store.filePath()));
}

void SettingsWindowModel::setSelection(SettingsSectionID id)
{
    // Asking for the page already shown emits nothing, so repeated requests leave the bindings
    // alone.
    if (m_selection == id)
        return;
    m_selection = id;
    emit selectionChanged();
}

void SettingsWindowModel::select(int index)
{
    // The index is a position in SettingsSectionInfo::all(); a negative or too-large index is
    // dropped.
    if (index >= 0 && index < SettingsSectionInfo::all().size())
        setSelection(SettingsSectionInfo::all().at(index));
}

QVariantList SettingsWindowModel::sections() const
{
    QVariantList list;
    for (SettingsSectionID id : SettingsSectionInfo::all()) {
        list << QVariantMap{{QStringLiteral("title"), SettingsSectionInfo::title(id)},
                            {QStringLiteral("icon"), SettingsSectionInfo::icon(id)}};
    }
    return list;
}

void SettingsWindowModel::switchToSection(const QVariant &section)
{
    // Only a value of this exact type passes, so an int or string with the same meaning is
    // ignored.
    if (section.metaType() != QMetaType::fromType<SettingsSectionID>())
        return;
    setSelection(section.value<SettingsSectionID>());
}
