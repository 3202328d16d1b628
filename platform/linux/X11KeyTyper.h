#pragma once
#include "platform/KeyTyper.h"

#include <QHash>
#include <QList>

typedef struct _XDisplay Display;

// Types through XTest. Characters the current layout has are typed as their
// keys (with Shift where the layout needs it). Any other code point, emoji
// included, goes through spare keycodes (keycodes without symbols) that are
// remapped for the text and put back afterwards: all the text's missing
// characters are mapped at once where enough spare keycodes exist, so the
// settle waits that remapping needs are paid once per batch, not per key.
class X11KeyTyper : public KeyTyper
{
public:
    X11KeyTyper();
    ~X11KeyTyper() override;

    bool waitForModifiersReleased(int maxWaitMs) override;
    void prepare(const QString &text) override;
    void type(const QString &piece, int holdMs) override;
    void finish() override;
    void pressPasteShortcut(int holdMs) override;

    // Clients re-read the keymap when they see it change; keys sent before
    // that, or a restore before they have translated the keys, lose characters.
    static constexpr int remapSettleMs = 50;
    static constexpr int restoreDelayMs = 50;

private:
    struct Key {
        unsigned char code = 0;
        bool shift = false;
    };

    bool ensureDisplay();
    void buildKeymap();
    void remapFrom(char32_t needed);
    void restoreRemap();
    void tap(Key key, int holdMs);

    Display *m_display = nullptr;
    bool m_unavailable = false;
    int m_minKeycode = 8;
    int m_maxKeycode = 255;
    int m_keysymsPerKeycode = 0;
    unsigned char m_shiftKey = 0;
    QHash<char32_t, Key> m_keymap;
    QList<unsigned char> m_spare;
    QList<char32_t> m_needed;
    QHash<char32_t, unsigned char> m_remapped;
    bool m_capsLockReleased = false;
    bool m_prepared = false;
    char32_t m_previous = 0;
};
