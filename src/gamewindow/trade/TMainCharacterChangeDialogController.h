#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "protocol/types/TOfferID.h"
#include "store/TPossibleMainCharacterInformation.h"

#include <QList>
#include <QString>

#include <vector>

namespace zarno::gamewindow {

// Lets the player pick the account's new main character after buying the change in the store, and hands offer
// and name back to the store.
class TMainCharacterChangeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> mainCharInfos READ mainCharInfos CONSTANT)

public:
    TMainCharacterChangeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TMainCharacterChangeDialogController() override;

    using TDialogControllerBase::showDialog;

    QList<QObject*> mainCharInfos() const { return m_MainCharInfos; }

public Q_SLOTS:
    void showDialog(zarno::store::TOfferID OfferIDForMainCharChange,
        std::vector<zarno::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    // Also deletes the candidate objects.
    void closeDialog() override;
    void requestClose();
    void requestMainCharChange(QString ChosenCharacter);

Q_SIGNALS:
    void mainCharChangeConfirmed(zarno::store::TOfferID OfferIDForMainCharChange, QString ChosenMainChar);

protected:
    void createDialogItem() override;

private:
    void deleteMainCharInfos();

    zarno::store::TOfferID m_OfferID = 0;
    std::vector<zarno::store::TPossibleMainCharacterInformation> m_PossibleMainCharInfo;
    QList<QObject*> m_MainCharInfos;
};

} // namespace zarno::gamewindow
