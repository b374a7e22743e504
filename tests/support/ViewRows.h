#pragma once

#include "qmlcomponents/QuickItemSearch.h"

#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QString>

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

} // namespace testsupport
