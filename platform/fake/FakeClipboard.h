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
    HandOver handOver(int maxWaitMs) override;
    QStringList writes() const;
    // What handOver() answers; what the clipboard held at each hand-over.
    void setHandOverAnswer(HandOver answer);
    QStringList handedOver() const;
    QString selectionText() const;

private:
    mutable QMutex m_mutex;
    QString m_text;
    QString m_selection;
    QStringList m_writes;
    HandOver m_answer = HandOver::Kept;
    QStringList m_handedOver;
};
