#include "ViewLookFaults.h"

#include "qmlcomponents/appearance/TSingleObjectAppearanceInstanceRenderer.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/ISpriteIdentifier.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <map>

namespace gallerytest {

namespace {

// Below this part of its box, on both axes, an object looks lost in it.
constexpr qreal LeastObjectShare = 2.0 / 3.0;
// How far from the box's centre, as a part of its side, an object's centre may lie before it reads as pushed aside.
constexpr qreal CentreTolerance = 1.0 / 6.0;

// The nearest push button above the item (check boxes and radio buttons show their state in their indicator).
const QQuickItem* pushButtonAbove(const QQuickItem* pItem)
{
    for (const QQuickItem* pStep = pItem->parentItem(); pStep != nullptr; pStep = pStep->parentItem()) {
        if (pStep->inherits("QQuickAbstractButton")) {
            return pStep->inherits("QQuickButton") ? pStep : nullptr;
        }
    }
    return nullptr;
}

QString colourOf(const QObject* pObject, const char* Property)
{
    const QVariant Value = pObject != nullptr ? pObject->property(Property) : QVariant();
    return Value.canConvert<QColor>() ? Value.value<QColor>().name(QColor::HexArgb) : QString();
}

// How one drawn part of a button paints: its kind, colours, opacity and weight, but not its words or picture, which
// differ from button to button of one kind.
QString lookOf(const TShownItem& Entry)
{
    const QQuickItem* pItem = Entry.item;
    QString Look = typeName(pItem) + QLatin1Char(' ') + colourOf(pItem, "color") + QLatin1Char(' ')
        + QString::number(std::round(Entry.opacity * 100));
    if (pItem->inherits("QQuickRectangle")) {
        Look += QLatin1Char(' ') + colourOf(pItem->property("border").value<QObject*>(), "color");
    }
    if (isText(pItem)) {
        Look += pItem->property("font").value<QFont>().bold() ? QStringLiteral(" bold") : QStringLiteral(" plain");
    }
    return Look;
}

bool isChecked(const QQuickItem* pButton)
{
    return pButton->property("checkable").toBool() && pButton->property("checked").toBool();
}

// The page a control stands on: the outermost dialog, sidebar panel or sidebar widget above it (a dialog's captioned
// groups are parts of its page), or nothing.
const QQuickItem* pageOf(const QQuickItem* pItem)
{
    const QQuickItem* pPage = nullptr;
    for (const QQuickItem* pStep = pItem->parentItem(); pStep != nullptr; pStep = pStep->parentItem()) {
        if (isOfDocumentType(pStep, "ZarnoDialog") || isOfDocumentType(pStep, "ZarnoSidebarPanel")
            || isSidebarWidget(pStep)) {
            pPage = pStep;
        }
    }
    return pPage;
}

// The house's labelled combo box that the item draws a part of, if any.
const QQuickItem* labelledComboBoxAbove(const QQuickItem* pItem)
{
    for (const QQuickItem* pStep = pItem; pStep != nullptr; pStep = pStep->parentItem()) {
        if (isOfDocumentType(pStep, "ZarnoComboBox")) {
            return pStep->property("text").toString().isEmpty() ? nullptr : pStep;
        }
    }
    return nullptr;
}

struct TShownBox
{
    const QQuickItem* control;
    QRectF box;
};

// The first box of each line of a page: boxes side by side in a row make one line, which starts with the leftmost.
std::vector<TShownBox> firstBoxOfEachLine(std::vector<TShownBox> Boxes)
{
    std::sort(Boxes.begin(), Boxes.end(),
        [](const TShownBox& First, const TShownBox& Second) { return First.box.left() < Second.box.left(); });
    std::vector<TShownBox> Firsts;
    for (const TShownBox& Box : Boxes) {
        const bool OnAKnownLine = std::any_of(Firsts.begin(), Firsts.end(), [&Box](const TShownBox& First) {
            return Box.box.top() < First.box.bottom() && First.box.top() < Box.box.bottom();
        });
        if (!OnAKnownLine) {
            Firsts.push_back(Box);
        }
    }
    return Firsts;
}

// The controls whose edges a player lines up in a row: push buttons, spin boxes, combo boxes and fields (a check box
// or radio button shows its indicator and words, not a box).
bool isBoxedControl(const QQuickItem* pItem)
{
    return pItem->inherits("QQuickButton") || pItem->inherits("QQuickSpinBox") || pItem->inherits("QQuickComboBox")
        || pItem->inherits("QQuickTextField");
}

// The first two controls of a row at different heights whose middles stand apart.
void findUnevenControlsOfRow(const QQuickItem* pRow, std::vector<TViewFault>& Faults)
{
    std::vector<const QQuickItem*> Controls;
    for (const QQuickItem* pChild : pRow->childItems()) {
        if (pChild->isVisible() && pChild->width() > 0 && pChild->height() > 0 && isBoxedControl(pChild)) {
            Controls.push_back(pChild);
        }
    }
    for (std::size_t First = 0; First < Controls.size(); ++First) {
        for (std::size_t Second = First + 1; Second < Controls.size(); ++Second) {
            const QRectF A = sceneRect(Controls[First]);
            const QRectF B = sceneRect(Controls[Second]);
            if (std::abs(A.height() - B.height()) > EdgeTolerance
                && std::abs(A.center().y() - B.center().y()) > EdgeTolerance) {
                Faults.push_back({ EViewFault::UnevenControlRow,
                    QStringLiteral("in %1, %2 (%3 px high) and %4 (%5 px high) end %6 px apart")
                        .arg(describe(pRow), describe(Controls[First]))
                        .arg(qRound(A.height()))
                        .arg(describe(Controls[Second]))
                        .arg(qRound(B.height()))
                        .arg(qRound(std::max(std::abs(A.top() - B.top()), std::abs(A.bottom() - B.bottom())))) });
                return;
            }
        }
    }
}

// Where the button's frame leaves room for its picture: inside the border of a drawn background, else the whole
// button.
QSizeF pictureRoom(const QQuickItem* pButton)
{
    const auto* pBackground = pButton->property("background").value<QQuickItem*>();
    qreal Border = 0;
    if (pBackground != nullptr && pBackground->isVisible() && pBackground->inherits("QQuickRectangle")) {
        Border = pBackground->property("border").value<QObject*>()->property("width").toReal();
    }
    return QSizeF(pButton->width() - 2 * Border, pButton->height() - 2 * Border);
}

} // namespace

// A button whose content is a picture draws it at the picture's own size wherever the button holds it whole.
void findIconsOffTheirSize(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        const QQuickItem* pPicture = Entry.item;
        const QQuickItem* pButton = pPicture->parentItem();
        if (!pPicture->inherits("QQuickImage") || Entry.visible.isEmpty() || pButton == nullptr
            || !pButton->inherits("QQuickAbstractButton")
            || pButton->property("contentItem").value<QQuickItem*>() != pPicture) {
            continue;
        }
        const QSizeF Own = pPicture->property("sourceSize").toSizeF();
        const QSizeF Drawn(pPicture->property("paintedWidth").toReal(), pPicture->property("paintedHeight").toReal());
        const QSizeF Room = pictureRoom(pButton);
        if (Own.isEmpty() || Own.width() > Room.width() + EdgeTolerance
            || Own.height() > Room.height() + EdgeTolerance) {
            continue;
        }
        if (std::abs(Drawn.width() - Own.width()) > EdgeTolerance / 2
            || std::abs(Drawn.height() - Own.height()) > EdgeTolerance / 2) {
            Faults.push_back({ EViewFault::IconOffItsSize,
                QStringLiteral("%1 draws its %2 x %3 px picture at %4 x %5 px in a %6 x %7 px button")
                    .arg(describe(pButton))
                    .arg(qRound(Own.width()))
                    .arg(qRound(Own.height()))
                    .arg(qRound(Drawn.width()))
                    .arg(qRound(Drawn.height()))
                    .arg(qRound(pButton->width()))
                    .arg(qRound(pButton->height())) });
        }
    }
}

// Controls that stand side by side in a row positioner or row layout share their height or their middle.
void findUnevenControlRows(const QQuickItem* pRoot, std::vector<TViewFault>& Faults)
{
    if (!pRoot->isVisible()) {
        return;
    }
    if (pRoot->inherits("QQuickRow") || pRoot->inherits("QQuickRowLayout")) {
        findUnevenControlsOfRow(pRoot, Faults);
    }
    for (const QQuickItem* pChild : pRoot->childItems()) {
        findUnevenControlRows(pChild, Faults);
    }
}

// A checked button is compared with the unchecked buttons of its document type and enabled state in the same view:
// painted alike in every part, the player cannot tell which is on.
void findCheckedButtonsThatLookUnchecked(const TShownView& View, std::vector<TViewFault>& Faults)
{
    // Each button's drawn parts, as lookOf tells them.
    std::map<const QQuickItem*, QStringList> Looks;
    for (const TShownItem& Entry : View.items) {
        const QQuickItem* pButton = pushButtonAbove(Entry.item);
        if (pButton != nullptr && !Entry.visible.isEmpty()) {
            Looks[pButton] << lookOf(Entry);
        }
    }
    for (const auto& [pChecked, CheckedLook] : Looks) {
        if (!isChecked(pChecked)) {
            continue;
        }
        const auto Alike = std::find_if(Looks.begin(), Looks.end(), [&](const auto& Other) {
            const QQuickItem* pOther = Other.first;
            return !pOther->property("checked").toBool() && !pOther->property("down").toBool()
                && typeName(pOther) == typeName(pChecked) && pOther->isEnabled() == pChecked->isEnabled()
                && Other.second == CheckedLook;
        });
        if (Alike != Looks.end()) {
            Faults.push_back({ EViewFault::CheckedLooksUnchecked,
                QStringLiteral("the checked %1 looks like the unchecked %2")
                    .arg(describe(pChecked), describe(Alike->first)) });
        }
    }
}

// Where an object renderer draws, in the window's coordinates: its sprites through its camera.
QRectF drawnObject(const zarno::qmlcomponents::TAppearanceInstanceRendererBase& Renderer)
{
    const auto* pCamera
        = dynamic_cast<const zarno::renderer::TCameraScenegraphDrawCommand*>(Renderer.rootDrawCommand().get());
    QRectF Drawn;
    if (pCamera == nullptr) {
        return Drawn;
    }
    for (const auto& pChild : pCamera->childs()) {
        const auto* pSprite = dynamic_cast<const zarno::renderer::TSpriteScenegraphDrawCommand*>(pChild.get());
        if (pSprite != nullptr) {
            Drawn |= pCamera->matrix().mapRect(QRectF(pSprite->rect()));
        }
    }
    return Renderer.mapRectToScene(Drawn & QRectF(0, 0, Renderer.width(), Renderer.height()));
}

// A single object that fills little of its renderer's box and sits away from its middle: the place was made for a
// larger picture of it.
void findObjectsInACornerOfTheirBox(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        const auto* pRenderer
            = dynamic_cast<const zarno::qmlcomponents::TSingleObjectAppearanceInstanceRenderer*>(Entry.item);
        if (pRenderer == nullptr || Entry.visible.isEmpty()) {
            continue;
        }
        const QRectF Drawn = drawnObject(*pRenderer);
        if (Drawn.isEmpty()) {
            continue;
        }
        const QRectF Box = sceneRect(pRenderer);
        const bool Small = Drawn.width() < Box.width() * LeastObjectShare - EdgeTolerance
            && Drawn.height() < Box.height() * LeastObjectShare - EdgeTolerance;
        const QPointF Offset = Drawn.center() - Box.center();
        const bool Aside = std::abs(Offset.x()) > std::max(EdgeTolerance, Box.width() * CentreTolerance)
            || std::abs(Offset.y()) > std::max(EdgeTolerance, Box.height() * CentreTolerance);
        if (Small && Aside) {
            Faults.push_back({ EViewFault::ObjectInACorner,
                QStringLiteral("%1 draws its object in %2 x %3 px at the side of its %4 x %5 px box")
                    .arg(describe(pRenderer))
                    .arg(qRound(Drawn.width()))
                    .arg(qRound(Drawn.height()))
                    .arg(qRound(Box.width()))
                    .arg(qRound(Box.height())) });
        }
    }
}

void findLabelledComboBoxesOutOfColumn(const TShownView& View, std::vector<TViewFault>& Faults)
{
    std::map<const QQuickItem*, std::vector<TShownBox>> BoxesByPage;
    std::vector<const QQuickItem*> Seen;
    for (const TShownItem& Entry : View.items) {
        const QQuickItem* pControl = labelledComboBoxAbove(Entry.item);
        if (pControl == nullptr || std::find(Seen.begin(), Seen.end(), pControl) != Seen.end()) {
            continue;
        }
        Seen.push_back(pControl);
        if (const auto* pBox = pControl->property("combo").value<QQuickItem*>(); pBox != nullptr && pBox->isVisible()) {
            BoxesByPage[pageOf(pControl)].push_back({ pControl, sceneRect(pBox) });
        }
    }
    for (const auto& [pPage, Boxes] : BoxesByPage) {
        const std::vector<TShownBox> Firsts = firstBoxOfEachLine(Boxes);
        for (std::size_t Index = 1; Index < Firsts.size(); ++Index) {
            const qreal Apart = Firsts[Index].box.left() - Firsts.front().box.left();
            if (Apart > EdgeTolerance) {
                Faults.push_back({ EViewFault::ComboBoxOutOfColumn,
                    QStringLiteral("the box of %1 starts %2 px right of the box of %3 on one page")
                        .arg(describe(Firsts[Index].control), QString::number(qRound(Apart)),
                            describe(Firsts.front().control)) });
            }
        }
    }
}

} // namespace gallerytest
