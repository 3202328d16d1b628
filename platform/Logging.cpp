/*
 * Defines one logging category per subsystem under the orvinta prefix, and the debug line written
 * for each platform object made.
 */
#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcEngine, "orvinta.engine")
Q_LOGGING_CATEGORY(lcModels, "orvinta.models")
Q_LOGGING_CATEGORY(lcHud, "orvinta.hud")
Q_LOGGING_CATEGORY(lcSettings, "orvinta.settings")
Q_LOGGING_CATEGORY(lcOnboarding, "orvinta.onboarding")
Q_LOGGING_CATEGORY(lcPlatform, "orvinta.platform")

void logPlatformObjectMade(const char *className)
{
    qCDebug(lcPlatform, "platform object made: %s", className);
}
