/*
 * Formats byte counts in decimal units with the interface locale, one decimal place. partOf writes
 * a part in the unit of its whole, so "123.4 / 539.2 MB" shares the whole's unit.
 */
#include "core/DataSize.h"

#include "core/StringCatalog.h"

#include <QLocale>

#include <cmath>

namespace {

// The decimal unit a size of `bytes` is written in: 0 bytes, 1 kB, 2 MB...
int powerOf(qint64 bytes)
{
    int power = 0;
    // Each division by 1000 moves up one unit, stopping at 6. For example, 539200000 becomes
    // 539200 and then 539, giving power 2 (MB).
    for (qint64 rest = std::abs(bytes); rest >= 1000 && power < 6; rest /= 1000)
        ++power;
    return power;
}

double inUnit(qint64 bytes, int power)
{
    return double(bytes) / std::pow(1000.0, power);
}

} // namespace

namespace DataSize {

QString text(qint64 bytes)
{
    QString shown = StringCatalog::locale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
    const qsizetype space = shown.lastIndexOf(QLatin1Char(' '));
    // Turns the space before the unit into a no-break space, so the number and unit stay on one
    // line.
    if (space > 0)
        shown[space] = QChar::Nbsp;
    return shown;
}

QString partOf(qint64 part, qint64 whole)
{
    const QString total = text(whole);
    const int power = powerOf(whole);
    // Plain bytes are shown with no decimal, while larger units get one.
    const QString number = StringCatalog::locale().toString(inUnit(part, power), 'f', power > 0 ? 1 : 0);
    return number + QStringLiteral(" / ") + total;
}

qint64 shownTenths(qint64 part, qint64 whole)
{
    // For example, shownTenths(123456789, 539200000) gives 123.456789 MB, times 10, which rounds
    // to 1235.
    return std::llround(inUnit(part, powerOf(whole)) * 10);
}

} // namespace DataSize
