#pragma once
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The user's settings on disk: one JSON file of typed key/value pairs,
// rewritten atomically on every change. Booleans, numbers, strings, string
// lists and raw data keep their types across restarts:
//   {"version":1,"values":{"hasOnboarded":true,"typewriterThresholdSeconds":15,
//    "hotkeyBinding":{"data":"<base64>"},"AppleLanguages":["de"]}}
// Every key the app does not own, at the top level or among the values, and
// every value it cannot read, is written back as it was found.
// An unreadable file counts as empty: it is renamed to
// "settings.json.broken-<UTC time>" (a warning names it) so the defaults the
// next change writes never destroy it. Something at the path that is not a
// regular file (a folder, a FIFO) is neither read nor replaced: the settings
// then cannot be saved.
class SettingsStore : public QObject
{
    Q_OBJECT
public:
    // "Orvinta/settings.json" in the XDG config folder.
    static QString defaultPath();

    // ReadOnly reads what is there and leaves the disk as it is: no file is
    // set aside and changes stay in memory (a start that goes no further).
    enum class Access { ReadWrite, ReadOnly };
    explicit SettingsStore(QString filePath, QObject *parent = nullptr, Access access = Access::ReadWrite);

    QString filePath() const { return m_filePath; }

    // A file was there at start but could not be read, so the defaults are
    // used: `keptAs` is where it was set aside, empty when it stayed where
    // it was (not a file, not ours to read) or could not be moved.
    struct Unreadable {
        QString keptAs;
    };
    std::optional<Unreadable> unreadable() const { return m_unreadable; }

    // The stored value with its type: bool, double, QString, QByteArray or
    // QStringList; invalid when nothing is stored.
    QVariant value(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }

    // The user defaults' lenient Boolean reading: a Boolean as is, a number
    // when it is not zero, a string when it reads "true"/"yes" or a non-zero
    // integer; false for anything else and when nothing is stored.
    bool boolValue(const QString &key) const;

    // Each change is on disk when the call returns. Accepted types are those
    // value() gives back (integers are stored as numbers); anything else is
    // refused with a warning. A failed write is logged and the value is kept
    // in memory, so the running app still behaves as asked.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // False after the last write failed.
    bool lastWriteSucceeded() const { return m_lastWriteOk; }

signals:
    // A write failed after the last one succeeded, or the other way round.
    void lastWriteSucceededChanged(bool succeeded);

private:
    void load();
    void keepBrokenFile();
    void save();
    bool write();

    QString m_filePath;
    Access m_access;
    QHash<QString, QVariant> m_values;
    // The file as read, and its values as the next write puts them.
    QJsonObject m_file;
    QJsonObject m_stored;
    bool m_lastWriteOk = true;
    std::optional<Unreadable> m_unreadable;
};
