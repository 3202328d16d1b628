#pragma once
#include "platform/AccessibilityTrust.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/MicrophoneAccess.h"

// Permission readings that tests set directly. `reads` counts how often the
// monitor asked, which shows when it polls.

class FakeMicrophoneAccess final : public MicrophoneAccess
{
public:
    Status value = Status::Authorized;
    bool grantOnRequest = true;
    mutable int reads = 0;
    int requests = 0;

    Status status() const override
    {
        ++reads;
        return value;
    }
    QFuture<bool> request() override
    {
        ++requests;
        return QtFuture::makeReadyFuture(grantOnRequest);
    }
};

class FakeAccessibilityTrust final : public AccessibilityTrust
{
public:
    bool value = true;
    // What an untrusted display lacks: both unless a test says.
    Missing lacking{true, true};
    bool wayland = false;
    mutable int reads = 0;
    bool isTrusted() const override
    {
        ++reads;
        return value;
    }
    Missing missing() const override { return value ? Missing{} : lacking; }
    bool isWaylandSession() const override { return wayland; }
};

class FakeInputMonitoringAccess final : public InputMonitoringAccess
{
public:
    bool value = true;
    mutable int reads = 0;
    bool isGranted() const override
    {
        ++reads;
        return value;
    }
};
