#pragma once
#include <memory>

// Whether this process may observe key events meant for other applications.
class InputMonitoringAccess
{
public:
    virtual ~InputMonitoringAccess() = default;
    virtual bool isGranted() const = 0;
};
