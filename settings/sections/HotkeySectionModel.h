#pragma once
#include "engine/hotkeys/HotkeyPreset.h"
#include "foundation/RecorderHost.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppSettings;

// The Hotkey page's logic: the binding in force, the four presets, the custom
// binding recorded from the keyboard, and the Fn rule (Fn hold cannot toggle:
// a chosen Fn turns tap-to-toggle off).
class HotkeySectionModel : public RecorderHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
    Q_PROPERTY(bool isFnHold READ isFnHold NOTIFY changed)
    Q_PROPERTY(bool isCustom READ isCustom NOTIFY changed)
    Q_PROPERTY(QString customLabel READ customLabel NOTIFY changed)
    Q_PROPERTY(bool tapToToggle READ tapToToggle WRITE setTapToToggle NOTIFY changed)
    Q_PROPERTY(QString tapToToggleSubtitle READ tapToToggleSubtitle NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
public:
    using Preset = HotkeyPreset;

    // `settings` outlives the model.
    explicit HotkeySectionModel(AppSettings &settings, QObject *parent = nullptr);

    QString currentName() const;
    // Per preset: {id, keys, label, recommended, selected}.
    QVariantList presets() const;
    bool isFnHold() const;
    bool isCustom() const;
    QString customLabel() const;
    bool tapToToggle() const;
    void setTapToToggle(bool on);
    QString tapToToggleSubtitle() const;
    // How the hotkey is used in the mode it is in: held, or pressed twice.
    QString subtitle() const;

    // A preset row: stores its binding (unless it is refused, as a recorded
    // one would be) and closes the recorder.
    Q_INVOKABLE void select(int index);
    // What the recorder captured, of either kind.
    void onCapture(const HotkeyBinding &binding) override;
    // The page comes into view: no recorder open, and the Fn rule watches
    // the binding until the page goes (leave()).
    Q_INVOKABLE void reset();
    Q_INVOKABLE void leave();

signals:
    void changed();

private:
    void applyFnRule(const HotkeyBinding &binding);

    AppSettings &m_settings;
    QList<Preset> m_presets;
    bool m_displayed = false;
};
