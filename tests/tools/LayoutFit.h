#pragma once
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <QAbstractAnimation>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QTranslator>
#include <QXmlStreamReader>

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <QWidget>

#include "core/StringCatalog.h"
#include "engine/settings/Languages.h"
#include "platform/fake/FakeKeyboardLayout.h"

#include <algorithm>
#include <cstdio>
#include <functional>

// Whether a window, laid out at the size it is shown at, shows all it
// should: every text whole (unless it is one of the texts designed to elide),
// every item inside the window (or inside a view that visibly scrolls to it)
// and nothing drawn over another. Answers one line per fault, naming the item
// by its QML file, id and text, so a failure says what to look at.
namespace LayoutFit {

// A text that is designed to elide, by its QML file and id (or objectName),
// with the reason the design gives.
struct Elides {
    const char *item; // "FileRow.qml:name"
    const char *reason;
};

namespace detail {

// Half a pixel of rounding either way is no fault.
constexpr qreal slack = 1.0;

inline QString itemName(const QQuickItem *item)
{
    const QString objectName = item->objectName();
    QQmlContext *context = qmlContext(item);
    QString file;
    QString id;
    if (context) {
        file = QFileInfo(context->baseUrl().path()).fileName();
        id = context->nameForObject(const_cast<QQuickItem *>(item));
    }
    if (id.isEmpty())
        id = objectName;
    if (file.isEmpty())
        file = QString::fromLatin1(item->metaObject()->className());
    return id.isEmpty() ? file : file + QLatin1Char(':') + id;
}

inline QString describe(const QQuickItem *item)
{
    QString name = itemName(item);
    const QString text = item->property("text").toString();
    if ((item->inherits("QQuickText") || item->inherits("QQuickTextInput")) && !text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(60));
    return name;
}

inline bool isTextField(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput");
}

inline bool isText(const QQuickItem *item)
{
    return (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || isTextField(item))
           && !item->property("text").toString().isEmpty();
}

// What takes a click: a mouse area, or an item with a tap handler.
inline bool isControl(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return true;
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject *child) { return child->inherits("QQuickTapHandler"); });
}

// What a text draws, in its own coordinates: its lines, placed by its
// alignment, which may be wider or taller than its box.
inline QRectF paintedRect(const QQuickItem *text)
{
    // A field keeps its text inside its box, scrolled: what it would need
    // is checked on its own.
    if (isTextField(text))
        return QRectF(0, 0, text->width(), text->height());
    const qreal w = text->property("contentWidth").toReal();
    const qreal h = text->property("contentHeight").toReal();
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    qreal x = 0;
    if (hAlign & Qt::AlignRight)
        x = text->width() - w;
    else if (hAlign & Qt::AlignHCenter)
        x = (text->width() - w) / 2;
    qreal y = 0;
    if (vAlign & Qt::AlignBottom)
        y = text->height() - h;
    else if (vAlign & Qt::AlignVCenter)
        y = (text->height() - h) / 2;
    return QRectF(x, y, w, h);
}

// What a wrapping text shows, without its markup.
inline QString plainText(const QQuickItem *text)
{
    const QString shown = text->property("text").toString();
    const int format = text->property("textFormat").toInt();
    const bool marked = format == Qt::RichText || format == 4 /* StyledText */
                        || (format == Qt::AutoText && Qt::mightBeRichText(shown));
    return marked ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
}

// The widest run of a text that its language lets no line break into (a
// word, a word with its no-break space and colon, one CJK character), and
// how wide it is in the text's font; a wrapping text narrower than that
// breaks inside it. Empty for a text that does not wrap at words.
// Whether the character at `at` lies in a run without spaces that holds a
// slash: an address or a path.
inline bool inAddress(const QString &text, qsizetype at)
{
    qsizetype from = at, to = at;
    while (from > 0 && !text.at(from - 1).isSpace())
        --from;
    while (to < text.size() && !text.at(to).isSpace())
        ++to;
    return text.mid(from, to - from).contains(QLatin1Char('/'));
}

inline std::pair<QString, qreal> widestWord(const QQuickItem *text)
{
    // Text.WordWrap and Text.Wrap; NoWrap never breaks, WrapAnywhere may.
    const int wrap = text->property("wrapMode").toInt();
    if (wrap != 1 && wrap != 4)
        return {};
    const QString shown = plainText(text);
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    std::pair<QString, qreal> widest;
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end > 0; end = lines.toNextBoundary()) {
        const QString word = shown.mid(start, end - start).trimmed();
        const qsizetype at = start;
        start = end;
        // An address or a path is data the app does not write (a server's
        // redirect, a file's place): it may break anywhere, as it must.
        if (inAddress(shown, at))
            continue;
        const qreal width = metrics.horizontalAdvance(word);
        if (width > widest.second)
            widest = {word, width};
    }
    return widest;
}

// A rectangle that draws something: a fill or an outline that shows.
inline bool drawsBox(const QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    const QColor fill = item->property("color").value<QColor>();
    return fill.alphaF() > 0.05;
}

inline bool isOpaqueBox(const QQuickItem *item, qreal opacity)
{
    if (!item->inherits("QQuickRectangle") || opacity < 0.5)
        return false;
    return item->property("color").value<QColor>().alphaF() >= 0.5;
}

// What draws a picture over what lies under it: an image, an icon, a shape,
// a canvas or an item that paints itself (a text drawn by hand is a text).
inline bool drawsPicture(const QQuickItem *item, qreal opacity)
{
    if (opacity < 0.5 || item->width() <= 0 || item->height() <= 0)
        return false;
    if (item->inherits("QQuickImage") || item->inherits("QQuickShape") || item->inherits("QQuickCanvasItem"))
        return true;
    return item->inherits("QQuickPaintedItem")
           && !QString::fromLatin1(item->metaObject()->className()).contains(QLatin1String("Text"));
}

// What a covering item is called in a fault: its name, and its kind where
// the name alone does not say.
inline QString coverName(const QQuickItem *item);

// A view that scrolls to what lies past its edge and shows that it does:
// content taller than the view and a scroll bar that stays drawn (a
// ScrollBar always on, or a drawn indicator of its own named
// "scrollIndicator" beside it).
inline bool showsItScrolls(const QQuickItem *flickable)
{
    if (!flickable->inherits("QQuickFlickable"))
        return false;
    const bool taller = flickable->property("contentHeight").toReal() > flickable->height() + slack;
    if (!taller)
        return false;
    QList<QQuickItem *> near = flickable->childItems();
    if (flickable->parentItem())
        near += flickable->parentItem()->childItems();
    return std::any_of(near.begin(), near.end(), [](const QQuickItem *item) {
        if (!item->isVisible())
            return false;
        // ScrollBar.AlwaysOn; AsNeeded draws the bar only while it moves.
        return (item->inherits("QQuickScrollBar") && item->property("policy").toInt() == 2)
               || item->objectName() == QLatin1String("scrollIndicator");
    });
}

// A clipping ancestor: what it lets through, and whether it is a view that
// visibly scrolls its content up and down.
struct Clipper {
    const QQuickItem *item;
    QRectF box;
    bool scrolls;
};

struct Node {
    QQuickItem *item;
    QRectF scene; // what it draws, in the window's coordinates
    QRectF clip;  // what its clipping ancestors let through
    // The nearest clipping ancestor, when it is a view that visibly scrolls.
    const QQuickItem *scroller;
    qreal opacity;
    int order;               // painting order
    QList<Clipper> clippers; // nearest first
    // The open popup (a menu) it is drawn in, if any: a popup covers what
    // lies under it on purpose.
    const QQuickItem *layer;
};

struct Walker {
    QList<Node> nodes;
    // The focus rings of the controls shown, drawn or not: where each would
    // draw once its control has the keys.
    QList<Node> rings;
    int order = 0;

    void walk(QQuickItem *item, QRectF clip, const QQuickItem *scroller, qreal opacity, QList<Clipper> clippers = {},
              const QQuickItem *layer = nullptr)
    {
        if (!item->isVisible()) {
            if (item->objectName() == QLatin1String("focusRing") && item->parentItem()
                && item->parentItem()->isVisible() && item->parentItem()->property("takesKeys").toBool())
                rings << Node{item,     item->mapRectToScene(QRectF(0, 0, item->width(), item->height())),
                              clip,     scroller,
                              opacity,  order,
                              clippers, layer};
            return;
        }
        opacity *= item->opacity();
        if (opacity < 0.01)
            return;
        if (item->inherits("QQuickPopupItem"))
            layer = item;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF drawn = isText(item) ? item->mapRectToScene(paintedRect(item)) : box;
        nodes << Node{item, drawn, clip, scroller, opacity, order++, clippers, layer};
        if (item->clip()) {
            clip = clip.intersected(box);
            scroller = showsItScrolls(item) ? item : nullptr;
            clippers.prepend(Clipper{item, box, scroller != nullptr});
        }
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        for (QQuickItem *child : children)
            walk(child, clip, scroller, opacity, clippers, layer);
    }
};

inline bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

inline bool contains(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
           && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// Sharing more than a rounding's worth: a hairline crossed counts.
inline bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF shared = a.intersected(b);
    return shared.width() > 0.5 && shared.height() > 0.5;
}

inline QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString coverName(const QQuickItem *item)
{
    const QString name = itemName(item);
    QString kind = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    if (name.startsWith(kind))
        return name;
    if (kind.startsWith(QLatin1String("QQuick")))
        kind = kind.mid(6);
    return QStringLiteral("%1 (%2)").arg(name, kind);
}

// The edges of `outer` that `inner` crosses, as a fault names them.
inline QStringList edgesCrossed(const QRectF &outer, const QRectF &inner)
{
    QStringList edges;
    if (inner.left() < outer.left() - slack)
        edges << QStringLiteral("left");
    if (inner.right() > outer.right() + slack)
        edges << QStringLiteral("right");
    if (inner.top() < outer.top() - slack)
        edges << QStringLiteral("top");
    if (inner.bottom() > outer.bottom() + slack)
        edges << QStringLiteral("bottom");
    return edges;
}

inline QString edgeText(const QStringList &edges)
{
    return edges.size() == 1 ? QStringLiteral("at its %1 edge").arg(edges.first())
                             : QStringLiteral("at its %1 edges").arg(edges.join(QLatin1String(" and ")));
}

// Why a text that stays in the window is not all shown: the nearest clipping
// ancestor that cuts it, and where. A view that visibly scrolls up and down
// may cut at its top and bottom; nothing may cut a text at the side. Empty
// when nothing cuts it.
inline QString cutBy(const Node &node)
{
    for (const Clipper &clipper : node.clippers) {
        QStringList edges = edgesCrossed(clipper.box, node.scene);
        if (clipper.scrolls) {
            edges.removeAll(QStringLiteral("top"));
            edges.removeAll(QStringLiteral("bottom"));
        }
        if (!edges.isEmpty())
            return QStringLiteral("cut by %1 %2").arg(itemName(clipper.item), edgeText(edges));
    }
    return {};
}

} // namespace detail

// The faults of `window` as it is laid out now; `elides` lists the texts
// that may elide.
namespace detail {

// The face that draws the Han characters of `text` in `font` when it is
// not one of the interface language's own (a Chinese face under a Japanese
// interface: other forms of the same characters); empty when it is one, or
// when the language has no faces of its own on this desktop.
inline QString foreignHanFace(const QString &text, const QFont &font)
{
    const StringCatalog::HanFaces own = StringCatalog::hanFaces();
    if (own.sans.isEmpty())
        return {};
    QString han;
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han && !han.contains(c))
            han += c;
    if (han.isEmpty())
        return {};
    QTextLayout layout(han, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (face.compare(own.sans, Qt::CaseInsensitive) != 0 && face.compare(own.mono, Qt::CaseInsensitive) != 0)
            return face;
    }
    return {};
}

inline QString hanFaceFault(const QString &name, const QString &text, const QFont &font)
{
    const QString face = foreignHanFace(text, font);
    if (face.isEmpty())
        return {};
    return QStringLiteral("%1 draws its Han characters in %2, not in %3")
        .arg(name, face, StringCatalog::hanFaces().sans);
}

} // namespace detail

inline QStringList check(QQuickWindow *window, const QList<Elides> &elides)
{
    using namespace detail;
    QStringList faults;
    Walker walker;
    const QRectF frame(0, 0, window->width(), window->height());
    // The window itself clips nothing here: what it would cut is a fault.
    const QRectF unclipped(-1e6, -1e6, 2e6, 2e6);
    walker.walk(window->contentItem(), unclipped, nullptr, 1.0);
    // A modal layer over the whole window (a question with its scrim) hides
    // what lies under it on purpose: only it and what it holds are checked.
    for (qsizetype i = walker.nodes.size() - 1; i > 0; --i) {
        const Node &node = walker.nodes.at(i);
        if (drawsBox(node.item) && contains(node.scene, frame)) {
            walker.nodes.remove(0, i);
            break;
        }
    }

    auto mayElide = [&](const QQuickItem *item) {
        const QString name = itemName(item);
        return std::any_of(elides.begin(), elides.end(),
                           [&](const Elides &e) { return name == QLatin1String(e.item); });
    };

    QList<const Node *> texts;
    // Texts already found cut or outside: what lies over the part that does
    // not show is no second fault.
    QSet<const QQuickItem *> cut;
    for (const Node &node : walker.nodes) {
        QQuickItem *item = node.item;
        if (!isText(item) || node.scene.isEmpty())
            continue;
        texts << &node;
        const QString name = describe(item);
        if (const QString fault = hanFaceFault(name, plainText(item), item->property("font").value<QFont>());
            !fault.isEmpty())
            faults << fault;
        if (item->property("truncated").toBool()) {
            if (!mayElide(item))
                faults << QStringLiteral("%1 is cut (elided to %2 px, needs %3 px)")
                              .arg(name)
                              .arg(item->width())
                              .arg(item->implicitWidth());
            continue;
        }
        // A neighbour that grew may squeeze a wrapping text below its widest
        // word, which then breaks inside the word (or runs past its column).
        if (const auto [word, needs] = widestWord(item); !mayElide(item) && needs > 0) {
            const qreal room =
                item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
            if (needs > room + slack)
                faults << QStringLiteral("%1 is narrower than its word \"%2\" (%3 px for %4 px): it breaks inside it")
                              .arg(name, word)
                              .arg(room)
                              .arg(needs);
        }
        if (isTextField(item)) {
            const qreal needs = item->property("contentWidth").toReal();
            const qreal room =
                item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
            if (needs > room + slack)
                faults << QStringLiteral("%1 is a field shorter than its text (%2 px for %3 px)")
                              .arg(name)
                              .arg(room)
                              .arg(needs);
        }
        // Scrolled wholly out of sight: nothing of it shows.
        const QRectF shown = node.scene.intersected(node.clip);
        if (node.scroller && shown.isEmpty())
            continue;
        if (!contains(frame, shown)) {
            faults << QStringLiteral("%1 lies outside the window %2 (at %3 in %4)")
                          .arg(name, edgeText(edgesCrossed(frame, shown)), rectText(node.scene), rectText(frame));
            cut << item;
            continue;
        }
        const QString cause = cutBy(node);
        if (!cause.isEmpty()) {
            faults
                << QStringLiteral("%1 is %2 (at %3, shown %4)").arg(name, cause, rectText(node.scene), rectText(shown));
            cut << item;
            continue;
        }
        // A text stays on the box it is drawn on.
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (!drawsBox(up))
                continue;
            const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            if (!contains(box, shown))
                faults << QStringLiteral("%1 runs out of %2 (at %3, box %4)")
                              .arg(name, itemName(up), rectText(node.scene), rectText(box));
            break;
        }
    }

    // Texts over texts; texts over a box that is not theirs, or under an
    // opaque one drawn later.
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const Node &a = *texts[i];
            const Node &b = *texts[j];
            if (a.layer != b.layer)
                continue;
            if (overlaps(a.scene.intersected(a.clip), b.scene.intersected(b.clip)))
                faults << QStringLiteral("%1 and %2 overlap (at %3 and %4)")
                              .arg(describe(a.item), describe(b.item), rectText(a.scene), rectText(b.scene));
        }
    }
    for (const Node *text : texts) {
        if (cut.contains(text->item))
            continue;
        const QRectF shown = text->scene.intersected(text->clip);
        for (const Node &box : walker.nodes) {
            if (isAncestor(box.item, text->item) || isAncestor(text->item, box.item) || box.item == text->item)
                continue;
            // An open menu covers the page under it on purpose.
            if (box.layer != text->layer)
                continue;
            if (!overlaps(shown, box.scene.intersected(box.clip)))
                continue;
            if (box.order > text->order && drawsPicture(box.item, box.opacity)) {
                faults << QStringLiteral("%1 lies under %2 (at %3 and %4)")
                              .arg(describe(text->item), coverName(box.item), rectText(text->scene),
                                   rectText(box.scene));
                break;
            }
            if (!drawsBox(box.item))
                continue;
            if (box.order > text->order && isOpaqueBox(box.item, box.opacity)) {
                faults << QStringLiteral("%1 lies under %2 (at %3 and %4)")
                              .arg(describe(text->item), coverName(box.item), rectText(text->scene),
                                   rectText(box.scene));
                break;
            }
            if (!contains(box.scene, shown)) {
                faults << QStringLiteral("%1 runs over %2 (at %3 and %4)")
                              .arg(describe(text->item), itemName(box.item), rectText(text->scene),
                                   rectText(box.scene));
                break;
            }
        }
    }

    // A control's focus ring shows whole once the control has the keys.
    for (const Node &ring : walker.rings) {
        const QQuickItem *control = ring.item->parentItem()->parentItem();
        const QString name = control ? describe(control) : itemName(ring.item);
        const QRectF shown = ring.scene.intersected(ring.clip);
        if (ring.scroller && shown.isEmpty())
            continue;
        if (!contains(frame, shown)) {
            faults << QStringLiteral("the focus ring of %1 lies outside the window %2 (at %3 in %4)")
                          .arg(name, edgeText(edgesCrossed(frame, shown)), rectText(ring.scene), rectText(frame));
        } else if (const QString cause = cutBy(ring); !cause.isEmpty()) {
            faults << QStringLiteral("the focus ring of %1 is %2 (at %3)").arg(name, cause, rectText(ring.scene));
        }
    }

    // A layer draws its texture into its item's box: a source rectangle of
    // another size stretches or squeezes all the item draws.
    for (const Node &node : walker.nodes) {
        const auto *layer = node.item->property("layer").value<QObject *>();
        if (!layer || !layer->property("enabled").toBool())
            continue;
        const QRectF source = layer->property("sourceRect").toRectF();
        const QSizeF box(node.item->width(), node.item->height());
        if (!source.isNull()
            && (std::abs(source.width() - box.width()) > slack || std::abs(source.height() - box.height()) > slack))
            faults << QStringLiteral("%1 draws its layer out of shape (a %2x%3 source in a %4x%5 box)")
                          .arg(itemName(node.item))
                          .arg(source.width())
                          .arg(source.height())
                          .arg(box.width())
                          .arg(box.height());
    }

    // Boxes drawn outside the window; controls out of reach.
    for (const Node &node : walker.nodes) {
        if (isText(node.item) || node.scene.isEmpty() || node.item == window->contentItem())
            continue;
        const bool control = isControl(node.item);
        if (!control && !drawsBox(node.item))
            continue;
        const QRectF shown = node.scene.intersected(node.clip);
        if (node.scroller && shown.isEmpty())
            continue;
        if (!contains(frame, shown)) {
            faults << QStringLiteral("%1 lies outside the window (at %2 in %3)")
                          .arg(describe(node.item), rectText(node.scene), rectText(frame));
        } else if (control && !node.scroller && !contains(node.clip, node.scene)) {
            faults << QStringLiteral("%1 is cut off where nothing shows that it scrolls (at %2, shown %3)")
                          .arg(describe(node.item), rectText(node.scene), rectText(node.clip));
        }
    }
    faults.removeDuplicates();
    return faults;
}

// The faults of a window of widgets (the desktop's tooltip, a message
// window) as it is shown now: the window on its screen, and every label's
// text whole inside its label and its window, in the language's own faces.
inline QStringList checkWidgets(QWidget *window)
{
    using namespace detail;
    QStringList faults;
    const QRect frame(QPoint(), window->size());
    if (const QScreen *screen = window->screen(); screen && !screen->geometry().contains(window->geometry()))
        faults << QStringLiteral("the window lies off its screen (at %1 on %2)")
                      .arg(rectText(window->geometry()), rectText(screen->geometry()));
    QList<QLabel *> labels = window->findChildren<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(window))
        labels.prepend(label);
    for (QLabel *label : std::as_const(labels)) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QString name = QStringLiteral("%1 \"%2\"")
                                 .arg(QString::fromLatin1(label->metaObject()->className()), label->text().left(60));
        const QRect room = label->contentsRect();
        QSize needs;
        if (label->wordWrap()) {
            needs = QSize(room.width(), label->heightForWidth(label->width()) - (label->height() - room.height()));
        } else {
            const QFontMetrics metrics(label->font());
            for (const QString &line : label->text().split(QLatin1Char('\n')))
                needs.setWidth(std::max(needs.width(), metrics.horizontalAdvance(line)));
            needs.setHeight(label->sizeHint().height() - (label->height() - room.height()));
        }
        if (needs.width() > room.width() + slack || needs.height() > room.height() + slack)
            faults << QStringLiteral("%1 is cut (needs %2x%3 px, has %4x%5 px)")
                          .arg(name)
                          .arg(needs.width())
                          .arg(needs.height())
                          .arg(room.width())
                          .arg(room.height());
        const QRect at(label->mapTo(window, QPoint()), label->size());
        if (!frame.contains(at))
            faults
                << QStringLiteral("%1 lies outside the window (at %2 in %3)").arg(name, rectText(at), rectText(frame));
        if (const QString fault = hanFaceFault(name, label->text(), label->font()); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}

// The shown tooltip's window (ToolTipHelper draws tips as the desktop
// does, with QToolTip), or null.
inline QWindow *shownToolTip()
{
    QApplication::processEvents();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows)
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget->windowHandle();
    return nullptr;
}

// A scene name made from a catalog key, kept alive for the scene tables
// that hold names as C strings.
inline const char *keepSceneName(const QString &name)
{
    static QList<QByteArray> names;
    names << name.toUtf8();
    return names.last().constData();
}

// The text of catalog key `key` in the language loaded now.
inline QString catalogText(const QString &key)
{
    return qtTrId(key.toUtf8().constData());
}

// The keys of the app's English catalog that start with one of `prefixes`,
// less those in `except` (whole keys, or prefixes ending in a dot), in the
// catalog's order: the scenes of every text of a kind come from the
// catalog itself, so a text added to it is checked without a change here.
inline QStringList catalogKeys(const QStringList &prefixes, const QStringList &except = {})
{
    QStringList keys;
#ifdef ORVINTA_CATALOG_SOURCE
    QFile file(QStringLiteral(ORVINTA_CATALOG_SOURCE));
    if (!file.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "cannot read %s\n", ORVINTA_CATALOG_SOURCE);
        return keys;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("message"))
            continue;
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        const auto starts = [&id](const QString &prefix) {
            return prefix.endsWith(QLatin1Char('.')) ? id.startsWith(prefix) : id == prefix;
        };
        if (std::any_of(prefixes.begin(), prefixes.end(), [&id](const QString &p) { return id.startsWith(p); })
            && std::none_of(except.begin(), except.end(), starts))
            keys << id;
    }
#else
    Q_UNUSED(prefixes);
    Q_UNUSED(except);
#endif
    return keys;
}

// Runs every animation to its end in one step when told, so a scene is
// checked as it settles without waiting out its transitions; the endless
// ones stop wherever the step leaves them. Installed for its lifetime.
class SettleClock : public QAnimationDriver
{
public:
    SettleClock() { install(); }
    ~SettleClock() override { uninstall(); }
    void settle()
    {
        // A started animation reaches the driver through two queued calls.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        m_elapsed += 5000;
        advance();
        QCoreApplication::processEvents();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

// Qt keeps the fonts it resolved, with their fallbacks, for the process: a
// Japanese face found for one language would still draw the Han characters
// of the next. The app runs in one language (a new one takes a relaunch);
// the checks, which walk them all in one process, have every font resolved
// anew for each: adding and removing a font file drops what Qt kept.
inline void resolveFontsAnew()
{
    static const QString file = [] {
        QDirIterator fonts(QStringLiteral("/usr/share/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                           QDir::Files, QDirIterator::Subdirectories);
        return fonts.hasNext() ? fonts.next() : QString();
    }();
    const int id = QFontDatabase::addApplicationFont(file);
    if (id >= 0)
        QFontDatabase::removeApplicationFont(id);
}

// One kind of window checked in every interface language and both colour
// schemes. `scenes` puts the window in each of its states in turn (in the
// language installed at the time) and hands each to `look`, which lays it
// out in the light and the dark scheme and checks it; `settle` lets its
// transitions end; a scene that never came is handed over as null. Faults go to standard error, one line each, and pictures
// of the scenes at fault into `pictures` when given. `more` adds the
// faults a kind of window has of its own. Answers the process's exit
// status.
// A window of widgets (a tooltip, a message window) is checked as such.
using Look = std::function<void(const char *scene, QWindow *window)>;
using MoreFaults = std::function<QStringList(QQuickWindow *window)>;
inline int checkEveryLanguage(const char *kind, const QList<Elides> &elides, const std::function<void()> &settle,
                              const std::function<void(const Look &look)> &scenes, const QPalette &light,
                              const QPalette &dark, const QString &pictures = QString(), const MoreFaults &more = {})
{
    // Keys are named as a US layout names them: without a display the
    // desktop's layout cannot be read, and "Key 17" is not what users see.
    FakeKeyboardLayout layout;
    const QString letters = QStringLiteral("asdfhgzxcv bqweryt");
    for (int code = 0; code < letters.size(); ++code) {
        if (letters.at(code) != QLatin1Char(' '))
            layout.set(code, letters.at(code));
    }
    int faults = 0;
    int looked = 0;
    // ORVINTA_FIT_LANGUAGES=de,ru checks those only; ORVINTA_FIT_CATALOG
    // names a compiled catalog laid over each language's own, whose texts
    // win (the check of the check uses it).
    const QStringList only = qEnvironmentVariable("ORVINTA_FIT_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString overlay = qEnvironmentVariable("ORVINTA_FIT_CATALOG");
    for (const AppLanguage &language : AppLanguage::all()) {
        if (language.nativeName.isEmpty())
            continue; // "system" is one of the others
        if (!only.isEmpty() && !only.contains(language.code))
            continue;
        resolveFontsAnew();
        if (!StringCatalog::install(language.code)) {
            fprintf(stderr, "%s: no catalog for %s\n", kind, qPrintable(language.code));
            ++faults;
            continue;
        }
        QTranslator over;
        if (!overlay.isEmpty()) {
            if (!over.load(overlay)) {
                fprintf(stderr, "%s: cannot load %s\n", kind, qPrintable(overlay));
                return 1;
            }
            QCoreApplication::installTranslator(&over);
        }
        scenes([&](const char *scene, QWindow *window) {
            if (!window) {
                fprintf(stderr, "FAIL %s %s [%s]: the scene never came\n", kind, scene, qPrintable(language.code));
                ++faults;
                return;
            }
            for (const bool isDark : {false, true}) {
                QGuiApplication::setPalette(isDark ? dark : light);
                settle();
                // Positioners and texts lay out as the window draws.
                auto *quick = qobject_cast<QQuickWindow *>(window);
                QWidget *widgets = nullptr;
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top->windowHandle() == window)
                        widgets = top;
                const QImage picture = quick ? quick->grabWindow() : widgets ? widgets->grab().toImage() : QImage();
                ++looked;
                QStringList found = quick     ? check(quick, elides)
                                    : widgets ? checkWidgets(widgets)
                                              : QStringList{QStringLiteral("no window to check")};
                if (more && quick)
                    found += more(quick);
                const char *scheme = isDark ? "dark" : "light";
                for (const QString &fault : found)
                    fprintf(stderr, "FAIL %s %s [%s, %s, %dx%d]: %s\n", kind, scene, qPrintable(language.code), scheme,
                            window->width(), window->height(), qPrintable(fault));
                if (!found.isEmpty() && !pictures.isEmpty()) {
                    QDir().mkpath(pictures);
                    picture.save(QDir(pictures).filePath(
                        QStringLiteral("%1-%2-%3-%4.png")
                            .arg(QLatin1String(kind), QLatin1String(scene), language.code, QLatin1String(scheme))));
                }
                faults += found.size();
            }
        });
        QCoreApplication::removeTranslator(&over);
    }
    StringCatalog::install();
    printf("%s: %d layouts checked, %d faults\n", kind, looked, faults);
    return faults == 0 && looked > 0 ? 0 : 1;
}

} // namespace LayoutFit
