#include "onboarding/OnboardingWindow.h"

#include "engine/settings/AppSettings.h"
#include "foundation/QmlFoundation.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingNavigation.h"
#include "onboarding/PermissionMirror.h"
#include "onboarding/steps/StepModels.h"
#include "platform/Logging.h"
#include "platform/WindowActivation.h"

#include <QEvent>
#include <QQmlEngine>
#include <QQuickView>

OnboardingWindow::OnboardingWindow(OnboardingController &controller, AppSettings &settings, Scheduler scheduler,
                                   QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_settings(settings)
    , m_scheduler(scheduler ? std::move(scheduler) : timerScheduler(this))
    , m_pendingReactivate(m_scheduler)
{
    // The guide's last step closes its window.
    connect(&m_controller, &OnboardingController::finished, this, [this] {
        if (!m_window)
            return;
        m_finishing = true;
        m_window->close();
        m_finishing = false;
    });
    // The answer to a microphone request may have left another window in front.
    connect(&m_controller.permissionMirror(), &PermissionMirror::micRequestAnswered, this,
            &OnboardingWindow::bringToFront);
}

OnboardingWindow::~OnboardingWindow()
{
    // Views closed but not yet deleted go first: their engine goes with us.
    for (const QPointer<QQuickView> &closed : std::as_const(m_closed))
        delete closed.data();
    delete m_window;
}

QQuickWindow *OnboardingWindow::window() const
{
    return m_window;
}

void OnboardingWindow::show()
{
    if (!m_window)
        build();
    orderFront();
}

void OnboardingWindow::showAtStart()
{
    if (m_settings.hasOnboarded())
        m_controller.showModelDownload();
    show();
}

void OnboardingWindow::showModelDownload(quint32 userTime)
{
    m_controller.showModelDownload();
    show();
    WindowActivation::activate(m_window, userTime);
}

void OnboardingWindow::bringToFront()
{
    if (!m_window)
        return;
    orderFront();
    // Restarting drops an earlier call's pending raise.
    m_pendingReactivate.start(reactivateDelayMs, [this] {
        if (m_window)
            orderFront();
    });
}

void OnboardingWindow::orderFront()
{
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    emit orderedFront();
}

void OnboardingWindow::build()
{
    if (!m_engine) {
        m_engine = new QQmlEngine(this);
        QmlFoundation::configureEngine(*m_engine);
    }
    const QSize size(windowWidth, windowHeight);
    // The steps' models live as long as the view that shows them.
    auto *models = new StepModels(*m_controller.stepHost(), m_settings, m_scheduler, this);
    auto *navigation = new OnboardingNavigation(m_controller, this);
    //% "Welcome to Orvinta"
    QQuickView *view = QmlFoundation::fixedSizeView(
        m_engine, size, qtTrId("onboarding.window.title"),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(&m_controller)},
         {QStringLiteral("settings"), QVariant::fromValue<QObject *>(&m_settings)},
         {QStringLiteral("models"), QVariant::fromValue<QObject *>(models)},
         {QStringLiteral("navigation"), QVariant::fromValue<QObject *>(navigation)}},
        QmlFoundation::moduleUrl(QStringLiteral("Orvinta.Onboarding"), QStringLiteral("OnboardingView.qml")));
    if (view->status() != QQuickView::Ready) {
        for (const auto &error : view->errors())
            qCWarning(lcOnboarding) << "onboarding view failed to load:" << error.toString();
    }
    models->setParent(view);
    navigation->setParent(view);
    view->installEventFilter(this);
    m_window = view;
}

bool OnboardingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == m_window) {
        // Closing drops the window; the controller and its download carry
        // on, but the hotkey goes back to dictation and the microphone closes.
        if (!m_finishing)
            m_controller.guideClosed();
        m_window->removeEventFilter(this);
        m_window->deleteLater();
        m_closed.removeAll(nullptr);
        m_closed << m_window;
        m_window = nullptr;
    }
    return QObject::eventFilter(watched, event);
}
