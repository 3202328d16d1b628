#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The app's one palette, read by QML as the singleton `Color` (Color.accent,
// Color.primaryText). A name means one colour wherever it is drawn: fixed
// colours that look the same on any desktop, and grey pairs whose dark or
// light member follows the desktop's colour scheme.
class ColorPalette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Color)
    QML_SINGLETON
    // The brand green, and its 35 % glow.
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentSoft READ accentSoft CONSTANT)
    // The app's amber for what needs the user's attention.
    Q_PROPERTY(QColor warn READ warn CONSTANT)
    // The desktop's standard orange (the Fn warning).
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    // Glyphs and text drawn on the accent, and on the amber.
    Q_PROPERTY(QColor inkOnAccent READ inkOnAccent CONSTANT)
    Q_PROPERTY(QColor inkOnWarn READ inkOnWarn CONSTANT)
    // The HUD's dark glass: it looks the same on light and dark desktops.
    Q_PROPERTY(QColor hudBackground READ hudBackground CONSTANT)

    Q_PROPERTY(bool dark READ isDark NOTIFY schemeChanged)
    // Text, strongest first; icons use the same inks.
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor tertiaryText READ tertiaryText NOTIFY schemeChanged)
    // A window's ground, and what stands on it (the tray panel, cards).
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY schemeChanged)
    // A control's fill and its outline.
    Q_PROPERTY(QColor controlFill READ controlFill NOTIFY schemeChanged)
    Q_PROPERTY(QColor controlBorder READ controlBorder NOTIFY schemeChanged)
    // The fainter line between rows and around cards.
    Q_PROPERTY(QColor divider READ divider NOTIFY schemeChanged)

public:
    enum class Grey {
        PrimaryText,
        SecondaryText,
        TertiaryText,
        WindowBackground,
        Surface,
        ControlFill,
        ControlBorder,
        Divider
    };
    Q_ENUM(Grey)

    explicit ColorPalette(QObject *parent = nullptr);

    static QColor accent();
    static QColor accentSoft();
    static QColor warn();
    static QColor orange();
    static QColor inkOnAccent();
    static QColor inkOnWarn();
    static QColor hudBackground();
    static QColor grey(Grey role, bool dark);
    // Whether the desktop's palette is a dark one (Qt has no scheme query:
    // a window colour darker than mid-grey means dark).
    static bool systemIsDark();

    // `base` at the given opacity.
    Q_INVOKABLE static QColor tinted(const QColor &base, double opacity);
    // White at the given opacity (the HUD's text and strokes on its glass).
    Q_INVOKABLE static QColor white(double opacity);

    bool isDark() const { return m_dark; }
    QColor primaryText() const { return grey(Grey::PrimaryText, m_dark); }
    QColor secondaryText() const { return grey(Grey::SecondaryText, m_dark); }
    QColor tertiaryText() const { return grey(Grey::TertiaryText, m_dark); }
    QColor windowBackground() const { return grey(Grey::WindowBackground, m_dark); }
    QColor surface() const { return grey(Grey::Surface, m_dark); }
    QColor controlFill() const { return grey(Grey::ControlFill, m_dark); }
    QColor controlBorder() const { return grey(Grey::ControlBorder, m_dark); }
    QColor divider() const { return grey(Grey::Divider, m_dark); }

signals:
    void schemeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshScheme();
    bool m_dark;
};
