/*
 * Keeps the tray icon in step with the dictation state and drives two popups, the panel and its
 * language picker, which are built on first opening and then only shown and hidden. Opening and
 * closing go through openPanel, closePanel, togglePicker and closePicker, each of which ends in
 * updateWatching, so PopupDismissal watches for outside clicks and keys exactly while a popup is
 * visible. Those reports come back to onButtonPressed, onEscape and onKey, which close or steer
 * the innermost popup. On a composited desktop the panel fades in and out through m_fade, and
 * m_closing marks a fade-out still running, which already counts as closed.
 */
#include "panel/MenuPanelController.h"

#include "engine/settings/AppSettings.h"
#include "engine/stats/StatsStore.h"
#include "foundation/QmlFoundation.h"
#include "foundation/SymbolIcon.h"
#include "platform/DesktopCompositor.h"
#include "platform/Logging.h"
#include "platform/PopupDismissal.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSystemTrayIcon>

namespace {

// The tray's background is the desktop panel's, which Qt cannot read: a light
// glyph with a dark rim reads on a dark and on a light panel alike.
QIcon trayIconFor(const QString &symbol)
{
    // Renders the symbol at each tray size; a size whose glyph renders null adds nothing to the
    // icon.
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        const QImage glyph = SymbolIcon::renderGlyph(symbol, QColor(0xf5, 0xf5, 0xf7), side);
        const QImage rim = SymbolIcon::renderGlyph(symbol, QColor(0, 0, 0, 150), side);
        if (glyph.isNull())
            continue;
        QImage image(glyph.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The rim is the dark glyph drawn four times, shifted 2 px at sizes of 32 and up and 1 px
        // below, with the light glyph on top.
        const int r = side >= 32 ? 2 : 1;
        for (const QPoint offset : {QPoint(-r, 0), QPoint(r, 0), QPoint(0, -r), QPoint(0, r)})
            painter.drawImage(offset, rim);
        painter.drawImage(0, 0, glyph);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

MenuPanelController::MenuPanelController(Services services, QObject *parent)
    : QObject(parent)
    , m_menuBar(services.model.menuBar)
    , m_settings(services.model.settings)
    , m_stats(services.model.stats)
    , m_model(new MenuPanelModel(services.model, this))
    , m_dismissal(std::move(services.dismissal))
    , m_composited(services.compositor.isRunning())
    , m_tray(new QSystemTrayIcon(this))
{
    // Left click, context click and double click all toggle; any other activation reason is
    // ignored.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A second click soon after the first arrives as a double click; it
        // toggles the panel again as any click does.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context
            || reason == QSystemTrayIcon::DoubleClick)
            togglePanel();
    });
    connect(&m_menuBar, &MenuBarController::statusSymbolNameChanged, this, &MenuPanelController::refreshIcon);
    connect(&m_menuBar, &MenuBarController::stateChanged, this, [this](DictationState::State state) {
        refreshIcon();
        // A dictation starting takes the user's attention elsewhere.
        if (state == DictationState::State::Recording)
            closePanel();
    });
    connect(&m_settings, &AppSettings::showMenuBarIconChanged, m_tray, &QSystemTrayIcon::setVisible);
    connect(m_model, &MenuPanelModel::settingsRequested, this, [this] {
        closePanel();
        emit settingsRequested();
    });
    connect(m_model, &MenuPanelModel::localModelSettingsRequested, this, [this] {
        closePicker();
        closePanel();
        emit localModelSettingsRequested();
    });
    connect(m_model, &MenuPanelModel::checkForUpdatesRequested, this, &MenuPanelController::checkForUpdatesRequested);
    connect(m_model, &MenuPanelModel::targetChosen, this, &MenuPanelController::choose);
    connect(m_model, &MenuPanelModel::quitRequested, this, [] { QCoreApplication::quit(); });

    // Every popup path calls m_dismissal, so a null one would fail on first use.
    Q_ASSERT(m_dismissal);
    connect(m_dismissal.get(), &PopupDismissal::escapePressed, this, &MenuPanelController::onEscape);
    connect(m_dismissal.get(), &PopupDismissal::buttonPressed, this, &MenuPanelController::onButtonPressed);
    connect(m_dismissal.get(), &PopupDismissal::keyPressed, this, &MenuPanelController::onKey);

    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    // The animated value is the panel's opacity; it does nothing before the panel exists.
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_panel)
            m_panel->setOpacity(value.toReal());
    });
    // The panel is hidden only if a fade-out is still wanted; openPanel clears m_closing, so
    // reopening during a fade-out keeps the panel shown.
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        if (m_closing && m_panel) {
            m_closing = false;
            m_panel->hide();
        }
    });

    refreshIcon();
    m_tray->setVisible(m_settings.showMenuBarIcon());
}

MenuPanelController::~MenuPanelController()
{
    // The fade stops before the windows go, so no animation callback runs during teardown; the
    // popups have no parent and are deleted here.
    m_fade.stop();
    m_dismissal->stop();
    delete m_picker;
    delete m_panel;
}

QPoint MenuPanelController::panelPosition(const QRect &icon, QSize panel, const QRect &available)
{
    // A tray at the bottom of the screen opens the panel upward.
    const bool trayAtBottom = icon.center().y() > available.center().y();
    // QRect::right() is left + width - 1, hence the +1s. Example: icon (1000,0,22,22) has centre
    // (1010,10); x = 1010 + 1 - 150 = 861 and, for a tray at the top, y = 21 + 1 + 4 = 26.
    int x = icon.center().x() + 1 - panel.width() / 2;
    int y = trayAtBottom ? icon.top() - gap - panel.height() : icon.bottom() + 1 + gap;
    // Clamps the right edge first and the left edge last, so on a screen narrower than the panel
    // the left margin wins.
    x = std::min(x, available.right() + 1 - panel.width() - screenMargin);
    x = std::max(x, available.left() + screenMargin);
    y = std::min(y, available.bottom() + 1 - panel.height() - screenMargin);
    y = std::max(y, available.top() + screenMargin);
    return {x, y};
}

QPoint MenuPanelController::pickerPosition(const QRect &panel, const QRect &row, QSize picker, const QRect &available)
{
    int x = panel.right() + 1 + gap;
    // Example: a panel spanning x 1616 to 1915 on a 1920 px screen gives x = 1920, and 1920 + 260
    // > 1916, so the picker goes left at 1616 - 4 - 260 = 1352.
    if (x + picker.width() > available.right() + 1 - screenMargin)
        x = panel.left() - gap - picker.width();
    x = std::max(x, available.left() + screenMargin);
    int y = row.top();
    y = std::min(y, available.bottom() + 1 - picker.height() - screenMargin);
    y = std::max(y, available.top() + screenMargin);
    return {x, y};
}

QString MenuPanelController::toolTipFor(DictationState::State state)
{
    // "Orvinta" when idle; the state otherwise, as the panel's header says it.
    const QString app = MenuPanelModel::titleFor(DictationState::State::Idle);
    if (state == DictationState::State::Idle)
        return app;
    // Example: Recording gives the idle title, a dash and the orb's "Recording" label.
    return app + QStringLiteral(" — ") + MenuPanelModel::orbLabelFor(state);
}

void MenuPanelController::refreshIcon()
{
    // Rebuilds every icon size on each state or symbol change.
    m_tray->setIcon(trayIconFor(m_menuBar.statusSymbolName()));
    m_tray->setToolTip(toolTipFor(m_menuBar.state()));
}

QQuickView *MenuPanelController::makePopup(const QString &title, const QString &file)
{
    // Both popups share the one engine and have no parent window.
    auto *view = new QQuickView(m_engine, nullptr);
    view->setTitle(title);
    // A popup bypasses the window manager and never takes the keyboard: the
    // application in front keeps it while the panel shows. No taskbar entry.
    // X11 tells it of no key or outside click: PopupDismissal watches for them.
    view->setFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // An alpha buffer and transparent clear colour only where windows are blended, so rounded
    // corners and shadows show through.
    if (m_composited) {
        QSurfaceFormat format = view->format();
        format.setAlphaBufferSize(8);
        view->setFormat(format);
        view->setColor(Qt::transparent);
    }
    // The window takes the QML root's size; openPanel reads that height back.
    view->setResizeMode(QQuickView::SizeViewToRootObject);
    view->setInitialProperties({
        {QStringLiteral("model"), QVariant::fromValue<QObject *>(m_model)},
        {QStringLiteral("controller"), QVariant::fromValue<QObject *>(this)},
    });
    view->setSource(QmlFoundation::moduleUrl(QStringLiteral("Orvinta.Panel"), file));
    // A view that failed to load is still returned and used; only its errors are logged.
    if (view->status() != QQuickView::Ready) {
        for (const auto &error : view->errors())
            qCWarning(lcHud) << title << "failed to load:" << error.toString();
    }
    return view;
}

void MenuPanelController::ensureWindows()
{
    // m_panel doubles as the marker that both popups and the engine already exist.
    if (m_panel)
        return;
    m_engine = new QQmlEngine(this);
    QmlFoundation::configureEngine(*m_engine);
    m_panel = makePopup(QStringLiteral("Orvinta"), QStringLiteral("MenuPanelView.qml"));
    m_picker = makePopup(QStringLiteral("Orvinta languages"), QStringLiteral("LanguagePicker.qml"));
    // Each key cursor moves through the rows of its own popup's root item.
    m_panelKeys.setRoot(m_panel->rootObject());
    m_pickerKeys.setRoot(m_picker->rootObject());
}

bool MenuPanelController::isPanelOpen() const
{
    // A panel fading out is treated as closed, so a toggle during the fade reopens it.
    return m_panel && m_panel->isVisible() && !m_closing;
}

bool MenuPanelController::isPickerOpen() const
{
    return m_picker && m_picker->isVisible();
}

QRect MenuPanelController::iconGeometry() const
{
    const QRect icon = m_tray->geometry();
    if (icon.isValid() && !icon.isEmpty())
        return icon;
    // Trays that report no geometry (some StatusNotifier hosts): at the pointer.
    return QRect(QCursor::pos(), QSize(1, 1));
}

QRect MenuPanelController::availableAround(const QPoint &point) const
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // An empty rectangle when there is no screen at all.
    return screen ? screen->availableGeometry() : QRect();
}

void MenuPanelController::togglePanel()
{
    if (isPanelOpen())
        closePanel();
    else
        openPanel();
}

void MenuPanelController::openPanel()
{
    // No panel opens while the tray icon is hidden by the settings.
    if (!m_tray->isVisible())
        return;
    ensureWindows();
    // Stats are refreshed before the model so its week figures are current.
    m_stats.refreshWeek();
    m_stats.refreshLifetime();
    m_model->refresh();

    // On the first opening the height is whatever the QML root asked for, raised to at least 100;
    // the width is always 300.
    const QSize size(panelWidth, std::max(minimumPanelHeight, m_panel->height()));
    m_panel->resize(size);
    const QRect icon = iconGeometry();
    m_panel->setPosition(panelPosition(icon, size, availableAround(icon.center())));
    // Cancels a fade-out still running, then starts transparent when composited so the fade-in
    // begins at zero.
    m_closing = false;
    m_fade.stop();
    m_panel->setOpacity(m_composited ? 0.0 : 1.0);
    m_panel->show();
    m_panel->raise();
    // Each opening starts with no row chosen by the keys, as a menu does.
    m_panelKeys.reset();
    if (m_composited)
        fade(1.0, fadeInMs);
    updateWatching();
}

void MenuPanelController::closePanel()
{
    // Also returns while fading out, so a second close neither restarts the fade nor hides early.
    if (!m_panel || !m_panel->isVisible() || m_closing)
        return;
    // The picker sits beside the panel and goes first.
    closePicker();
    if (m_composited) {
        m_closing = true;
        fade(0.0, fadeOutMs);
    } else {
        m_panel->hide();
    }
    // When fading, m_closing already makes isPanelOpen false, so watching stops as the fade
    // starts.
    updateWatching();
}

void MenuPanelController::fade(qreal to, int ms)
{
    m_fade.stop();
    // Starting from the current opacity lets a reversed fade continue from where the last one
    // stopped.
    m_fade.setStartValue(m_panel->opacity());
    m_fade.setEndValue(to);
    m_fade.setDuration(ms);
    m_fade.start();
}

void MenuPanelController::updateWatching()
{
    const bool open = isPanelOpen() || isPickerOpen();
    // Start and stop are only called on a change, so the watcher is never started twice.
    if (open && !m_dismissal->isWatching())
        m_dismissal->start();
    else if (!open && m_dismissal->isWatching())
        m_dismissal->stop();
}

void MenuPanelController::togglePicker(QQuickItem *row)
{
    // A second press on the row closes the picker.
    if (isPickerOpen()) {
        closePicker();
        return;
    }
    // The picker opens only beside an open panel, and only from a row.
    if (!m_picker || !row || !isPanelOpen())
        return;
    const QPointF topLeft = row->mapToGlobal(QPointF(0, 0));
    const QRect rowRect(topLeft.toPoint(), QSize(int(row->width()), int(row->height())));
    // Kept so that the press on this row is not taken as an outside click that closes the picker.
    m_pickerRow = rowRect;
    const QRect panelRect = m_panel->geometry();
    const QSize size(pickerWidth, m_picker->height());
    // The screen is the one under the panel's centre, not under the row.
    m_picker->setPosition(pickerPosition(panelRect, rowRect, size, availableAround(panelRect.center())));
    m_picker->show();
    m_picker->raise();
    m_pickerKeys.reset();
    updateWatching();
}

void MenuPanelController::closePicker()
{
    if (!isPickerOpen())
        return;
    m_picker->hide();
    updateWatching();
}

void MenuPanelController::choose(const QString &code)
{
    const QString before = m_settings.targetLanguageCode();
    m_model->selectTarget(code);
    // A disabled choice leaves the picker open, as a click on nothing would.
    if (m_settings.targetLanguageCode() == code || before == code)
        closePicker();
}

void MenuPanelController::footerClicked()
{
    m_model->openLocalModelSettings();
}

void MenuPanelController::onEscape()
{
    // Escape closes the innermost popup first.
    if (isPickerOpen())
        closePicker();
    else
        closePanel();
}

void MenuPanelController::onKey(QKeyCombination key)
{
    // Keys reported while only the picker, or neither popup, is up do nothing.
    if (!isPanelOpen())
        return;
    // The shortcuts the panel shows beside its commands.
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)) {
        m_model->openSettings();
        return;
    }
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q)) {
        m_model->quit();
        return;
    }
    // The rest moves through the rows of the innermost popup and acts on
    // them, as in a window that had the keyboard.
    PopupKeyCursor &keys = isPickerOpen() ? m_pickerKeys : m_panelKeys;
    switch (key.key()) {
    case Qt::Key_Tab: keys.move(PopupKeyCursor::Forward, PopupKeyCursor::Wrap); break;
    case Qt::Key_Backtab: keys.move(PopupKeyCursor::Backward, PopupKeyCursor::Wrap); break;
    case Qt::Key_Down: keys.move(PopupKeyCursor::Forward, PopupKeyCursor::StopAtEnd); break;
    case Qt::Key_Up: keys.move(PopupKeyCursor::Backward, PopupKeyCursor::StopAtEnd); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: keys.activate(); break;
    default: break;
    }
}

void MenuPanelController::onButtonPressed(const QPoint &globalPos)
{
    // Our own popups take their clicks; the tray icon's click toggles the
    // panel through its activation.
    if (isPickerOpen() && m_picker->geometry().contains(globalPos))
        return;
    // A press anywhere outside the picker closes it, also one in the panel;
    // the row that opened it closes it with its own click.
    if (isPickerOpen() && !m_pickerRow.contains(globalPos))
        closePicker();
    // Clicks inside the open panel are its own, even after they closed the picker.
    if (isPanelOpen() && m_panel->geometry().contains(globalPos))
        return;
    // Closing here would let the tray's own activation reopen the panel at once.
    if (m_tray->geometry().contains(globalPos))
        return;
    closePanel();
}
