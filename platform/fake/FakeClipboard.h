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
    void setSelectionText(const QString &text) override;
    QStringList writes() const;
    QString selectionText() const;

private:
    mutable QMutex m_mutex;
    QString m_text;
    QString m_selection;
    QStringList m_writes;
};
