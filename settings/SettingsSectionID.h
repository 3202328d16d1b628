#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The pages of the settings window, in sidebar order.
namespace SettingsSection {
Q_NAMESPACE
QML_NAMED_ELEMENT(SettingsSectionID)
enum class ID { General, Hotkey, Language, Ai, Privacy };
Q_ENUM_NS(ID)
} // namespace SettingsSection
using SettingsSectionID = SettingsSection::ID;

struct SettingsSectionInfo {
    static const QList<SettingsSectionID> &all();
    // "general", "hotkey", "language", "ai", "privacy".
    static QString rawValue(SettingsSectionID id);
    // Exact, case-sensitive; none for any other string.
    static std::optional<SettingsSectionID> fromRaw(const QString &raw);
    // The sidebar label and page title, in the current language.
    static QString title(SettingsSectionID id);
    // The symbol the sidebar draws beside the title.
    static QString icon(SettingsSectionID id);
};
