#pragma once

#include "shared/models/TSimpleVectorAbstractListModel.h"
#include "trade/TDuePaymentInformation.h"

namespace zarno::gamewindow {

// The due payments of the account's character trades, one row per character.
class TDuePaymentModel : public ::shared::TSimpleVectorAbstractListModel<zarno::trade::TDuePaymentInformation>
{
    Q_OBJECT

public:
    enum ERole { CharacterNameRole = 257, DueAmountStringRole, DueDateStringRole };

    explicit TDuePaymentModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // A role the model does not know reads as the text of "dummy_unknown".
    QVariant itemData(const zarno::trade::TDuePaymentInformation& Item, int Role) const override;
};

} // namespace zarno::gamewindow
