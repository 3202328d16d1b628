#pragma once
#include "engine/ai/AIAvailabilityState.h"
#include "engine/settings/Languages.h"

#include <QObject>
#include <QString>
#include <QUrl>

// What the readiness monitor, the tray panel and the settings pages read of
// the local language model: whether it answers, which languages it serves and
// where it is asked. LocalLanguageModel is the one the app runs; tests set a
// fake's answers. GUI thread only.
class LanguageModelStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AIAvailabilityState availability READ availability NOTIFY availabilityChanged)

public:
    using QObject::QObject;

    // The state the last probe found; `intelligenceOff` until one answered.
    virtual AIAvailabilityState availability() const = 0;
    // Asks the server again in the background unless a probe is under way;
    // a changed answer comes as availabilityChanged.
    virtual void refreshAvailability() = 0;
    // False while the model is not available; otherwise whether the code's
    // base ("pt" of "pt-BR") is supported.
    virtual bool isLanguageSupported(const QString &code) const = 0;
    // The address the model is asked at.
    virtual QUrl serverUrl() const = 0;

    // Whether a menu may let `target` be chosen now: by the languages this
    // model serves, asked for that target only when it needs the model.
    bool canPick(const TargetLanguage &target) const
    {
        return target.canBePicked([this](const QString &code) { return isLanguageSupported(code); });
    }

signals:
    void availabilityChanged(AIAvailabilityState state);
    void serverChanged();
};
