/*
 * Exposes highlight records to QML under four role names and reports row insertions and removals
 * as a change of count.
 */
#include "gamewindow/items/TTextualHighlightsAbstractListModel.h"

namespace zarno::gamewindow {

TTextualHighlightsAbstractListModel::TTextualHighlightsAbstractListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // rowCountChanged takes no arguments, so Qt drops the index and range that the model signals
    // carry.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TTextualHighlightsAbstractListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TTextualHighlightsAbstractListModel::rowCountChanged);
}

TTextualHighlightsAbstractListModel::~TTextualHighlightsAbstractListModel() = default;

QHash<int, QByteArray> TTextualHighlightsAbstractListModel::roleNames() const
{
    // The names are all lower case, and delegates have to spell them exactly so.
    return { { CategoryRole, "category" }, { HighlightIdRole, "highlightid" }, { HighlightRole, "highlight" },
        { CategoryIconRole, "categoryicon" } };
}

QVariant TTextualHighlightsAbstractListModel::itemData(const TTextualHighlight& Item, int Role) const
{
    switch (Role) {
    case CategoryRole:
        return Item.Category;
    case HighlightIdRole:
        // Stays unsigned, so ids above 2147483647 come back intact from the toUInt call in the
        // sort proxy.
        return static_cast<uint>(Item.HighlightId);
    case HighlightRole:
        return Item.Highlight;
    case CategoryIconRole:
        return Item.CategoryIcon;
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
