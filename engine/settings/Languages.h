#pragma once
#include <QList>
#include <QMetaType>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class SettingsStore;

// A translation target. `offCode` means no translation; "en" is the
// transcriber's own translate mode; the others need the local model.
class TargetLanguage
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(bool requiresAI MEMBER requiresAI CONSTANT)

public:
    // The target that translates nothing: the setting's value while
    // translation is switched off.
    static constexpr QLatin1String offCode{"off"};

    QString code;
    QString displayName;
    bool requiresAI = false;

    bool operator==(const TargetLanguage &o) const
    {
        return code == o.code && displayName == o.displayName && requiresAI == o.requiresAI;
    }

    // Whether a menu may let this target be chosen now: always, unless it
    // needs the local model and `modelReads` (asked for this code only
    // then) says the model cannot translate into it. No `modelReads`: no
    // model to ask, so only the targets that need none.
    bool canBePicked(const std::function<bool(const QString &code)> &modelReads) const;

    // `displayName` in the interface language, for the views; `displayName`
    // itself stays English (the local model's instructions name it).
    QString localizedName() const;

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

    // `displayName` in the interface language, for the views.
    QString localizedName() const;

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

    // The interface language stored in the settings: "appLanguage", else
    // the one-language list written beside it ("AppleLanguages"), else
    // "system".
    static QString storedChoice(const SettingsStore &store);
    // The desktop's interface languages, most wanted first, as gettext reads
    // them: the colon list in LANGUAGE, then the messages locale (the first
    // set of LC_ALL, LC_MESSAGES, LANG). Encodings and modifiers are dropped
    // ("pt_PT.UTF-8" gives "pt-PT"); C and POSIX name no language.
    static QStringList desktopLanguages(const QProcessEnvironment &environment);
    // The interface language a start loads: `stored` when it is not
    // "system" (English when it has no catalog), else the first of `desktop`
    // with a catalog, else English.
    static QString startupLocalization(const QString &stored, const QStringList &desktop, const QStringList &available);
    // The first of `preferred` that `available` holds, or "en". A code finds
    // its exact catalog, else its language's: "de-AT" finds "de"; Portuguese
    // finds "pt-PT" for Portugal and the African countries that write
    // European Portuguese and "pt-BR" otherwise ("pt" alone included), then
    // the other Portuguese before going on; Chinese finds "zh-Hans" unless it
    // asks for Traditional script (zh-Hant, zh-TW, zh-HK, zh-MO), which has
    // no catalog.
    static QString bestLocalization(const QStringList &preferred, const QStringList &available);
    // At start-up: loads the interface language that the stored choice in
    // `store` and the desktop's languages in `environment` ask for (see
    // startupLocalization). Returns the language loaded.
    static QString installPreferred(const SettingsStore &store,
                                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // The interface language whose catalog this process loaded, else "en".
    static QString currentBundleLocalization();
    // A language's name (as localizedName() gives it) where it stands inside
    // a sentence of the interface language: Russian, Ukrainian, Polish,
    // French, Spanish and Portuguese write the names of languages in lower
    // case there ("…: английский, вьетнамский"), English and German
    // capitalise them. A name standing alone, as a row of a picker, keeps
    // its capital.
    static QString nameInRunningText(const QString &languageName);
    // The interface languages the app carries a catalog for, as codes of
    // `all()`; English always.
    static QStringList availableLocalizations();
};

// The sound played when recording starts; `off` is silence.
class StartSound
{
public:
    QString name;

    // The choice that plays nothing, and the one a first start has.
    static constexpr QLatin1String off{"Off"};
    static constexpr QLatin1String defaultName{"Submarine"};
    // Whether choosing `name` plays anything: every name but `off`.
    static bool isAudible(const QString &name) { return name != off; }

    static const QStringList &names();
    // `name` when listed (exact, case-sensitive), else `defaultName`.
    static QString validated(const QString &name);
    // How a view shows `name`: `off` in the interface language, the sounds'
    // own names as they are.
    static QString localizedName(const QString &name);
};

Q_DECLARE_METATYPE(TargetLanguage)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(AppLanguage)
