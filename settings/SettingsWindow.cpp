/*
 * Owns the settings page models for as long as it lives, and builds the QML window lazily on the
 * first show. Each build creates a new window model and hands it, together with the page models,
 * to the view as initial properties. Closing the window ends any recording, clears the pages and
 * deletes the view, but keeps the engine and the page models, so the next show builds a fresh view
 * on the same state.
 */
#include "settings/SettingsWindow.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/settings/AppSettings.h"
#include "foundation/QmlFoundation.h"
#include "foundation/RecorderServices.h"
#include "platform/Logging.h"
#include "settings/sections/AICleanupSectionModel.h"
#include "settings/sections/HotkeySectionModel.h"
#include "settings/sections/LanguageSectionModel.h"
#include "settings/SettingsWindowModel.h"

#include <QEvent>
#include <QQmlEngine>
#include <QQuickView>

SettingsWindow::SettingsWindow(AppSettings &settings, ReadinessMonitor &readiness, LoginItem &loginItem,
                               LocalLanguageModel &languageModel, Services services, QObject *parent)
    : QObject(parent), m_settings(settings), m_services(std::move(services))
{
    // When the services supply no language context, the current one is used.
    m_general = std::make_unique<GeneralSectionModel>(
        settings, loginItem, m_services.sounds, m_services.relaunch,
        m_services.languages.value_or(GeneralSectionModel::LanguageContext::current()));
    m_hotkey = std::make_unique<HotkeySectionModel>(settings);
    m_language = std::make_unique<LanguageSectionModel>(settings, languageModel);
    m_ai = std::make_unique<AICleanupSectionModel>(settings, readiness, languageModel, m_services.scheduler);

    // Both recording pages share the same recorder services, and each is given its own entry from
    // them.
    RecorderServices &recorders = m_services.recorders;
    m_hotkey->setServices(&recorders, recorders.hotkey());
    m_language->setServices(&recorders, recorders.translate());
}

SettingsWindow::~SettingsWindow()
{
    // Deletes a view that is still open; after a close m_window is null, which makes this a no-op.
    delete m_window;
}

SettingsWindowModel *SettingsWindow::windowModel() const
{
    return m_windowModel;
}

QQuickWindow *SettingsWindow::window() const
{
    return m_window;
}

void SettingsWindow::show()
{
    // A view is built only when none exists: on the first show or after a close.
    if (!m_window)
        build();
    m_window->show();
    // For a window that is already open, raising it and requesting activation bring it to the
    // front.
    m_window->raise();
    m_window->requestActivate();
}

void SettingsWindow::showSection(SettingsSectionID section)
{
    show();
    // show() runs first so that m_windowModel exists before the selection is set.
    m_windowModel->setSelection(section);
}

void SettingsWindow::build()
{
    // The engine is created once, parented to this object, and reused by every later build.
    if (!m_engine) {
        m_engine = new QQmlEngine(this);
        QmlFoundation::configureEngine(*m_engine);
    }
    // Parented to the view below, so each build starts with a new window model that is deleted
    // along with its view.
    auto *model = new SettingsWindowModel(*m_settings.store());
    // An ordinary window, not a tool window, so it shows in the task bar:
    // decided before it is first shown.
    //% "Orvinta Settings"
    QQuickView *view = QmlFoundation::fixedSizeView(
        m_engine, QSize(windowWidth, windowHeight), qtTrId("settings.window.title"),
        {{QStringLiteral("windowModel"), QVariant::fromValue<QObject *>(model)},
         {QStringLiteral("general"), QVariant::fromValue<QObject *>(m_general.get())},
         {QStringLiteral("hotkey"), QVariant::fromValue<QObject *>(m_hotkey.get())},
         {QStringLiteral("language"), QVariant::fromValue<QObject *>(m_language.get())},
         {QStringLiteral("ai"), QVariant::fromValue<QObject *>(m_ai.get())}},
        QmlFoundation::moduleUrl(QStringLiteral("Orvinta.Settings"), QStringLiteral("SettingsWindowView.qml")),
        Qt::WindowMinimizeButtonHint);
    model->setParent(view);
    m_windowModel = model;
    // Queued, so the close and the teardown it triggers happen after the emitting call has
    // returned.
    connect(model, &SettingsWindowModel::closeRequested, view, &QWindow::close, Qt::QueuedConnection);
    // Load errors are only logged; the view is still stored and shown.
    if (view->status() != QQuickView::Ready) {
        for (const auto &error : view->errors())
            qCWarning(lcSettings) << "settings view failed to load:" << error.toString();
    }
    view->installEventFilter(this);
    m_window = view;
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts only to the close of the current view.
    if (event->type() == QEvent::Close && watched == m_window) {
        // A recorder open at the close stops recording, so the hotkeys are
        // taken back with the window.
        m_hotkey->setRecording(false);
        m_language->setRecording(false);
        // With the filter removed and m_window cleared, the dying view sends nothing more here,
        // and the next show builds a new view.
        m_window->removeEventFilter(this);
        // The pages go before the window that hands them their models.
        m_window->setSource(QUrl());
        m_window->deleteLater();
        m_window = nullptr;
    }
    // The event is passed on, so the close itself goes ahead.
    return QObject::eventFilter(watched, event);
}
