/*
 * Maps each settings page to its raw string and icon through one table, and to a translated title
 * through a switch. rawValue and icon use the enum value as a row index, so the table needs one
 * row per ID, in enum order. all() lists the pages in table order.
 */
#include "settings/SettingsSectionID.h"

#include "core/StringCatalog.h"

namespace {

struct Row {
    SettingsSectionID id;
    const char *raw;
    const char *icon;
};

constexpr Row rows[] = {
    {SettingsSectionID::General, "general", "gearshape"},   {SettingsSectionID::Hotkey, "hotkey", "keyboard"},
    {SettingsSectionID::Language, "language", "globe"},     {SettingsSectionID::Ai, "ai", "sparkles"},
    {SettingsSectionID::Privacy, "privacy", "lock.shield"},
};

} // namespace

const QList<SettingsSectionID> &SettingsSectionInfo::all()
{
    // Built once, on the first call.
    static const QList<SettingsSectionID> ids = [] {
        QList<SettingsSectionID> list;
        for (const Row &row : rows)
            list << row.id;
        return list;
    }();
    return ids;
}

QString SettingsSectionInfo::rawValue(SettingsSectionID id)
{
    // Precondition: id is one of the five enum values, and row n holds ID n.
    return QString::fromLatin1(rows[int(id)].raw);
}

std::optional<SettingsSectionID> SettingsSectionInfo::fromRaw(const QString &raw)
{
    // Linear and case-sensitive: "ai" gives Ai, "AI" gives nothing.
    for (const Row &row : rows)
        if (raw == QLatin1String(row.raw))
            return row.id;
    return std::nullopt;
}

QString SettingsSectionInfo::icon(SettingsSectionID id)
{
    return QString::fromLatin1(rows[int(id)].icon);
}

QString SettingsSectionInfo::title(SettingsSectionID id)
{
    // Installs the catalog before qtTrId, so titles are translated even when no window has been
    // built yet.
    StringCatalog::ensureInstalled();
    switch (id) {
    case SettingsSectionID::General:
        //% "General"
        return qtTrId("settings.sidebar.general");
    case SettingsSectionID::Hotkey:
        //% "Hotkey"
        return qtTrId("settings.sidebar.hotkey");
    case SettingsSectionID::Language:
        //% "Language"
        return qtTrId("settings.sidebar.language");
    case SettingsSectionID::Ai:
        //% "AI cleanup"
        return qtTrId("settings.sidebar.aiCleanup");
    case SettingsSectionID::Privacy:
        //% "Privacy"
        return qtTrId("settings.sidebar.privacy");
    }
    return {};
}
