#pragma once
#include "platform/Clipboard.h"

// QClipboard lives on the GUI thread; writes from the delivery queue hop there
// and wait, so the clipboard holds the text before the queue sends Ctrl+V.
class QtClipboard : public Clipboard
{
public:
    QtClipboard();
    void setText(const QString &text) override;
    QString text() override;
    void setSelectionText(const QString &text) override;
    // Asks for the copy as Qt does at its own exit (ICCCM SAVE_TARGETS), on a
    // connection of our own, so the answer can be told; Qt's event loop runs
    // meanwhile to hand the manager the text.
    HandOver handOver(int maxWaitMs) override;
};
