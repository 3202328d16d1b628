#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class StepHost;

// What dictation needs as the guide's cards show it: each card's state and
// what was found, from the guide's mirrors, and the actions behind the cards'
// buttons. On this desktop "Accessibility" is an X display that lets the app
// listen for keys and type, which no desktop setting changes: its card says
// what the display offers or lacks and offers no button. The microphone is
// every application's here, so nothing is asked for; the buttons remain for
// a microphone that could be refused. A button whose settings page this
// desktop lacks is not offered.
class PermissionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the onboarding controller")
    Q_PROPERTY(CardState micCardState READ micCardState NOTIFY changed)
    Q_PROPERTY(CardState axCardState READ axCardState NOTIFY changed)
    Q_PROPERTY(bool anyMissing READ anyMissing NOTIFY changed)
    // Everything dictation needs is there, in a session where it works everywhere.
    Q_PROPERTY(bool allThere READ allThere NOTIFY changed)
    // What was found, under each card's explanation; empty where the card's
    // button speaks for it.
    Q_PROPERTY(QString micStatusText READ micStatusText NOTIFY changed)
    Q_PROPERTY(QString axStatusText READ axStatusText NOTIFY changed)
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
    explicit PermissionsModel(StepHost &host, QObject *parent = nullptr);

    CardState micCardState() const;
    // Never waiting for a request: the display offers what is needed or it
    // does not, and what it lacks shows as refused.
    CardState axCardState() const;
    bool anyMissing() const;
    bool allThere() const;
    QString micStatusText() const;
    QString axStatusText() const;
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
    StepHost &m_host;
};
