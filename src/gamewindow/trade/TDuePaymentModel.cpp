/*
 * Presents due payments to QML as ready-made text, so the view needs no formatting of its own.
 * Rows come from the base template, and itemData converts a single field for each role.
 */
#include "gamewindow/trade/TDuePaymentModel.h"

#include "shared/text/DateTimeFormatting.h"

#include <QLocale>

namespace zarno::gamewindow {

TDuePaymentModel::TDuePaymentModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<zarno::trade::TDuePaymentInformation>(pParent)
{
}

QHash<int, QByteArray> TDuePaymentModel::roleNames() const
{
    return { { CharacterNameRole, "characterName" }, { DueAmountStringRole, "dueAmountString" },
        { DueDateStringRole, "dueDateString" } };
}

QVariant TDuePaymentModel::itemData(const zarno::trade::TDuePaymentInformation& Item, int Role) const
{
    switch (Role) {
    case CharacterNameRole:
        return Item.CharacterName;
    case DueAmountStringRole:
        // The English locale is fixed, so the amount looks the same under any system language:
        // 12500 reads "12,500".
        return QLocale(QLocale::English).toString(Item.DueAmount);
    case DueDateStringRole:
        return zarno::shared::formatTimestamp(Item.DueDate, true);
    default:
        // Qt's own roles (size hint, font, colours...) expect values of their kind; only other roles get the text.
        return Role < Qt::UserRole ? QVariant() : QVariant(qtTrId("dummy_unknown"));
    }
}

} // namespace zarno::gamewindow
