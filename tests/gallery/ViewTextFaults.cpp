#include "ViewTextFaults.h"

#include "ViewMarkupFaults.h"

#include "support/NextFrame.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace gallerytest {

namespace {

// The text colours of Qt Quick Controls' default style (text, window text and button text, highlighted text): the
// words of a plain control that no palette reached.
const QColor DefaultStyleTextColors[] = { QColor("#353637"), QColor("#26282a"), QColor("#090909") };

// The least contrast at which the player reads an enabled text without effort, and the least for large words (24 px,
// or 18.7 px bold) and for the placeholder of a field that a label names, which only hints at what to type. A
// placeholder that is the field's only name is read as any other text.
constexpr qreal LeastContrast = 4.5;
constexpr qreal LeastLargeTextContrast = 3.0;
constexpr qreal LargeTextPixels = 24.0;
constexpr qreal LargeBoldTextPixels = 18.66;
// How far a label may stand before its field on the field's line, and how far from the field's left edge a label
// above it may start.
constexpr qreal LabelReach = 200.0;
constexpr qreal LabelIndent = 8.0;
// How far the vertical centres of the texts of one row may lie apart.
constexpr qreal RowTolerance = 3.0;
// Text.ElideNone.
constexpr int NoElision = 3;

void addTextFault(std::vector<TViewFault>& Faults, EViewFault Kind, const QString& Line)
{
    Faults.push_back({ Kind, Line });
}

// The colours and opacities of the painters met on the way down to an opaque one.
struct TLayer
{
    QColor color;
    qreal alpha;
};

QColor blended(const QColor& Over, qreal Alpha, const QColor& Under)
{
    const auto mix = [Alpha](qreal Top, qreal Bottom) { return Top * Alpha + Bottom * (1.0 - Alpha); };
    return QColor::fromRgbF(
        mix(Over.redF(), Under.redF()), mix(Over.greenF(), Under.greenF()), mix(Over.blueF(), Under.blueF()));
}

qreal relativeLuminance(const QColor& Color)
{
    const auto channel
        = [](qreal Value) { return Value <= 0.03928 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(Color.redF()) + 0.7152 * channel(Color.greenF()) + 0.0722 * channel(Color.blueF());
}

QColor windowColor(const QQuickItem* pItem)
{
    return pItem->window() != nullptr ? pItem->window()->color() : QColor(Qt::white);
}

// The colour behind Point before the item at Index is painted: the nearest opaque rectangle with the translucent
// ones over it, the window where there is none. Nothing when a picture or another painter lies between: its colours
// are read from the rendered pixels instead.
std::optional<QColor> backdropAt(const TShownView& View, std::size_t Index, const QPointF& Point)
{
    std::vector<TLayer> Veils;
    QColor Base = windowColor(View.items[Index].item);
    for (std::size_t Below = Index; Below-- > 0;) {
        const TShownItem& Entry = View.items[Below];
        if (isText(Entry.item) || !Entry.visible.contains(Point)) {
            continue;
        }
        if (!Entry.item->inherits("QQuickRectangle") || Entry.item->property("gradient").value<QObject*>() != nullptr) {
            return std::nullopt;
        }
        const QColor Color = Entry.item->property("color").value<QColor>();
        const qreal Alpha = Color.alphaF() * Entry.opacity;
        if (Alpha >= 0.995) {
            Base = Color;
            break;
        }
        if (Alpha > 0.005) {
            Veils.push_back({ Color, Alpha });
        }
    }
    for (auto pVeil = Veils.rbegin(); pVeil != Veils.rend(); ++pVeil) {
        Base = blended(pVeil->color, pVeil->alpha, Base);
    }
    return Base;
}

// The size of the text's letters in the window: its font's pixels (or points at 96 dpi) as the items above scale it.
qreal shownPixelSize(const QQuickItem* pText)
{
    const QFont Font = pText->property("font").value<QFont>();
    const qreal Pixels = Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * 96.0 / 72.0;
    return Pixels * pText->mapRectToScene(QRectF(0, 0, 1, 1)).height();
}

// Whether another text of the view names the field: words on the field's line that end before it starts, or words
// that end just above it (a line's height at most) and start where it starts (a dialog's centred caption does not).
bool hasLabel(const TShownView& View, const QQuickItem* pField)
{
    const QRectF Field = sceneRect(pField);
    return std::any_of(View.items.begin(), View.items.end(), [&](const TShownItem& Entry) {
        if (!isText(Entry.item) || Entry.visible.isEmpty() || itemText(Entry.item).isEmpty()
            || Entry.item == pField || pField->isAncestorOf(Entry.item)) {
            return false;
        }
        const QRectF& Words = Entry.visible;
        const bool Before = Words.right() <= Field.left() + EdgeTolerance && Field.left() - Words.right() <= LabelReach
            && Words.center().y() >= Field.top() && Words.center().y() <= Field.bottom();
        const bool Above = Words.bottom() <= Field.top() + EdgeTolerance
            && Field.top() - Words.bottom() <= Field.height() && std::abs(Words.left() - Field.left()) <= LabelIndent;
        return Before || Above;
    });
}

qreal leastContrastFor(const TShownView& View, const QQuickItem* pText)
{
    if (pText->inherits("QQuickPlaceholderText")) {
        const QQuickItem* pField = pText->parentItem();
        return pField != nullptr && hasLabel(View, pField) ? LeastLargeTextContrast : LeastContrast;
    }
    const qreal Pixels = shownPixelSize(pText);
    const bool Large = Pixels >= LargeTextPixels
        || (pText->property("font").value<QFont>().bold() && Pixels >= LargeBoldTextPixels);
    return Large ? LeastLargeTextContrast : LeastContrast;
}

// The window as it is drawn without its texts: what lies behind each word. The texts are hidden by their opacity,
// which moves nothing, and shown again at once.
QImage pictureWithoutTexts(const TShownView& View)
{
    std::vector<std::pair<QQuickItem*, qreal>> Hidden;
    QQuickWindow* pWindow = nullptr;
    for (const TShownItem& Entry : View.items) {
        if (isText(Entry.item)) {
            // The check only looks; it puts back every opacity it takes away.
            auto* pText = const_cast<QQuickItem*>(Entry.item);
            Hidden.emplace_back(pText, pText->opacity());
            pText->setOpacity(0);
            pWindow = pText->window();
        }
    }
    const QImage Picture = pWindow != nullptr ? testsupport::grabShownWindow(*pWindow) : QImage();
    for (const auto& [pText, Opacity] : Hidden) {
        pText->setOpacity(Opacity);
    }
    return Picture;
}

// The rendered backdrop of the words: the pixel behind them that the words' colour stands out from least, once the
// darkest or lightest tenth (a rim, a glyph or an icon the words touch) is set aside. Nothing outside the picture.
std::optional<QColor> renderedBackdrop(const QImage& Picture, const QRectF& Words, const QColor& Color, qreal Alpha)
{
    const qreal Scale = Picture.devicePixelRatio();
    const QRect Pixels = QRectF(Words.topLeft() * Scale, Words.size() * Scale).toAlignedRect() & Picture.rect();
    if (Pixels.isEmpty()) {
        return std::nullopt;
    }
    std::vector<std::pair<qreal, QRgb>> Ratios;
    Ratios.reserve(static_cast<std::size_t>(Pixels.width()) * static_cast<std::size_t>(Pixels.height()));
    for (int Y = Pixels.top(); Y <= Pixels.bottom(); ++Y) {
        for (int X = Pixels.left(); X <= Pixels.right(); ++X) {
            const QColor Behind = QColor(Picture.pixel(X, Y));
            Ratios.emplace_back(contrastRatio(blended(Color, Alpha, Behind), Behind), Behind.rgb());
        }
    }
    const auto Tenth = Ratios.begin() + static_cast<std::ptrdiff_t>(Ratios.size() / 10);
    std::nth_element(Ratios.begin(), Tenth, Ratios.end(),
        [](const auto& First, const auto& Second) { return First.first < Second.first; });
    return QColor(Tenth->second);
}

// Words drawn with an opaque outline (a count on an object) are read against the outline, whatever lies behind it.
std::optional<QColor> outlineOf(const QQuickItem* pText)
{
    constexpr int OutlineStyle = 1;
    if (!pText->inherits("QQuickText") || pText->property("style").toInt() != OutlineStyle) {
        return std::nullopt;
    }
    const QColor Outline = pText->property("styleColor").value<QColor>();
    return Outline.alpha() == 255 ? std::optional<QColor>(Outline) : std::nullopt;
}

// The words of the item at Index, or its links (What says which), read in Color against what lies behind them.
bool checkContrastOf(const TShownView& View, std::size_t Index, const QColor& Color, const QString& What,
    const std::function<const QImage&()>& PictureBehindWords, std::vector<TViewFault>& Faults)
{
    const TShownItem& Entry = View.items[Index];
    const qreal Alpha = Color.alphaF() * Entry.opacity;
    // A text fading in or out is not yet read.
    if (Alpha < 0.1) {
        return true;
    }
    std::optional<QColor> Backdrop = outlineOf(Entry.item);
    QString Behind = QStringLiteral("on its outline %1");
    if (!Backdrop) {
        Backdrop = backdropAt(View, Index, Entry.visible.center());
        Behind = QStringLiteral("on %1");
    }
    if (!Backdrop) {
        const QImage& Picture = PictureBehindWords();
        if (Picture.isNull()) {
            return false;
        }
        Backdrop = renderedBackdrop(Picture, Entry.visible, Color, Alpha);
        Behind = QStringLiteral("on the picture behind it, %1 there");
    }
    if (!Backdrop) {
        return true;
    }
    const qreal Ratio = contrastRatio(blended(Color, Alpha, *Backdrop), *Backdrop);
    if (Ratio < leastContrastFor(View, Entry.item)) {
        addTextFault(Faults, EViewFault::LowContrast,
            QStringLiteral("%1 reads %2:1, %3 at %4% %5")
                .arg(What + describe(Entry.item))
                .arg(Ratio, 0, 'f', 1)
                .arg(Color.name())
                .arg(qRound(Alpha * 100))
                .arg(Behind.arg(Backdrop->name())));
    }
    return true;
}

// The colours of the links a text draws, each once. Rich text colours a link as its markup says, else in the
// application palette's link colour, which it takes as it reads the markup: a document read here the same way gives
// the colours the view drew. Styled text (Text's automatic format as well) draws every link in the item's link colour.
std::vector<QColor> linkColorsOf(const QQuickItem* pText)
{
    constexpr int RichFormat = 1;
    constexpr int StyledFormat = 4;
    static const QRegularExpression LinkTag(QStringLiteral("<a\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString Text = pText->property("text").toString();
    if (!drawsMarkup(pText) || !LinkTag.match(Text).hasMatch()) {
        return {};
    }
    const int Format = pText->property("textFormat").toInt();
    if (pText->inherits("QQuickText") && Format != RichFormat) {
        return Format == StyledFormat || Qt::mightBeRichText(Text)
            ? std::vector<QColor> { pText->property("linkColor").value<QColor>() }
            : std::vector<QColor> {};
    }
    QTextDocument Document;
    Document.setHtml(Text);
    std::vector<QColor> Colors;
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
        for (auto Fragment = Block.begin(); !Fragment.atEnd(); ++Fragment) {
            const QTextCharFormat Run = Fragment.fragment().charFormat();
            if (!Run.isAnchor() || Run.anchorHref().isEmpty()) {
                continue;
            }
            const QColor Color = Run.foreground().style() != Qt::NoBrush
                ? Run.foreground().color()
                : pText->property("linkColor").value<QColor>();
            if (Color.isValid() && std::find(Colors.begin(), Colors.end(), Color) == Colors.end()) {
                Colors.push_back(Color);
            }
        }
    }
    return Colors;
}

// False when the words lie on a picture and the window could not be drawn: they were not read. The words are read in
// their colour, and each of their links in its own.
bool checkContrast(const TShownView& View, std::size_t Index, const std::function<const QImage&()>& PictureBehindWords,
    std::vector<TViewFault>& Faults)
{
    const TShownItem& Entry = View.items[Index];
    if (!checkContrastOf(View, Index, Entry.item->property("color").value<QColor>(), QString(), PictureBehindWords,
            Faults)) {
        return false;
    }
    for (const QColor& Link : linkColorsOf(Entry.item)) {
        checkContrastOf(View, Index, Link, QStringLiteral("a link of "), PictureBehindWords, Faults);
    }
    return true;
}

// Whether the player reads the words as those of a live control. A combo box that takes no typing draws its value in
// a text field it disables; the value is the box's, as live as the box, open or closed.
bool readsAsEnabled(const QQuickItem* pText)
{
    const QQuickItem* pParent = pText->parentItem();
    const bool IsComboBoxValue = pParent != nullptr && pParent->inherits("QQuickComboBox")
        && pParent->property("contentItem").value<QQuickItem*>() == pText;
    return IsComboBoxValue ? pParent->isEnabled() : pText->isEnabled();
}

bool hasToolTipWith(const QObject* pOwner, const QString& Words)
{
    const QObjectList& Attached = pOwner->children();
    return std::any_of(Attached.begin(), Attached.end(), [&Words](const QObject* pChild) {
        return (pChild->inherits("QQuickToolTipAttached")
                   || pChild->inherits("zarno::qmlcomponents::TTooltipQuickItem"))
            && tooltipWords(pChild).contains(Words);
    });
}

// An elided text may leave the rest to a tooltip of the whole text: on the text, a few items above it or a mouse area
// in it.
bool showsTheWholeTextOnHover(const QQuickItem* pText)
{
    const QString Words = shownWords(pText);
    int Steps = 0;
    for (const QQuickItem* pStep = pText; pStep != nullptr && Steps < 4; pStep = pStep->parentItem(), ++Steps) {
        if (hasToolTipWith(pStep, Words)) {
            return true;
        }
    }
    const QList<QQuickItem*> Children = pText->childItems();
    return std::any_of(
        Children.begin(), Children.end(), [&Words](const QQuickItem* pChild) { return hasToolTipWith(pChild, Words); });
}

qreal wordsRoom(const QQuickItem* pText)
{
    return pText->width() - pText->property("leftPadding").toReal() - pText->property("rightPadding").toReal();
}

// A text of several lengths (separated by U+009C) shows the first that fits; it is cut only when none does.
bool hasAFittingLength(const QQuickItem* pText, qreal Room)
{
    const QStringList Lengths = pText->property("text").toString().split(QChar(0x9c));
    const QFontMetricsF Metrics(pText->property("font").value<QFont>());
    return Lengths.size() > 1 && std::any_of(Lengths.begin(), Lengths.end(), [&](const QString& Length) {
        return Metrics.horizontalAdvance(Length) <= Room + EdgeTolerance;
    });
}

// Where a text's words may stand: its own box, or the whole control whose words it draws (their padding too).
QRectF wordsBox(const TShownItem& Entry)
{
    const QQuickItem* pParent = Entry.item->parentItem();
    const bool IsControlLabel
        = pParent != nullptr && pParent->property("contentItem").value<QQuickItem*>() == Entry.item;
    return sceneRect(IsControlLabel ? pParent : Entry.item);
}

void checkTextLength(const TShownItem& Entry, std::vector<TViewFault>& Faults)
{
    const QQuickItem* pText = Entry.item;
    const qreal Room = wordsRoom(pText);
    if (pText->property("truncated").toBool()) {
        if (!showsTheWholeTextOnHover(pText) && !hasAFittingLength(pText, Room)) {
            addTextFault(Faults, EViewFault::CutText,
                QStringLiteral("%1 is cut short: its words take %2 px, its box %3 px")
                    .arg(describe(pText))
                    .arg(qRound(pText->implicitWidth()))
                    .arg(qRound(Room)));
        }
        return;
    }
    const QRectF Box = wordsBox(Entry);
    const QRectF Across(QPointF(Box.left(), Entry.painted.top()), QPointF(Box.right(), Entry.painted.bottom()));
    // The glyphs' side bearings may reach a pixel beyond the box on each side.
    const QRectF Words
        = Entry.painted.adjusted(OverlapTolerance - EdgeTolerance, 0, EdgeTolerance - OverlapTolerance, 0);
    if (pText->property("elide").toInt() == NoElision && pText->property("lineCount").toInt() == 1
        && !outsideBy(Words, Across).isEmpty()) {
        addTextFault(Faults, EViewFault::CutText,
            QStringLiteral("%1 is wider than its box on one line (%2 px in %3 px)")
                .arg(describe(pText))
                .arg(qRound(Entry.painted.width()))
                .arg(qRound(Box.width())));
    }
}

// A field the player does not type into, the text of a combo box among them, neither elides nor scrolls.
void checkFieldLength(const QQuickItem* pField, std::vector<TViewFault>& Faults)
{
    const qreal Words = pField->property("contentWidth").toReal();
    const qreal Room = wordsRoom(pField);
    const bool Scrolls
        = pField->isEnabled() && !pField->property("readOnly").toBool() && pField->property("autoScroll").toBool();
    if (!Scrolls && Words > Room + EdgeTolerance) {
        addTextFault(Faults, EViewFault::CutText,
            QStringLiteral("%1 is cut short: its words take %2 px, its box %3 px")
                .arg(describe(pField))
                .arg(qRound(Words))
                .arg(qRound(Room)));
    }
}

// A count drawn on an object slot stands in the slot's corner on purpose, not on the row's line.
bool isOnObjectSlot(const QQuickItem* pItem)
{
    for (const QQuickItem* pStep = pItem->parentItem(); pStep != nullptr; pStep = pStep->parentItem()) {
        if (isOfDocumentType(pStep, "ContainerSlot")) {
            return true;
        }
    }
    return false;
}

// The row of a vertical list that holds the item: the child of the list's content item above it.
const QQuickItem* listRowOf(const QQuickItem* pItem)
{
    constexpr int Vertical = 2;
    for (const QQuickItem* pStep = pItem; pStep->parentItem() != nullptr; pStep = pStep->parentItem()) {
        const QQuickItem* pContent = pStep->parentItem();
        const QQuickItem* pList = pContent->parentItem();
        if (pList != nullptr && pList->inherits("QQuickListView") && pList->property("orientation").toInt() == Vertical
            && pList->property("contentItem").value<QQuickItem*>() == pContent) {
            return pStep;
        }
    }
    return nullptr;
}

bool isOneLine(const QQuickItem* pText)
{
    return pText->inherits("QQuickTextInput") || pText->property("lineCount").toInt() == 1;
}

bool sideBySide(const QRectF& First, const QRectF& Second)
{
    return std::min(First.right(), Second.right()) - std::max(First.left(), Second.left()) <= OverlapTolerance;
}

// A text with another one above or below it in its row belongs to a stack of lines, not to the row's one line.
bool isStacked(const TShownItem* pText, const std::vector<const TShownItem*>& Row)
{
    return std::any_of(Row.begin(), Row.end(),
        [pText](const TShownItem* pOther) { return pOther != pText && !sideBySide(pOther->painted, pText->painted); });
}

// The first two texts of the row that stand side by side on one line each but not at one height.
std::optional<QString> misalignedPair(const std::vector<const TShownItem*>& Row)
{
    std::vector<const TShownItem*> Line;
    std::copy_if(Row.begin(), Row.end(), std::back_inserter(Line),
        [&Row](const TShownItem* pText) { return isOneLine(pText->item) && !isStacked(pText, Row); });
    for (std::size_t First = 0; First < Line.size(); ++First) {
        for (std::size_t Second = First + 1; Second < Line.size(); ++Second) {
            const qreal Apart = std::abs(Line[First]->painted.center().y() - Line[Second]->painted.center().y());
            if (Apart > RowTolerance) {
                return QStringLiteral("%1 and %2 stand %3 px apart in height")
                    .arg(describe(Line[First]->item), describe(Line[Second]->item))
                    .arg(qRound(Apart));
            }
        }
    }
    return std::nullopt;
}

// The texts of each list row the player sees, by row.
std::map<const QQuickItem*, std::vector<const TShownItem*>> listRowTexts(const TShownView& View)
{
    std::map<const QQuickItem*, std::vector<const TShownItem*>> Rows;
    for (const TShownItem& Entry : View.items) {
        if (isText(Entry.item) && !Entry.visible.isEmpty() && !isOnObjectSlot(Entry.item)) {
            if (const QQuickItem* pRow = listRowOf(Entry.item)) {
                Rows[pRow].push_back(&Entry);
            }
        }
    }
    return Rows;
}

// What a one-line text of a fixed width leaves empty of its box; 0 for a text as wide as its words.
qreal spareRoom(const QQuickItem* pText)
{
    if (!pText->inherits("QQuickText") || pText->property("truncated").toBool() || !isOneLine(pText)) {
        return 0;
    }
    return std::max<qreal>(0, wordsRoom(pText) - pText->property("contentWidth").toReal());
}

// The first text of the row cut short while another of its texts could give up the room it lacks.
std::optional<QString> cutBesideRoom(const std::vector<const TShownItem*>& Row)
{
    for (const TShownItem* pCut : Row) {
        const QQuickItem* pText = pCut->item;
        if (!pText->inherits("QQuickText") || !pText->property("truncated").toBool() || !isOneLine(pText)) {
            continue;
        }
        const qreal Lacks = pText->implicitWidth() - wordsRoom(pText);
        for (const TShownItem* pOther : Row) {
            const qreal Spare = spareRoom(pOther->item);
            if (pOther != pCut && Spare >= Lacks) {
                return QStringLiteral("%1 lacks %2 px while %3 leaves %4 px empty")
                    .arg(describe(pText))
                    .arg(qRound(Lacks))
                    .arg(describe(pOther->item))
                    .arg(qRound(Spare));
            }
        }
    }
    return std::nullopt;
}

// The row positioner or row layout whose line a text stands on: the text is one of its items, or the words of one
// (a button's, a radio button's or a combo box's). A text deeper in an item, under a picture or in a panel, stands
// where that item puts it.
const QQuickItem* laidOutRowOf(const QQuickItem* pText)
{
    const QQuickItem* pItem = pText;
    const QQuickItem* pParent = pText->parentItem();
    if (pParent != nullptr && pParent->property("contentItem").value<QQuickItem*>() == pText) {
        pItem = pParent;
    }
    const QQuickItem* pRow = pItem->parentItem();
    return pRow != nullptr && (pRow->inherits("QQuickRow") || pRow->inherits("QQuickRowLayout")) ? pRow : nullptr;
}

// The texts of each row the player sees outside the lists (whose rows are checked as such), by row.
std::map<const QQuickItem*, std::vector<const TShownItem*>> laidOutRowTexts(const TShownView& View)
{
    std::map<const QQuickItem*, std::vector<const TShownItem*>> Rows;
    for (const TShownItem& Entry : View.items) {
        if (isText(Entry.item) && !Entry.visible.isEmpty() && !isOnObjectSlot(Entry.item)
            && listRowOf(Entry.item) == nullptr) {
            if (const QQuickItem* pRow = laidOutRowOf(Entry.item)) {
                Rows[pRow].push_back(&Entry);
            }
        }
    }
    return Rows;
}

// Reports the first row of each list that shows the fault, once per list: its rows share a delegate.
void findRowFaults(const TShownView& View, EViewFault Fault,
    std::optional<QString> (*pCheck)(const std::vector<const TShownItem*>&), std::vector<TViewFault>& Faults)
{
    std::set<const QQuickItem*> Reported;
    for (const auto& [pRow, Texts] : listRowTexts(View)) {
        const QQuickItem* pList = pRow->parentItem()->parentItem();
        if (Reported.count(pList) > 0) {
            continue;
        }
        if (const std::optional<QString> What = pCheck(Texts)) {
            Reported.insert(pList);
            addTextFault(Faults, Fault, QStringLiteral("in a row of %1, %2").arg(describe(pList), *What));
        }
    }
}

// U+009C parts the long and the short form of one text.
constexpr QChar LengthFormsSeparator(0x9c);

// Only a text item that elides and lays its words out as plain text picks the form that fits; rich and styled text,
// fields and editors show the separator as a box between the forms, and a plain text that does not elide shows the
// long form whatever its room.
bool picksOneLengthForm(const QQuickItem* pText)
{
    constexpr int PlainText = 0;
    constexpr int AutoText = 2;
    if (!pText->inherits("QQuickText") || pText->property("elide").toInt() == NoElision) {
        return false;
    }
    const int Format = pText->property("textFormat").toInt();
    return Format == PlainText || (Format == AutoText && !Qt::mightBeRichText(pText->property("text").toString()));
}

// What shows words on hover: a tooltip or a lens help; null for anything else.
const char* hoverKindOf(const QObject* pObject)
{
    if (pObject->inherits("zarno::qmlcomponents::TTooltipQuickItem") || pObject->inherits("QQuickToolTipAttached")) {
        return "tooltip";
    }
    return pObject->inherits("zarno::qmlcomponents::TLenshelpQuickItem") ? "lens help" : nullptr;
}

QString hoverWordsOf(const QObject* pHover)
{
    return pHover->inherits("zarno::qmlcomponents::TLenshelpQuickItem")
        ? pHover->property("caption").toString() + QLatin1Char('\n') + pHover->property("content").toString()
        : pHover->property("text").toString();
}

// The words as a fault line quotes them, the separator written as "|".
QString quotedForms(const QString& Text)
{
    return QString(Text).replace(LengthFormsSeparator, QLatin1Char('|')).simplified().left(60);
}

void checkHoverLengthForms(const QObject* pHover, const QQuickItem* pOwner, std::vector<TViewFault>& Faults)
{
    const char* Kind = hoverKindOf(pHover);
    if (Kind == nullptr || pOwner == nullptr) {
        return;
    }
    const QString Words = hoverWordsOf(pHover);
    if (Words.contains(LengthFormsSeparator)) {
        addTextFault(Faults, EViewFault::BothLengthForms,
            QStringLiteral("the %1 of %2 shows both forms of \"%3\"")
                .arg(QLatin1String(Kind), describe(pOwner), quotedForms(Words)));
    }
}

void checkLengthFormsOf(const QQuickItem* pItem, std::vector<TViewFault>& Faults)
{
    const QString Text = isText(pItem) ? pItem->property("text").toString() : QString();
    if (Text.contains(LengthFormsSeparator) && !picksOneLengthForm(pItem)) {
        addTextFault(Faults, EViewFault::BothLengthForms,
            QStringLiteral("%1 shows both forms of \"%2\": it is no elided plain-text label")
                .arg(describe(pItem), quotedForms(Text)));
    }
    // A tooltip or lens help item helps the item it stands in; an attached tooltip, the item it is attached to.
    checkHoverLengthForms(pItem, pItem->parentItem(), Faults);
    for (const QObject* pAttached : pItem->children()) {
        if (qobject_cast<const QQuickItem*>(pAttached) == nullptr) {
            checkHoverLengthForms(pAttached, pItem, Faults);
        }
    }
}

void walkLengthForms(const QQuickItem* pItem, std::vector<TViewFault>& Faults)
{
    // A lens help waits hidden until the player turns lens help on.
    if (!pItem->isVisible() && !pItem->inherits("zarno::qmlcomponents::TLenshelpQuickItem")) {
        return;
    }
    checkLengthFormsOf(pItem, Faults);
    for (const QQuickItem* pChild : pItem->childItems()) {
        walkLengthForms(pChild, Faults);
    }
}

} // namespace

qreal contrastRatio(const QColor& First, const QColor& Second)
{
    const qreal A = relativeLuminance(First);
    const qreal B = relativeLuminance(Second);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

void findDefaultStyleTexts(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        if (!isText(Entry.item) || Entry.visible.isEmpty()) {
            continue;
        }
        const QColor Color = Entry.item->property("color").value<QColor>();
        if (std::find(std::begin(DefaultStyleTextColors), std::end(DefaultStyleTextColors), Color)
            != std::end(DefaultStyleTextColors)) {
            addTextFault(Faults, EViewFault::DefaultStyleColour,
                QStringLiteral("%1 is drawn in the default style's text colour %2")
                    .arg(describe(Entry.item), Color.name()));
        }
    }
}

void findLowContrastTexts(const TShownView& View, std::vector<TViewFault>& Faults)
{
    // The window is drawn without its texts once, when the first words on a picture need it.
    std::optional<QImage> Rendered;
    const std::function<const QImage&()> pictureBehindWords = [&]() -> const QImage& {
        if (!Rendered) {
            Rendered = pictureWithoutTexts(View);
        }
        return *Rendered;
    };
    std::vector<const QQuickItem*> Unread;
    for (std::size_t Index = 0; Index < View.items.size(); ++Index) {
        const TShownItem& Entry = View.items[Index];
        if (isText(Entry.item) && readsAsEnabled(Entry.item) && !Entry.visible.isEmpty()
            && !checkContrast(View, Index, pictureBehindWords, Faults)) {
            Unread.push_back(Entry.item);
        }
    }
    // One fault for the view: every word on a picture went unread for the same reason.
    if (!Unread.empty()) {
        addTextFault(Faults, EViewFault::NoPicture,
            QStringLiteral("the window could not be drawn, so %1 text(s) on pictures went unread, first %2")
                .arg(Unread.size())
                .arg(describe(Unread.front())));
    }
}

void findCutTexts(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        if (Entry.visible.isEmpty()) {
            continue;
        }
        if (Entry.item->inherits("QQuickText")) {
            checkTextLength(Entry, Faults);
        } else if (Entry.item->inherits("QQuickTextInput")) {
            checkFieldLength(Entry.item, Faults);
        }
    }
}

void findMisalignedRows(const TShownView& View, std::vector<TViewFault>& Faults)
{
    findRowFaults(View, EViewFault::MisalignedRow, misalignedPair, Faults);
}

void findMisalignedLaidOutRows(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const auto& [pRow, Texts] : laidOutRowTexts(View)) {
        if (const std::optional<QString> What = misalignedPair(Texts)) {
            addTextFault(Faults, EViewFault::MisalignedRow, QStringLiteral("in %1, %2").arg(describe(pRow), *What));
        }
    }
}

void findRowsCutBesideRoom(const TShownView& View, std::vector<TViewFault>& Faults)
{
    findRowFaults(View, EViewFault::CutBesideRoom, cutBesideRoom, Faults);
}

void findBothLengthForms(const QQuickItem* pRoot, std::vector<TViewFault>& Faults)
{
    walkLengthForms(pRoot, Faults);
}

} // namespace gallerytest
