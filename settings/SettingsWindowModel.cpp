#include "settings/SettingsWindowModel.h"

#include <QVariantMap>

SettingsWindowModel::SettingsWindowModel(QObject *parent) : QObject(parent) {}

void SettingsWindowModel::setSelection(SettingsSectionID id)
{
    if (m_selection == id)
        return;
    m_selection = id;
    emit selectionChanged();
}

void SettingsWindowModel::select(int index)
{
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
    if (section.metaType() != QMetaType::fromType<SettingsSectionID>())
        return;
    setSelection(section.value<SettingsSectionID>());
}
