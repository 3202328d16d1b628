#pragma once
#include "engine/settings/CleanupTone.h"

#include <QString>

// The task instructions the local model gets; the transcript itself follows
// in the prompt, wrapped in <raw> tags.
QString cleanupInstructions(CleanupTone tone);
// `targetLanguageName`: a display name such as "Spanish".
QString translateInstructions(const QString &targetLanguageName);
