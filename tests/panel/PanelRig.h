#pragma once
// The tray panel over fakes: settings in a temporary folder, a statistics
// store, a readiness monitor over fake permissions, the dictation's state and
// the menu bar that follows it, and
// a local model whose state, languages and address the test sets.
#include "FakeLanguageModel.h"
#include "FakePlatform.h"
#include "engine/startup/MenuBarController.h"
#include "engine/dictation/DictationState.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
#include "panel/MenuPanelController.h"
#include "panel/MenuPanelModel.h"
#include "platform/fake/FakeDesktopCompositor.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakePopupDismissal.h"
#include "platform/fake/FakeSystemSettingsLinks.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

struct PanelRig {
    QTemporaryDir dir;
    SettingsStore store{QDir(dir.path()).filePath(QStringLiteral("settings.json"))};
    AppSettings settings{&store};
    StatsStore stats{dir.path()};
    TestSupport::FakePlatform fakes;
    FakeMicrophoneAccess *mic = &fakes.microphone;
    FakeAccessibilityTrust *ax = &fakes.accessibility;
    FakeSystemSettingsLinks *readinessLinks = &fakes.settingsLinks;
    TestSupport::FakeLanguageModel ai;
    std::unique_ptr<ReadinessMonitor> readiness;
    DictationState dictation;
    MenuBarController menuBar{dictation, settings};
    // The test desktop's: none runs.
    FakeDesktopCompositor noCompositor;

    PanelRig()
    {
        ai.languages = {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("zh")};
        ai.server = QUrl(QStringLiteral("http://127.0.0.1:8080"));
        readiness = std::make_unique<ReadinessMonitor>(fakes.readinessSources(ai));
    }

    // Moves the dictation to `state` by the road's own steps; an error
    // without a message.
    void enter(DictationState::State state)
    {
        switch (state) {
        case DictationState::State::Recording: dictation.startRecording(QDateTime::currentDateTime()); break;
        case DictationState::State::Transcribing: dictation.startTranscribing(); break;
        case DictationState::State::Error: dictation.showError(QString(), 4.0); break;
        case DictationState::State::Idle: dictation.end(DictationOutcome::done()); break;
        }
    }

    // The stop of a popup whose ring is drawn: the one its keys are on; null
    // when no ring or more than one is drawn. A list's entries are items of
    // the list, not its children, so the items are walked.
    static QQuickItem *keyedStop(QQuickWindow *popup)
    {
        QList<QQuickItem *> shown;
        QList<QQuickItem *> todo{popup->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->objectName() == QLatin1String("focusRing"))
                shown << item->parentItem();
            todo << item->childItems();
        }
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    MenuPanelModel::Sources sources() { return {menuBar, settings, stats, *readiness, ai}; }

    // A tray over the rig; `dismissal` is kept by the tray, the pointer by the
    // test. Without `compositor`, windows are not blended.
    std::unique_ptr<MenuPanelController> makeTray(FakePopupDismissal **dismissal = nullptr,
                                                  const DesktopCompositor *compositor = nullptr)
    {
        auto fake = std::make_unique<FakePopupDismissal>();
        if (dismissal)
            *dismissal = fake.get();
        return std::make_unique<MenuPanelController>(
            MenuPanelController::Services{sources(), std::move(fake), compositor ? *compositor : noCompositor});
    }
};
