/*
 * Fills and runs the dialog in which a character's move to another world is checked and chosen.
 * showDialog turns the transfer information into two lists of QObjects for the view, and
 * requestWorldTransfer sends the stored offer id and the chosen world out as a signal. The
 * controller owns the objects in both lists and gives them up in clearLists, which runs on each
 * close and on destruction.
 */
#include "gamewindow/trade/TCharacterWorldTransferDialogController.h"

#include "gamewindow/trade/TQmlTargetWorld.h"
#include "gamewindow/trade/TQmlWorldTransferCondition.h"

#include <QUrl>

namespace zarno::gamewindow {

TCharacterWorldTransferDialogController::TCharacterWorldTransferDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TCharacterWorldTransferDialogController::~TCharacterWorldTransferDialogController()
{
    clearLists();
}

bool TCharacterWorldTransferDialogController::canTransfer() const
{
    // Looks at the character alone. The premium and lock flags of a target world are handed to its
    // TQmlTargetWorld and do not count here.
    const auto& Info = m_Information;
    return !Info.HasRedSkull && !Info.HasBlackSkull && !Info.IsGuildLeader && !Info.IsHouseOwner && !Info.HasCoinOffers;
}

void TCharacterWorldTransferDialogController::showDialog(zarno::store::TOfferID OfferIDForWorldChange,
    QString CharacterName, zarno::store::TWorldTransferInformation WorldTransferInfo)
{
    // Empties both lists before they are filled again; without it a second call would append to
    // the rows of the first.
    closeDialog();
    m_OfferID = OfferIDForWorldChange;
    m_Information = std::move(WorldTransferInfo);
    m_CharacterName = CharacterName;
    // Each row pairs a flag with the text for either state. With HasRedSkull true, the entry gets
    // false as its first argument and the "characterworldtransfer_redskull" text, and canTransfer
    // is false too.
    const struct
    {
        bool IsSet;
        const char* pSetText;
        const char* pUnsetText;
    } Conditions[] = {
        { m_Information.HasRedSkull, "characterworldtransfer_redskull", "characterworldtransfer_no_redskull" },
        { m_Information.HasBlackSkull, "characterworldtransfer_blackskull", "characterworldtransfer_no_blackskull" },
        { m_Information.IsGuildLeader, "characterworldtransfer_guild_leader",
            "characterworldtransfer_not_guild_leader" },
        { m_Information.IsHouseOwner, "characterworldtransfer_house_owner", "characterworldtransfer_not_house_owner" },
        { m_Information.HasCoinOffers, "characterworldtransfer_coin_offers", "characterworldtransfer_no_coin_offers" },
    };
    for (const auto& Condition : Conditions) {
        m_Conditions.append(new TQmlWorldTransferCondition(
            !Condition.IsSet, qtTrId(Condition.IsSet ? Condition.pSetText : Condition.pUnsetText)));
    }
    for (const auto& World : m_Information.TargetWorlds) {
        m_Worlds.append(
            new TQmlTargetWorld(World.WorldName, World.PremiumOnly, World.LockedForTransfer, World.PvpType));
    }
    // The view comes last because its properties are declared CONSTANT: QML gets no signal to read
    // the lists again later.
    if (m_pDialogItem == nullptr) {
        showDialogWithView();
    }
}

void TCharacterWorldTransferDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    clearLists();
}

void TCharacterWorldTransferDialogController::requestClose()
{
    closeDialog();
}

void TCharacterWorldTransferDialogController::requestWorldTransfer(QString TargetWorld)
{
    if (TargetWorld.isEmpty()) {
        return;
    }
    // Directly connected receivers run before the dialog closes.
    Q_EMIT targetWorldConfirmed(m_OfferID, TargetWorld);
    closeDialog();
}

void TCharacterWorldTransferDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CharacterWorldTransferDialog.qml")));
}

void TCharacterWorldTransferDialogController::clearLists()
{
    // The view that showed them goes on the next pass of the event loop; so do they.
    for (QObject* pObject : m_Conditions + m_Worlds) {
        pObject->deleteLater();
    }
    m_Conditions.clear();
    m_Worlds.clear();
}

} // namespace zarno::gamewindow
