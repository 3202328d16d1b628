#pragma once
#include "core/Scheduler.h"

#include <QObject>
#include <QPointer>

class AppSettings;
class OnboardingController;
class QQmlEngine;
class QQuickView;
class QQuickWindow;

// Owns the one onboarding window: builds it on demand around the guide's
// view, brings it to the front, and forgets it when the user closes it or the
// guide finishes. The next show() after a close builds a fresh window around
// the same controller, so the guide goes on where the user left it.
class OnboardingWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int windowWidth = 760;
    static constexpr int windowHeight = 580;
    // The window manager may hand the focus back to whatever had it after a
    // permission prompt; a second raise a moment later wins it back.
    static constexpr int reactivateDelayMs = 350;

    // The view shows `controller` and `settings`, which must outlive the
    // window. Without a scheduler a real timer times the second raise.
    OnboardingWindow(OnboardingController &controller, AppSettings &settings, Scheduler scheduler = {},
                     QObject *parent = nullptr);
    ~OnboardingWindow() override;

    // Builds the window on the first call (and after a close), then shows,
    // raises and activates it.
    void show();
    // The guide at start-up: a user who has finished it sees it again only
    // for the model, on its download step; anyone else where it stands.
    void showAtStart();
    // A press of the hotkey found the speech model missing: the guide shows
    // the way to one on its download step (OnboardingController::
    // showModelDownload), raised in answer to the press with its X event
    // time `userTime`, so the window manager lets it have the focus.
    void showModelDownload(quint32 userTime);
    // Raises and activates the open window now and once more a moment later;
    // only the last call's second raise happens. Without a window, nothing.
    void bringToFront();
    // The open window, or null once it was closed.
    QQuickWindow *window() const;

signals:
    // Each time the open window is raised and activated.
    void orderedFront();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void orderFront();

    OnboardingController &m_controller;
    AppSettings &m_settings;
    Scheduler m_scheduler;
    QQmlEngine *m_engine = nullptr;
    QPointer<QQuickView> m_window;
    QList<QPointer<QQuickView>> m_closed;
    PendingCall m_pendingReactivate;
    // Set while the guide's end closes the window, which is no early close.
    bool m_finishing = false;
};
