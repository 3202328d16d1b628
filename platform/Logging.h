#pragma once
#include <QLoggingCategory>

// One category per subsystem, so a user can turn on exactly the part they are
// looking at with QT_LOGGING_RULES. Transcript text is never logged.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
Q_DECLARE_LOGGING_CATEGORY(lcModels)
Q_DECLARE_LOGGING_CATEGORY(lcHud)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcOnboarding)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// A debug line on lcPlatform as each platform object is made: the app's
// composition makes every one once, and its test counts these lines.
void logPlatformObjectMade(const char *className);
