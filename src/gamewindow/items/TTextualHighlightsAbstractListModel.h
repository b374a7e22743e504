/*
 * Gives the highlight list its roles and a count property that QML can bind to.
 */
#pragma once

#include "gamewindow/items/TTextualHighlight.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// Roles 257 "category", 258 "highlightid", 259 "highlight", 260 "categoryicon".
class TTextualHighlightsAbstractListModel : public ::shared::TSimpleVectorAbstractListModel<TTextualHighlight>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    // Qt::UserRole is 256, so numbering starts at 257. Inserting a role in the middle shifts those
    // after it.
    enum ERole { CategoryRole = Qt::UserRole + 1, HighlightIdRole, HighlightRole, CategoryIconRole };

    explicit TTextualHighlightsAbstractListModel(QObject* pParent = nullptr);
    ~TTextualHighlightsAbstractListModel() override;

    // Counts the rows of this model, including those a proxy on top filters out.
    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TTextualHighlight& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
