#pragma once
#include <QList>
#include <QString>

// Characters as the user sees them (grapheme clusters): what the statistics
// count and what the transcriber's prompt is cut by.

// The grapheme boundaries of `text`, from 0 to its length.
QList<qsizetype> graphemeBoundaries(const QString &text);

qsizetype graphemeCount(const QString &text);
