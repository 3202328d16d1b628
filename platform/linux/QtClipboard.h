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
};
