#pragma once
#include "engine/dictation/DictationHUD.h"
#include "engine/dictation/DictationState.h"
#include "engine/settings/Languages.h"
#include "hud/DictationHUDStateQml.h"
#include "hud/StateHolder.h"

#include <QObject>
#include <QPoint>
#include <QList>
#include <QRect>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppSettings;
class DesktopCompositor;

class QQmlEngine;
class QQuickView;
class QVariantAnimation;

// The floating HUD near the bottom of the screen: one controller, made by the
// app, that owns the window and follows the dictation's state
// (DictationState), each change as it comes and the current one at once; the
// permission card's buttons reach that state. The window never takes the keyboard
// focus and lets clicks through, except while the permission card is shown.
class DictationHUDController : public QObject, public DictationHUD
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one process-wide controller owns the HUD")
    // The two settings the route badge is made from. Whoever owns the settings
    // keeps these up to date.
    Q_PROPERTY(
        QString targetLanguageCode READ targetLanguageCode WRITE setTargetLanguageCode NOTIFY targetLanguageCodeChanged)
    Q_PROPERTY(
        QString sourceLanguageCode READ sourceLanguageCode WRITE setSourceLanguageCode NOTIFY sourceLanguageCodeChanged)
    // Whether a second press of the hotkey, not its release, ends the
    // recording: the listening hint says which.
    Q_PROPERTY(bool tapToToggle READ tapToToggle WRITE setTapToToggle NOTIFY tapToToggleChanged)

public:
    static constexpr int panelWidth = 560;
    // The window's height for a one-line pill; a taller pill or card makes it
    // taller by as much, its bottom edge staying where it is.
    static constexpr int panelHeight = 72;
    // Above and below the pill or the card, inside the window.
    static constexpr int panelMargin = 11;
    static constexpr int bottomOffset = 64;
    static constexpr int fadeMs = 180;

    // Follows `dictation` (which must outlive it).
    // `clock`: the time the recording's length is counted against; empty,
    // the wall clock.
    // `compositor` (which must outlive it) is asked whether a compositor blends
    // the window when the window is first made; without one the window draws opaque.
    explicit DictationHUDController(DictationState &dictation, QObject *parent = nullptr, StateHolder::Clock clock = {},
                                    const DesktopCompositor *compositor = nullptr);
    ~DictationHUDController() override;

    StateHolder *stateHolder() const { return m_stateHolder; }

    // What the window does for each state it follows. The view tests and the
    // render tool call these directly, to show a state without a dictation.
    // Shows a state afresh, with the level back at 0.
    void show(const DictationHUDState &state);
    // Replaces the state in place; a HUD that is not on screen stays off screen.
    void update(const DictationHUDState &state);
    // A notice; whoever shows it hides it again.
    void showNotice(const QString &text, DictationHUDState::NoticeTone tone, bool foreignText = false);
    // The clickable permission card, whose buttons the state holder reports
    // until the HUD moves on. `card` as the dictation's state holds it (its
    // line and whether it offers Settings), or a plain card of `kind`.
    void showPermission(const DictationHUDState &card);
    void showPermission(DictationHUDState::PermissionKind kind);
    // Fades the HUD out, then hides it.
    void hide();
    // Folds one raw microphone reading into the smoothed level.
    void setLevel(float rawLevel) override;

    QString targetLanguageCode() const { return m_targetLanguageCode; }
    void setTargetLanguageCode(const QString &code);
    QString sourceLanguageCode() const { return m_sourceLanguageCode; }
    void setSourceLanguageCode(const QString &code);
    bool tapToToggle() const { return m_tapToToggle; }
    void setTapToToggle(bool tapToToggle);
    // The route badge follows the languages of `settings` (which must
    // outlive the HUD), and the listening hint the hotkey's mode, from now on.
    void followSettings(const AppSettings &settings);

    // The window (created on first need) and what it looks like now, for tests
    // and the render tool.
    QQuickView *panel() const { return m_panel; }
    bool isClickThrough() const;
    bool isOnScreen() const;
    qreal alpha() const { return m_alpha; }

    // Top-left corner of a panel `height` tall for a screen's available area
    // (absent: no screen).
    static QPoint panelOrigin(std::optional<QRect> availableGeometry, int height = panelHeight);
    // The same, for a panel that draws `content` (in its own coordinates)
    // and keeps clear of `ownWindows` (the app's windows on screen, their
    // frames included): where they cover the usual place, the nearest place
    // on the screen's centre line that is clear of them, below or above
    // them; where none is, the one that covers the least of them.
    static QPoint panelOrigin(std::optional<QRect> availableGeometry, int height, const QRect &content,
                              const QList<QRect> &ownWindows);
    // Between the app's own window and what the panel draws beside it, and
    // between that and the screen's edge.
    static constexpr int clearance = 6;
    // The window's height for what it shows, `contentHeight` tall.
    static int panelHeightFor(qreal contentHeight);

private slots:
    // Makes the window as tall as the pill or the card needs and, where no
    // compositor blends it, cuts it to their outline.
    void fitToContent();

protected:
    // The app's own windows appearing, moving or going while the HUD shows.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shapeToContent();
    void place();
    // What the panel draws, in its own coordinates.
    QRect contentRect() const;
    enum class FadeEnd { None, OrderOutAndHide, OrderOutOnly };

    // Takes what the dictation's state shows now.
    void follow(const DictationHUDState &state);
    void ensurePanel();
    void present();
    void setCardButtonsLive(bool live);
    void setClickThrough(bool clickThrough);
    void setAlpha(qreal alpha);
    void fadeFinished();

    DictationState &m_dictation;
    StateHolder *m_stateHolder;
    QQmlEngine *m_engine = nullptr;
    QQuickView *m_panel = nullptr;
    QVariantAnimation *m_fade;
    FadeEnd m_fadeEnd = FadeEnd::None;
    qreal m_alpha = 0;
    const DesktopCompositor *m_compositor;
    std::optional<bool> m_composited;
    QString m_targetLanguageCode = TargetLanguage::offCode;
    QString m_sourceLanguageCode = QStringLiteral("auto");
    bool m_tapToToggle = false;

signals:
    void targetLanguageCodeChanged();
    void sourceLanguageCodeChanged();
    void tapToToggleChanged();
};
