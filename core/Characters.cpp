#include "core/Characters.h"

#include <QChar>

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

bool isInvisible(char32_t cp)
{
    return QChar::isSpace(cp) || QChar::category(cp) == QChar::Other_Format;
}
