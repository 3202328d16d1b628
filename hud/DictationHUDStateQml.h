#pragma once
#include "engine/dictation/DictationHUDState.h"

#include <QtQml/qqml.h>

// The engine's HUD state as QML sees it: a value type, and a namespace that
// lets views name its enumerations (DictationHUDState.Listening, ...), since a
// value type itself cannot be named with a capital letter. The namespace takes
// the enumerations as an extension rather than being the state's foreign
// twin: that way qmllint sees one type per name and finds them.
struct DictationHUDStateValueType {
    Q_GADGET
    QML_FOREIGN(DictationHUDState)
    QML_VALUE_TYPE(dictationHudState)
};

namespace DictationHUDStateForeign {
Q_NAMESPACE
QML_NAMED_ELEMENT(DictationHUDState)
QML_NAMESPACE_EXTENDED(DictationHUDState)
} // namespace DictationHUDStateForeign

// The notice's tone (NoticeDisplay.Warn, ...), named the same way.
namespace NoticeDisplayForeign {
Q_NAMESPACE
QML_NAMED_ELEMENT(NoticeDisplay)
QML_NAMESPACE_EXTENDED(NoticeDisplay)
} // namespace NoticeDisplayForeign
