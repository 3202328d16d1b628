#pragma once
#include <QList>
#include <QString>

#include <optional>

// How a result reaches the application: always pasted, or typed when the
// recording was short and pasted otherwise. Stored by its raw string.
enum class InsertionMode { Paste, AutoByDuration };

inline QList<InsertionMode> allInsertionModes()
{
    return {InsertionMode::Paste, InsertionMode::AutoByDuration};
}

inline QString rawValue(InsertionMode mode)
{
    return mode == InsertionMode::Paste ? QStringLiteral("paste") : QStringLiteral("autoByDuration");
}

inline std::optional<InsertionMode> insertionModeFromRaw(const QString &raw)
{
    for (const InsertionMode mode : allInsertionModes())
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}
