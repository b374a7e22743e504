/*
 * Runs the imbuing dialog, where a player picks a slot of an object and either imbues it or clears
 * the imbuement it holds. Signals from the session's protocol handler open and close the dialog,
 * and storage changes refresh it. A refresh rebuilds the objects QML reads and then emits change
 * signals so that QML fetches them again. Choices made in QML change the selected slot, category
 * and imbuement, which all refreshes share. Imbuing and clearing take two steps: a request shows a
 * question, and the accepted answer sends the message to the server.
 */
#include "gamewindow/imbuing/TImbuingDialogController.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "imbuing/TQmlAstralSource.h"
#include "imbuing/TQmlExistingImbuement.h"
#include "imbuing/TQmlImbuementData.h"
#include "imbuing/TQmlImbuementSlots.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "sessioninterface/IGameSession.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/DurationFormatting.h"

#include <QLocale>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::imbuing::TImbuementData;
using zarno::imbuing::TImbuementSlot;

// The number of slot objects given to QML, whatever the object offers. Positions beyond the
// object's own slots are drawn as locked.
constexpr int ImbuingSlotButtons = 3;
const QString ImbuingPlaceholderName = QStringLiteral("-");

// English grouping is fixed here rather than taken from the system's locale: 15000 becomes
// "15,000".
QString imbuingGoldText(qint64 Gold)
{
    return QLocale(QLocale::English).toString(Gold);
}

// A name from the server, safe inside the styled text of a question and marked out there.
QString highlightedImbuingName(const QString& Name)
{
    return QStringLiteral("<b>%1</b>").arg(Name.toHtmlEscaped());
}

// What the dialog shows when a category offers nothing: it can be looked at, never applied.
TImbuementData imbuingPlaceholder()
{
    TImbuementData Placeholder(0);
    Placeholder.name = ImbuingPlaceholderName;
    Placeholder.category = ImbuingPlaceholderName;
    Placeholder.description = qtTrId("imbuing_nothing_available");
    return Placeholder;
}

// Both name and category must match, since either text alone could belong to a real entry.
// Requests and confirmations test this so that the placeholder is not sent to the server.
bool isImbuingPlaceholder(const TImbuementData& Imbuement)
{
    return Imbuement.name == ImbuingPlaceholderName && Imbuement.category == ImbuingPlaceholderName;
}

// Returns the list's size when the id is missing, not -1. Callers have to compare the result with
// the size before using it as an index.
int indexOfImbuementId(const QList<TImbuementData>& Imbuements, quint32 Id)
{
    const auto Found = std::find_if(
        Imbuements.cbegin(), Imbuements.cend(), [Id](const TImbuementData& Entry) { return Entry.id == Id; });
    return static_cast<int>(std::distance(Imbuements.cbegin(), Found));
}

// Every question box closes itself after any answer.
TMessageDialogController* makeImbuingMessageDialog(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner)
{
    auto* pDialog = new TMessageDialogController(pEngine, pParentItem, pOwner);
    pDialog->m_CloseOnButtonClick = true;
    return pDialog;
}

} // namespace

// Creates the three message boxes but not the dialog's own view, which showDialog builds on
// demand. Nothing can be shown from game data until setGameSession supplies a session.
TImbuingDialogController::TImbuingDialogController(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pResultMessageDialog(makeImbuingMessageDialog(pQmlEngine, pParentItem, this))
    , m_pImbueConfirmationDialog(makeImbuingMessageDialog(pQmlEngine, pParentItem, this))
    , m_pClearConfirmationDialog(makeImbuingMessageDialog(pQmlEngine, pParentItem, this))
{
    // The server's texts are shown as they are; the questions mark the imbuement's name.
    m_pResultMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    // The questions wrap the imbuement's name in bold tags, which plain text would print
    // literally. This is also why highlightedImbuingName escapes the name first.
    m_pImbueConfirmationDialog->setMessageDialogTextFormat(TMessageDialogController::STYLED_TEXT);
    m_pClearConfirmationDialog->setMessageDialogTextFormat(TMessageDialogController::STYLED_TEXT);
    // The answers are connected once for the controller's lifetime, outside m_SessionConnections,
    // so a change of session leaves them in place.
    connect(m_pImbueConfirmationDialog, &TMessageDialogController::acceptClicked, this,
        &TImbuingDialogController::onImbueSlotConfirmed);
    connect(m_pClearConfirmationDialog, &TMessageDialogController::acceptClicked, this,
        &TImbuingDialogController::onClearSlotConfirmed);
}

// Deletes at once instead of with deleteLater. The two data objects are held in QPointers, which
// read null if the object is already gone, and deleting null does nothing.
TImbuingDialogController::~TImbuingDialogController()
{
    qDeleteAll(m_SlotObjects);
    delete m_pCurrentImbuementObject.data();
    delete m_pExistingImbuementObject.data();
}

// Moves the dialog to another session, or to none when given null. Handler and storage are tested
// separately, so a session lacking one of them still gets the other's connections.
void TImbuingDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Has to come before the session is replaced: closeDialog tells the server through
    // m_pGameSession, and after the swap that message would go to the new session.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        using THandler = zarno::imbuing::TImbuingProtocolMessageHandler;
        m_SessionConnections.add(connect(pHandler.get(), &THandler::requestShowOrRefreshImbuingDialog, this,
            &TImbuingDialogController::showDialog));
        m_SessionConnections.add(connect(
            pHandler.get(), &THandler::requestCloseImbuingDialog, this, &TImbuingDialogController::closeDialog));
        m_SessionConnections.add(connect(pHandler.get(), &THandler::requestShowResultDialog, this,
            &TImbuingDialogController::onDisplayResultMessage));
    }
    if (const auto pStorage = m_pGameSession->getImbuingStorage()) {
        m_SessionConnections.add(connect(pStorage.get(), &zarno::imbuing::TImbuingStorage::imbuingDataChanged, this,
            &TImbuingDialogController::onImbuingStorageDataChanged));
    }
}

void TImbuingDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TImbuingDialogController::premiumStatusChanged);
    // The swap itself can change the answer of isPremium, for example to false when the new
    // storage is null, so QML is told right away.
    Q_EMIT premiumStatusChanged();
}

// The item is null before the first refresh, after closeDialog and without an appearance factory.
// This getter and its neighbours hand it to the conversion helpers as it is.
uint TImbuingDialogController::imbuedItemObjectID() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pImbuedItem);
}

uint TImbuingDialogController::imbuedItemObjectCount() const
{
    return zarno::qmlcomponents::getQmlCumulativeCount(m_pImbuedItem);
}

uint TImbuingDialogController::imbuedItemObjectUpgradeTier() const
{
    return zarno::qmlcomponents::getQmlUpgradeTier(m_pImbuedItem);
}

// QML reads these two, so a value beyond the enumeration is logged and drawn as the neutral one.
TImbuingDialogController::TLiquidType TImbuingDialogController::imbuedItemLiquidType() const
{
    try {
        return zarno::qmlcomponents::getQmlLiquidType(m_pImbuedItem);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "imbued object's liquid type:" << Error.what();
        return TLiquidType::EMPTY;
    }
}

TImbuingDialogController::THookDirection TImbuingDialogController::imbuedItemHookDirection() const
{
    try {
        return zarno::qmlcomponents::getQmlHookDirection(m_pImbuedItem);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "imbued object's hook direction:" << Error.what();
        return THookDirection::NONE;
    }
}

// Builds a new list on each call, but the pointers in it still belong to the controller. The list
// is empty before the first refresh and after closeDialog.
QList<QObject*> TImbuingDialogController::imbuementSlots() const
{
    QList<QObject*> Slots;
    for (auto* pSlot : m_SlotObjects) {
        Slots.append(pSlot);
    }
    return Slots;
}

// Keeps the order of m_CategoryImbuements, because requestSelectImbuement uses the index of the
// chosen name in that list. The premium mark is added to the shown text only; the stored name
// stays unchanged.
QStringList TImbuingDialogController::imbuementNamesForCategory() const
{
    QStringList Names;
    for (const TImbuementData& Imbuement : m_CategoryImbuements) {
        Names.append(Imbuement.premiumOnly ? Imbuement.name + qtTrId("imbuing_premium_mark") : Imbuement.name);
    }
    return Names;
}

QObject* TImbuingDialogController::currentImbuementData() const
{
    return m_pCurrentImbuementObject.data();
}

// Null while an empty slot is selected, since showAvailableImbuements releases the object without
// making another.
QObject* TImbuingDialogController::existingImbuement() const
{
    return m_pExistingImbuementObject.data();
}

bool TImbuingDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Antialiasing mode 1 alone counts as smooth; any other mode, or having no options, gives false.
bool TImbuingDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

// Serves both opening and refreshing. If the view cannot be built, it returns before touching any
// data.
void TImbuingDialogController::showDialog()
{
    if (m_pDialogItem == nullptr && m_pQmlEngine != nullptr) {
        try {
            createDialogItem();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "the imbuing dialog cannot show its view:" << Error.what();
            return;
        }
        TDialogControllerBase::showDialog();
    } else if (!isDialogOnStack()) {
        // Built elsewhere but not shown yet; an open dialog refreshes in place without coming to the top.
        TDialogControllerBase::showDialog();
    }
    // Comes after the view is built, because updateComboBoxesOfView skips its call when there is
    // no view and the combo boxes would miss their indexes.
    onImbuingStorageDataChanged();
}

// Can be called when nothing is open, as setGameSession does: the state is still reset, but
// neither the view nor the server is told.
void TImbuingDialogController::closeDialog()
{
    // Read at entry, because both the call to the view and the message to the server depend on
    // whether there was a view before closing began.
    const bool WasOpen = m_pDialogItem != nullptr;
    m_pResultMessageDialog->closeDialog();
    m_pImbueConfirmationDialog->closeDialog();
    m_pClearConfirmationDialog->closeDialog();
    if (WasOpen) {
        callView("aboutToBeClosed");
    }

    // QML lets go of the objects before they go.
    const QList<zarno::imbuing::TQmlImbuementSlots*> SlotObjects = std::exchange(m_SlotObjects, {});
    // The members are emptied while local pointers keep the objects for deletion at the end. A
    // QPointer turns null if its object is destroyed in between, which the checks below allow for.
    QPointer<zarno::imbuing::TQmlImbuementData> pCurrent = std::exchange(m_pCurrentImbuementObject, nullptr);
    QPointer<zarno::imbuing::TQmlExistingImbuement> pExisting = std::exchange(m_pExistingImbuementObject, nullptr);
    // At this point the getters return an empty list and two null objects, so bindings that read
    // again on this signal drop the old pointers.
    Q_EMIT imbuingQmlDataChanged();
    for (auto* pSlot : SlotObjects) {
        pSlot->deleteLater();
    }

    TDialogControllerBase::closeDialog();
    // The server keeps the shrine's dialog open until told; it is told also when it closed the dialog itself.
    if (WasOpen && m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
            pHandler->closeImbuingDialog();
        }
    }

    // The next opening starts at slot 0 with no choice carried over. m_CategoryNames and
    // m_UseProtectionCharm are left alone: the next refresh rewrites the names, and requestImbue
    // sets the flag before it asks.
    m_SelectedSlot = 0;
    m_pImbuedItem.reset();
    m_CurrentImbuement.reset();
    m_ExistingImbuementSlot.reset();
    m_CategoryImbuements.clear();
    if (pCurrent) {
        pCurrent->deleteLater();
    }
    if (pExisting) {
        pExisting->deleteLater();
    }
}

// Only asks the question; onImbueSlotConfirmed sends the request once it is accepted.
void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    if (!m_pGameSession || !m_CurrentImbuement || isImbuingPlaceholder(*m_CurrentImbuement)) {
        return;
    }
    // Without a slot there is nothing to imbue, so nothing to confirm.
    const auto pStorage = imbuingStorage();
    if (!pStorage || m_SelectedSlot >= pStorage->slotData().size()) {
        return;
    }
    // Kept in a member because the accept signal's handler takes no arguments and needs the choice
    // later.
    m_UseProtectionCharm = UseProtectionCharm;
    const TImbuementData& Imbuement = *m_CurrentImbuement;
    // Rounds instead of truncating: a rate of 0.29 times 100 can come out just below 29 and would
    // be shown as 28. With the protection charm the question states 100.
    const int Percent = UseProtectionCharm ? 100 : qRound(Imbuement.successRate * 100.0);
    // Widened to 64 bits before the addition, so the sum cannot wrap at 32 bits. A cost of 15,000
    // with a protection cost of 10,000 is shown as 25,000, or as 15,000 without the charm.
    const qint64 Gold
        = qint64(Imbuement.goldCost) + (UseProtectionCharm ? qint64(Imbuement.protectionGoldCost) : qint64(0));
    // One pass over the text, so that a name holding "%2" stays a name.
    m_pImbueConfirmationDialog->showMessage(qtTrId("imbuing_confirm_imbuing_title"),
        qtTrId("imbuing_confirm_imbuing_text")
            .arg(highlightedImbuingName(Imbuement.name), QString::number(Percent), imbuingGoldText(Gold)),
        yesNoMessageDialogButtons());
}

// Needs m_ExistingImbuementSlot, which showExistingImbuement sets and showAvailableImbuements
// resets, so an empty slot raises no question. Price and name come from the copy made at the last
// refresh.
void TImbuingDialogController::requestClearImbuement()
{
    if (!m_pGameSession || !m_ExistingImbuementSlot) {
        return;
    }
    m_pClearConfirmationDialog->showMessage(qtTrId("imbuing_confirm_clearing_title"),
        qtTrId("imbuing_confirm_clearing_text")
            .arg(imbuingGoldText(m_ExistingImbuementSlot->clearingGoldCost),
                highlightedImbuingName(m_ExistingImbuementSlot->imbuement.name)),
        yesNoMessageDialogButtons());
}

// The limit is the number of slot objects, not the object's own slots. With two slots, choosing
// position 2 passes this check, but the refresh finds it beyond the slots and returns the
// selection to 0.
void TImbuingDialogController::requestSelectImbuementSlot(uint Slot)
{
    if (Slot == m_SelectedSlot || Slot >= static_cast<uint>(m_SlotObjects.size())) {
        return;
    }
    // The cast loses nothing, because the check above keeps the value below the number of slot
    // objects.
    m_SelectedSlot = static_cast<quint8>(Slot);
    // Dropping the choice makes an empty slot start with the first category instead of inheriting
    // the imbuement shown for the previous slot.
    m_CurrentImbuement.reset();
    onImbuingStorageDataChanged();
    // Called after the refresh, so the view reacts with the new slot's data already in place.
    callView("imbuementSlotSelectionChanged");
}

// An index outside the list, such as -1 for no selection, falls back to the storage's first
// category. The category's first imbuement becomes the current one.
void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    const auto pStorage = imbuingStorage();
    if (!pStorage) {
        return;
    }
    QString Category;
    if (CategoryIndex >= 0 && CategoryIndex < m_CategoryNames.size()) {
        Category = m_CategoryNames.at(CategoryIndex);
    } else {
        // value(0) tolerates an empty list, where at(0) would not.
        Category = pStorage->imbuementCategoryNames().value(0);
    }
    m_CategoryImbuements = pStorage->imbuementsOfCategory(Category);
    m_CurrentImbuement.reset();
    if (!m_CategoryImbuements.isEmpty()) {
        m_CurrentImbuement = m_CategoryImbuements.first();
    }
    showAvailableImbuementsGuarded();
}

// Choosing the imbuement already shown rebuilds nothing. While a filled slot is displayed, the
// list holds just that slot's imbuement, so this also keeps the display from switching to the
// available ones.
void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    if (!imbuingStorage() || ImbuementIndex < 0 || ImbuementIndex >= m_CategoryImbuements.size()) {
        return;
    }
    const TImbuementData& Entry = m_CategoryImbuements.at(ImbuementIndex);
    if (m_CurrentImbuement && Entry.id == m_CurrentImbuement->id) {
        return;
    }
    // Copied before the call below, which replaces the list that Entry refers to.
    m_CurrentImbuement = Entry;
    showAvailableImbuementsGuarded();
}

void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    zarno::store::TStoreOpenParameters PremiumTime;
    PremiumTime.kind = 1;
    PremiumTime.categoryKind = 0;
    PremiumTime.serviceKind = -1;
    // The store is requested through a published action, so this works without a session and
    // leaves the dialog open.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(PremiumTime));
}

void TImbuingDialogController::requestClose()
{
    closeDialog();
}

void TImbuingDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ImbuingDialog.qml")));
}

void TImbuingDialogController::onImbuingStorageDataChanged()
{
    const auto pStorage = imbuingStorage();
    if (!pStorage) {
        return;
    }
    // Reached from the storage's signal and from QML: a failure is logged and leaves the dialog as it was.
    try {
        refreshFromStorage(*pStorage);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "the imbuing dialog could not show the new data:" << Error.what();
    }
}

// Updating the slots comes first because it may reset m_SelectedSlot to 0, and the choice between
// available and existing imbuement depends on that value.
void TImbuingDialogController::refreshFromStorage(const zarno::imbuing::TImbuingStorage& Storage)
{
    updateImbuementSlots();
    const QList<TImbuementSlot>& Slots = Storage.slotData();
    // An object without a slot is shown as with an empty one, so that nothing of the previous object stays.
    if (m_SelectedSlot >= Slots.size() || Slots.at(m_SelectedSlot).isEmpty) {
        showAvailableImbuements();
    } else {
        showExistingImbuement(Slots.at(m_SelectedSlot));
    }
    Q_EMIT imbuingQmlDataChanged();
}

// Uses its own message box and does not look at the dialog's view, so a result is shown even when
// that view is not open.
void TImbuingDialogController::onDisplayResultMessage(QString ResultMessage)
{
    m_pResultMessageDialog->showMessage(qtTrId("info"), ResultMessage, okMessageDialogButtons());
}

// The conditions of requestImbue are tested again, since a refresh or a closed dialog may have
// changed the state while the question was open.
void TImbuingDialogController::onImbueSlotConfirmed()
{
    const auto pStorage = imbuingStorage();
    if (!pStorage || !m_CurrentImbuement || isImbuingPlaceholder(*m_CurrentImbuement)
        || m_SelectedSlot >= pStorage->slotData().size()) {
        return;
    }
    // The session needs no check of its own: imbuingStorage returns null without one, and that
    // case has already returned.
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        pHandler->applyImbuement(m_SelectedSlot, m_CurrentImbuement->id, m_UseProtectionCharm);
    }
}

// Changes nothing locally. The slot is shown as cleared once the storage reports new data.
void TImbuingDialogController::onClearSlotConfirmed()
{
    const auto pStorage = imbuingStorage();
    if (!pStorage || !m_ExistingImbuementSlot || m_SelectedSlot >= pStorage->slotData().size()) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        pHandler->applyClearingCharm(m_SelectedSlot);
    }
}

// Null without a session. updateImbuementSlots, showAvailableImbuements and
// makeCurrentImbuementObject use the result unchecked, so they may be called only after a caller
// has found a storage.
std::shared_ptr<zarno::imbuing::TImbuingStorage> TImbuingDialogController::imbuingStorage() const
{
    return m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
}

// Brings the selection, the displayed item and the slot objects in line with the storage. Callers
// should read m_SelectedSlot after it, not before.
void TImbuingDialogController::updateImbuementSlots()
{
    const auto pStorage = imbuingStorage();
    const QList<TImbuementSlot>& Slots = pStorage->slotData();
    if (m_SelectedSlot >= Slots.size()) {
        // The new object may have fewer slots than the previous one. With no slots at all the
        // selection is 0 too, which is still out of range, so later code checks the size again.
        m_SelectedSlot = 0;
    }
    // Reset first, so that no earlier item stays on display when there is no factory.
    m_pImbuedItem.reset();
    if (m_pAppearanceInstanceFactory) {
        const quint16 TypeId = pStorage->imbuedItemTypeId();
        // Tests whether a tier is present, not its value: an object of tier 0 is still created as
        // an upgradeable one.
        if (const auto Tier = pStorage->imbuedItemUpgradeTier()) {
            m_pImbuedItem = m_pAppearanceInstanceFactory->createUpgradeableObject(TypeId, *Tier, {});
        } else {
            m_pImbuedItem = makeObject(TypeId);
        }
    }
    // The objects are created on the first refresh after a start or a close and reused afterwards,
    // so the pointers QML holds stay valid from one refresh to the next.
    while (m_SlotObjects.size() < ImbuingSlotButtons) {
        m_SlotObjects.append(new zarno::imbuing::TQmlImbuementSlots());
    }
    for (int Position = 0; Position < m_SlotObjects.size(); ++Position) {
        auto* pSlot = m_SlotObjects.at(Position);
        pSlot->setSlotId(static_cast<uint>(Position));
        pSlot->setIsActiveInUi(Position == m_SelectedSlot);
        pSlot->setIsAvailableForImbuement(Position < Slots.size());
        // The range test has to come first, because the branches below read the slot at this
        // position. For an object with two slots of which the first is filled, the images are its
        // icon, the empty slot and the locked slot.
        if (Position >= Slots.size()) {
            pSlot->setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-locked.png"));
        } else if (Slots.at(Position).imbuement.id != 0) {
            pSlot->setImageSource(zarno::shared::imbuementIconUrl(Slots.at(Position).imbuement.iconId));
        } else {
            pSlot->setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-empty.png"));
        }
    }
}

void TImbuingDialogController::showAvailableImbuementsGuarded()
{
    // QML calls the choices: a failure is logged, never thrown through Qt.
    try {
        showAvailableImbuements();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "the imbuing dialog could not show the chosen imbuement:" << Error.what();
        return;
    }
    // showAvailableImbuements leaves this signal to its callers, and here it is sent only if the
    // rebuild succeeded.
    Q_EMIT imbuingQmlDataChanged();
}

// Shows the choices for an empty slot. It keeps the current imbuement if the storage still offers
// it, otherwise takes the first of the first category, and failing that the placeholder.
// m_CurrentImbuement is therefore set before the data object is made from it.
void TImbuingDialogController::showAvailableImbuements()
{
    const auto pStorage = imbuingStorage();
    m_CategoryNames = pStorage->imbuementCategoryNames();
    if (m_CategoryNames.isEmpty()) {
        m_CategoryNames = QStringList { ImbuingPlaceholderName };
    }
    // Leaves the display of an existing imbuement, after which requestClearImbuement and
    // onClearSlotConfirmed do nothing.
    m_ExistingImbuementSlot.reset();
    // The choice is found by id and replaced with the storage's present entry, so changed costs or
    // rates are picked up. After a clearing, the imbuement just removed is still the current one
    // and stays selected if it is available.
    if (m_CurrentImbuement) {
        const QList<TImbuementData>& Available = pStorage->availableImbuements();
        const int Index = indexOfImbuementId(Available, m_CurrentImbuement->id);
        if (Index < Available.size()) {
            m_CurrentImbuement = Available.at(Index);
            m_CategoryImbuements = pStorage->imbuementsOfCategory(m_CurrentImbuement->category);
        } else {
            m_CurrentImbuement.reset();
        }
    }
    if (!m_CurrentImbuement) {
        m_CategoryImbuements = pStorage->imbuementsOfCategory(m_CategoryNames.first());
        if (m_CategoryImbuements.isEmpty()) {
            m_CategoryImbuements.append(imbuingPlaceholder());
        }
        m_CurrentImbuement = m_CategoryImbuements.first();
    }
    updateComboBoxesOfView();
    releaseImbuementObjects();
    m_pCurrentImbuementObject = makeCurrentImbuementObject();
    Q_EMIT imbuingCategoriesChanged();
}

// Shows a filled slot. Both combo box lists are cut down to its own category and imbuement, so
// both indexes are 0.
void TImbuingDialogController::showExistingImbuement(const TImbuementSlot& Slot)
{
    m_CurrentImbuement = Slot.imbuement;
    m_ExistingImbuementSlot = Slot;
    m_CategoryNames = QStringList { Slot.imbuement.category };
    m_CategoryImbuements = { Slot.imbuement };
    updateComboBoxesOfView();
    releaseImbuementObjects();
    m_pCurrentImbuementObject = makeCurrentImbuementObject();
    // An imbuement without a total duration has no share left to show.
    const double Share = Slot.imbuement.totalDuration == 0
        ? 0.0
        : static_cast<double>(Slot.remainingDuration) / static_cast<double>(Slot.imbuement.totalDuration);
    // Durations are in seconds and the text works in whole minutes. With 18000 left of 72000 the
    // share is 0.25 and the minutes are 300; with 59 seconds left the minutes are 0.
    const quint64 Minutes = Slot.remainingDuration / 60;
    // Limited while still 64 bits wide, since casting a count beyond the range of int would give a
    // wrong, possibly negative number.
    const int ShownMinutes = static_cast<int>(std::min<quint64>(Minutes, std::numeric_limits<int>::max()));
    m_pExistingImbuementObject = new zarno::imbuing::TQmlExistingImbuement(
        zarno::shared::formatShortDaysHoursMinutes(ShownMinutes), Share, Slot.clearingGoldCost);
    Q_EMIT imbuingCategoriesChanged();
}

// Does nothing without a view, a current imbuement or entries to choose from. Both indexes go to
// the view in one call, so it receives a matching pair.
void TImbuingDialogController::updateComboBoxesOfView()
{
    if (m_CategoryImbuements.isEmpty() || m_pDialogItem == nullptr || !m_CurrentImbuement) {
        return;
    }
    // A missing category gives the list's size, matching what indexOfImbuementId returns for a
    // missing id, and not the -1 of indexOf. With two categories, the second gives 1 and an
    // unknown one gives 2.
    const int CategoryIndex = m_CategoryNames.contains(m_CurrentImbuement->category)
        ? m_CategoryNames.indexOf(m_CurrentImbuement->category)
        : m_CategoryNames.size();
    const int ImbuementIndex = indexOfImbuementId(m_CategoryImbuements, m_CurrentImbuement->id);
    callView("updateImbuementComboBoxes", { CategoryIndex, ImbuementIndex });
}

// Deletion is deferred because QML may hold the old objects until the caller emits
// imbuingQmlDataChanged. Setting the members to null at once keeps the getters from returning an
// object that is about to go.
void TImbuingDialogController::releaseImbuementObjects()
{
    if (m_pCurrentImbuementObject) {
        m_pCurrentImbuementObject->deleteLater();
    }
    if (m_pExistingImbuementObject) {
        m_pExistingImbuementObject->deleteLater();
    }
    m_pCurrentImbuementObject = nullptr;
    m_pExistingImbuementObject = nullptr;
}

// Combines what the current imbuement requires with what the player owns. m_CurrentImbuement must
// be set. The caller stores the result in m_pCurrentImbuementObject, through which it is later
// deleted.
zarno::imbuing::TQmlImbuementData* TImbuingDialogController::makeCurrentImbuementObject() const
{
    const auto pStorage = imbuingStorage();
    bool Enough = false;
    const QList<zarno::imbuing::TAstralSourceAmount> Owned
        = pStorage->astralSourceAmountsFor(m_CurrentImbuement->id, Enough);
    // The empty braces set all positions to null, and those beyond the imbuement's requirements
    // stay so. Requirements beyond the available positions are not passed on.
    std::array<zarno::imbuing::TQmlAstralSource*, zarno::imbuing::TQmlImbuementData::AstralSourcePositions> Sources {};
    const auto& Required = m_CurrentImbuement->astralSources;
    for (int Position = 0; Position < static_cast<int>(Sources.size()) && Position < Required.size(); ++Position) {
        const auto& Requirement = Required.at(Position);
        // Matched by type id, so the order of the owned list does not matter. A source without an
        // entry counts as 0 owned.
        const auto OwnedEntry = std::find_if(Owned.cbegin(), Owned.cend(),
            [&Requirement](const zarno::imbuing::TAstralSourceAmount& Amount) {
                return Amount.typeId == Requirement.typeId;
            });
        Sources[Position] = new zarno::imbuing::TQmlAstralSource(Requirement.name, makeObject(Requirement.typeId),
            Requirement.count, OwnedEntry != Owned.cend() ? OwnedEntry->count : 0);
    }
    return new zarno::imbuing::TQmlImbuementData(*m_CurrentImbuement, Sources, Enough);
}

// Returns null without a factory, so the astral sources are then built without an appearance.
std::shared_ptr<zarno::appearances::TAppearanceInstance> TImbuingDialogController::makeObject(quint16 TypeId) const
{
    if (!m_pAppearanceInstanceFactory) {
        return nullptr;
    }
    return m_pAppearanceInstanceFactory->createObject(TypeId, zarno::worldmap::TWorldMapCoordinate(), {});
}

// Calls a function of the QML view by name, with either no arguments or exactly two. Without a
// view it does nothing; a call that fails is logged and the caller carries on.
void TImbuingDialogController::callView(const char* pFunction, const QVariantList& Arguments)
{
    if (m_pDialogItem == nullptr) {
        return;
    }
    // QML functions receive their arguments as QVariant, so the values are passed on in that type.
    // value() yields an invalid QVariant for a position the list lacks.
    QVariant First = Arguments.value(0);
    QVariant Second = Arguments.value(1);
    const bool Called = Arguments.isEmpty()
        ? QMetaObject::invokeMethod(m_pDialogItem, pFunction)
        : QMetaObject::invokeMethod(m_pDialogItem, pFunction, Q_ARG(QVariant, First), Q_ARG(QVariant, Second));
    if (!Called) {
        qCWarning(lcGamewindow) << "the imbuing view has no function" << pFunction;
    }
}

} // namespace zarno::gamewindow
