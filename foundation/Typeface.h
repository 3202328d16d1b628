#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The families the views name, for the interface language installed: a
// Japanese or Chinese interface draws its Han characters in its own forms.
class Typeface : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // For monospaced texts (key names, file sizes): read when a view is made.
    Q_PROPERTY(QString monospace READ monospace CONSTANT)
    // For a text that names one family of its own and is not monospaced.
    Q_PROPERTY(QString proportional READ proportional CONSTANT)
public:
    using QObject::QObject;
    static QString monospace();
    static QString proportional();
};
