#pragma once
#include <QObject>

class QWindow;
class WindowTaskBar;

// Whether the app shows in the task bar. The app normally lives in the tray
// alone; while the first-run guide is shown to a user who has not finished it,
// its windows get a task-bar entry like any application's. Every normal
// window of the app (framed, not a popup or tool) follows the policy: it is
// decided before the window is first shown and changed on the windows that
// are open when the policy changes.
class ActivationPolicy : public QObject
{
    Q_OBJECT

public:
    enum class Policy { Accessory, Regular };
    Q_ENUM(Policy)

    // Watches the application's windows as they are created, and sets their
    // entries through `taskBar`, which outlives it.
    explicit ActivationPolicy(WindowTaskBar &taskBar, QObject *parent = nullptr);
    ~ActivationPolicy() override;

    Policy policy() const { return m_policy; }
    void setPolicy(Policy policy);
    bool showsInTaskBar() const { return m_policy == Policy::Regular; }

    // Whether `window` is one the policy decides for.
    static bool follows(const QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowTaskBar &m_taskBar;
    Policy m_policy = Policy::Accessory;
};
