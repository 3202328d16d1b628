#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QCoreApplication;
class SettingsStore;

// A translation target. "off" means no translation; "en" is the transcriber's
// own translate mode; the others need the local model.
class TargetLanguage
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(bool requiresAI MEMBER requiresAI CONSTANT)

public:
    QString code;
    QString displayName;
    bool requiresAI = false;

    bool operator==(const TargetLanguage &o) const
    {
        return code == o.code && displayName == o.displayName && requiresAI == o.requiresAI;
    }

    static const QList<TargetLanguage> &all();
    // Exact match of the code, else English.
    static TargetLanguage lookup(const QString &code);
    static bool isListed(const QString &code);
};

// A spoken language as the transcriber names it; "auto" detects.
class Language
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)

public:
    QString code;
    QString displayName;

    bool operator==(const Language &o) const { return code == o.code && displayName == o.displayName; }

    static const QList<Language> &all();
    // Exact match of the code, else "auto".
    static Language lookup(const QString &code);
};

// An interface language; "system" follows the desktop's language order.
class AppLanguage
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString nativeName MEMBER nativeName CONSTANT)

public:
    QString code;
    QString nativeName;

    bool operator==(const AppLanguage &o) const { return code == o.code && nativeName == o.nativeName; }

    static const QList<AppLanguage> &all();
    // Exact match of the code, else "system" with an empty name.
    static AppLanguage find(const QString &code);

    // The interface languages to use, most wanted first: the one chosen in
    // the settings (stored under "AppleLanguages" at the time of the choice),
    // else the desktop's.
    static QStringList preferredLanguages(const SettingsStore &store);
    // The localisation of the running process: the first preferred language
    // the application has a translation for, else "en".
    static QString currentBundleLocalization();
    // The localisations the app carries a catalog for; English always.
    static QStringList availableLocalizations();
    // At start-up: picks the localisation from `store` and loads its
    // translation into `app`. Returns the localisation chosen.
    static QString installTranslation(QCoreApplication *app, const SettingsStore &store);
    // The first of `preferred` that `available` holds (exactly, else by its
    // language part), or "en".
    static QString bestLocalization(const QStringList &preferred, const QStringList &available);
};

// The sound played when recording starts; "Off" is silence.
class StartSound
{
public:
    QString name;

    static const QStringList &names();
    // `name` when listed (exact, case-sensitive), else "Submarine".
    static QString validated(const QString &name);
};

Q_DECLARE_METATYPE(TargetLanguage)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(AppLanguage)
