/*
 * Shows another player's equipment and outfit when the session's message handler asks for it.
 * setGameSession() connects that request to showDialog(), which closes the old content, fills the
 * list and opens the view. The list has a fixed order: one entry per equipment slot, filled or
 * not, then the character as the last entry, and several methods rely on that last place. The
 * controller owns the entries and frees them on closing or destruction. Button clicks leave as
 * game actions through publishGameAction().
 */
#include "gamewindow/outfits/TInspectPlayerDialogController.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/outfits/TInspectObjectQMLData.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "sessioninterface/IGameSession.h"

#include <QQmlEngine>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Lies outside the equipment slots, so the character's entry gets no slot picture as its
// background.
constexpr int InspectedCharacterSlot = 99;

// The entry has no parent object, and the ownership call keeps the QML engine from collecting it.
// It therefore has to go into m_InspectObjectList, from where it is deleted.
TInspectObjectQMLData* newInspectPlayerEntry(int Slot)
{
    auto* pEntry = new TInspectObjectQMLData(Slot);
    QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::CppOwnership);
    return pEntry;
}

} // namespace

TInspectPlayerDialogController::TInspectPlayerDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController()
{
    qDeleteAll(m_InspectObjectList);
}

void TInspectPlayerDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    // Unlike the wait for a single answer in TInspectObjectDialogController, this connection lasts
    // as long as the session. It must go before the new one is made, or the old session could
    // still open the dialog.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // The session may be null, which leaves the controller unconnected until the next call.
    const auto pHandler = m_pGameSession ? m_pGameSession->getGameProtocolMessageHandler() : nullptr;
    if (pHandler) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, this,
                &TInspectPlayerDialogController::showDialog));
    }
}

bool TInspectPlayerDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

bool TInspectPlayerDialogController::showCharacterInfoButton() const
{
    // last() needs a list that is not empty, so this check must come first.
    if (!m_pGameSession || m_InspectObjectList.isEmpty()) {
        return false;
    }
    // The session gives a weak reference; the lock keeps the creature alive for the comparison and
    // yields null if it is gone.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const auto* pCharacter = static_cast<const TInspectObjectQMLData*>(m_InspectObjectList.last());
    // The button is for one's own character, recognised by its name. If no outfit came with the
    // data, the last entry's name is empty and matches no named player.
    return pPlayer && pPlayer->getName() == pCharacter->inspectedObjectName();
}

void TInspectPlayerDialogController::showDialog(
    std::vector<zarno::game::TInspectObjectData> InspectObjectList, quint32 InspectedPlayerId)
{
    try {
        // Must come before filling, since fillInspectObjectList() appends and counts on an empty
        // list for its indexes.
        closeDialog();
        fillInspectObjectList(InspectObjectList);
        m_InspectedPlayerId = InspectedPlayerId;
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The inspect player dialog could not open:" << Error.what();
        closeDialog();
    }
}

void TInspectPlayerDialogController::fillInspectObjectList(
    const std::vector<zarno::game::TInspectObjectData>& InspectObjectList)
{
    // The view still opens after this, but with an empty list, and the methods that need the
    // character's entry check for that.
    if (InspectObjectList.empty()) {
        return;
    }
    // Slot 1 lands at index 0, slot 2 at index 1 and so on. Slots without data keep their empty
    // entry, so the positions stay fixed.
    for (int Slot = 1; Slot < EntryCount; ++Slot) {
        m_InspectObjectList.append(newInspectPlayerEntry(Slot));
    }
    m_InspectObjectList.append(newInspectPlayerEntry(InspectedCharacterSlot));
    for (const auto& Data : InspectObjectList) {
        // The range check protects the index: data for slot 3 goes to index 2, while slot 0 or 99
        // is passed over. If a slot comes twice, the later data replaces the earlier.
        if (Data.Slot >= 1 && Data.Slot < EntryCount) {
            static_cast<TInspectObjectQMLData*>(m_InspectObjectList[Data.Slot - 1])->setInspectObjectData(Data);
        }
    }
    // The server sends the character's own outfit last.
    const auto& Last = InspectObjectList.back();
    // The cast tells whether the last element really is an outfit. If it is an ordinary item, the
    // character's entry stays empty.
    if (std::dynamic_pointer_cast<zarno::appearances::TOutfitAppearanceInstance>(Last.Appearance)) {
        static_cast<TInspectObjectQMLData*>(m_InspectObjectList.last())->setInspectObjectData(Last);
    }
    // Sent only after filling, because the entries' own properties are constant and QML would not
    // notice later changes.
    Q_EMIT inspectObjectListChanged();
}

void TInspectPlayerDialogController::closeDialog()
{
    // Resets the pointer on every close, even if no dialog was open; the cursor controller may not
    // exist.
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setPointingHand(false);
        pCursor->setDefaultCursor();
    }
    clearInspectObjectList();
    TDialogControllerBase::closeDialog();
}

void TInspectPlayerDialogController::clearInspectObjectList()
{
    // QML lets go of the entries when it hears of the empty list; only then do they go.
    const QList<QObject*> Entries = std::exchange(m_InspectObjectList, {});
    // The exchange has emptied the member already, so QML finds an empty list when it reads it
    // during this signal.
    Q_EMIT inspectObjectListChanged();
    qDeleteAll(Entries);
}

void TInspectPlayerDialogController::okButtonClicked()
{
    closeDialog();
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::CharacterInformation));
    closeDialog();
}

// The text comes from QML, which decides what is copied; nothing is gathered from the entries
// here.
void TInspectPlayerDialogController::copyToClipboarClicked(QString Text)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectPlayerDialogController::openSkillWheelDialog()
{
    // m_InspectedPlayerId keeps its value after closing, so it is the empty list that stops a call
    // for a player no longer shown.
    if (!m_pGameSession || m_InspectObjectList.isEmpty() || m_InspectedPlayerId == 0) {
        return;
    }
    // The action takes a signed number, so the unsigned ID is converted explicitly.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCreature>(
        input::GAMEACTION_ShowSkillWheelOfPlayer, static_cast<qint32>(m_InspectedPlayerId)));
}

void TInspectPlayerDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

} // namespace zarno::gamewindow
