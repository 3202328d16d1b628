#pragma once
#include <memory>

// Whether this process can watch global keys and send synthetic key events to
// other applications.
class AccessibilityTrust
{
public:
    virtual ~AccessibilityTrust() = default;
    virtual bool isTrusted() const = 0;
};
