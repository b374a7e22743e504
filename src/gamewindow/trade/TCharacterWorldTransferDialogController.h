#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "protocol/types/TOfferID.h"
#include "store/TWorldTransferInformation.h"

#include <QList>
#include <QString>

#include <vector>

namespace zarno::gamewindow {

// The first stage of buying a world transfer in the store: whether the character may move, to which world, and
// a last confirmation. The chosen world goes back to the store.
class TCharacterWorldTransferDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(bool isExpressWorldTransfer READ isExpressWorldTransfer CONSTANT)
    Q_PROPERTY(QList<QObject*> conditions READ conditions CONSTANT)
    Q_PROPERTY(QList<QObject*> worlds READ worlds CONSTANT)
    Q_PROPERTY(bool canTransfer READ canTransfer CONSTANT)

public:
    TCharacterWorldTransferDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCharacterWorldTransferDialogController() override;

    QString characterName() const { return m_CharacterName; }
    bool isExpressWorldTransfer() const { return m_Information.IsExpressWorldTransfer; }
    QList<QObject*> conditions() const { return m_Conditions; }
    QList<QObject*> worlds() const { return m_Worlds; }
    // None of the five conditions after the express flag stands in the way.
    bool canTransfer() const;

Q_SIGNALS:
    void targetWorldConfirmed(zarno::store::TOfferID OfferIDForWorldChange, QString WorldName);

public Q_SLOTS:
    void showDialog(zarno::store::TOfferID OfferIDForWorldChange, QString CharacterName,
        zarno::store::TWorldTransferInformation WorldTransferInfo);
    void closeDialog() override;
    void requestClose();
    // An empty world changes nothing and leaves the dialog open.
    void requestWorldTransfer(QString TargetWorld);

protected:
    void createDialogItem() override;

private:
    void clearLists();

    zarno::store::TOfferID m_OfferID = 0;
    zarno::store::TWorldTransferInformation m_Information;
    QString m_CharacterName;
    QList<QObject*> m_Conditions;
    QList<QObject*> m_Worlds;
};

} // namespace zarno::gamewindow
