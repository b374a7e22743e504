/*
 * Runs the podium dialog from the server's request to the player's answer. A session signal leads
 * to openDialog(), which copies the stored request into the fields behind the QML properties,
 * fills the skin list and then shows the view. While it is open, onIndexChanged() looks up the
 * picked race in the request and rebuilds the preview. OK combines the fields with the podium's
 * position from the request into one game action. The race is the key that links list, preview and
 * action.
 */
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"

#include "config/TClientOptions.h"
#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/outfits/TBossSkinSortProxyModel.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/objects/TGameActionSetCreaturePodiumConfiguration.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "sessioninterface/IGameSession.h"

#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Highest colour index passed to a preview; larger values are cut down to it, so 200 becomes 133.
constexpr int PodiumPaletteLast = 133;

// A preview of a look; an empty look (everything 0) for none.
std::unique_ptr<zarno::qmlcomponents::TOutfitPresetQmlType> podiumPreview(
    const zarno::game::TSelectOutfitDialogData::TOutfit& Look, bool IsObject)
{
    auto pPreview = std::make_unique<zarno::qmlcomponents::TOutfitPresetQmlType>();
    // The unique_ptr deletes the preview, so the QML engine must not collect it as well.
    QQmlEngine::setObjectOwnership(pPreview.get(), QQmlEngine::CppOwnership);
    pPreview->setOutfitID(Look.LookType);
    auto& Colors = *pPreview->outfitColor();
    Colors.setHeadColorIndex(std::min<int>(Look.Head, PodiumPaletteLast));
    Colors.setTorsoColorIndex(std::min<int>(Look.Torso, PodiumPaletteLast));
    Colors.setLegsColorIndex(std::min<int>(Look.Legs, PodiumPaletteLast));
    Colors.setDetailColorIndex(std::min<int>(Look.Detail, PodiumPaletteLast));
    pPreview->setOutfitFirstAddOn((Look.Addons & 1U) != 0);
    pPreview->setOutfitSecondAddOn((Look.Addons & 2U) != 0);
    pPreview->setIsObjectOutfit(IsObject);
    return pPreview;
}

// Compares the whole look, since entries can share a LookType and differ only in colours or
// add-ons.
bool samePodiumLook(const zarno::game::TSelectOutfitDialogData::TOutfit& A,
    const zarno::game::TSelectOutfitDialogData::TOutfit& B)
{
    return A.LookType == B.LookType && A.Head == B.Head && A.Torso == B.Torso && A.Legs == B.Legs
        && A.Detail == B.Detail && A.Addons == B.Addons;
}

} // namespace

TConfigureCreaturePodiumDialogController::TConfigureCreaturePodiumDialogController(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pSkinsProxy(std::make_unique<TBossSkinSortProxyModel>())
{
    // The proxy has no parent object, and QML gets it through a property; the mark leaves its
    // deletion to m_pSkinsProxy alone.
    QQmlEngine::setObjectOwnership(m_pSkinsProxy.get(), QQmlEngine::CppOwnership);
}

TConfigureCreaturePodiumDialogController::~TConfigureCreaturePodiumDialogController() = default;

void TConfigureCreaturePodiumDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The dialog closes and the old connections go before the session is replaced, so no request
    // of the former session can open a dialog on the new one. With a null session the storage is
    // null too, and openDialog() then does nothing.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pOutfitDialogStorage = m_pGameSession ? m_pGameSession->getOutfitDialogStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerProtocolMessageHandler() : nullptr;
    if (pHandler) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::game::TPlayerProtocolMessageHandler::showConfigureCreaturePodiumDialog,
                this, &TConfigureCreaturePodiumDialogController::onShowDialogRequested));
    }
}

// The view settings share showChanged(), so one real change makes QML read all of them again; an
// equal value emits nothing.
template <typename T> void TConfigureCreaturePodiumDialogController::writeShown(T& Stored, T Value)
{
    if (Stored != Value) {
        Stored = Value;
        Q_EMIT showChanged();
    }
}

void TConfigureCreaturePodiumDialogController::setShowOutfit(bool Show)
{
    writeShown(m_ShowOutfit, Show);
}

void TConfigureCreaturePodiumDialogController::setShowFloor(bool Show)
{
    writeShown(m_ShowFloor, Show);
}

void TConfigureCreaturePodiumDialogController::setShowSocket(bool Show)
{
    writeShown(m_ShowSocket, Show);
}

void TConfigureCreaturePodiumDialogController::setSocketTypeID(int TypeID)
{
    writeShown(m_SocketTypeID, TypeID);
}

void TConfigureCreaturePodiumDialogController::setDirection(ELookDirection Direction)
{
    writeShown(m_Direction, Direction);
}

QObject* TConfigureCreaturePodiumDialogController::bossSkinsModel() const
{
    return m_pSkinsProxy.get();
}

void TConfigureCreaturePodiumDialogController::setSelectedIndex(int Index)
{
    // Stored and signalled even when the index is the same, unlike the race.
    m_SelectedIndex = Index;
    Q_EMIT selectedIndexChanged();
}

// Derived from the chosen race at each call instead of being stored. It is 0 without a request or
// when no entry has that race.
int TConfigureCreaturePodiumDialogController::chosenOutfit() const
{
    if (!m_pPodiumData) {
        return 0;
    }
    for (const auto& Skin : m_pPodiumData->Entries) {
        if (Skin.Race == m_ChosenRace) {
            return Skin.Outfit.LookType;
        }
    }
    return 0;
}

void TConfigureCreaturePodiumDialogController::setChosenRace(int Race)
{
    // Changes the number only; the preview follows in onIndexChanged().
    changeChosenRace(Race);
}

void TConfigureCreaturePodiumDialogController::changeChosenRace(int Race)
{
    if (Race != m_ChosenRace) {
        m_ChosenRace = Race;
        Q_EMIT chosenRaceChanged();
    }
}

void TConfigureCreaturePodiumDialogController::onIndexChanged(int SelectedIndex, int ChosenRace)
{
    try {
        setSelectedIndex(SelectedIndex);
        changeChosenRace(ChosenRace);
        const zarno::game::TBossSkinData* pSkin = nullptr;
        if (m_pPodiumData) {
            const auto& Skins = m_pPodiumData->Entries;
            // The race decides which look is meant, not the index, because the view's rows are
            // sorted and filtered while Entries keeps the order of the request.
            const auto Found = std::find_if(Skins.begin(), Skins.end(),
                [this](const zarno::game::TBossSkinData& Skin) { return Skin.Race == m_ChosenRace; });
            pSkin = Found != Skins.end() ? &*Found : nullptr;
        }
        if (pSkin != nullptr) {
            m_pPreviewLook = podiumPreview(pSkin->Outfit, pSkin->IsObject);
        } else {
            // An unknown race ends as no choice: with 5 chosen and 7 passed in but absent from the
            // entries, the race goes from 5 to 7 and then to 0, and the preview becomes empty.
            m_pPreviewLook = podiumPreview({}, false);
            changeChosenRace(0);
        }
        Q_EMIT selectedBossOutfitChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The podium dialog could not show the chosen look:" << Error.what();
    }
}

void TConfigureCreaturePodiumDialogController::onCancelClicked()
{
    closeDialog();
}

void TConfigureCreaturePodiumDialogController::onOkClicked()
{
    // Either the socket or a chosen look must be visible. Race 0 with the socket shown is accepted
    // and sent as race 0; race 0 with the socket hidden is refused, whatever m_ShowOutfit says.
    if (!m_pPodiumData || !(m_ShowSocket || (m_ChosenRace != 0 && m_ShowOutfit))) {
        // Nothing to show: the dialog stays open for another choice.
        return;
    }
    // Position, value and object type go back as the request gave them; the player's choices come
    // from the fields. The floor switch is not part of the action.
    const auto& Podium = m_pPodiumData->Socket;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetCreaturePodiumConfiguration>(
        static_cast<quint32>(m_ChosenRace), Podium.Position, Podium.Value, Podium.ObjectTypeId,
        static_cast<quint8>(m_Direction), m_ShowSocket, m_ShowOutfit));
    closeDialog();
}

void TConfigureCreaturePodiumDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TConfigureCreaturePodiumDialogController::onShowDialogRequested()
{
    // Qt does not support exceptions that leave a slot, so they end here, and closeDialog() clears
    // away a partly opened dialog.
    try {
        openDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The podium dialog could not open:" << Error.what();
        closeDialog();
    }
}

void TConfigureCreaturePodiumDialogController::openDialog()
{
    const auto pData = m_pOutfitDialogStorage ? m_pOutfitDialogStorage->getConfigureCreaturePodiumData() : nullptr;
    // Without a session or a stored request there is nothing to configure, and an open dialog is
    // left as it is.
    if (!pData) {
        return;
    }
    // The view reads its values once: an open view of an older request goes first.
    if (m_pDialogItem != nullptr) {
        closeDialog();
    }
    // Shared ownership keeps the request alive for onIndexChanged() and onOkClicked() while the
    // dialog is open.
    m_pPodiumData = pData;
    const auto& Data = *pData;
    // A podium that shows nothing yet offers to show a look.
    m_ShowOutfit = Data.CurrentOutfit.LookType == 0 || Data.Socket.ShowOutfit != 0;
    m_ShowSocket = Data.Socket.ShowSocket != 0;
    // The range is checked before the cast, so a direction unknown to the enum becomes SOUTH.
    m_Direction = Data.Socket.LookDirection < ELookDirection::_ECreatureLookDirection_AfterLast
        ? static_cast<ELookDirection>(Data.Socket.LookDirection)
        : ELookDirection::SOUTH;
    m_SocketTypeID = Data.Socket.ObjectTypeId;

    m_pPreviewLook = podiumPreview(Data.CurrentOutfit, Data.CurrentIsObject);
    Q_EMIT selectedBossOutfitChanged();

    const auto& Skins = Data.Entries;
    // Look, object flag and race must all agree; when no entry matches, the index is -1.
    const auto Matching = std::find_if(Skins.begin(), Skins.end(), [&Data](const zarno::game::TBossSkinData& Skin) {
        return samePodiumLook(Skin.Outfit, Data.CurrentOutfit) && Skin.IsObject == Data.CurrentIsObject
            && Skin.Race == Data.Value;
    });
    m_SelectedIndex = Matching != Skins.end() ? static_cast<int>(Matching - Skins.begin()) : -1;
    Q_EMIT selectedIndexChanged();
    // Set even without a matching entry, so that OK can send the podium's present race again.
    changeChosenRace(Data.Value);

    m_pSkinsProxy->skinModel().setItems(Skins);
    // A search text left from the last opening would otherwise hide part of the new list.
    m_pSkinsProxy->resetFilter();
    m_pSkinsProxy->sort(0, Qt::AscendingOrder);
    showDialogWithView();
}

void TConfigureCreaturePodiumDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ConfigureCreaturePodiumDialog.qml")));
    // The property can be set only once the item exists. Smooth filtering is on for antialiasing
    // mode 1 alone, and off without options.
    m_pDialogItem->setProperty(
        "clientSettingSmoothFiltering", m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1);
}

} // namespace zarno::gamewindow
