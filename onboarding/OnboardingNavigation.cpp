/*
 * Derives the guide's frame from the controller: every property is worked out afresh from the
 * current step, the permission mirror and the download model, and one changed signal, fired when
 * any of the three moves, tells QML to read them all again. The only state kept here is whether
 * the skip question is open; primary opens it on the permissions step while a permission is
 * missing, and each of the question's three answers closes it before acting.
 */
#include "onboarding/OnboardingNavigation.h"

#include "engine/startup/ReadinessMonitor.h"
#include "core/StringCatalog.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/PermissionMirror.h"
#include "onboarding/steps/DownloadStepModel.h"

OnboardingNavigation::OnboardingNavigation(OnboardingController &controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    // The properties share one notify signal, so each source's own signal is simply forwarded into
    // it.
    connect(&m_controller, &OnboardingController::stepChanged, this, &OnboardingNavigation::changed);
    connect(&m_controller.permissionMirror(), &PermissionMirror::permissionsChanged, this,
            &OnboardingNavigation::changed);
    connect(m_controller.download(), &DownloadStepModel::changed, this, &OnboardingNavigation::changed);
}

QVariantList OnboardingNavigation::dots() const
{
    QVariantList dots;
    for (int i = 0; i < OnboardingController::stepCount; ++i) {
        const int step = m_controller.step();
        // Example: on step 2 of 6 the list is Passed, Passed, Current, Ahead, Ahead, Ahead, that
        // is 1, 1, 2, 0, 0, 0.
        dots << int(i == step ? Current : i < step ? Passed : Ahead);
    }
    return dots;
}

bool OnboardingNavigation::showBack() const
{
    return m_controller.step() >= 1;
}

QString OnboardingNavigation::stepCounterText() const
{
    StringCatalog::ensureInstalled();
    //% "Step %1 of %2"
    return qtTrId("onboarding.nav.stepOf").arg(m_controller.step() + 1).arg(OnboardingController::stepCount);
}

QString OnboardingNavigation::primaryTitle() const
{
    StringCatalog::ensureInstalled();
    if (m_controller.step() == 0) {
        //% "Get started"
        return qtTrId("onboarding.nav.getStarted");
    }
    if (m_controller.step() == OnboardingController::demoStep) {
        //% "Finish"
        return qtTrId("onboarding.nav.finish");
    }
    //% "Continue"
    return qtTrId("onboarding.nav.continue");
}

bool OnboardingNavigation::canContinue() const
{
    // Only the download step can hold the button back; on any other step this is true whatever the
    // download is doing.
    return m_controller.step() != OnboardingController::downloadStep || m_controller.download()->done();
}

QString OnboardingNavigation::hint() const
{
    // The hint exists only while the button waits, so a failed download stays silent here on every
    // step but the download step.
    if (canContinue())
        return QString();
    StringCatalog::ensureInstalled();
    if (m_controller.download()->failed()) {
        //% "Download failed — retry to continue"
        return qtTrId("onboarding.nav.hint.downloadFailed");
    }
    //% "Waiting for model download…"
    return qtTrId("onboarding.nav.hint.waitingDownload");
}

bool OnboardingNavigation::skipOpenSettingsAvailable() const
{
    // Only the microphone has a page that can help: what the display lacks
    // for Accessibility no desktop setting adds.
    const PermissionMirror &permissions = m_controller.permissionMirror();
    return permissions.micStatus() != MicrophoneAccess::Status::Authorized
           && permissions.readiness().hasMicrophoneSettings();
}

void OnboardingNavigation::back()
{
    if (m_controller.step() >= 1)
        m_controller.setStep(m_controller.step() - 1);
}

void OnboardingNavigation::primary()
{
    // With a permission missing, the question is asked instead of moving on; its skipContinue
    // answer then calls next just as this does.
    if (m_controller.step() == OnboardingController::permissionsStep
        && !m_controller.permissionMirror().permissionsGranted()) {
        setSkipConfirmVisible(true);
        return;
    }
    m_controller.next();
}

void OnboardingNavigation::skipOpenSettings()
{
    setSkipConfirmVisible(false);
    // Checked again when pressed because the status may have changed while the question was open;
    // with no page to open, the press only closes the question.
    if (skipOpenSettingsAvailable())
        m_controller.permissionMirror().readiness().openMicrophoneSettings();
}

void OnboardingNavigation::skipContinue()
{
    setSkipConfirmVisible(false);
    m_controller.next();
}

void OnboardingNavigation::skipCancel()
{
    setSkipConfirmVisible(false);
}

void OnboardingNavigation::setSkipConfirmVisible(bool visible)
{
    // Emitting only on a real change keeps a repeated close, such as skipCancel on a closed
    // question, from notifying QML.
    if (visible == m_skipConfirmVisible)
        return;
    m_skipConfirmVisible = visible;
    emit skipConfirmVisibleChanged();
}
