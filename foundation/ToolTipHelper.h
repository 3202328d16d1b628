#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Tooltips as the desktop draws them, in their own window: a view in a small
// window such as the HUD has no room to draw one itself.
class ToolTipHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Shows `text` just below `item`, in lines of a readable length.
    Q_INVOKABLE static void show(const QString &text, QQuickItem *item);
    Q_INVOKABLE static void hide();
};
