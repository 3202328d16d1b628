#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class OnboardingController;

// The guide's frame around its steps: the progress dots, Back, the step
// counter, the primary button with its title and whether it may be pressed,
// the hint beside it, and the question asked before leaving the permissions
// step with a permission missing. One per view: a new window starts with the
// question closed.
class OnboardingNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding window")
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed)
    Q_PROPERTY(bool showBack READ showBack NOTIFY changed)
    Q_PROPERTY(QString stepCounterText READ stepCounterText NOTIFY changed)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool skipConfirmVisible READ skipConfirmVisible NOTIFY skipConfirmVisibleChanged)
    Q_PROPERTY(bool skipOpenSettingsAvailable READ skipOpenSettingsAvailable NOTIFY changed)

public:
    enum Dot { Ahead = 0, Passed = 1, Current = 2 };
    Q_ENUM(Dot)

    explicit OnboardingNavigation(OnboardingController &controller, QObject *parent = nullptr);

    // One Dot per step.
    QVariantList dots() const;
    bool showBack() const;
    QString stepCounterText() const;
    QString primaryTitle() const;
    // False only on the download step until the model is installed.
    bool canContinue() const;
    // Why the primary button waits; empty while it may be pressed.
    QString hint() const;
    bool skipConfirmVisible() const { return m_skipConfirmVisible; }
    // Whether the question's settings button has a page to open.
    bool skipOpenSettingsAvailable() const;

    // Back one step, without the step's entry effects.
    Q_INVOKABLE void back();
    // Continue, Get started or Finish; on the permissions step with a
    // permission missing it asks first.
    Q_INVOKABLE void primary();
    // The question's three answers; each closes it.
    Q_INVOKABLE void skipOpenSettings();
    Q_INVOKABLE void skipContinue();
    Q_INVOKABLE void skipCancel();

signals:
    void changed();
    void skipConfirmVisibleChanged();

private:
    void setSkipConfirmVisible(bool visible);

    OnboardingController &m_controller;
    bool m_skipConfirmVisible = false;
};
