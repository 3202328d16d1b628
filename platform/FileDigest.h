#pragma once
#include <QString>

namespace FileDigest {

// SHA-256 of a file as 64 lower-case hex digits, read 1 MiB at a time so
// memory stays at one buffer whatever the size; empty (with `error` set)
// when it cannot be read. Runs on any thread.
QString sha256Hex(const QString &path, QString *error = nullptr);

} // namespace FileDigest
