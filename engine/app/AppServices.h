#pragma once
#include <memory>

class AppDelegate;
class AppSettings;
class DictationHUDController;

// The one place where the app's process-wide objects are made and wired
// together at start; everything else is handed what it uses.
class AppServices
{
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    AppSettings *settings() const { return m_settings; }
    DictationHUDController *hud() const { return m_hud; }
    AppDelegate *delegate() const { return m_delegate.get(); }

private:
    AppSettings *m_settings;
    DictationHUDController *m_hud;
    std::unique_ptr<AppDelegate> m_delegate;
};
