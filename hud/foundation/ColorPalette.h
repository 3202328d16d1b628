#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The app's one palette: three named colours shared by every screen and seven
// neutral grey pairs, whose dark or light member follows the desktop's colour
// scheme. QML reads it as the singleton `Color` (Color.accent, Color.primaryText).
class ColorPalette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Color)
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentSoft READ accentSoft CONSTANT)
    Q_PROPERTY(QColor warn READ warn CONSTANT)
    Q_PROPERTY(bool dark READ isDark NOTIFY schemeChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor iconGrey READ iconGrey NOTIFY schemeChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY schemeChanged)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY schemeChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY schemeChanged)
    Q_PROPERTY(QColor controlFill READ controlFill NOTIFY schemeChanged)

public:
    enum class Grey { PrimaryText, SecondaryText, IconGrey, Surface, Hairline, Divider, ControlFill };
    Q_ENUM(Grey)

    explicit ColorPalette(QObject *parent = nullptr);

    static QColor accent();
    static QColor accentSoft();
    static QColor warn();
    static QColor grey(Grey role, bool dark);
    // Whether the desktop's palette is a dark one (Qt has no scheme query:
    // a window colour darker than mid-grey means dark).
    static bool systemIsDark();

    bool isDark() const { return m_dark; }
    QColor primaryText() const { return grey(Grey::PrimaryText, m_dark); }
    QColor secondaryText() const { return grey(Grey::SecondaryText, m_dark); }
    QColor iconGrey() const { return grey(Grey::IconGrey, m_dark); }
    QColor surface() const { return grey(Grey::Surface, m_dark); }
    QColor hairline() const { return grey(Grey::Hairline, m_dark); }
    QColor divider() const { return grey(Grey::Divider, m_dark); }
    QColor controlFill() const { return grey(Grey::ControlFill, m_dark); }

signals:
    void schemeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshScheme();
    bool m_dark;
};
