/*
 * Places the lens-help box beside the thing it explains and tells QML when its texts or visibility
 * change. show stores the texts and the target and ends in reposition, which measures the area
 * item in scene coordinates, asks placeLenshelpPopup for a corner and converts the answer for the
 * box's parent. The placement itself keeps no state, so the same sizes and rectangles give the
 * same corner.
 */
#include "gamewindow/pointer/TLenshelpController.h"

#include <QQuickItem>
#include <QtMath>

#include <algorithm>

namespace zarno::gamewindow {

namespace {

// The frame's inset: the box never touches the frame's border.
constexpr qreal LENSHELP_FRAME_INSET = 5.0;

// The tolerance grows with the values but never drops below 1e-6: around 1000 it is 0.001, so
// rounding noise from coordinate mapping does not count as a difference.
bool lenshelpNearlyEqual(qreal Left, qreal Right)
{
    return qAbs(Left - Right) <= 1e-6 * std::max({ qreal(1.0), qAbs(Left), qAbs(Right) });
}

bool lenshelpLiesInside(const QRectF& Rect, const QRectF& Bounds)
{
    // A rectangle lies inside when cutting it to the bounds changes none of its edges.
    const QRectF Common = Rect.intersected(Bounds);
    return lenshelpNearlyEqual(Common.left(), Rect.left()) && lenshelpNearlyEqual(Common.top(), Rect.top())
        && lenshelpNearlyEqual(Common.right(), Rect.right()) && lenshelpNearlyEqual(Common.bottom(), Rect.bottom());
}

// Each edge moved inside the bounds, so that a target partly outside the frame is placed by its visible part.
QRectF lenshelpClipTarget(const QRectF& Target, const QRectF& Bounds)
{
    // A target wholly outside shrinks to an edge: with bounds from 5 to 795, one from 810 to 850
    // becomes 795 to 795.
    const qreal Left = std::clamp(Target.left(), Bounds.left(), Bounds.right());
    const qreal Right = std::clamp(Target.right(), Bounds.left(), Bounds.right());
    const qreal Top = std::clamp(Target.top(), Bounds.top(), Bounds.bottom());
    const qreal Bottom = std::clamp(Target.bottom(), Bounds.top(), Bounds.bottom());
    return QRectF(QPointF(Left, Top), QPointF(Right, Bottom));
}

} // namespace

QPointF placeLenshelpPopup(const QSizeF& PopupSize, const QRectF& TargetRect, const QRectF& Bounds)
{
    const QRectF Target = lenshelpLiesInside(TargetRect, Bounds) ? TargetRect : lenshelpClipTarget(TargetRect, Bounds);
    const qreal W = PopupSize.width();
    const qreal H = PopupSize.height();
    const qreal L = Target.left();
    const qreal Tp = Target.top();
    const qreal R = Target.left() + Target.width();
    const qreal Bt = Target.top() + Target.height();
    // Top-left corners of: right top-aligned, right bottom-aligned, left top-aligned, left bottom-aligned, above
    // left-aligned, above right-aligned, below left-aligned, below right-aligned.
    const QPointF Candidates[] = {
        { R, Tp },
        { R, Bt - H },
        { L - W, Tp },
        { L - W, Bt - H },
        { L, Tp - H },
        { R - W, Tp - H },
        { L, Bt },
        { R - W, Bt },
    };
    const auto fits = [&](const QPointF& TopLeft) { return lenshelpLiesInside(QRectF(TopLeft, PopupSize), Bounds); };
    const auto rounded = [](const QPointF& Point) { return QPointF(qRound(Point.x()), qRound(Point.y())); };
    // The order is the preference, and the first fit wins. With bounds (5, 5) to (795, 595), a 200
    // by 80 box and a 40 by 20 target at (700, 100), both right corners would reach 940, so the
    // box goes left to (500, 100).
    for (const QPointF& Candidate : Candidates) {
        if (fits(Candidate)) {
            return rounded(Candidate);
        }
    }
    // No side has room for the whole box beside the target: try a side where it at least is wide or high enough.
    if (W < Bounds.right() - R && fits({ R, Bounds.top() })) {
        return rounded({ R, Bounds.top() });
    }
    if (W < L - Bounds.left() && fits({ L - W, Bounds.top() })) {
        return rounded({ L - W, Bounds.top() });
    }
    if (H < Bounds.bottom() - Bt && fits({ Bounds.right() - W, Bt })) {
        return rounded({ Bounds.right() - W, Bt });
    }
    // Last resort: here the box may cover the target.
    return rounded(Bounds.topLeft());
}

TLenshelpController::TLenshelpController(QQmlEngine* pQmlEngine, QQuickItem* pAreaItem)
    : m_pQmlEngine(pQmlEngine)
    , m_pAreaItem(pAreaItem)
{
}

TLenshelpController::~TLenshelpController()
{
    hide();
    if (m_pPopupItem != nullptr) {
        m_pPopupItem->deleteLater();
        m_pPopupItem = nullptr;
    }
}

void TLenshelpController::show(const QString& Caption, const QString& Content, const QRectF& TargetRect)
{
    m_Caption = Caption;
    m_Content = Content;
    // Size changes caused by the new texts can already run reposition with the previous target;
    // the call at the end places the box for the new one.
    Q_EMIT contentChanged();
    if (!m_LenshelpVisible) {
        m_LenshelpVisible = true;
        Q_EMIT lenshelpVisibleChanged();
    }
    m_TargetRect = TargetRect;
    reposition();
}

void TLenshelpController::hide()
{
    if (m_LenshelpVisible) {
        m_LenshelpVisible = false;
        Q_EMIT lenshelpVisibleChanged();
    }
    // The manager compares these texts to skip a repeated topic, so clearing them lets the same
    // topic show again after a hide.
    m_Caption.clear();
    m_Content.clear();
    Q_EMIT contentChanged();
}

void TLenshelpController::reposition()
{
    if (m_pPopupItem == nullptr || m_pAreaItem == nullptr) {
        return;
    }
    const QRectF Frame = m_pAreaItem->mapRectToScene(m_pAreaItem->boundingRect());
    const QRectF Bounds
        = Frame.adjusted(LENSHELP_FRAME_INSET, LENSHELP_FRAME_INSET, -LENSHELP_FRAME_INSET, -LENSHELP_FRAME_INSET);
    const QPointF SceneTopLeft = placeLenshelpPopup(m_pPopupItem->size(), m_TargetRect, Bounds);
    QQuickItem* pPositionParent = m_pPopupItem->parentItem() != nullptr ? m_pPopupItem->parentItem() : m_pAreaItem;
    const QPointF Position = pPositionParent->mapFromScene(SceneTopLeft);
    const QPointF Current = m_pPopupItem->position();
    // A box already in place is not moved again.
    if (!lenshelpNearlyEqual(Position.x(), Current.x()) || !lenshelpNearlyEqual(Position.y(), Current.y())) {
        m_pPopupItem->setPosition(Position);
    }
}

} // namespace zarno::gamewindow
