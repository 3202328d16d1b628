#pragma once
#include "core/Scheduler.h"
#include "settings/sections/GeneralSectionModel.h"
#include "settings/SettingsSectionID.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class AICleanupSectionModel;
class AppSettings;
class HotkeySectionModel;
class LanguageSectionModel;
class LocalLanguageModel;
class LoginItem;
class QQmlEngine;
class QQuickView;
class QQuickWindow;
class ReadinessMonitor;
class RecorderServices;
class SettingsWindowModel;
class SoundPlayer;

// Owns the one settings window: an ordinary desktop window (it takes the
// focus and shows in the task bar while open), built on the first show(),
// raised by every later one, and dropped when the user closes it.
class SettingsWindow : public QObject
{
    Q_OBJECT
public:
    static constexpr int windowWidth = 720;
    static constexpr int windowHeight = 520;

    // What the pages use beyond the settings and the services they show.
    struct Services {
        SoundPlayer &sounds;
        GeneralSectionModel::Relaunch relaunch;
        // What the pages' shortcut recorders are lent.
        RecorderServices &recorders;
        // The interface languages; the running process's when empty.
        std::optional<GeneralSectionModel::LanguageContext> languages;
        // Times the pages' refreshes (empty: timers do).
        Scheduler scheduler;
    };

    // `languageModel`: the local model's client, whose languages the
    // Language page offers and whose server the AI cleanup page shows and
    // changes. Everything handed in outlives the window.
    SettingsWindow(AppSettings &settings, ReadinessMonitor &readiness, LoginItem &loginItem,
                   LocalLanguageModel &languageModel, Services services, QObject *parent = nullptr);
    ~SettingsWindow() override;

    // Builds the window on the first call (and after a close), then shows,
    // raises and activates it.
    void show();
    // Shows the window on `section`.
    void showSection(SettingsSectionID section);
    // The open window, or null.
    QQuickWindow *window() const;

    GeneralSectionModel *general() const { return m_general.get(); }
    HotkeySectionModel *hotkey() const { return m_hotkey.get(); }
    LanguageSectionModel *language() const { return m_language.get(); }
    AICleanupSectionModel *ai() const { return m_ai.get(); }
    // The open window's model; null without a window.
    SettingsWindowModel *windowModel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();

    AppSettings &m_settings;
    Services m_services;
    std::unique_ptr<GeneralSectionModel> m_general;
    std::unique_ptr<HotkeySectionModel> m_hotkey;
    std::unique_ptr<LanguageSectionModel> m_language;
    std::unique_ptr<AICleanupSectionModel> m_ai;
    QQmlEngine *m_engine = nullptr;
    QPointer<QQuickView> m_window;
    QPointer<SettingsWindowModel> m_windowModel;
};
