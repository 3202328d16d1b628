#pragma once
#include <QString>

// Sizes as the desktop's file manager writes them (GNOME Files and GLib
// count in decimal units: 1 kB is 1000 bytes, 1 MB a million), with one
// decimal place, in the interface language's numbers and unit names
// ("539.2 MB", "539,2 МБ", "539,2 Mo"). Every size the app shows goes
// through here, so a file is never "514 MB" in one place and "539 MB" in
// the file manager.
namespace DataSize {

// "539.2 MB"; the number and its unit never part at a line's end.
QString text(qint64 bytes);
// A part of a whole counted in the whole's unit, the unit said once:
// "123.4 / 539.2 MB".
QString partOf(qint64 part, qint64 whole);
// The number partOf() shows for `part`, in tenths of the whole's unit: two
// parts that give the same number look the same, without formatting either.
qint64 shownTenths(qint64 part, qint64 whole);

} // namespace DataSize
