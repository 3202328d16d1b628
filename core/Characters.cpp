#include "core/Characters.h"

#include <QChar>

#include <unicode/uchar.h>

bool isLineBreak(char32_t cp)
{
    switch (cp) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

namespace {

// Characters with a glyph of their own that is empty: not ignorable to
// Unicode, yet nothing shows where they are typed. (The Hangul fillers,
// U+115F, U+1160, U+3164 and U+FFA0, are default ignorable already.)
bool isDrawnBlank(char32_t cp)
{
    return cp == 0x2800; // BRAILLE PATTERN BLANK
}

} // namespace

bool isInvisible(char32_t cp)
{
    // ICU, which Qt itself uses, holds the property for the Unicode version
    // it was built with; QChar has no accessor for it.
    return QChar::isSpace(cp) || QChar::category(cp) == QChar::Other_Format
           || u_hasBinaryProperty(UChar32(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || isDrawnBlank(cp);
}
