#pragma once
#include "core/Scheduler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class DemoStepModel;
class EverywhereStepModel;
class HotkeyStepModel;
class StepHost;

// The models of the guide's steps that hold more than the controller does,
// handed to every step next to the controller, each told of the guide only
// what `host` tells. The window makes one for each
// view it builds.
class StepModels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding window")
    Q_PROPERTY(EverywhereStepModel *everywhere READ everywhere CONSTANT)
    Q_PROPERTY(HotkeyStepModel *hotkey READ hotkey CONSTANT)
    Q_PROPERTY(DemoStepModel *demo READ demo CONSTANT)
    Q_PROPERTY(QString welcomeBody READ welcomeBody NOTIFY hotkeyModeChanged)
    Q_PROPERTY(QString microphoneWhy READ microphoneWhy NOTIFY hotkeyModeChanged)

public:
    // `host` and `settings` must outlive the models; `scheduler` times what
    // the steps animate or wait for.
    StepModels(StepHost &host, AppSettings &settings, Scheduler scheduler, QObject *parent = nullptr);
    ~StepModels() override;

    EverywhereStepModel *everywhere() const { return m_everywhere; }
    HotkeyStepModel *hotkey() const { return m_hotkey; }
    DemoStepModel *demo() const { return m_demo; }

    // The steps' texts that tell how the hotkey is used, beyond the hotkey
    // and demo steps': held, or pressed once to start and again to stop.
    QString welcomeBody() const;
    QString microphoneWhy() const;

signals:
    void hotkeyModeChanged();

private:
    StepHost &m_host;
    AppSettings &m_settings;
    Scheduler m_scheduler;
    EverywhereStepModel *m_everywhere;
    HotkeyStepModel *m_hotkey;
    DemoStepModel *m_demo;
};
