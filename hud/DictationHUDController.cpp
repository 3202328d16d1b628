#include "hud/DictationHUDController.h"

#include "engine/settings/AppSettings.h"
#include "foundation/QmlFoundation.h"
#include "platform/DesktopCompositor.h"
#include "platform/Logging.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QQmlProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

DictationHUDController::DictationHUDController(DictationState &dictation, QObject *parent, StateHolder::Clock clock,
                                               const DesktopCompositor *compositor)
    : QObject(parent)
    , m_dictation(dictation)
    , m_stateHolder(new StateHolder(this, std::move(clock)))
    , m_fade(new QVariantAnimation(this))
    , m_compositor(compositor)
{
    m_fade->setDuration(fadeMs);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setAlpha(value.toReal()); });
    connect(m_fade, &QVariantAnimation::finished, this, &DictationHUDController::fadeFinished);

    // Direct: the HUD never shows a state the engine has left, and a click
    // on the card reaches the card's handlers at once.
    connect(&m_dictation, &DictationState::hudChanged, this, &DictationHUDController::follow);
    connect(m_stateHolder, &StateHolder::permissionDismissed, &m_dictation, &DictationState::dismissPermission);
    connect(m_stateHolder, &StateHolder::permissionSettingsRequested, &m_dictation,
            &DictationState::openPermissionSettings);
    follow(m_dictation.hud());
}

DictationHUDController::~DictationHUDController()
{
    m_fade->stop();
    delete std::exchange(m_panel, nullptr);
}

QPoint DictationHUDController::panelOrigin(std::optional<QRect> availableGeometry, int height)
{
    const QRect frame = availableGeometry.value_or(QRect(0, 0, 1440, 900));
    // Centred, its bottom edge above the panel or dock at the bottom of the screen.
    return {frame.center().x() + 1 - panelWidth / 2, frame.bottom() + 1 - bottomOffset - height};
}

QPoint DictationHUDController::panelOrigin(std::optional<QRect> availableGeometry, int height, const QRect &content,
                                           const QList<QRect> &ownWindows)
{
    const QPoint usual = panelOrigin(availableGeometry, height);
    if (ownWindows.isEmpty() || content.isEmpty())
        return usual;
    const QRect frame = availableGeometry.value_or(QRect(0, 0, 1440, 900));
    const auto covered = [&](int y) {
        const QRect drawn = content.translated(usual.x(), y);
        qint64 area = 0;
        for (const QRect &window : ownWindows) {
            const QRect shared = drawn.intersected(window);
            area += qint64(shared.width()) * shared.height();
        }
        return area;
    };
    // The usual place, and beside each window, below it and above it.
    QList<int> places{usual.y()};
    for (const QRect &window : ownWindows) {
        places << window.bottom() + 1 + clearance - content.top();
        places << window.top() - clearance - content.top() - content.height();
    }
    const auto onScreen = [&](int y) {
        return y + content.top() >= frame.top() + clearance
               && y + content.top() + content.height() <= frame.bottom() + 1 - clearance;
    };
    int best = usual.y();
    qint64 bestCovered = covered(best);
    for (const int y : std::as_const(places)) {
        if (!onScreen(y))
            continue;
        const qint64 area = covered(y);
        if (area < bestCovered || (area == bestCovered && std::abs(y - usual.y()) < std::abs(best - usual.y()))) {
            best = y;
            bestCovered = area;
        }
    }
    return {usual.x(), best};
}

int DictationHUDController::panelHeightFor(qreal contentHeight)
{
    return std::max(panelHeight, int(std::ceil(contentHeight)) + 2 * panelMargin);
}

void DictationHUDController::follow(const DictationHUDState &state)
{
    using Kind = DictationHUDState::Kind;
    switch (state.kind()) {
    case Kind::Hidden: hide(); return;
    case Kind::Listening: show(state); return;
    case Kind::Transcribing:
    case Kind::Translating:
    case Kind::CleaningUp: update(state); return;
    case Kind::Notice: showNotice(state.text(), state.tone(), state.foreignText()); return;
    case Kind::PermissionRequired: showPermission(state); return;
    }
}

void DictationHUDController::ensurePanel()
{
    if (m_panel)
        return;
    m_engine = new QQmlEngine(this);
    QmlFoundation::configureEngine(*m_engine);

    m_panel = new QQuickView(m_engine, nullptr);
    m_panel->setTitle(QStringLiteral("Orvinta HUD"));
    QSurfaceFormat format = m_panel->format();
    format.setAlphaBufferSize(8);
    m_panel->setFormat(format);
    m_panel->setColor(Qt::transparent);
    // A utility window that floats above others, never takes the keyboard
    // focus from the application the user is dictating into, and lets clicks
    // through until the permission card asks for them. X11 forces it to
    // bypass the window manager: a managed window sits in the manager's frame,
    // and the frame catches the clicks that the window itself lets through.
    m_panel->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                      | Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint);
    m_panel->setResizeMode(QQuickView::SizeRootObjectToView);
    m_panel->resize(panelWidth, panelHeight);
    m_panel->setInitialProperties({
        {QStringLiteral("holder"), QVariant::fromValue<QObject *>(m_stateHolder)},
        {QStringLiteral("settings"), QVariant::fromValue<QObject *>(this)},
    });
    m_panel->setSource(QmlFoundation::moduleUrl(QStringLiteral("Orvinta.Hud"), QStringLiteral("HUDRoot.qml")));
    if (m_panel->status() != QQuickView::Ready) {
        for (const auto &error : m_panel->errors())
            qCWarning(lcHud) << "HUD view failed to load:" << error.toString();
    }
    if (!m_composited)
        m_composited = m_compositor && m_compositor->isRunning();
    QGuiApplication::instance()->installEventFilter(this);
    if (m_panel->rootObject()) {
        // contentRect is declared in HUDRoot.qml, so its change signal exists
        // only in the QML type's meta-object and has no member function to
        // point at; QQmlProperty connects it, and takes the receiving slot
        // by its meta-object signature.
        QQmlProperty content(m_panel->rootObject(), QStringLiteral("contentRect"));
        content.connectNotifySignal(this, SLOT(fitToContent()));
        fitToContent();
    }
    setAlpha(0);
}

void DictationHUDController::fitToContent()
{
    const QRectF content = m_panel->rootObject()->property("contentRect").toRectF();
    // Nothing to show (between appearances): size and outline stay, since an
    // empty mask would uncover the whole window.
    if (content.isEmpty())
        return;
    const int height = panelHeightFor(content.height());
    if (height != m_panel->height()) {
        m_panel->resize(panelWidth, height);
        if (m_panel->isVisible())
            place();
    }
    // Without a compositor the window's transparent band around the pill or
    // the card would draw black over the application below: the window is
    // cut to the content's outline instead, as the content changes size.
    if (!*m_composited)
        shapeToContent();
}

QRect DictationHUDController::contentRect() const
{
    const QRect content =
        m_panel->rootObject() ? m_panel->rootObject()->property("contentRect").toRectF().toAlignedRect() : QRect();
    // Between appearances: the pill's band.
    return content.isEmpty() ? QRect(0, panelMargin, panelWidth, m_panel->height() - 2 * panelMargin) : content;
}

void DictationHUDController::place()
{
    // The HUD keeps clear of the app's own windows (the guide, the settings,
    // the tray's panel, each a Qt Quick window): it never covers what the
    // user reads or clicks there.
    QList<QRect> ownWindows;
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window != m_panel && qobject_cast<QQuickWindow *>(window) && window->isVisible()
            && window->type() != Qt::ToolTip && !(window->windowStates() & Qt::WindowMinimized))
            ownWindows << window->frameGeometry();
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_panel->setPosition(panelOrigin(screen ? std::optional<QRect>(screen->availableGeometry()) : std::nullopt,
                                     m_panel->height(), contentRect(), ownWindows));
}

bool DictationHUDController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (watched != m_panel && watched->isWindowType() && m_panel && m_panel->isVisible()
            && !static_cast<QWindow *>(watched)->parent())
            place();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void DictationHUDController::shapeToContent()
{
    const QRectF content = m_panel->rootObject()->property("contentRect").toRectF();
    // Pill and card are capsules, or rounded boxes when taller: their
    // corners are cut too.
    QPainterPath outline;
    const qreal radius = std::min(content.height() / 2, m_panel->rootObject()->property("contentRadius").toReal());
    outline.addRoundedRect(content, radius, radius);
    m_panel->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void DictationHUDController::present()
{
    if (!m_panel)
        return;
    // A show during a hide's fade wins: the fade's end must not order the
    // panel out or reset the state after this.
    m_fade->stop();
    m_fadeEnd = FadeEnd::None;

    place();
    if (!m_panel->isVisible())
        m_panel->show();
    // Without a window manager keeping it on top, it comes to the front itself.
    m_panel->raise();

    m_fade->setStartValue(m_alpha);
    m_fade->setEndValue(1.0);
    m_fade->start();
}

void DictationHUDController::setCardButtonsLive(bool live)
{
    m_stateHolder->m_cardButtonsLive = live;
}

void DictationHUDController::setClickThrough(bool clickThrough)
{
    if (m_panel && m_panel->flags().testFlag(Qt::WindowTransparentForInput) != clickThrough)
        m_panel->setFlag(Qt::WindowTransparentForInput, clickThrough);
}

bool DictationHUDController::isClickThrough() const
{
    return !m_panel || m_panel->flags().testFlag(Qt::WindowTransparentForInput);
}

bool DictationHUDController::isOnScreen() const
{
    return m_panel && m_panel->isVisible();
}

void DictationHUDController::setAlpha(qreal alpha)
{
    m_alpha = alpha;
    // The content fades rather than the window, so the fade also shows where
    // no compositor blends whole windows.
    if (m_panel && m_panel->rootObject())
        m_panel->rootObject()->setOpacity(alpha);
}

void DictationHUDController::show(const DictationHUDState &state)
{
    ensurePanel();
    m_stateHolder->setLevel(0);
    setCardButtonsLive(false);
    m_stateHolder->setState(state);
    setClickThrough(true);
    present();
}

void DictationHUDController::update(const DictationHUDState &state)
{
    ensurePanel();
    setCardButtonsLive(false);
    m_stateHolder->setState(state);
    setClickThrough(true);
    // A fade-out in progress still takes the panel off screen, but must not
    // wipe the state just set.
    if (m_fadeEnd == FadeEnd::OrderOutAndHide)
        m_fadeEnd = FadeEnd::OrderOutOnly;
}

void DictationHUDController::showNotice(const QString &text, DictationHUDState::NoticeTone tone, bool foreignText)
{
    ensurePanel();
    setCardButtonsLive(false);
    m_stateHolder->setState(DictationHUDState::notice(text, tone, foreignText));
    setClickThrough(true);
    present();
}

void DictationHUDController::showPermission(DictationHUDState::PermissionKind kind)
{
    showPermission(DictationHUDState::permissionRequired(kind));
}

void DictationHUDController::showPermission(const DictationHUDState &card)
{
    ensurePanel();
    setCardButtonsLive(true);
    m_stateHolder->setState(card);
    setClickThrough(false);
    present();
}

void DictationHUDController::hide()
{
    setClickThrough(true);
    setCardButtonsLive(false);
    if (m_panel && m_panel->isVisible()) {
        // The old state stays during the fade so its content fades with the panel.
        m_fade->stop();
        m_fadeEnd = FadeEnd::OrderOutAndHide;
        m_fade->setStartValue(m_alpha);
        m_fade->setEndValue(0.0);
        m_fade->start();
    } else {
        m_fade->stop();
        m_fadeEnd = FadeEnd::None;
        m_stateHolder->setState(DictationHUDState::hidden());
    }
}

void DictationHUDController::fadeFinished()
{
    const FadeEnd end = std::exchange(m_fadeEnd, FadeEnd::None);
    if (end == FadeEnd::None)
        return;
    if (m_panel)
        m_panel->hide();
    if (end == FadeEnd::OrderOutAndHide)
        m_stateHolder->setState(DictationHUDState::hidden());
}

void DictationHUDController::setLevel(float rawLevel)
{
    // One-pole low-pass filter that weights the newest reading by 0.4.
    const float clamped = std::isnan(rawLevel) ? 0.0f : std::clamp(rawLevel, 0.0f, 1.0f);
    m_stateHolder->setLevel(m_stateHolder->level() * 0.6f + clamped * 0.4f);
}

void DictationHUDController::setTargetLanguageCode(const QString &code)
{
    if (m_targetLanguageCode == code)
        return;
    m_targetLanguageCode = code;
    emit targetLanguageCodeChanged();
}

void DictationHUDController::setSourceLanguageCode(const QString &code)
{
    if (m_sourceLanguageCode == code)
        return;
    m_sourceLanguageCode = code;
    emit sourceLanguageCodeChanged();
}

void DictationHUDController::followSettings(const AppSettings &settings)
{
    auto syncBadge = [this, &settings] {
        setTargetLanguageCode(settings.targetLanguageCode());
        setSourceLanguageCode(settings.sourceLanguageCode());
    };
    connect(&settings, &AppSettings::targetLanguageCodeChanged, this, syncBadge);
    connect(&settings, &AppSettings::sourceLanguageCodeChanged, this, syncBadge);
    connect(&settings, &AppSettings::hotkeyTapToToggleChanged, this, &DictationHUDController::setTapToToggle);
    syncBadge();
    setTapToToggle(settings.hotkeyTapToToggle());
}

void DictationHUDController::setTapToToggle(bool tapToToggle)
{
    if (m_tapToToggle == tapToToggle)
        return;
    m_tapToToggle = tapToToggle;
    emit tapToToggleChanged();
}
