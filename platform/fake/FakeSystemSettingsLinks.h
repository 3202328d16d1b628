#pragma once
#include "platform/SystemSettingsLinks.h"

#include <QStringList>

// Records the links it was asked to open.
class FakeSystemSettingsLinks final : public SystemSettingsLinks
{
public:
    QStringList opened;
    bool open(const QString &link) override
    {
        opened << link;
        return true;
    }
};
