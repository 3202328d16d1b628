#pragma once
#include "engine/ai/LanguageModelConfig.h"
#include "engine/ai/LanguageModelStatus.h"
#include "engine/ai/LocalLanguageModel.h"

#include <QSet>
#include <QStringList>

namespace TestSupport {

// A local language model whose answers the test sets: its state, the
// languages it serves (judged by the client's own rule) and its address.
// Every ask for a probe and every language asked about is kept. Writing
// `state` changes what the next read finds; report() is a probe's answer
// arriving, announced as the client announces it.
struct FakeLanguageModel : LanguageModelStatus {
    AIAvailabilityState state = AIAvailabilityState::Available;
    QSet<QString> languages;
    QUrl server = LanguageModelConfig().url;
    int refreshes = 0;
    mutable QStringList asked;

    AIAvailabilityState availability() const override { return state; }
    void refreshAvailability() override { ++refreshes; }
    bool isLanguageSupported(const QString &code) const override
    {
        asked << code;
        return LocalLanguageModel::isLanguageSupported(state, languages, code);
    }
    QUrl serverUrl() const override { return server; }

    void report(AIAvailabilityState answer)
    {
        if (answer == state)
            return;
        state = answer;
        emit availabilityChanged(answer);
    }
};

} // namespace TestSupport
