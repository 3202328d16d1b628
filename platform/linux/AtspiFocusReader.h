#pragma once
#include "platform/FocusProbe.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QHash>

#include <memory>

// Reads the focused element of another application over the AT-SPI2
// accessibility bus with QtDBus: every call has a short timeout and one
// question never takes longer than `budgetMs` in all, and connecting to the
// bus no longer than that either, so a hung peer costs the GUI thread little. Never ask it about this process (it would wait on itself).
class AtspiFocusReader
{
public:
    static constexpr int budgetMs = 300;

    FocusProbe::TextInput focusedElementTakesText(qint32 pid);

private:
    struct Node {
        QString service;
        QString path;
    };

    bool connect();
    QVariantList call(const Node &node, const QString &interface, const QString &method, const QVariantList &args,
                      const QDeadlineTimer &deadline, bool *ok);
    QList<Node> children(const Node &node, const QDeadlineTimer &deadline, bool *ok);
    quint64 states(const Node &node, const QDeadlineTimer &deadline, bool *ok);
    FocusProbe::TextInput judge(const Node &node, quint64 stateBits, const QDeadlineTimer &deadline);

    struct Connecting;
    std::shared_ptr<Connecting> m_connecting;
    QString m_connectionName;
    QDeadlineTimer m_retryConnect{0};
    QHash<QString, qint32> m_pidOfService;
};
