#pragma once
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

// Finding the items of a Qt Quick view, for the HUD's tests.
namespace QuickItems {

inline QQuickItem *byName(QQuickItem *root, const QString &name)
{
    if (!root || root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = byName(child, name))
            return found;
    }
    return nullptr;
}

// The visible items under `root` that are or derive from `className`.
inline void collectVisible(QQuickItem *root, const char *className, QList<QQuickItem *> &out)
{
    if (!root || !root->isVisible())
        return;
    if (root->inherits(className))
        out << root;
    for (QQuickItem *child : root->childItems())
        collectVisible(child, className, out);
}

// Makes the running test fail on any warning from the app's QML (a binding
// that throws, a Binding naming a property the view does not have): the
// views can go wrong that way and still draw something.
inline void failOnQmlWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:/qt/qml/")));
}

inline QPoint sceneCentre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace QuickItems
