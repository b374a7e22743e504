#pragma once

#include "qmlcomponents/QuickItemSearch.h"
#include "support/PointerMoves.h"

#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

namespace testsupport {

// The delegate a list or grid view shows for the row, once the view has laid out its rows; null for a row it has
// made no delegate for.
inline QQuickItem* viewRowItem(QQuickItem* pView, int Row)
{
    QMetaObject::invokeMethod(pView, "forceLayout");
    QQuickItem* pItem = nullptr;
    QMetaObject::invokeMethod(pView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pItem), Q_ARG(int, Row));
    return pItem;
}

// The rows, of the first RowCount, whose delegates show their descendant of that name (a row's highlight, say).
inline QList<int> viewRowsShowing(QQuickItem* pView, int RowCount, const QString& ObjectName)
{
    QList<int> Rows;
    for (int Row = 0; Row < RowCount; ++Row) {
        QQuickItem* pRow = viewRowItem(pView, Row);
        QQuickItem* pPart = pRow != nullptr ? zarno::qmlcomponents::findDescendantItem(pRow, ObjectName) : nullptr;
        if (pPart != nullptr && pPart->isVisible()) {
            Rows.append(Row);
        }
    }
    return Rows;
}

// A player's click on the middle of the row's delegate, as the window delivers it; false for a row the view has made
// no delegate for.
inline bool clickViewRow(QQuickWindow& Window, QQuickItem* pView, int Row)
{
    QQuickItem* pRow = viewRowItem(pView, Row);
    if (pRow == nullptr) {
        return false;
    }
    testsupport::heldClick(&Window, Qt::LeftButton, Qt::NoModifier,
        pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint());
    return true;
}

} // namespace testsupport
