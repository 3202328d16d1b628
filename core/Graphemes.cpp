/*
 * Collects grapheme boundaries with Qt's finder, starting at 0. The count is one less, so empty
 * text counts 0.
 */
#include "core/Graphemes.h"

#include <QTextBoundaryFinder>

QList<qsizetype> graphemeBoundaries(const QString &text)
{
    QList<qsizetype> out{0};
    if (text.isEmpty())
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        out.append(finder.position());
    return out;
}

qsizetype graphemeCount(const QString &text)
{
    return graphemeBoundaries(text).size() - 1;
}
