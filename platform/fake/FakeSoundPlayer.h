#pragma once
#include "platform/SoundPlayer.h"

#include <QStringList>

// Records the names it was asked to play; every name "exists".
class FakeSoundPlayer : public SoundPlayer
{
public:
    bool play(const QString &name) override
    {
        played << name;
        return true;
    }
    QStringList played;
};
