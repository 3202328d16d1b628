#include "engine/startup/AppStartup.h"

#include "engine/startup/ActivationPolicy.h"
#include "engine/dictation/AppDelegate.h"
#include "engine/dictation/DictationState.h"
#include "engine/startup/ReadinessMonitor.h"
#include "core/StringCatalog.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "models/ModelStore.h"
#include "platform/KeyboardLayout.h"
#include "platform/LoginItem.h"
#include "platform/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

AppStartup::AppStartup(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.print)
        m_services.print = [](const QString &line) {
            std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
        };
}

AppStartup::~AppStartup() = default;

void AppStartup::run()
{
    if (m_ran)
        return;
    m_ran = true;
    const Services &s = m_services;
    AppSettings *settings = &s.settings;

    // Relative paths a child process might resolve land in our private folder.
    emit workingDirectoryNeeded();
    s.policy.setPolicy(ActivationPolicy::Policy::Accessory);

    // Launch at login is on by default, switched on once per user and never
    // again on its own: a user who turned it off keeps it off, and so does
    // one who wrote an entry that is off before the first start.
    if (!settings->launchAtLoginDefaultApplied()) {
        if (!s.loginItem.isEnabled() && !s.loginItem.isSwitchedOff()) {
            if (const std::optional<QString> error = s.loginItem.setEnabled(true))
                qCWarning(lcEngine).noquote() << "launch at login could not be switched on:" << *error;
        }
        settings->setLaunchAtLoginDefaultApplied(true);
    } else if (s.loginItem.isEnabled()) {
        // The entry an earlier copy wrote may start another executable (a
        // build folder before an install, one since removed): switched on
        // again, it names this one. An entry the user hid stays hidden.
        if (const std::optional<QString> error = s.loginItem.setEnabled(true))
            qCWarning(lcEngine).noquote() << "the launch at login entry could not be refreshed:" << *error;
    }

    emit trayNeeded();
    emit updaterNeeded();

    if (!settings->hasOnboarded() || s.models.readiness() != ModelStore::Readiness::Ready) {
        s.policy.setPolicy(ActivationPolicy::Policy::Regular);
        emit onboardingNeeded();
    }

    // Fn hold on a keyboard that does not report Fn (chosen before it was
    // checked, or on another keyboard) leaves dictation without a hotkey:
    // the default comes back.
    const HotkeyBinding fnHold = HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn);
    if (settings->hotkeyBinding() == fnHold && !KeyboardLayout::current()->reportsFn()) {
        settings->setHotkeyBinding(AppSettings::defaultHotkeyBinding());
        qCWarning(lcEngine).noquote() << "this keyboard does not report Fn; the hotkey is"
                                      << settings->hotkeyBinding().displayName() << "again";
    }

    // Both hotkeys with their handlers and bindings, which follow the settings.
    s.delegate.installHotkeys();

    s.print(startLine);
    emit warmUpNeeded();

    subscribe();
}

void AppStartup::subscribe()
{
    const Services &s = m_services;
    connect(&s.settings, &AppSettings::hasOnboardedChanged, this, &AppStartup::onOnboardedChanged);
    connect(&s.readiness, &ReadinessMonitor::axTrustedChanged, this, &AppStartup::onAccessibilityChanged);
    connect(&s.settings, &AppSettings::hasOnboardedChanged, this, &AppStartup::onPermissionInputsChanged);
    connect(&s.readiness, &ReadinessMonitor::micStatusChanged, this, &AppStartup::onPermissionInputsChanged);
    connect(&s.readiness, &ReadinessMonitor::axTrustedChanged, this, &AppStartup::onPermissionInputsChanged);
    connect(&s.readiness, &ReadinessMonitor::readinessChanged, this, &AppStartup::onPermissionInputsChanged);

    // Every handler also runs once with the current values. Deferred because
    // every subscription delivers on the event loop, its first values too:
    // they land after start-up has returned, as later changes do.
    QTimer::singleShot(0, this, [this] {
        onOnboardedChanged(m_services.settings.hasOnboarded());
        onAccessibilityChanged(m_services.readiness.axTrusted());
        // The card would take the place of what start-up says, which is
        // said once: the card comes when the HUD is free again.
        if (tellWhatStartFound()) {
            m_cardWaits =
                connect(&m_services.dictation, &DictationState::hudChanged, this, [this](const DictationHUDState &hud) {
                    if (hud.kind() != DictationHUDState::Kind::Hidden)
                        return;
                    disconnect(std::exchange(m_cardWaits, {}));
                    onPermissionInputsChanged();
                });
        }
        onPermissionInputsChanged();
        emit subscribed();
    });
}

namespace {

// The home folder as "~", so a path fits the HUD's few lines.
QString shownPath(const QString &path)
{
    const QString home = QDir::homePath();
    if (home.size() > 1 && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString settingsSetAsideText(const QString &keptAs)
{
    StringCatalog::ensureInstalled();
    //% "Your settings could not be read, so Orvinta starts from its defaults. The old file is kept as %1"
    return qtTrId("hud.notice.settingsSetAside").arg(shownPath(keptAs));
}

QString settingsUnreadableText(const QString &path)
{
    StringCatalog::ensureInstalled();
    //% "Your settings could not be read from %1, so Orvinta starts from its defaults."
    return qtTrId("hud.notice.settingsUnreadable").arg(shownPath(path));
}

QString untypedTextKeptText(const QString &file)
{
    StringCatalog::ensureInstalled();
    //% "The text not typed when Orvinta last quit is saved in %1"
    return qtTrId("hud.notice.untypedTextKept").arg(shownPath(file));
}

QString unfinishedRecordingKeptText(const QString &file)
{
    StringCatalog::ensureInstalled();
    //% "The recording Orvinta could not transcribe before it last quit is saved in %1"
    return qtTrId("hud.notice.unfinishedRecordingKept").arg(shownPath(file));
}

} // namespace

bool AppStartup::tellWhatStartFound()
{
    using Tone = DictationHUDState::NoticeTone;
    QList<QPair<QString, Tone>> notices;
    SettingsStore *store = m_services.settings.store();
    if (const std::optional<SettingsStore::Unreadable> unreadable = store->unreadable()) {
        notices.append({unreadable->keptAs.isEmpty() ? settingsUnreadableText(store->filePath())
                                                     : settingsSetAsideText(unreadable->keptAs),
                        Tone::Warn});
    }
    // Said once, and only while the file is there to be found.
    AppSettings &settings = m_services.settings;
    const auto kept =
        [&](QString (AppSettings::*stored)() const, void (AppSettings::*forget)(const QString &), const char *what,
            QString (*text)(const QString &)) {
            const QString file = (settings.*stored)();
            if (file.isEmpty())
                return;
            (settings.*forget)(QString());
            if (QFileInfo::exists(file)) {
                qCInfo(lcEngine).noquote()
                    << QStringLiteral("telling where the last quit kept %1:").arg(QLatin1String(what)) << file;
                notices.append({text(file), Tone::Info});
            }
        };
    kept(&AppSettings::untypedTextFile, &AppSettings::setUntypedTextFile, "the text not typed", untypedTextKeptText);
    kept(&AppSettings::unfinishedRecordingFile, &AppSettings::setUnfinishedRecordingFile, "a recording not transcribed",
         unfinishedRecordingKeptText);
    for (const auto &[text, tone] : std::as_const(notices))
        m_services.dictation.followNotice(text, tone, startNoticeSeconds);
    return !notices.isEmpty();
}

void AppStartup::onOnboardedChanged(bool done)
{
    // The guide ran with a task-bar entry; a user who finished it has none.
    if (done)
        m_services.policy.setPolicy(ActivationPolicy::Policy::Accessory);
}

void AppStartup::onAccessibilityChanged(bool trusted)
{
    // The taps that could not be installed while the desktop refused global
    // keys are installed once it allows them; installed taps stay.
    if (!trusted)
        return;
    AppDelegate *delegate = &m_services.delegate;
    if (!delegate->hotkey()->hasTap())
        delegate->hotkey()->start();
    if (!delegate->translateToggle()->hasTap())
        delegate->translateToggle()->start();
}

void AppStartup::onPermissionInputsChanged()
{
    if (m_cardWaits)
        return;
    const PermissionHUDInputs inputs{m_services.settings.hasOnboarded(), m_services.readiness.micStatus(),
                                     m_services.readiness.axTrusted(), m_services.readiness.x11WindowsOnly()};
    if (m_lastInputs == inputs)
        return;
    m_lastInputs = inputs;
    if (inputs.done)
        refreshPermissionHUD();
}

void AppStartup::refreshPermissionHUD()
{
    const Services &s = m_services;
    if (!s.settings.hasOnboarded())
        return;
    DictationState *dictation = &s.dictation;
    if (s.readiness.isReady()) {
        if (dictation->hud().kind() == DictationHUDState::Kind::PermissionRequired)
            dictation->hideHud();
        s.delegate.setProactivePermissionHUDDismissed(false);
        return;
    }
    if (s.delegate.proactivePermissionHUDDismissed())
        return;
    // Accessibility first: without it neither hotkey nor typing works. A
    // Wayland session, last, limits both to X11 windows.
    using Kind = DictationHUDState::PermissionKind;
    const Kind kind = !s.readiness.axTrusted()                                          ? Kind::Accessibility
                      : s.readiness.micStatus() != MicrophoneAccess::Status::Authorized ? Kind::Microphone
                                                                                        : Kind::X11WindowsOnly;
    // The session's card says what no change in this session mends: once
    // dismissed, it is not shown again at any start.
    if (kind == Kind::X11WindowsOnly && s.settings.x11WindowsOnlyCardDismissed())
        return;
    s.delegate.showPermissionCard(kind);
}
