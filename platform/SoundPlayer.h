#pragma once
#include <QString>

#include <memory>

// Plays the app's short named sounds (the start sound). Playing never blocks
// and never delays what the caller does next; an unknown name plays nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Answers whether a sound of that name exists (and so was started).
    virtual bool play(const QString &name) = 0;
};
