/*
 * Reads one JSON settings file when constructed, decodes the entries under "values" into typed
 * QVariants, and keeps the raw file and its raw values so that a write puts back everything it did
 * not change. setValue encodes a value to JSON, keeps its decoded form in memory and rewrites the
 * whole file through save and write; remove does the same for a deletion. A file that cannot be
 * parsed is renamed aside by keepBrokenFile before any write can replace it, except in ReadOnly
 * mode, which never touches the disk.
 */
#include "engine/settings/SettingsStore.h"

#include "platform/UserFile.h"
#include "platform/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// decode turns a JSON object back into bytes only when it holds a string under this key.
const QString dataTag = QStringLiteral("data");
// Written over whatever version the file held; load never checks it.
constexpr int formatVersion = 1;
// An unreadable value is named in the log up to this many times; a foreign
// file may hold thousands of them.
constexpr int unreadableNamed = 5;

// Every integer type becomes a double, so a stored 15 reads back as 15.0; any type not listed
// gives Undefined, which setValue refuses.
QJsonValue encode(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return QJsonObject{{dataTag, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QStringList: return QJsonArray::fromStringList(value.toStringList());
    default: return QJsonValue(QJsonValue::Undefined);
    }
}

// Null and undefined JSON, and any shape not matched below, decode to an invalid QVariant, which
// load treats as unreadable.
QVariant decode(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool: return json.toBool();
    case QJsonValue::Double: return json.toDouble();
    case QJsonValue::String: return json.toString();
    case QJsonValue::Array: {
        QStringList list;
        for (const QJsonValue &item : json.toArray()) {
            // A single non-string item, as in [1,"a"], makes the whole list unreadable.
            if (!item.isString())
                return {};
            list << item.toString();
        }
        return list;
    }
    case QJsonValue::Object: {
        const QJsonValue data = json.toObject().value(dataTag);
        if (!data.isString())
            return {};
        return QByteArray::fromBase64(data.toString().toLatin1());
    }
    default: return {};
    }
}

// Leading spaces, an optional sign, digits: the integer a string starts with.
bool startsWithNonZeroInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    // Stops at the first non-digit and is true at the first non-zero digit: " -007x" gives true,
    // "000" and "+" give false.
    for (; i < text.size() && text.at(i).isDigit(); ++i)
        if (text.at(i) != QLatin1Char('0'))
            return true;
    return false;
}

} // namespace

QString SettingsStore::defaultPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Orvinta/settings.json"));
}

SettingsStore::SettingsStore(QString filePath, QObject *parent, Access access)
    : QObject(parent), m_filePath(std::move(filePath)), m_access(access)
{
    // Loaded once here; nothing rereads the file later.
    load();
}

void SettingsStore::load()
{
    const UserFile::Contents contents = UserFile::read(m_filePath);
    switch (contents.status) {
    // No file is a normal first start: m_unreadable stays empty, so no notice follows.
    case UserFile::Contents::Status::Missing: return;
    case UserFile::Contents::Status::NotAFile:
        qCWarning(lcSettings) << "settings path is not a regular file, using defaults:" << m_filePath;
        // keptAs stays empty: nothing was moved.
        m_unreadable = Unreadable{};
        return;
    case UserFile::Contents::Status::Failed:
        qCWarning(lcSettings) << "cannot read settings" << m_filePath << contents.error;
        m_unreadable = Unreadable{};
        return;
    case UserFile::Contents::Status::TooLarge:
        qCWarning(lcSettings) << "settings file is unreadable, using defaults:" << m_filePath << "holds more than"
                              << UserFile::largestReadable << "bytes";
        keepBrokenFile();
        return;
    case UserFile::Contents::Status::Read: break;
    }
    QJsonParseError error;
    // On a parse error, or a top-level array, document.object() is empty, so `values` is undefined
    // and the check below fails.
    const QJsonDocument document = QJsonDocument::fromJson(contents.bytes, &error);
    const QJsonValue values = document.object().value(QStringLiteral("values"));
    if (error.error != QJsonParseError::NoError || !values.isObject()) {
        qCWarning(lcSettings) << "settings file is unreadable, using defaults:" << m_filePath << error.errorString();
        keepBrokenFile();
        return;
    }
    // Written back as they were: what a newer version or the user put in the
    // file is theirs.
    m_file = document.object();
    m_stored = values.toObject();
    int unreadable = 0;
    // Unreadable entries stay in m_stored and are written back, but contains() and value() do not
    // see them.
    for (auto it = m_stored.begin(); it != m_stored.end(); ++it) {
        const QVariant value = decode(it.value());
        if (value.isValid())
            m_values.insert(it.key(), value);
        else if (++unreadable <= unreadableNamed)
            qCWarning(lcSettings) << "not using unreadable setting" << it.key();
    }
    // With eight unreadable entries, five are named and then "not using 3 more" is logged.
    if (unreadable > unreadableNamed)
        qCWarning(lcSettings) << "not using" << unreadable - unreadableNamed << "more unreadable settings";
}

// The next change would overwrite the file with defaults: set it aside first, so settings the
// user edited by hand, or a file a crash left half written, can still be recovered.
void SettingsStore::keepBrokenFile()
{
    // ReadOnly still reports the file as unreadable, with an empty keptAs.
    m_unreadable = Unreadable{};
    if (m_access == Access::ReadOnly)
        return;
    const QString kept = UserFile::setAside(m_filePath);
    m_unreadable->keptAs = kept;
    if (!kept.isEmpty())
        qCWarning(lcSettings) << "kept the unreadable settings file as" << kept;
    else
        qCWarning(lcSettings) << "cannot keep the unreadable settings file" << m_filePath;
}

void SettingsStore::save()
{
    if (m_access == Access::ReadOnly)
        return;
    const bool ok = write();
    // Emits only on a change of outcome: fail, fail, succeed emits false once, then true.
    if (ok != m_lastWriteOk) {
        m_lastWriteOk = ok;
        emit lastWriteSucceededChanged(ok);
    }
}

bool SettingsStore::write()
{
    // Starting from the file as read keeps unknown top-level keys; only "version" and "values" are
    // replaced.
    QJsonObject root = m_file;
    root.insert(QStringLiteral("version"), formatVersion);
    root.insert(QStringLiteral("values"), m_stored);

    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(lcSettings) << "cannot create settings folder" << info.absolutePath();
        return false;
    }
    // Renamed over, a FIFO or a device (perhaps behind a link) would be gone.
    if (UserFile::isOtherThanAFile(m_filePath)) {
        qCWarning(lcSettings) << "cannot write settings" << m_filePath << "is not a regular file";
        return false;
    }
    // QSaveFile writes a temporary file and renames it over the target on commit, so a crash
    // mid-write leaves the old file whole.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSettings) << "cannot write settings" << m_filePath << file.errorString();
        return false;
    }
    // A failed write makes commit fail, so it is caught there.
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcSettings) << "cannot write settings" << m_filePath << file.errorString();
        return false;
    }
    return true;
}

QVariant SettingsStore::value(const QString &key) const
{
    // Invalid when the key is absent or its stored value was unreadable.
    return m_values.value(key);
}

bool SettingsStore::boolValue(const QString &key) const
{
    const QVariant value = m_values.value(key);
    // Only decoded types reach here; a string list or raw data reads as false.
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Double: return value.toDouble() != 0.0;
    case QMetaType::QString: {
        // " Yes " gives true; "1.5" is true from its leading 1, "0.5" false.
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        return startsWithNonZeroInteger(text);
    }
    default: return false;
    }
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    const QJsonValue encoded = encode(value);
    // A refused value changes nothing in memory or on disk.
    if (encoded.isUndefined()) {
        qCWarning(lcSettings) << "refusing to store a value of type" << value.metaType().name() << "under" << key;
        return;
    }
    // Store what a restart would read back, so the running app and the next
    // start agree (an int comes back as a double).
    m_values.insert(key, decode(encoded));
    m_stored.insert(key, encoded);
    save();
}

void SettingsStore::remove(const QString &key)
{
    // A value this version cannot read goes too: the key is the app's.
    m_values.remove(key);
    // A key found in neither map causes no write.
    if (!m_stored.contains(key))
        return;
    m_stored.remove(key);
    save();
}
