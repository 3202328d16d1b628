#pragma once
#include "engine/dictation/DictationHud.h"
#include "hud/DictationHUDStateQml.h"
#include "hud/StateHolder.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QQuickView;
class QTimer;
class QVariantAnimation;

// The floating HUD near the bottom of the screen: one controller, made by the
// app, that owns the window and its state. The window never takes the keyboard
// focus and lets clicks through, except while the permission card is shown.
class DictationHUDController : public QObject, public DictationHud
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one process-wide controller owns the HUD")
    // The two settings the route badge is made from. Whoever owns the settings
    // keeps these up to date.
    Q_PROPERTY(QString targetLanguageCode READ targetLanguageCode WRITE setTargetLanguageCode NOTIFY targetLanguageCodeChanged)
    Q_PROPERTY(QString sourceLanguageCode READ sourceLanguageCode WRITE setSourceLanguageCode NOTIFY sourceLanguageCodeChanged)

public:
    static constexpr int panelWidth = 560;
    static constexpr int panelHeight = 72;
    static constexpr int bottomOffset = 64;
    static constexpr int fadeMs = 180;

    explicit DictationHUDController(QObject *parent = nullptr);
    ~DictationHUDController() override;

    StateHolder *stateHolder() const { return m_stateHolder; }

    // Shows a state afresh, with the level back at 0.
    void show(const DictationHUDState &state) override;
    // Replaces the state in place; a HUD that is not on screen stays off screen.
    void update(const DictationHUDState &state) override;
    // A notice that hides the HUD after `durationSeconds`.
    void showNotice(const QString &text, DictationHUDState::NoticeTone tone, double durationSeconds) override;
    using DictationHud::showNotice;
    // The clickable permission card; the handlers stay until the next call.
    void showPermission(DictationHUDState::PermissionKind kind, std::function<void()> onDismiss,
                        std::function<void()> onOpenSettings) override;
    // Fades the HUD out, then hides it.
    void hide() override;
    // Folds one raw microphone reading into the smoothed level.
    void setLevel(float rawLevel) override;
    DictationHUDState currentState() const override { return m_stateHolder->state(); }

    QString targetLanguageCode() const { return m_targetLanguageCode; }
    void setTargetLanguageCode(const QString &code);
    QString sourceLanguageCode() const { return m_sourceLanguageCode; }
    void setSourceLanguageCode(const QString &code);

    // The window (created on first need) and what it looks like now, for tests
    // and the render tool.
    QQuickView *panel() const { return m_panel; }
    bool isClickThrough() const;
    bool isOnScreen() const;
    qreal alpha() const { return m_alpha; }
    // Milliseconds until the notice on screen hides itself; -1 when none will.
    int noticeAutoHideRemainingMs() const;

    // Top-left corner of the panel for a screen's available area (absent: no screen).
    static QPoint panelOrigin(std::optional<QRect> availableGeometry);

private:
    enum class FadeEnd { None, OrderOutAndHide, OrderOutOnly };

    void ensurePanel();
    void present();
    void cancelNoticeAutoHide();
    void clearPermissionHandlers();
    void setClickThrough(bool clickThrough);
    void setAlpha(qreal alpha);
    void fadeFinished();

    StateHolder *m_stateHolder;
    QQmlEngine *m_engine = nullptr;
    QQuickView *m_panel = nullptr;
    QTimer *m_noticeAutoHide;
    QVariantAnimation *m_fade;
    FadeEnd m_fadeEnd = FadeEnd::None;
    qreal m_alpha = 0;
    QString m_targetLanguageCode = QStringLiteral("off");
    QString m_sourceLanguageCode = QStringLiteral("auto");

signals:
    void targetLanguageCodeChanged();
    void sourceLanguageCodeChanged();
};
