/*
 * Maps the app's symbol names to SVG files in the resource system. One static table pairs each
 * name with a file base name. resourcePath turns a known name into a resource path and an unknown
 * one into an empty string, which SymbolIcon treats as no icon: it warns and paints nothing. names
 * lists every known name in sorted order.
 */
#include "foundation/SymbolTable.h"

#include <QHash>
#include <QStringList>

namespace {

// Because the table is a function-local static, it is built on the first call and returned by
// reference after that, so lookups never rebuild or copy it.
const QHash<QString, QString> &table()
{
    // Keys are the symbol names callers pass; values are SVG file base names, without folder or
    // extension, which resourcePath completes. Each key may appear only once: a repeated key would
    // leave only one of its entries in the hash, with no warning. An icon needs both its SVG in
    // the symbols resource folder and its pair here.
    static const QHash<QString, QString> map{
        {QStringLiteral("mic.fill"), QStringLiteral("mic-fill")},
        {QStringLiteral("mic.slash.fill"), QStringLiteral("mic_off-fill")},
        {QStringLiteral("exclamationmark"), QStringLiteral("priority_high")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("warning-fill")},
        {QStringLiteral("info.circle.fill"), QStringLiteral("info-fill")},
        {QStringLiteral("xmark"), QStringLiteral("close")},
        {QStringLiteral("cursorarrow.and.square.on.square.dashed"), QStringLiteral("ink_selection")},
        {QStringLiteral("mic"), QStringLiteral("mic")},
        {QStringLiteral("waveform"), QStringLiteral("graphic_eq")},
        {QStringLiteral("waveform.badge.microphone"), QStringLiteral("settings_voice")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("warning")},
        {QStringLiteral("wand.and.sparkles"), QStringLiteral("wand_stars")},
        {QStringLiteral("translate"), QStringLiteral("translate")},
        {QStringLiteral("globe"), QStringLiteral("language")},
        {QStringLiteral("chevron.right"), QStringLiteral("chevron_right")},
        {QStringLiteral("checkmark"), QStringLiteral("check")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("check_circle-fill")},
        {QStringLiteral("gearshape"), QStringLiteral("settings")},
        {QStringLiteral("info.circle"), QStringLiteral("info")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("arrow_circle_down")},
        {QStringLiteral("keyboard"), QStringLiteral("keyboard")},
        // A key cap's symbol the fonts draw too small to read.
        {QStringLiteral("capslock"), QStringLiteral("keyboard_capslock")},
        {QStringLiteral("sparkles"), QStringLiteral("stars")},
        {QStringLiteral("lock.shield"), QStringLiteral("shield_lock")},
        {QStringLiteral("chevron.down"), QStringLiteral("keyboard_arrow_down")},
        {QStringLiteral("arrow.clockwise.circle.fill"), QStringLiteral("change_circle-fill")},
        {QStringLiteral("arrow.up.forward.app"), QStringLiteral("open_in_new")},
        {QStringLiteral("square.and.pencil"), QStringLiteral("edit_square")},
        // The guide's welcome bullets, sample applications and custom row.
        {QStringLiteral("bolt.fill"), QStringLiteral("bolt-fill")},
        {QStringLiteral("lock.fill"), QStringLiteral("lock-fill")},
        {QStringLiteral("terminal"), QStringLiteral("terminal")},
        {QStringLiteral("bubble.left.and.bubble.right.fill"), QStringLiteral("forum-fill")},
        {QStringLiteral("envelope.fill"), QStringLiteral("mail-fill")},
        {QStringLiteral("note.text"), QStringLiteral("sticky_note_2")},
        {QStringLiteral("paintpalette.fill"), QStringLiteral("palette-fill")},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral("code")},
        {QStringLiteral("plus"), QStringLiteral("add")},
        // The guide's navigation, permissions and download.
        {QStringLiteral("arrow.left"), QStringLiteral("arrow_back")},
        {QStringLiteral("arrow.right"), QStringLiteral("arrow_forward")},
        {QStringLiteral("lock.shield.fill"), QStringLiteral("shield_lock-fill")},
        {QStringLiteral("arrow.up.forward"), QStringLiteral("arrow_outward")},
    };
    return map;
}

} // namespace

QString SymbolTable::resourcePath(const QString &symbolName)
{
    // value() returns an empty string for a name the table lacks, such as "star", so the path is
    // empty too. A known name such as "xmark" gives ":/orvinta/symbols/close.svg".
    const QString file = table().value(symbolName);
    return file.isEmpty() ? QString() : QStringLiteral(":/orvinta/symbols/") + file + QStringLiteral(".svg");
}

QStringList SymbolTable::names()
{
    // keys() comes out in the hash's unspecified order. Sorting gives callers a stable
    // alphabetical list, with "arrow.down.circle" before "arrow.left".
    QStringList names = table().keys();
    names.sort();
    return names;
}
