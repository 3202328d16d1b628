#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class StepHost;

// The two permissions as the guide's cards show them: each card's state from
// the guide's mirrors, and the actions behind the cards' buttons. On
// this desktop "Accessibility" is an X display that lets the app listen for
// keys and type, which no desktop setting changes, so its card offers no
// button; the microphone has no prompt of its own. A button whose settings
// page this desktop lacks is not offered.
class PermissionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the onboarding controller")
    Q_PROPERTY(CardState micCardState READ micCardState NOTIFY changed)
    Q_PROPERTY(CardState axCardState READ axCardState NOTIFY changed)
    Q_PROPERTY(bool anyMissing READ anyMissing NOTIFY changed)
    Q_PROPERTY(bool micSettingsAvailable READ micSettingsAvailable CONSTANT)
    // A Wayland session: granted or not, hotkeys and typing reach only X11
    // windows, and the step says so in the tray's words instead of "all set".
    Q_PROPERTY(bool x11WindowsOnly READ x11WindowsOnly NOTIFY changed)
    Q_PROPERTY(QString sessionText READ sessionText NOTIFY changed)
    Q_PROPERTY(QString sessionHint READ sessionHint NOTIFY changed)

public:
    enum CardState { NotRequested, Granted, Denied };
    Q_ENUM(CardState)

    // `host` supplies the mirrors and the request.
    explicit PermissionsModel(StepHost *host, QObject *parent = nullptr);

    CardState micCardState() const;
    // Never denied: the check has no answer the user could have refused.
    CardState axCardState() const;
    bool anyMissing() const;
    bool micSettingsAvailable() const;
    bool x11WindowsOnly() const;
    QString sessionText() const;
    QString sessionHint() const;

    // The microphone card's "Allow".
    Q_INVOKABLE void allowMicrophone();
    Q_INVOKABLE void openMicrophoneSettings();
    // The permissions step came on screen: a microphone never asked for is
    // asked for once per visit.
    Q_INVOKABLE void stepShown();

signals:
    void changed();

private:
    StepHost *m_host;
};
