#pragma once
#include "platform/SystemSettingsLinks.h"

#include <QStringList>

// Records the links it was asked to open.
class FakeSystemSettingsLinks final : public SystemSettingsLinks
{
public:
    QStringList opened;
    // Links this desktop has no page for.
    QStringList missing;
    bool open(const QString &link) override
    {
        opened << link;
        return !missing.contains(link);
    }
    bool hasPage(const QString &link) const override { return !missing.contains(link); }
};
