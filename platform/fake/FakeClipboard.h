#pragma once
#include "platform/Clipboard.h"

#include <QMutex>
#include <QStringList>

// A clipboard in memory that remembers every write.
class FakeClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() override;
    QStringList writes() const;

private:
    mutable QMutex m_mutex;
    QString m_text;
    QStringList m_writes;
};
