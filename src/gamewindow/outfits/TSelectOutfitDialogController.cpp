/*
 * Runs the dialog in which outfit, mount and summon are chosen, for the player, a hireling or a
 * show-off socket. A request of the session's player handler leads to openDialog, which takes the
 * offer from the outfit dialog storage, builds the three lists and the set of owned ids, and then
 * makes the view. Confirming publishes the game action that fits the mode and closes the dialog.
 * Presets live in JSON arrays of the storage: an edit changes the array in place and emits the
 * storage's signal, which comes back to onCharacterPresetsChanged and refills the preset model.
 */
#include "gamewindow/outfits/TSelectOutfitDialogController.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/outfits/TCustomizeCharacterSortProxyModel.h"
#include "gamewindow/outfits/TOutfitPresetsModel.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionSetHirelingOutfit.h"
#include "gameactions/actions/objects/TGameActionSetShowOffSocketConfiguration.h"
#include "gameactions/actions/player/TGameActionSetPlayerOutfit.h"
#include "player/dialogs/NormalizeOutfitColors.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/TClipboardHelper.h"
#include "shared/text/ColorCodes.h"

#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace zarno::gamewindow {

namespace {

using EOutfitDialogEntryType = zarno::qmlcomponents::TZarnoEnumsQmlType::EOutfitType;
using zarno::appearances::EAppearanceKind;
using zarno::appearances::EFrameGroup;

// A clipboard text longer than this is no copied colour or preset; it is not decoded at all.
constexpr int OutfitDialogClipboardTextLimit = 16 * 1024;
// The number of colours hsvColors lists, at indices 0 to 132.
constexpr int OutfitDialogPaletteSize = 133;

// The number is taken over as it stands; the code here only asks whether it equals
// OutfitTypeOwned.
EOutfitDialogEntryType outfitDialogEntryType(qint32 Type)
{
    return static_cast<EOutfitDialogEntryType>(Type);
}

// Packs one byte per part with the head lowest: head 1, torso 2, legs 3 and detail 4 give
// 0x04030201. An index above 255 would spill into the next part.
quint32 packedOutfitDialogColors(const zarno::qmlcomponents::TOutfitColorQmlType& Colors)
{
    return static_cast<quint32>(Colors.headColorIndex()) | (static_cast<quint32>(Colors.torsoColorIndex()) << 8U)
        | (static_cast<quint32>(Colors.legsColorIndex()) << 16U)
        | (static_cast<quint32>(Colors.detailColorIndex()) << 24U);
}

void fillOutfitDialogColors(
    zarno::qmlcomponents::TOutfitColorQmlType& Colors, const zarno::game::TSelectOutfitDialogData::TOutfit& Look)
{
    const zarno::game::TNormalizedOutfitColors Normalized = zarno::game::normalizeOutfitColors(Look);
    Colors.setHeadColorIndex(std::min<int>(Normalized.Head, OutfitDialogPaletteSize));
    Colors.setTorsoColorIndex(std::min<int>(Normalized.Torso, OutfitDialogPaletteSize));
    Colors.setLegsColorIndex(std::min<int>(Normalized.Legs, OutfitDialogPaletteSize));
    Colors.setDetailColorIndex(std::min<int>(Normalized.Detail, OutfitDialogPaletteSize));
}

} // namespace

TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pOutfitsProxy(std::make_unique<TCustomizeCharacterSortProxyModel>())
    , m_pMountsProxy(std::make_unique<TCustomizeCharacterSortProxyModel>())
    , m_pSummonsProxy(std::make_unique<TCustomizeCharacterSortProxyModel>())
    , m_pPresetsModel(std::make_unique<TOutfitPresetsModel>())
    , m_pPresetRenameDialog(std::make_unique<TGenericEnterTextDialogController>(pQmlEngine, pParentItem))
    , m_pClipboardHelper(std::make_shared<::shared::TClipboardHelper>())
{
    // These models have no QObject parent and belong to unique_ptrs. The QML engine is told to
    // leave them alone, since an object it collected would be deleted a second time by its
    // unique_ptr.
    for (QObject* pModel : { static_cast<QObject*>(m_pOutfitsProxy.get()), static_cast<QObject*>(m_pMountsProxy.get()),
             static_cast<QObject*>(m_pSummonsProxy.get()), static_cast<QObject*>(m_pPresetsModel.get()) }) {
        QQmlEngine::setObjectOwnership(pModel, QQmlEngine::CppOwnership);
    }
    //: Caption of the dialog that renames an outfit preset
    m_pPresetRenameDialog->setCaption(qtTrId("outfit_preset_rename_dialog_caption"));
    m_pPresetRenameDialog->setMaxInputLength(60);
    // An empty text is accepted as an answer, so a preset's name can be cleared.
    m_pPresetRenameDialog->setEmptyTextAllowed(true);
    connect(m_pPresetRenameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TSelectOutfitDialogController::onPresetNameEntered);
}

// The unique_ptr members are destroyed here, where the types they point to are complete.
TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

void TSelectOutfitDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // The storage belongs to the old session. It is dropped before the early return, so that
    // without a session there is no storage either and currentPresets yields null.
    m_pOutfitDialogStorage.reset();
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_SessionConnections.add(connect(pHandler.get(), &zarno::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog,
            this, &TSelectOutfitDialogController::onShowDialogRequested));
    }
    m_pOutfitDialogStorage = m_pGameSession->getOutfitDialogStorage();
    if (m_pOutfitDialogStorage) {
        // Both preset signals lead to the same slot, which picks the list of the current mode by
        // itself.
        m_SessionConnections.add(connect(m_pOutfitDialogStorage.get(),
            &zarno::game::TOutfitDialogStorage::customizeCharacterPresetsChanged, this,
            &TSelectOutfitDialogController::onCharacterPresetsChanged));
        m_SessionConnections.add(connect(m_pOutfitDialogStorage.get(),
            &zarno::game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged, this,
            &TSelectOutfitDialogController::onCharacterPresetsChanged));
    }
    // The signals report later changes only, so the presets already in the storage are fetched
    // once here.
    onCharacterPresetsChanged();
}

// Null is allowed: copyToClipboard then does nothing and createFromClipboard returns null.
void TSelectOutfitDialogController::setClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper)
{
    m_pClipboardHelper = std::move(pClipboardHelper);
}

// Without data, or with a number outside TryOutfit to ConfigureShowOffSocket, the dialog counts as
// SelectOutfit. publishCharacterConfiguration looks at the raw number instead, so an unknown mode
// is shown like SelectOutfit but publishes nothing.
TSelectOutfitDialogController::EDialogMode TSelectOutfitDialogController::dialogMode() const
{
    if (!m_pDialogData || m_pDialogData->Mode < TryOutfit || m_pDialogData->Mode > ConfigureShowOffSocket) {
        return SelectOutfit;
    }
    return static_cast<EDialogMode>(m_pDialogData->Mode);
}

// Common to the simple view switches, which share the one signal showChanged. An unchanged value
// emits nothing, which keeps a two-way binding from echoing.
void TSelectOutfitDialogController::setFlag(bool& Flag, bool Value)
{
    if (Flag != Value) {
        Flag = Value;
        Q_EMIT showChanged();
    }
}

void TSelectOutfitDialogController::setShowMovement(bool Show)
{
    setFlag(m_ShowMovement, Show);
}

bool TSelectOutfitDialogController::showOutfit() const
{
    if (!m_pDialogData) {
        return false;
    }
    // In socket mode the setting that came with the socket decides and m_ShowOutfit is not looked
    // at.
    return dialogMode() == ConfigureShowOffSocket ? m_pDialogData->Socket.ShowOutfit != 0 : m_ShowOutfit;
}

void TSelectOutfitDialogController::setShowSummon(bool Show)
{
    setFlag(m_ShowSummon, Show);
}

void TSelectOutfitDialogController::setShowFloor(bool Show)
{
    setFlag(m_ShowFloor, Show);
}

void TSelectOutfitDialogController::setShowOnlyOwnOutfits(bool Show)
{
    setFlag(m_ShowOnlyOwnOutfits, Show);
}

void TSelectOutfitDialogController::setShowOnlyOwnMounts(bool Show)
{
    setFlag(m_ShowOnlyOwnMounts, Show);
}

// False outside socket mode, even if the data have ShowSocket set.
bool TSelectOutfitDialogController::showSocket() const
{
    return m_pDialogData && dialogMode() == ConfigureShowOffSocket && m_pDialogData->Socket.ShowSocket != 0;
}

void TSelectOutfitDialogController::setRandomMount(bool Random)
{
    setFlag(m_RandomMount, Random);
}

TSelectOutfitDialogController::ELookDirection TSelectOutfitDialogController::direction() const
{
    // The end marker of the enumeration is the bound: a number at or past it, or no data at all,
    // gives SOUTH.
    if (!m_pDialogData || m_pDialogData->Socket.LookDirection >= ELookDirection::_ECreatureLookDirection_AfterLast) {
        return ELookDirection::SOUTH;
    }
    return static_cast<ELookDirection>(m_pDialogData->Socket.LookDirection);
}

QObject* TSelectOutfitDialogController::outfitsModel() const
{
    return m_pOutfitsProxy.get();
}

QObject* TSelectOutfitDialogController::mountsModel() const
{
    return m_pMountsProxy.get();
}

QObject* TSelectOutfitDialogController::summonsModel() const
{
    return m_pSummonsProxy.get();
}

QObject* TSelectOutfitDialogController::presetsModel() const
{
    return m_pPresetsModel.get();
}

// Makes a new object on every call and leaves it to the QML engine to free. It is a copy, so what
// the view changes in it reaches m_pDialogData in no way; the choice comes back through
// setCharacterConfiguration. Without data it is a freshly constructed preset.
zarno::qmlcomponents::TOutfitPresetQmlType* TSelectOutfitDialogController::selectedOutfitPreset() const
{
    auto* pPreset = new zarno::qmlcomponents::TOutfitPresetQmlType();
    QQmlEngine::setObjectOwnership(pPreset, QQmlEngine::JavaScriptOwnership);
    if (!m_pDialogData) {
        return pPreset;
    }
    const auto& Data = *m_pDialogData;
    pPreset->setOutfitID(Data.CurrentOutfit.LookType);
    fillOutfitDialogColors(*pPreset->outfitColor(), Data.CurrentOutfit);
    // Bit 0 is the first add-on and bit 1 the second: Addons 2 gives false here and true on the
    // next line.
    pPreset->setOutfitFirstAddOn((Data.CurrentOutfit.Addons & 1U) != 0);
    pPreset->setOutfitSecondAddOn((Data.CurrentOutfit.Addons & 2U) != 0);
    pPreset->setMountID(Data.CurrentMount.LookType);
    fillOutfitDialogColors(*pPreset->mountColor(), Data.CurrentMount);
    pPreset->setSummonID(Data.CurrentSummon);
    return pPreset;
}

QVariantList TSelectOutfitDialogController::hsvColors()
{
    // Built on the first call and then shared by all later calls and controllers, since the
    // palette does not depend on the dialog.
    static const QVariantList Colors = [] {
        QVariantList List;
        for (int Index = 0; Index < OutfitDialogPaletteSize; ++Index) {
            List.append(QVariant::fromValue(zarno::shared::createColorFromEightBitHSV(Index)));
        }
        return List;
    }();
    return Colors;
}

bool TSelectOutfitDialogController::isMounted() const
{
    return m_pDialogData && m_pDialogData->IsMounted;
}

void TSelectOutfitDialogController::setCharacterConfiguration(
    zarno::qmlcomponents::TOutfitPresetQmlType* pOutfitPreset, int LookDirectionRaw, bool ShowSocket, bool MountCharacter)
{
    // An exception is logged and ends here, so it neither reaches the calling QML nor keeps the
    // dialog open. A null preset or missing data publishes nothing, yet the dialog closes all the
    // same.
    try {
        if (pOutfitPreset != nullptr && m_pDialogData) {
            publishCharacterConfiguration(*pOutfitPreset, LookDirectionRaw, ShowSocket, MountCharacter);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The outfit dialog could not confirm its choice:" << Error.what();
    }
    closeDialog();
}

// Reads m_pDialogData without a test of its own; the caller has made sure that it is set.
void TSelectOutfitDialogController::publishCharacterConfiguration(
    const zarno::qmlcomponents::TOutfitPresetQmlType& Preset, int LookDirectionRaw, bool ShowSocket,
    bool MountCharacter)
{
    const auto OutfitID = static_cast<quint16>(Preset.outfitID());
    const quint32 OutfitColors = packedOutfitDialogColors(*Preset.outfitColor());
    // The reverse of the split in selectedOutfitPreset: the first add-on alone gives 1, the second
    // alone 2, both give 3.
    const auto AddOns = static_cast<quint8>((Preset.outfitFirstAddOn() ? 1U : 0U) | (Preset.outfitSecondAddOn() ? 2U : 0U));
    const auto MountID = static_cast<quint16>(Preset.mountID());
    const quint32 MountColors = packedOutfitDialogColors(*Preset.mountColor());
    const auto& Data = *m_pDialogData;
    switch (Data.Mode) {
    case SelectOutfit:
        // The one mode that sends the summon and the random mount switch.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetPlayerOutfit>(OutfitID, OutfitColors,
            AddOns, MountID, MountColors, MountCharacter, static_cast<quint16>(Preset.summonID()), m_RandomMount));
        break;
    case HirelingSelectOutfit:
        // This action takes the add-ons as two flags instead of the packed bits, and neither mount
        // nor summon.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetHirelingOutfit>(OutfitID, OutfitColors,
            Preset.outfitFirstAddOn(), Preset.outfitSecondAddOn(), static_cast<qint32>(Data.Value)));
        break;
    case ConfigureShowOffSocket:
        // There is no flag for being mounted in this action, so an unmounted figure is sent as
        // mount 0. The mount colours go along in both cases.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetShowOffSocketConfiguration>(
            Data.Socket.Position, Data.Socket.Value, Data.Socket.ObjectTypeId, OutfitID, OutfitColors, AddOns,
            MountCharacter ? MountID : quint16(0), MountColors, static_cast<quint8>(LookDirectionRaw), ShowSocket));
        break;
    // TryOutfit ends up here: trying on an outfit sends nothing.
    default:
        break;
    }
}

void TSelectOutfitDialogController::onCancelClicked()
{
    closeDialog();
}

void TSelectOutfitDialogController::onClickedOpenStoreOffer(int offerID)
{
    // The dialog is closed before the store action goes out. offerID was passed by value, so it
    // outlives the view it came from.
    closeDialog();
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 4;
    Parameters.offerId = offerID;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

void TSelectOutfitDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TSelectOutfitDialogController::onShowDialogRequested()
{
    // Making the lists or the view can throw, and an exception must not leave a slot, as Qt does
    // not support that during signal delivery.
    try {
        openDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The outfit dialog could not open:" << Error.what();
        closeDialog();
    }
}

void TSelectOutfitDialogController::openDialog()
{
    // Without a storage or an offer the request is ignored, and a dialog that is already open
    // stays as it is.
    const auto pData = m_pOutfitDialogStorage ? m_pOutfitDialogStorage->getSelectOutfitDialogData() : nullptr;
    if (!pData) {
        return;
    }
    // The view reads its values once: an open view of an older offer goes first.
    if (m_pDialogItem != nullptr) {
        closeDialog();
    }
    // The lists come first because reading the looks can throw, in which case m_pDialogData is
    // left untouched. Data and mount switch must then be set before the view is made, since it
    // reads its values while it is built.
    buildLists(*pData);
    m_pDialogData = pData;
    m_RandomMount = pData->RandomMount;
    showDialogWithView();
    // The new offer can bring another mode and other owned ids, so the preset list is chosen again
    // and its ownership flags are worked out anew.
    onCharacterPresetsChanged();
}

bool TSelectOutfitDialogController::canBeColorized(quint16 OutfitID) const
{
    if (!m_pAppearanceInstanceFactory) {
        return false;
    }
    // Group 0 falls back to group 1 when the type has none; neither raises "invalid frame group requested".
    const auto& Type = m_pAppearanceInstanceFactory->appearanceType(EAppearanceKind::OUTFIT, OutfitID);
    // A second layer is what makes a look colourable: one layer gives false, two give true.
    return Type.frameGroupReference(EFrameGroup::OBJECT_INITIAL).layers > 1;
}

quint8 TSelectOutfitDialogController::showableAddOns(quint16 OutfitID, quint8 AddOns) const
{
    if (!m_pAppearanceInstanceFactory) {
        // With no assets to ask, the add-ons pass unchanged.
        return AddOns;
    }
    // An outfit the assets do not know shows as the factory's placeholder, one plain look without add-ons.
    if (!m_pAppearanceInstanceFactory->hasAppearanceType(EAppearanceKind::OUTFIT, OutfitID)) {
        return 0;
    }
    // One vertical pattern per look: the base, then one per add-on.
    const auto& Type = m_pAppearanceInstanceFactory->appearanceType(EAppearanceKind::OUTFIT, OutfitID);
    const quint32 Patterns = Type.frameGroupReference(EFrameGroup::OUTFIT_IDLE).patternHeight;
    if (Patterns == 1) {
        return 0;
    }
    // Drops the add-ons that have no pattern. With AddOns 3, a patternHeight of 2 leaves 1 and one
    // of 3 leaves 3; AddOns 2 with a patternHeight of 2 leaves 0.
    return static_cast<quint8>(AddOns & (Patterns == 2 ? 1U : 3U));
}

void TSelectOutfitDialogController::buildLists(const zarno::game::TSelectOutfitDialogData& Data)
{
    // One set for all three kinds, because the preset check looks up outfit, mount and summon ids
    // in the same way.
    std::unordered_set<quint16> Owned;
    std::vector<TCustomiseCharacterOutfitData> Outfits;
    for (const auto& Entry : Data.Outfits) {
        TCustomiseCharacterOutfitData Record;
        Record.OutfitID = Entry.LookType;
        Record.Name = Entry.Name;
        Record.Type = outfitDialogEntryType(Entry.Type);
        Record.OfferID = Entry.StoreOffer;
        // An outfit that is in no pair keeps its own id as counterpart.
        Record.OtherGenderOutfitID = Entry.LookType;
        // The first matching pair wins. With the pair (10, 20), outfit 10 gets counterpart 20 and
        // outfit 20 gets 10.
        for (const auto& [Male, Female] : Data.GenderPairs) {
            if (Male == Entry.LookType || Female == Entry.LookType) {
                Record.OtherGenderOutfitID = Male == Entry.LookType ? Female : Male;
                break;
            }
        }
        // A counterpart of 0 means there is none, and Gender then keeps its default. Otherwise the
        // first place of a pair is asked before the second, so an outfit found in both places
        // counts as male.
        if (Record.OtherGenderOutfitID != 0) {
            const auto isMale = [&](const auto& Pair) { return Pair.first == Entry.LookType; };
            const auto isFemale = [&](const auto& Pair) { return Pair.second == Entry.LookType; };
            if (std::any_of(Data.GenderPairs.begin(), Data.GenderPairs.end(), isMale)) {
                Record.Gender = OutfitGenderMale;
            } else if (std::any_of(Data.GenderPairs.begin(), Data.GenderPairs.end(), isFemale)) {
                Record.Gender = OutfitGenderFemale;
            }
        }
        Record.CanBeColorized = canBeColorized(Entry.LookType);
        Record.AddOns = showableAddOns(Entry.LookType, Entry.Addons);
        // Owning a look also counts as owning its counterpart, so a preset that names the other
        // gender's look still passes as owned. Counterpart 0 is no outfit and stays out of the
        // set.
        if (Record.Type == EOutfitDialogEntryType::OutfitTypeOwned) {
            Owned.insert(Record.OutfitID);
            if (Record.OtherGenderOutfitID != 0) {
                Owned.insert(Record.OtherGenderOutfitID);
            }
        }
        Outfits.push_back(Record);
    }
    // Mounts and summons get no gender and no add-ons here; those fields keep their defaults. The
    // lambda works on Owned by reference and adds the owned ones to it.
    const auto buildPlainList = [&](const std::vector<zarno::game::TSelectOutfitDialogData::TEntry>& Entries) {
        std::vector<TCustomiseCharacterOutfitData> List;
        for (const auto& Entry : Entries) {
            TCustomiseCharacterOutfitData Record;
            Record.OutfitID = Entry.LookType;
            Record.Name = Entry.Name;
            Record.Type = outfitDialogEntryType(Entry.Type);
            Record.OfferID = Entry.StoreOffer;
            Record.CanBeColorized = canBeColorized(Entry.LookType);
            if (Record.Type == EOutfitDialogEntryType::OutfitTypeOwned) {
                Owned.insert(Record.OutfitID);
            }
            List.push_back(Record);
        }
        return List;
    };
    // Both calls still add to Owned, so they have to run before it is moved into m_OwnedOutfitIDs.
    const auto Mounts = buildPlainList(Data.Mounts);
    const auto Summons = buildPlainList(Data.Summons);
    // Nothing changes before every look was read: a bad type leaves the last lists as they were.
    m_OwnedOutfitIDs = std::move(Owned);
    m_pOutfitsProxy->listModel().setItems(Outfits);
    m_pMountsProxy->listModel().setItems(Mounts);
    m_pSummonsProxy->listModel().setItems(Summons);
    // The proxies outlive the view, so the filter of the last opening is taken back before the new
    // lists are sorted.
    for (auto* pProxy : { m_pOutfitsProxy.get(), m_pMountsProxy.get(), m_pSummonsProxy.get() }) {
        pProxy->resetFilter();
        pProxy->sort(0, Qt::AscendingOrder);
    }
}

void TSelectOutfitDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/OutfitDialog.qml")));
    // True for antialiasing mode 1 only; without client options it is false.
    m_pDialogItem->setProperty(
        "clientSettingSmoothFiltering", m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1);
}

// Points into the storage, so a change made through it is a change of the stored presets. Null
// without a storage and in modes that have no presets, such as HirelingSelectOutfit. The pointer
// holds only as long as the storage does, so fetch it anew for each operation.
QJsonArray* TSelectOutfitDialogController::currentPresets() const
{
    if (!m_pOutfitDialogStorage) {
        return nullptr;
    }
    switch (dialogMode()) {
    case SelectOutfit:
        return &m_pOutfitDialogStorage->CharacterPresets;
    case ConfigureShowOffSocket:
        return &m_pOutfitDialogStorage->ShowOffSocketPresets;
    default:
        return nullptr;
    }
}

// Needs a storage. The callers come here only after currentPresets gave them a list, which proves
// there is one.
void TSelectOutfitDialogController::emitCurrentPresetsChanged() const
{
    if (dialogMode() == ConfigureShowOffSocket) {
        Q_EMIT m_pOutfitDialogStorage->configureShowOffSocketPresetsChanged();
    } else {
        Q_EMIT m_pOutfitDialogStorage->customizeCharacterPresetsChanged();
    }
}

void TSelectOutfitDialogController::onCharacterPresetsChanged()
{
    const QJsonArray* pPresets = currentPresets();
    std::vector<QJsonObject> Copy;
    if (pPresets != nullptr) {
        zarno::qmlcomponents::TOutfitPresetQmlType Preset;
        // Id 0 means nothing was chosen and needs no ownership. An owned outfit with mount 0 and a
        // summon that is not owned makes the whole preset not owned.
        const auto owned = [this](int ID) {
            return ID == 0 || m_OwnedOutfitIDs.count(static_cast<quint16>(ID)) != 0;
        };
        for (const QJsonValue& Value : *pPresets) {
            // A copy of the stored object, so the flag added below goes to the model and not into
            // the stored preset.
            QJsonObject Object = Value.toObject();
            if (Preset.canBeFilledFromJsonObject(Object)) {
                Preset.fromJsonObject(Object);
                Object.insert(QStringLiteral("everythingOwned"),
                    owned(Preset.outfitID()) && owned(Preset.mountID()) && owned(Preset.summonID()));
            }
            // An entry that cannot be read as a preset is kept as well, without a new flag. Rows
            // and array indices must agree, because saving, deleting and renaming address the
            // array by index.
            Copy.push_back(Object);
        }
    }
    // In a mode without presets the copy is empty, which clears the rows of the previous mode.
    m_pPresetsModel->setItems(Copy);
}

void TSelectOutfitDialogController::outfitPresetsSaveIndex(QJsonObject JsonObject, int Index)
{
    QJsonArray* pPresets = currentPresets();
    if (pPresets == nullptr) {
        return;
    }
    bool Changed = true;
    // With three presets, -1 appends a fourth, 2 replaces the third, and 3 is refused.
    if (Index == -1) {
        pPresets->append(JsonObject);
    } else if (Index >= 0 && Index < pPresets->size()) {
        pPresets->replace(Index, JsonObject);
    } else {
        Changed = false;
    }
    if (Changed) {
        // Without this the character's file would not be written again.
        Q_EMIT m_pOutfitDialogStorage->configurationChangedFromUserInput();
    }
    // Emitted for a refused index too; the model is then refilled with the unchanged presets.
    emitCurrentPresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsDeleteIndex(int Index)
{
    QJsonArray* pPresets = currentPresets();
    if (pPresets == nullptr || Index < 0 || Index >= pPresets->size()) {
        return;
    }
    // The array changes before the signals go out, because the slot behind them reads it to refill
    // the model.
    pPresets->removeAt(Index);
    Q_EMIT m_pOutfitDialogStorage->configurationChangedFromUserInput();
    emitCurrentPresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsRenameIndex(int Index)
{
    try {
        const QJsonArray* pPresets = currentPresets();
        if (pPresets == nullptr || Index < 0 || Index >= pPresets->size()) {
            return;
        }
        // Kept until the answer arrives, as textEntered carries the new name but not the preset it
        // is meant for.
        m_RenamePresetIndex = Index;
        zarno::qmlcomponents::TOutfitPresetQmlType Preset;
        Preset.fromJsonObject(pPresets->at(Index).toObject());
        m_pPresetRenameDialog->showWithText(Preset.name());
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The preset rename dialog could not open:" << Error.what();
    }
}

void TSelectOutfitDialogController::onPresetNameEntered(QString PlayerName)
{
    QJsonArray* pPresets = currentPresets();
    // Checked again, because presets may have been deleted or the mode may have changed while the
    // rename dialog was open.
    if (pPresets == nullptr || m_RenamePresetIndex < 0 || m_RenamePresetIndex >= pPresets->size()) {
        return;
    }
    // QJsonArray hands out a copy, so the changed object has to be put back with replace. Only the
    // name is overwritten; the other keys stay as they were.
    QJsonObject Object = pPresets->at(m_RenamePresetIndex).toObject();
    Object.insert(QStringLiteral("name"), PlayerName);
    pPresets->replace(m_RenamePresetIndex, Object);
    Q_EMIT m_pOutfitDialogStorage->configurationChangedFromUserInput();
    emitCurrentPresetsChanged();
}

void TSelectOutfitDialogController::copyToClipboard(QObject* pData)
{
    if (!m_pClipboardHelper) {
        return;
    }
    // The type of the object decides what is written. A null pointer or an object of another type
    // leaves the clipboard as it is.
    if (const auto* pColor = qobject_cast<zarno::qmlcomponents::TOutfitColorQmlType*>(pData)) {
        m_pClipboardHelper->setJsonObject(pColor->toJsonObject());
    } else if (const auto* pPreset = qobject_cast<zarno::qmlcomponents::TOutfitPresetQmlType*>(pData)) {
        m_pClipboardHelper->setJsonObject(pPreset->toJsonObject());
    }
}

QObject* TSelectOutfitDialogController::createFromClipboard()
{
    if (!m_pClipboardHelper) {
        return nullptr;
    }
    // Anything may be on the clipboard: only a short text that decodes to a colour or a preset is taken.
    const QString Text = m_pClipboardHelper->text();
    if (Text.isEmpty() || Text.size() > OutfitDialogClipboardTextLimit) {
        return nullptr;
    }
    const QJsonObject Object = m_pClipboardHelper->jsonObjectFromText(Text);
    QObject* pResult = nullptr;
    // The probes only test the text, so nothing is allocated for content that fits neither type.
    // The colour is asked first: an object that fits both is taken as a colour.
    zarno::qmlcomponents::TOutfitColorQmlType ColorProbe;
    zarno::qmlcomponents::TOutfitPresetQmlType PresetProbe;
    if (ColorProbe.canBeFilledFromJsonObject(Object)) {
        auto* pColor = new zarno::qmlcomponents::TOutfitColorQmlType();
        pColor->fromJsonObject(Object);
        pResult = pColor;
    } else if (PresetProbe.canBeFilledFromJsonObject(Object)) {
        auto* pPreset = new zarno::qmlcomponents::TOutfitPresetQmlType();
        pPreset->fromJsonObject(Object);
        pResult = pPreset;
    }
    if (pResult != nullptr) {
        // The new object has no parent, and the QML engine is made its owner so that it is freed
        // once the view no longer uses it.
        QQmlEngine::setObjectOwnership(pResult, QQmlEngine::JavaScriptOwnership);
    }
    return pResult;
}

} // namespace zarno::gamewindow
