#pragma once
#include "foundation/RecorderHost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class StepHost;

// The guide's hotkey step: four ready-made hotkeys and a custom one recorded
// from the keyboard. A choice is stored at once. While the recorder is open
// on the shown step the dictation hotkey is suspended, so pressing the old
// hotkey to try a new one starts no dictation; leaving the step (or the step
// going with its window) always gives the hotkey back.
class HotkeyStepModel : public RecorderHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the guide's step models")
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(QStringList descriptions READ descriptions NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString selectedPresetId READ selectedPresetId NOTIFY changed)
    Q_PROPERTY(bool fnWarningShown READ fnWarningShown NOTIFY changed)
    Q_PROPERTY(bool customSelected READ customSelected NOTIFY changed)
    Q_PROPERTY(QString customText READ customText NOTIFY changed)

public:
    struct Preset {
        QString id;
        QStringList keys;
        QString label;
        QString description;
        bool recommended = false;
        HotkeyBinding binding;
        // The description with tap-to-toggle on.
        QString tapDescription;
    };

    HotkeyStepModel(StepHost &host, AppSettings &settings, QObject *parent = nullptr);
    ~HotkeyStepModel() override;

    // In display order, with the texts of the current language.
    static QList<Preset> makePresets();

    // Per preset: {id, keys, label, recommended}; which one is chosen is
    // selectedPresetId.
    QVariantList presets() const;
    // The presets' descriptions, in their order, as the hotkey's mode has
    // them: held, or pressed once to start and again to stop.
    QStringList descriptions() const;
    // How the chosen key is used, in its mode.
    QString body() const;
    QString selectedPresetId() const;
    bool fnWarningShown() const;
    bool customSelected() const;
    QString customText() const;

    // A preset row: its binding is stored (unless it is refused, as a
    // recorded one would be); an open recorder stays open.
    Q_INVOKABLE void select(int index);
    // The custom row opens the recorder.
    Q_INVOKABLE void recordCustom();
    // The step comes into view with the recorder closed, and goes.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void leave();

    void onCapture(const HotkeyBinding &binding) override;

signals:
    void changed();

private:
    void followRecording();

    StepHost &m_host;
    AppSettings &m_settings;
    QList<Preset> m_presets;
    bool m_shown = false;
};
