#pragma once

#include "creatures/ECreatureSex.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "protocol/types/TOfferID.h"

#include <QString>

namespace zarno::gamewindow {

// While a hireling is bought in the store, the player names it and chooses its sex; the store turns the answer into
// the purchase confirmation.
class THirelingConfigurationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    // As long as a character name may be.
    static constexpr int MaximumNameLength = 29;

    THirelingConfigurationDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~THirelingConfigurationDialogController() override;

    zarno::store::TOfferID offerId() const { return m_OfferIDForHireling; }
    int maximumNameLength() const { return MaximumNameLength; }

Q_SIGNALS:
    void hirelingConfigurationDone(
        zarno::store::TOfferID OfferIDForHireling, QString ChosenName, zarno::creatures::ECreatureSex ChosenSex);

public Q_SLOTS:
    // Reopens the dialog for this offer.
    void showDialog(zarno::store::TOfferID OfferIDForHireling);
    void requestClose();
    // An empty name does nothing and leaves the dialog open.
    void requestHireling(const QString& HirelingName, int Sex);

protected:
    void createDialogItem() override;

private:
    zarno::store::TOfferID m_OfferIDForHireling = 0;
};

} // namespace zarno::gamewindow
