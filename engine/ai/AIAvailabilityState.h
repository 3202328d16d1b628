#pragma once
#include <QObject>

namespace AIAvailability {
Q_NAMESPACE

// The local language model's availability.
enum class State {
    Available,       // can be used now
    IntelligenceOff, // no model server answers (or none is configured)
    ModelNotReady,   // a server answers but the model is missing or still loading
};
Q_ENUM_NS(State)

} // namespace AIAvailability

using AIAvailabilityState = AIAvailability::State;
