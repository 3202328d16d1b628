#pragma once
#include "panel/MenuPanelModel.h"
#include "panel/PopupKeyCursor.h"

#include <QObject>
#include <QQuickItem>
#include <QPointer>
#include <QRect>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AppSettings;
class DesktopCompositor;
class PopupDismissal;
class StatsStore;
class QQmlEngine;
class QQuickView;
class QSystemTrayIcon;

// The tray's status item and the panel that drops from it. The icon shows the
// dictation's state; a click (left or context) opens the panel next to it. The
// panel and its language picker are popups that never take the keyboard from
// the application in front: they close on Escape and on a click outside them,
// which the platform layer reports, on the start of a dictation, and through
// their own commands. The platform layer also reports their own keys, which
// the open one is driven with as a focused window would be.
class MenuPanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the tray.")
    // Whether windows are blended: otherwise they draw opaque, without shadow or fades.
    Q_PROPERTY(bool composited READ isComposited CONSTANT)

public:
    // Everything referred to outlives the controller.
    struct Services {
        MenuPanelModel::Sources model;
        // Required: it reports the clicks and keys that close the popups.
        std::unique_ptr<PopupDismissal> dismissal;
        // Asked once whether windows are blended; when not, they draw opaque.
        const DesktopCompositor &compositor;
    };

    static constexpr int panelWidth = 300;
    static constexpr int minimumPanelHeight = 100;
    static constexpr int pickerWidth = 260;
    static constexpr int gap = 4;
    static constexpr int screenMargin = 4;
    static constexpr int fadeInMs = 120;
    static constexpr int fadeOutMs = 100;

    explicit MenuPanelController(Services services, QObject *parent = nullptr);
    ~MenuPanelController() override;

    // The panel's top-left corner for a tray icon at `icon`: centred on it,
    // `gap` below it, or above it when the icon sits in the lower half of the
    // screen, and kept `screenMargin` inside `available` on both axes.
    static QPoint panelPosition(const QRect &icon, QSize panel, const QRect &available);
    // The picker's top-left corner beside `panel`, level with `row`: to the
    // right of the panel, or to its left when the right has no room.
    static QPoint pickerPosition(const QRect &panel, const QRect &row, QSize picker, const QRect &available);
    // The tray icon's tooltip for a state.
    static QString toolTipFor(DictationState::State state);

    MenuPanelModel *model() const { return m_model; }
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    QQuickView *panelWindow() const { return m_panel; }
    QQuickView *pickerWindow() const { return m_picker; }
    bool isPanelOpen() const;
    bool isPickerOpen() const;
    bool isComposited() const { return m_composited; }

    // The row's rectangle in the panel, from the view.
    Q_INVOKABLE void togglePicker(QQuickItem *row);
    Q_INVOKABLE void closePicker();
    // A choice in the picker: writes it, then closes the picker.
    Q_INVOKABLE void choose(const QString &code);
    Q_INVOKABLE void footerClicked();

public slots:
    void togglePanel();
    void openPanel();
    void closePanel();

signals:
    // "Settings…", the local model's links and "Check for Updates…", after
    // the popups they close have closed; the app answers them.
    void settingsRequested();
    void localModelSettingsRequested();
    void checkForUpdatesRequested();

private:
    void refreshIcon();
    void ensureWindows();
    QQuickView *makePopup(const QString &title, const QString &file);
    QRect iconGeometry() const;
    QRect availableAround(const QPoint &point) const;
    void onButtonPressed(const QPoint &globalPos);
    void onEscape();
    void onKey(QKeyCombination key);
    void fade(qreal to, int ms);
    void updateWatching();

    MenuBarController &m_menuBar;
    AppSettings &m_settings;
    StatsStore &m_stats;
    MenuPanelModel *m_model;
    std::unique_ptr<PopupDismissal> m_dismissal;
    bool m_composited;
    QSystemTrayIcon *m_tray;
    QQmlEngine *m_engine = nullptr;
    QQuickView *m_panel = nullptr;
    QQuickView *m_picker = nullptr;
    // Where each popup's keys are.
    PopupKeyCursor m_panelKeys;
    PopupKeyCursor m_pickerKeys;
    // Where the row that opened the picker is, on the screen.
    QRect m_pickerRow;
    QVariantAnimation m_fade;
    bool m_closing = false;
};
