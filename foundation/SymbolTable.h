#pragma once
#include <QString>

// The app names its icons by the symbol names of its design ("mic.fill",
// "xmark"); this table says which icon of the bundled free set draws each.
class SymbolTable
{
public:
    // The resource path of the SVG for `symbolName`, or empty for a name the
    // table does not know.
    static QString resourcePath(const QString &symbolName);
    // Every symbol name the table maps.
    static QStringList names();
};
