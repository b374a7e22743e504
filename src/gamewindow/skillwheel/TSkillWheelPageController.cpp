/*
 * Drives the skill-wheel page: QML calls the slots here, they edit a copy of the storage's current
 * wheel and write it back, and the storage's change signals bring the page up to date.
 * refreshPage() rebuilds the tile and corner objects, the summary models and the information
 * objects from that wheel. Edits stay local until applyCurrentWheel() publishes a save action. A
 * second half keeps the stored presets in step with the wheel: refreshPresets() repairs them,
 * lists them and picks the one that matches. Questions to the user share one dialog and one
 * pending action, so an answer is carried out by whichever action was asked last.
 * connectToGameSession() has to supply a session before there is a wheel to show.
 */
#include "gamewindow/skillwheel/TSkillWheelPageController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/skillwheel/SkillWheelParameters.h"
#include "gamewindow/skillwheel/SkillWheelSessionAccess.h"
#include "gamewindow/skillwheel/SkillWheelSummaries.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "sessioninterface/IGameSession.h"
#include "skillwheel/TGameActionSaveSkillWheel.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/rules/ExportCode.h"

#include <QCollator>
#include <QLocale>
#include <QQuickWindow>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Values of the storage's getEditPermission(). Any other value, such as the 0 that
// editPermission() returns without a storage, allows neither adding nor taking points.
constexpr int WheelPageFullEditPermission = 1;
constexpr int WheelPageIncreaseOnlyPermission = 2;
// The same limit as in the dialog where names are typed; repairStoredPresets() cuts stored names
// to it.
constexpr int MaxPresetNameLength = TSkillWheelPresetManagmentDialogController::MaxNameLength;

// Two empty slots count as equal, and an empty one never equals a filled one. Filled slots must
// agree in id, affinity and all three modifiers, so the same gem id with another modifier is a
// difference.
bool sameGemSlot(const std::optional<::skillwheel::gems::TInventoryGem>& Left,
    const std::optional<::skillwheel::gems::TInventoryGem>& Right)
{
    if (!Left || !Right) {
        return Left.has_value() == Right.has_value();
    }
    return Left->gemId == Right->gemId && Left->affinity == Right->affinity
        && Left->firstBasicModifier == Right->firstBasicModifier
        && Left->secondBasicModifier == Right->secondBasicModifier && Left->supremeModifier == Right->supremeModifier;
}

// Yields 0 to 4, one for each quarter whose slots differ. selectMatchingPreset() uses it to decide
// between presets that are equally close in points.
int differingGemSlots(const ::skillwheel::TSkillWheel& Left, const ::skillwheel::TSkillWheel& Right)
{
    int Count = 0;
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        if (!sameGemSlot(Left.gems().getSlot(Quarter), Right.gems().getSlot(Quarter))) {
            ++Count;
        }
    }
    return Count;
}

// A preset fits into the wheel when no tile holds more points in the preset.
bool presetFitsIntoWheel(const ::skillwheel::TSkillWheel& Preset, const ::skillwheel::TSkillWheel& Wheel)
{
    for (unsigned Tile = 0; Tile < ::skillwheel::TileCount; ++Tile) {
        if (Preset.getTilePoints(Tile) > Wheel.getTilePoints(Tile)) {
            return false;
        }
    }
    return true;
}

// Yes carries the OK identifier and No the CANCEL one, so the dialog treats them as its ordinary
// pair. Return and Enter answer yes, Escape answers no.
std::vector<TMessageDialogButton> yesNoAsOkCancelButtons()
{
    return { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("yes"), TMessageDialogButton::RETURN_AND_ENTER_KEYS),
        TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("no"), TMessageDialogButton::ESCAPE_KEY) };
}

} // namespace

// Strict conversion for calls that need a real tile: -1, which means no tile in the selection
// slots, throws here too. The slots of the page call it inside guarded(), so a bad number ends in
// a log line and changes nothing.
unsigned skillGridTileIndex(int GridTileQML)
{
    // The QML enumeration numbers the tiles row by row, as the rules do.
    if (GridTileQML < 0 || GridTileQML >= static_cast<int>(::skillwheel::TileCount)) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<unsigned>(GridTileQML);
}

// Points moved by one click: 1 plain, 10 with Shift, 100 with Control, 1000 with both. Other
// modifiers are ignored, so Alt alone still gives 1. The pair has to be tested first, or Control
// alone would catch it.
int skillWheelStepSize(int KeyboardModifiers)
{
    const bool Shift = (KeyboardModifiers & Qt::ShiftModifier) != 0;
    const bool Control = (KeyboardModifiers & Qt::ControlModifier) != 0;
    if (Shift && Control) {
        return 1000;
    }
    if (Control) {
        return 100;
    }
    return Shift ? 10 : 1;
}

// Starts without a session. The dialogs and their connections are made once here and live as long
// as the page; connections to a storage are made per session in connectToGameSession() and kept in
// m_Connections.
TSkillWheelPageController::TSkillWheelPageController(
    QString PlannerUrl, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_PlannerUrl(std::move(PlannerUrl))
    , m_pConfirmationDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pExportDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pPresetDialog(std::make_unique<TSkillWheelPresetManagmentDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pSelectedTileInformation(std::make_unique<TTileInformation>())
    , m_pHoveredTileInformation(std::make_unique<TTileInformation>())
    , m_pSelectedLargePerkInformation(std::make_unique<TLargePerkInformation>())
    , m_pHoveredLargePerkInformation(std::make_unique<TLargePerkInformation>())
    , m_pSelectedVesselInformation(std::make_unique<TVesselInformation>())
    , m_pHoveredVesselInformation(std::make_unique<TVesselInformation>())
    , m_pSmallPerkSummaryModel(std::make_unique<TPerkInfoModel>())
    , m_pLargePerkSummaryModel(std::make_unique<TPerkInfoModel>())
    , m_pMediumPerkSummaryModel(std::make_unique<TPerkInfoModel>())
    , m_pVesselsSummaryModel(std::make_unique<TPerkInfoModel>())
    , m_pFullSummaryModel(std::make_unique<TPerkInfoModel>())
    , m_pPresetInfoModel(std::make_unique<TPresetInfoModel>())
{
    m_pConfirmationDialog->m_CloseOnButtonClick = true;
    m_pExportDialog->m_CloseOnButtonClick = true;
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TSkillWheelPageController::onMessageDialogAcceptClicked);
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
        &TSkillWheelPageController::onMessageDialogDiscardClicked);
    connect(m_pExportDialog.get(), &TMessageDialogController::buttonClicked, this,
        &TSkillWheelPageController::requestCopyExportCodeOrUrlToClipboardClicked);
    // Also after an answer, which is carried out before the dialog closes: one that comes later does nothing.
    connect(m_pConfirmationDialog.get(), &TDialogControllerBase::dialogClosed, this,
        [this] { m_PendingAction = NoPendingAction; });
    connect(m_pExportDialog.get(), &TDialogControllerBase::dialogClosed, this, [this] { m_ExportAsked = false; });
    connect(m_pPresetDialog.get(), &TSkillWheelPresetManagmentDialogController::newPresetName, this,
        &TSkillWheelPageController::onNewPresetName);
}

// clearData() comes first because it still works through the storage and may cause its signals;
// only then are the connections cut. The lists can still hold objects afterwards, for example when
// a step of clearData() threw before they were emptied, and these are deleted directly.
TSkillWheelPageController::~TSkillWheelPageController()
{
    clearData();
    m_Connections.disconnectAll();
    for (QObject* pObject : m_SkillParameters + m_CornerParameters) {
        delete pObject;
    }
}

// Keeps exceptions from leaving a slot, since Qt does not support throwing through signal
// delivery. What completes the logged sentence "could not ...". Work done before the throw is not
// undone, so steps should compute first and store last. Exceptions not derived from std::exception
// still pass through.
void TSkillWheelPageController::guarded(const char* What, const std::function<void()>& Step)
{
    try {
        Step();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The skill-wheel page could not" << What << ":" << Error.what();
    }
}

// Accepts null, which leaves the page without a storage and so without a wheel. The old storage is
// disconnected before it is released, so a late signal from it cannot refresh the page with the
// former character's data.
void TSkillWheelPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The questions were about the old session's character: none may send or change anything for the next one.
    m_pConfirmationDialog->closeDialog();
    m_pExportDialog->closeDialog();
    m_Connections.disconnectAll();
    m_pStorage.reset();
    m_GemObjects.clear();
    m_pGameSession = std::move(pGameSession);
    m_pPresetDialog->setGameSession(m_pGameSession);
    if (m_pGameSession) {
        m_pStorage = skillWheelStorageOf(m_pGameSession);
        if (const auto pAppearances = m_pGameSession->getAppearancesManager()) {
            m_GemObjects = pAppearances->skillWheelGemAppearanceTypes();
        }
    }
    if (m_pStorage) {
        using zarno::skillwheel::TSkillWheelStorage;
        // Both wheel signals lead to the same full refresh. A change of the server's wheel
        // additionally announces initialDataChanged, while a configuration change only rebuilds
        // the preset list.
        auto* pStorage = m_pStorage.get();
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::configurationChangedFromUserInput, this,
            &TSkillWheelPageController::updatePresetsInfoModelIfNeeded));
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::serverSkillWheelChanged, this,
            &TSkillWheelPageController::initialDataChanged));
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::serverSkillWheelChanged, this,
            &TSkillWheelPageController::onStorageWheelChanged));
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::currentSkillWheelChanged, this,
            &TSkillWheelPageController::onStorageWheelChanged));
    }
    // Guarded on its own so that the two signals below go out even if building the page fails;
    // otherwise bindings would keep showing values of the previous session.
    guarded("show the new session's wheel", [this] {
        refreshPage();
        updatePresetsInfoModelIfNeeded();
    });
    Q_EMIT initialDataChanged();
    Q_EMIT presetDataChanged();
}

// Returns a copy, so changing the result has no effect until it is passed to
// setCurrentSkillWheel(). A value also proves that m_pStorage is set, which is why callers that
// have tested the wheel use the storage without a test of their own.
std::optional<::skillwheel::TSkillWheel> TSkillWheelPageController::currentWheel() const
{
    return m_pStorage ? m_pStorage->getCurrentSkillWheel() : std::nullopt;
}

int TSkillWheelPageController::editPermission() const
{
    return m_pStorage ? m_pStorage->getEditPermission() : 0;
}

int TSkillWheelPageController::totalSkillPoints() const
{
    // Two signed 32-bit counts from the server: summed wide, then held to what an int can show.
    const qint64 Total = static_cast<qint64>(regularSkillPoints()) + specialSkillPoints();
    return static_cast<int>(
        std::clamp<qint64>(Total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int TSkillWheelPageController::regularSkillPoints() const
{
    return m_pStorage ? m_pStorage->getRegularSkillPoints() : 0;
}

int TSkillWheelPageController::specialSkillPoints() const
{
    return m_pStorage ? m_pStorage->getSpecialSkillPoints() : 0;
}

int TSkillWheelPageController::spentSkillPoints() const
{
    const auto Wheel = currentWheel();
    return Wheel ? Wheel->getSpentPoints() : 0;
}

// Never negative: with 500 points in total and 520 spent, as can happen after the total has
// dropped, this gives 0. The callers that add points therefore never ask for a negative amount.
qint64 TSkillWheelPageController::remainingSkillPoints() const
{
    return std::max<qint64>(0, static_cast<qint64>(totalSkillPoints()) - spentSkillPoints());
}

// Joins the names in the storage's order, separated by commas. Without a storage or an appearances
// manager the text is empty.
QString TSkillWheelPageController::bonusPointItemNames() const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!m_pStorage || !pAppearances) {
        return QString();
    }
    QStringList Names;
    for (const uint16_t Item : m_pStorage->getBonusPointItems()) {
        Names << pAppearances->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Item).name;
    }
    return Names.join(QStringLiteral(", "));
}

zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation TSkillWheelPageController::vocation() const
{
    using EVocation = zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation;
    const auto Wheel = currentWheel();
    const int Vocation = Wheel ? Wheel->getVocation() : -1;
    // The rules count vocations from 0 and the QML enumeration has None before them, hence the
    // shift by one: 0 becomes 1 and 3 becomes 4. No wheel, given as -1, and any number above 3
    // become None.
    return Vocation >= 0 && Vocation < 4 ? static_cast<EVocation>(Vocation + 1) : EVocation::None;
}

bool TSkillWheelPageController::isWheelDirty() const
{
    return m_pStorage && m_pStorage->currentDiffersFromServer();
}

// Taking points out needs full permission; the increase-only permission passes canBeIncreased()
// but not this.
bool TSkillWheelPageController::canBeDecreased() const
{
    return editPermission() == WheelPageFullEditPermission;
}

bool TSkillWheelPageController::canBeIncreased() const
{
    const int Permission = editPermission();
    return Permission == WheelPageFullEditPermission || Permission == WheelPageIncreaseOnlyPermission;
}

bool TSkillWheelPageController::isLocalPlayer() const
{
    return m_pStorage && m_pStorage->isLocalPlayer();
}

// True without a storage as well, because the total is then 0.
bool TSkillWheelPageController::isPreview() const
{
    return totalSkillPoints() == 0;
}

QString TSkillWheelPageController::playerName() const
{
    return m_pStorage ? m_pStorage->getPlayerName() : QString();
}

// Qt Quick's software renderer cannot run shader effects, so the page has to do without them
// there.
bool TSkillWheelPageController::rendererSupportsGraphicEffects() const
{
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software");
}

bool TSkillWheelPageController::canManagePresets() const
{
    return isLocalPlayer() && editPermission() == WheelPageFullEditPermission;
}

// Compares with the copy taken by loadPreset(), not with what is stored under the name now. If
// neither wheel exists they are equal and nothing is dirty; if just one exists they differ.
bool TSkillWheelPageController::isPresetDirty() const
{
    return currentWheel() != m_LoadedPresetWheel;
}

bool TSkillWheelPageController::morePresetsPossible() const
{
    return m_pStorage && m_pStorage->getPresets().size() < static_cast<std::size_t>(MaxPresets);
}

// At least two presets must exist, so that one is left to select after a deletion.
bool TSkillWheelPageController::deletePresetsPossible() const
{
    return m_pStorage && m_pStorage->getPresets().size() >= 2;
}

void TSkillWheelPageController::onStorageWheelChanged()
{
    guarded("refresh the wheel", [this] { refreshPage(); });
}

// Rebuilds everything from the current wheel. The closing dataChanged tells bindings to read again
// once models and information objects are up to date too; the one sent by
// updateSkillAndCornerParameters() comes before that.
void TSkillWheelPageController::refreshPage()
{
    updateSkillAndCornerParameters();
    updateSummaryModels();
    updateInformationObjects();
    Q_EMIT dataChanged();
}

void TSkillWheelPageController::updateSkillAndCornerParameters()
{
    // The old objects go first, so the lists stay empty if there is no wheel or if building the
    // new objects throws.
    clearSkillAndCornerParameters();
    if (const auto Wheel = currentWheel()) {
        m_SkillParameters = buildSkillWheelTileParameters(*Wheel);
        m_CornerParameters = buildSkillWheelCornerParameters(*Wheel);
    }
    Q_EMIT dataChanged();
}

void TSkillWheelPageController::clearSkillAndCornerParameters()
{
    if (m_SkillParameters.isEmpty() && m_CornerParameters.isEmpty()) {
        return;
    }
    // The members are emptied before the signal, so a binding that reads them in response finds
    // empty lists and lets go of the old objects, which this copy keeps reachable for deletion.
    const QList<QObject*> Old = m_SkillParameters + m_CornerParameters;
    m_SkillParameters.clear();
    m_CornerParameters.clear();
    Q_EMIT dataChanged();
    // Later, not at once: the view's delegates that showed them are released in the same deferred pass.
    for (QObject* pObject : Old) {
        pObject->deleteLater();
    }
}

// Without a wheel each model gets an empty list of rows, so no figures of an earlier wheel remain.
void TSkillWheelPageController::updateSummaryModels()
{
    const auto Wheel = currentWheel();
    m_pSmallPerkSummaryModel->setItems(Wheel ? smallPerkSummaryRows(*Wheel) : TPerkInfoRows());
    m_pLargePerkSummaryModel->setItems(Wheel ? largePerkSummaryRows(*Wheel) : TPerkInfoRows());
    m_pMediumPerkSummaryModel->setItems(Wheel ? mediumPerkSummaryRows(*Wheel) : TPerkInfoRows());
    m_pVesselsSummaryModel->setItems(Wheel ? vesselsSummaryRows(*Wheel) : TPerkInfoRows());
    m_pFullSummaryModel->setItems(Wheel ? fullSummaryRows(*Wheel) : TPerkInfoRows());
}

// The selections survive a change of the wheel: the same tile or quarter is filled again from the
// new one, so the details shown follow each edit.
void TSkillWheelPageController::updateInformationObjects()
{
    updateTileInformation(*m_pSelectedTileInformation, m_SelectedTile);
    updateTileInformation(*m_pHoveredTileInformation, m_HoveredTile);
    updateLargePerkInformation(*m_pSelectedLargePerkInformation, m_SelectedLargePerk);
    updateLargePerkInformation(*m_pHoveredLargePerkInformation, m_HoveredLargePerk);
    updateVesselInformation(*m_pSelectedVesselInformation, m_SelectedVessel);
    updateVesselInformation(*m_pHoveredVesselInformation, m_HoveredVessel);
}

void TSkillWheelPageController::updateTileInformation(
    TTileInformation& Information, const std::optional<unsigned>& Tile)
{
    const auto Wheel = currentWheel();
    if (Wheel && Tile) {
        Information.fillTileInformation(*Wheel, *Tile);
    } else {
        Information.clearTileInformation();
    }
}

void TSkillWheelPageController::updateLargePerkInformation(
    TLargePerkInformation& Information, const std::optional<int>& Quarter)
{
    const auto Wheel = currentWheel();
    if (Wheel && Quarter) {
        Information.fillLargePerkInformation(*Wheel, *Quarter);
    } else {
        Information.clearLargePerkInformation();
    }
}

void TSkillWheelPageController::updateVesselInformation(
    TVesselInformation& Information, const std::optional<int>& Quarter)
{
    const auto Wheel = currentWheel();
    // Gem pictures come from m_GemObjects, which is filled from the session, so a session is
    // required here besides the wheel and the quarter.
    if (Wheel && Quarter && m_pGameSession) {
        Information.fillVesselInformation(*Wheel, *Quarter, m_GemObjects);
    } else {
        Information.clearVesselInformation();
    }
}

namespace {

// -1 clears a selection; a quarter outside 0 to 3 is no quarter of the wheel.
std::optional<int> skillWheelQuarterSelection(int QuarterQML)
{
    if (QuarterQML == -1) {
        return std::nullopt;
    }
    if (QuarterQML < 0 || QuarterQML > 3) {
        throw std::runtime_error("unhandled enum value");
    }
    return QuarterQML;
}

// Selection slots accept -1 as "nothing", for instance when the pointer leaves a tile; other
// numbers must pass the strict check of skillGridTileIndex().
std::optional<unsigned> skillWheelTileSelection(int GridTileQML)
{
    if (GridTileQML == -1) {
        return std::nullopt;
    }
    return skillGridTileIndex(GridTileQML);
}

} // namespace

void TSkillWheelPageController::onGridTileSelected(int GridTileQML)
{
    guarded("select a tile", [&] {
        // The conversion runs before the assignment, so an invalid number throws while the former
        // selection and its information are still intact. The other selection and hover slots work
        // the same way.
        m_SelectedTile = skillWheelTileSelection(GridTileQML);
        updateTileInformation(*m_pSelectedTileInformation, m_SelectedTile);
    });
}

void TSkillWheelPageController::onGridTileHovered(int GridTileQML)
{
    guarded("hover a tile", [&] {
        m_HoveredTile = skillWheelTileSelection(GridTileQML);
        updateTileInformation(*m_pHoveredTileInformation, m_HoveredTile);
    });
}

void TSkillWheelPageController::onLargePerkSelected(int QuarterQML)
{
    guarded("select a large perk", [&] {
        m_SelectedLargePerk = skillWheelQuarterSelection(QuarterQML);
        updateLargePerkInformation(*m_pSelectedLargePerkInformation, m_SelectedLargePerk);
    });
}

void TSkillWheelPageController::onLargePerkHovered(int QuarterQML)
{
    guarded("hover a large perk", [&] {
        m_HoveredLargePerk = skillWheelQuarterSelection(QuarterQML);
        updateLargePerkInformation(*m_pHoveredLargePerkInformation, m_HoveredLargePerk);
    });
}

void TSkillWheelPageController::onVesselSelected(int QuarterQML)
{
    guarded("select a vessel", [&] {
        m_SelectedVessel = skillWheelQuarterSelection(QuarterQML);
        updateVesselInformation(*m_pSelectedVesselInformation, m_SelectedVessel);
    });
}

void TSkillWheelPageController::onVesselHovered(int QuarterQML)
{
    guarded("hover a vessel", [&] {
        m_HoveredVessel = skillWheelQuarterSelection(QuarterQML);
        updateVesselInformation(*m_pHoveredVesselInformation, m_HoveredVessel);
    });
}

// Drops both the selected and the hovered state together with the information shown for them. The
// vessel selections are not touched.
void TSkillWheelPageController::clearTileAndLargePerkSelections()
{
    m_SelectedTile.reset();
    m_HoveredTile.reset();
    m_SelectedLargePerk.reset();
    m_HoveredLargePerk.reset();
    m_pSelectedTileInformation->clearTileInformation();
    m_pHoveredTileInformation->clearTileInformation();
    m_pSelectedLargePerkInformation->clearLargePerkInformation();
    m_pHoveredLargePerkInformation->clearLargePerkInformation();
}

void TSkillWheelPageController::clearSelection()
{
    clearTileAndLargePerkSelections();
}

// The single place where points of one tile change. It edits a copy and stores it only on success,
// and the page then refreshes through the storage's signal. Callers check permission and remaining
// points beforehand; this method does not. A positive Amount adds points and a negative one takes
// them out.
void TSkillWheelPageController::changeTile(unsigned Tile, qint64 Amount)
{
    auto Wheel = currentWheel();
    // Held to 32 bits before the cast, as changeTilePoints() takes an int32_t and a larger amount
    // would turn into a different number.
    const qint64 Bounded
        = std::clamp<qint64>(Amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    // A refused change leaves the wheel and emits nothing.
    if (Wheel && Bounded != 0 && Wheel->changeTilePoints(Tile, static_cast<int32_t>(Bounded))) {
        m_pStorage->setCurrentSkillWheel(*Wheel);
    }
}

// Asks for as much as the tile can hold or the player still has, whichever is less: with 30 points
// remaining and a maximum of 100, the request is 30. With none remaining it is 0, which
// changeTile() ignores.
void TSkillWheelPageController::fillSkill(int GridTileQML)
{
    guarded("fill a tile", [&] {
        const unsigned Tile = skillGridTileIndex(GridTileQML);
        const auto Wheel = currentWheel();
        if (!Wheel || !canBeIncreased() || !Wheel->canIncreaseTile(Tile)) {
            return;
        }
        changeTile(Tile, std::min<qint64>(remainingSkillPoints(), Wheel->configuration().getMaxPoints(Tile)));
    });
}

void TSkillWheelPageController::addToSkill(int GridTileQML, int KeyboardModifiers)
{
    guarded("add to a tile", [&] {
        const unsigned Tile = skillGridTileIndex(GridTileQML);
        const auto Wheel = currentWheel();
        if (!Wheel || !canBeIncreased() || !Wheel->canIncreaseTile(Tile)) {
            return;
        }
        // The step shrinks to what remains: Control asks for 100, but with 40 points left 40 are
        // added.
        changeTile(Tile, std::min<qint64>(remainingSkillPoints(), skillWheelStepSize(KeyboardModifiers)));
    });
}

void TSkillWheelPageController::removeFromSkill(int GridTileQML, int KeyboardModifiers)
{
    guarded("take from a tile", [&] {
        const unsigned Tile = skillGridTileIndex(GridTileQML);
        const auto Wheel = currentWheel();
        if (!Wheel || !canBeDecreased() || !Wheel->canDecreaseTile(Tile)) {
            return;
        }
        // Limited to the points on the tile: 7 points and a Control click give -7, not -100. The
        // negation makes it a removal.
        changeTile(Tile, -std::min<qint64>(Wheel->getTilePoints(Tile), skillWheelStepSize(KeyboardModifiers)));
    });
}

void TSkillWheelPageController::clearSkill(int GridTileQML)
{
    guarded("empty a tile", [&] {
        const unsigned Tile = skillGridTileIndex(GridTileQML);
        const auto Wheel = currentWheel();
        if (!Wheel || !canBeDecreased() || !Wheel->canDecreaseTile(Tile)) {
            return;
        }
        changeTile(Tile, -static_cast<qint64>(Wheel->getTilePoints(Tile)));
    });
}

// One click that fills or empties. An open tile below its maximum is raised while points remain;
// otherwise a tile that is full, or any removable tile once nothing remains, is emptied. If points
// remain but the tile is partly filled and may not be increased, nothing happens. Edit permission
// is left to the methods called, which test it themselves.
void TSkillWheelPageController::onGridTileRightClicked(int GridTileQML, int KeyboardModifiers)
{
    guarded("answer a right click", [&] {
        const unsigned Tile = skillGridTileIndex(GridTileQML);
        const auto Wheel = currentWheel();
        if (!Wheel) {
            return;
        }
        const int Points = Wheel->getTilePoints(Tile);
        const int Maximum = Wheel->configuration().getMaxPoints(Tile);
        const qint64 Remaining = remainingSkillPoints();
        // Any modifier chooses the stepwise path, not just Shift and Control: with Alt alone
        // addToSkill() adds a single point, while a plain right click fills the tile.
        const bool AnyModifier = (KeyboardModifiers & Qt::KeyboardModifierMask) != 0;
        if (Wheel->canIncreaseTile(Tile) && Points < Maximum && Remaining > 0) {
            if (AnyModifier) {
                addToSkill(GridTileQML, KeyboardModifiers);
            } else {
                fillSkill(GridTileQML);
            }
        } else if (Wheel->canDecreaseTile(Tile) && (Points == Maximum || Remaining == 0)) {
            clearSkill(GridTileQML);
        }
    });
}

// Clears the points of the current wheel only. The server's wheel stays as it is until the change
// is applied, so isWheelDirty() can report the difference.
void TSkillWheelPageController::restSkillGrid()
{
    guarded("reset the points", [this] {
        auto Wheel = currentWheel();
        if (Wheel) {
            Wheel->clearPoints();
            m_pStorage->setCurrentSkillWheel(*Wheel);
        }
    });
}

void TSkillWheelPageController::changedGem(int QuarterQML)
{
    const auto Wheel = currentWheel();
    if (!Wheel || QuarterQML == -1) {
        return;
    }
    // An empty socket sends no id, so the atelier is still requested, just without a particular
    // gem.
    const auto GemId = Wheel->gems().getSocketedGemId(QuarterQML);
    Q_EMIT requestShowGemAtelier(GemId ? std::optional<int>(*GemId) : std::nullopt);
}

// Saves the preset before asking for the apply, so the edits are kept under the current name even
// when applyCurrentWheel() declines to send a wheel whose grid is not valid.
void TSkillWheelPageController::requestSaveCurrentPreset()
{
    guarded("apply the wheel", [this] {
        if (const auto Wheel = currentWheel()) {
            m_pStorage->savePreset(m_CurrentPresetName, *Wheel);
        }
        applyCurrentWheel();
    });
}

void TSkillWheelPageController::applyCurrentWheel()
{
    const auto Wheel = currentWheel();
    // A wheel against the path rule is never sent.
    if (!Wheel || !Wheel->grid().isValid()) {
        return;
    }
    // Announced before the action is published, so that listeners are prepared before anything the
    // save sets off can reach them. The preset is written in between, which keeps it equal to the
    // wheel being sent.
    Q_EMIT preapareToSkipNextOpenForOwnPlayer();
    m_pStorage->savePreset(m_CurrentPresetName, *Wheel);
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSaveSkillWheel>(*Wheel));
}

// There is one confirmation dialog and one pending action: a newer question overwrites the action
// of an unanswered one. The action is set before the dialog is shown, so an answer always finds
// it.
void TSkillWheelPageController::askQuestion(EPendingAction Action, const QString& Caption, const QString& Text,
    const std::vector<TMessageDialogButton>& Buttons)
{
    m_PendingAction = Action;
    m_pConfirmationDialog->showMessage(Caption, Text, Buttons);
}

// Closes at once if nothing differs from the server's wheel. Otherwise closeConfirmed waits for
// the answer: yes applies the wheel first, no closes without applying.
void TSkillWheelPageController::requestClose()
{
    if (m_pStorage && m_pStorage->currentDiffersFromServer()) {
        askQuestion(CloseWithChanges, qtTrId("skill_wheel_warning_closing_without_saving_title"),
            qtTrId("skill_wheel_warning_closing_without_saving"), yesNoAsOkCancelButtons());
        return;
    }
    Q_EMIT closeConfirmed();
}

void TSkillWheelPageController::onMessageDialogAcceptClicked()
{
    // Taken and reset in one step, before anything is carried out, so a second click on the same
    // question finds no action and does nothing.
    const int Action = std::exchange(m_PendingAction, NoPendingAction);
    guarded("carry out the answer", [&] {
        switch (Action) {
        case CloseWithChanges:
            applyCurrentWheel();
            Q_EMIT closeConfirmed();
            break;
        case SwitchPresetWithChanges:
            savePresetChangesThanSwapPreset();
            break;
        case DeletePreset:
            if (m_pStorage) {
                m_pStorage->removePreset(m_CurrentPresetName);
                if (!m_pPresetInfoModel->items().empty()) {
                    // The successor is the first row of the name-sorted model. Changes are ignored
                    // because the edited preset is gone, and because a question asked during an
                    // answer would lose its pending action when the dialog closes.
                    selectPresetByName(m_pPresetInfoModel->items().front().name, true);
                }
            }
            break;
        default:
            break;
        }
    });
}

// Only two questions give "no" a meaning: closing goes ahead without applying, and switching drops
// the edits. After a deletion question or a notice nothing is left to do.
void TSkillWheelPageController::onMessageDialogDiscardClicked()
{
    const int Action = std::exchange(m_PendingAction, NoPendingAction);
    guarded("carry out the answer", [&] {
        if (Action == CloseWithChanges) {
            Q_EMIT closeConfirmed();
        } else if (Action == SwitchPresetWithChanges) {
            discardPresetChangesThanSwapPreset();
        }
    });
}

void TSkillWheelPageController::requestCopyExportCodeToClipboard()
{
    guarded("copy the code", [this] {
        if (const auto Wheel = currentWheel()) {
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(
                QString::fromStdString(::skillwheel::createExportCode(*Wheel))));
        }
    });
}

void TSkillWheelPageController::requestCopyExportCodeOrUrlToClipboardClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier, bool /*CheckBoxIsChecked*/)
{
    // Accepts one click per request and ignores any that arrives when no export was asked for.
    // Closing the dialog resets the flag as well.
    if (!std::exchange(m_ExportAsked, false)) {
        return;
    }
    // OK stands for the bare code, USER_DEFINED for the planner address with the code appended,
    // and other buttons copy nothing.
    if (ButtonIdentifier == TMessageDialogButton::OK) {
        requestCopyExportCodeToClipboard();
        return;
    }
    if (ButtonIdentifier != TMessageDialogButton::USER_DEFINED) {
        return;
    }
    guarded("copy the planner link", [this] {
        if (const auto Wheel = currentWheel()) {
            // The configured address ends with the query that introduces the code.
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(
                m_PlannerUrl + QString::fromStdString(::skillwheel::createExportCode(*Wheel))));
        }
    });
}

void TSkillWheelPageController::requestExportPresetClicked()
{
    m_ExportAsked = true;
    m_pExportDialog->showMessage(qtTrId("copy_to_clipboard"),
        qtTrId("skill_wheel_dialog_copy_exportstring_to_clipboard"),
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("skill_wheel_dialog_copy_code")),
            TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("skill_wheel_dialog_copy_url")),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE_KEY) });
}

void TSkillWheelPageController::setShowFullSummary(bool Show)
{
    if (Show != m_ShowFullSummary) {
        m_ShowFullSummary = Show;
        Q_EMIT summaryModeChanged();
    }
}

// Replaces the local edits with the server's wheel, then matches the presets again, since the
// selected one may no longer equal the current wheel.
void TSkillWheelPageController::useServerSkillWheelAsCurrent()
{
    guarded("take the server's wheel", [this] {
        const auto Server = m_pStorage ? m_pStorage->getServerSkillWheel() : std::nullopt;
        if (Server) {
            m_pStorage->setCurrentSkillWheel(*Server);
            refreshPresets();
        }
    });
}

void TSkillWheelPageController::showDialogTab()
{
    clearTileAndLargePerkSelections();
    // The flag holds for one opening: it is cleared as it is read, and that opening leaves presets
    // and current wheel as they are.
    if (std::exchange(m_SkipRefresh, false)) {
        return;
    }
    guarded("match the presets", [this] { refreshPresets(); });
}

void TSkillWheelPageController::hideDialogTab()
{
    // Closing the dialogs also drops the pending action and the export request through their
    // dialogClosed handlers. The skip flag is reset so that it cannot suppress the refresh of a
    // later, unrelated opening.
    clearTileAndLargePerkSelections();
    m_pConfirmationDialog->closeDialog();
    m_pExportDialog->closeDialog();
    m_pPresetDialog->closeDialog();
    m_SkipRefresh = false;
}

void TSkillWheelPageController::clearData()
{
    guarded("reset the page", [this] {
        if (m_pStorage) {
            // Reset first, because the storage's signals can rebuild the tile objects; they are
            // cleared afterwards.
            m_pStorage->resetCurrentSkillWheel();
        }
        clearSkillAndCornerParameters();
        clearTileAndLargePerkSelections();
        m_pSmallPerkSummaryModel->clearItems();
        m_pLargePerkSummaryModel->clearItems();
        m_pMediumPerkSummaryModel->clearItems();
        Q_EMIT dataChanged();
        refreshPresets();
    });
}

// Presets.

bool TSkillWheelPageController::presetsApply() const
{
    return m_pStorage && m_pStorage->isLocalPlayer() && totalSkillPoints() != 0;
}

void TSkillWheelPageController::setCurrentPresetName(const QString& Name)
{
    if (Name != m_CurrentPresetName) {
        m_CurrentPresetName = Name;
        Q_EMIT presetDataChanged();
    }
}

// Requires a storage, which selectPresetByName() has checked. The loaded copy is set before the
// current wheel, so whoever asks isPresetDirty() in response to the wheel's change is already
// compared with the new preset. If the name is not stored, the current wheel is kept.
void TSkillWheelPageController::loadPreset(const QString& Name)
{
    m_LoadedPresetWheel = m_pStorage->getPreset(Name);
    if (m_LoadedPresetWheel) {
        m_pStorage->setCurrentSkillWheel(*m_LoadedPresetWheel);
    }
}

// An unknown name clears the selection and leaves the wheel alone. The current name reloads it.
// Another name is loaded directly if the present preset no longer exists, has no edits, or
// IgnoreChanges is set; otherwise the user is asked and the switch waits for the answer.
void TSkillWheelPageController::selectPresetByName(const QString& PresetName, bool IgnoreChanges)
{
    guarded("select a preset", [&] {
        if (!m_pStorage) {
            return;
        }
        if (!m_pStorage->hasPreset(PresetName)) {
            setCurrentPresetName(QString());
            return;
        }
        if (PresetName == m_CurrentPresetName) {
            // The stored content again: unsaved edits are dropped without a question.
            loadPreset(PresetName);
            return;
        }
        if (!m_pStorage->hasPreset(m_CurrentPresetName) || !isPresetDirty() || IgnoreChanges) {
            loadPreset(PresetName);
            m_CurrentPresetName = PresetName;
            Q_EMIT presetDataChanged();
            return;
        }
        // Remembered for the answer, since the dialog's signals carry no preset name.
        m_PendingPresetName = PresetName;
        askQuestion(SwitchPresetWithChanges, qtTrId("skill_wheel_warning_closing_without_saving_title"),
            qtTrId("skill_wheel_warning_switch_preset_without_saving").arg(m_CurrentPresetName),
            yesNoAsOkCancelButtons());
    });
}

// The order matters: selecting a preset replaces the current wheel, so the edits must be saved and
// sent first.
void TSkillWheelPageController::savePresetChangesThanSwapPreset()
{
    // The pending name stays until the server's answer to the apply has been matched against the presets.
    requestSaveCurrentPreset();
    selectPresetByName(m_PendingPresetName, true);
}

void TSkillWheelPageController::discardPresetChangesThanSwapPreset()
{
    selectPresetByName(m_PendingPresetName, true);
    // Cleared only after the selection, which receives this very string by reference; clearing it
    // earlier would pass on an empty name.
    m_PendingPresetName.clear();
}

void TSkillWheelPageController::requestDeletePresetClicked()
{
    askQuestion(DeletePreset, qtTrId("warning"),
        qtTrId("skill_wheel_dialog_delete_preset_text").arg(m_CurrentPresetName), yesNoMessageDialogButtons());
}

void TSkillWheelPageController::requestRenamePresetClicked()
{
    m_pPresetDialog->showForPreset(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::EManageMode::Rename);
}

void TSkillWheelPageController::requestNewPresetClicked()
{
    m_pPresetDialog->showForPreset(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::EManageMode::NewEmptyPreset);
}

void TSkillWheelPageController::requestImportPresetClicked()
{
    m_pPresetDialog->showForPreset(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::EManageMode::ImportPreset);
}

void TSkillWheelPageController::onNewPresetName(const QString& PresetName)
{
    guarded("take the new preset", [&] {
        // The new preset is repaired before it is loaded, so the wheel taken from it already
        // respects the point total and the gems the player owns.
        repairStoredPresets();
        selectPresetByName(PresetName, true);
    });
}

// Outside the conditions for managing presets the model gets no rows and a total of 0, which
// clears what an earlier character left there.
void TSkillWheelPageController::updatePresetsInfoModelIfNeeded()
{
    std::vector<TPresetInfo> Rows;
    int Total = 0;
    if (m_pStorage && m_pStorage->isLocalPlayer() && editPermission() == WheelPageFullEditPermission) {
        for (const auto& [Name, Wheel] : m_pStorage->getPresets()) {
            ::skillwheel::TSkillWheel WithoutGems(Wheel.getVocation(), Wheel.configuration());
            WithoutGems.grid() = Wheel.grid();
            Rows.push_back({ Name, WithoutGems });
        }
        Total = totalSkillPoints();
    }
    // Names as the player's language orders them: runs of digits by their value, case aside ("Hunt 9" before
    // "hunt 10"), an accented letter beside its plain one.
    QCollator Collator { QLocale() };
    Collator.setNumericMode(true);
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that compare equal, such as "Hunt" and "hunt", keep their stored order, so rows do not
    // swap places between updates.
    std::stable_sort(Rows.begin(), Rows.end(), [&Collator](const TPresetInfo& Left, const TPresetInfo& Right) {
        return Collator.compare(Left.name, Right.name) < 0;
    });
    m_pPresetInfoModel->setTotalSkillPoints(Total);
    m_pPresetInfoModel->setItems(Rows);
    // The preset buttons follow the stored presets.
    Q_EMIT presetDataChanged();
}

// Repair comes first, so that listing and matching see only usable presets. A switch left pending
// by savePresetChangesThanSwapPreset() comes last, because matching selects a preset of its own
// and would override it. If presets do not apply now, the name is kept for a later refresh.
void TSkillWheelPageController::refreshPresets()
{
    repairStoredPresets();
    updatePresetsInfoModelIfNeeded();
    selectMatchingPreset();
    if (!m_PendingPresetName.isEmpty() && presetsApply()) {
        selectPresetByName(m_PendingPresetName, true);
        m_PendingPresetName.clear();
    }
}

// Rebuilds the stored presets so that each one can be used by this character: foreign or invalid
// ones are dropped, points are cut to the total, and gems are replaced by owned ones or removed.
// The user is told only if Changed was set. If nothing survives, the current wheel becomes the
// default preset.
void TSkillWheelPageController::repairStoredPresets()
{
    const auto Current = currentWheel();
    if (!presetsApply() || !Current || !m_pGameSession) {
        return;
    }
    const int Vocation = playerWheelVocation(m_pGameSession);
    const int Total = totalSkillPoints();
    zarno::skillwheel::TSkillWheelStorage::TPresets Result;
    bool Changed = false;
    // Taken by value on purpose: the preset is altered below, while the stored one stays untouched
    // until setPresets().
    for (auto [Name, Preset] : m_pStorage->getPresets()) {
        if (Preset.getVocation() != Vocation || !Preset.grid().isValid()) {
            Changed = true;
            continue;
        }
        // limitSpentPoints() stands on the left because || stops at the first true value; the
        // other way round, presets after the first change would no longer be limited.
        Changed = Preset.limitSpentPoints(Total) || Changed;
        for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
            const auto Slot = Preset.gems().getSlot(Quarter);
            if (!Slot) {
                continue;
            }
            // The gem from the inventory replaces the stored copy, so the preset refers to what
            // the player has now. This alone does not count as a change; losing a gem does.
            if (const auto Owned = m_pStorage->findMatchingInventoryGem(*Slot)) {
                Preset.gems().socketGem(*Owned);
            } else {
                Preset.gems().unsocketGem(Quarter);
                Changed = true;
            }
        }
        // Shortened names can coincide, and then the later preset replaces the earlier one. The
        // limit is checked after inserting, so at most MaxPresets are kept and any others are left
        // out.
        Result.insert_or_assign(Name.left(MaxPresetNameLength), Preset);
        if (Result.size() >= static_cast<std::size_t>(MaxPresets)) {
            break;
        }
    }
    m_pStorage->setPresets(Result);
    if (Result.empty()) {
        storeCurrentWheelAsDefaultPreset();
    }
    if (Changed) {
        showPresetsAdjustedNotice();
    }
}

// Finds the preset that stands for the current wheel. The selected one wins if it is equal.
// Otherwise the closest fitting one is chosen, where fitting means that the wheel could have grown
// from it by adding points. If none fits, the wheel is stored as the default preset.
void TSkillWheelPageController::selectMatchingPreset()
{
    const auto Current = currentWheel();
    if (!presetsApply() || !Current) {
        selectPresetByName(QString(), true);
        return;
    }
    QString Match;
    const auto Selected = m_pStorage->getPreset(m_CurrentPresetName);
    if (Selected && *Selected == *Current) {
        Match = m_CurrentPresetName;
    } else {
        int BestDifference = std::numeric_limits<int>::max();
        // Above the largest possible result of 4 differing slots.
        int BestGemDifferences = 255;
        for (const auto& [Name, Preset] : m_pStorage->getPresets()) {
            if (!presetFitsIntoWheel(Preset, *Current)) {
                continue;
            }
            const int Difference = Current->getSpentPoints() - Preset.getSpentPoints();
            const int GemDifferences = differingGemSlots(Preset, *Current);
            // Fewest missing points win, then fewest differing gems. With 300 points spent, a
            // fitting preset of 280 (difference 20) beats one of 250 (difference 50). On a full
            // tie the one visited first stays.
            if (Difference < BestDifference || (Difference == BestDifference && GemDifferences < BestGemDifferences)) {
                Match = Name;
                BestDifference = Difference;
                BestGemDifferences = GemDifferences;
            }
        }
    }
    // Still null means that no preset fitted; a chosen name would have been assigned above.
    if (Match.isNull()) {
        storeCurrentWheelAsDefaultPreset();
        return;
    }
    const auto Matched = m_pStorage->getPreset(Match);
    if (!Matched || *Matched != *Current) {
        // The closest preset becomes what the server holds.
        m_pStorage->savePreset(Match, *Current);
        showPresetsAdjustedNotice();
    }
    // Changes are not ignored here: if the match is another preset than the selected one and that
    // has edits, the user is asked before the switch.
    selectPresetByName(Match, false);
}

// Writes the current wheel under the default name, replacing a preset already stored there, then
// tells the user and selects it.
void TSkillWheelPageController::storeCurrentWheelAsDefaultPreset()
{
    const auto Current = currentWheel();
    if (!presetsApply() || !Current) {
        return;
    }
    auto Presets = m_pStorage->getPresets();
    // Room is needed only when the list is full and the default name is new. The preset with the
    // fewest spent points gives way; among equals it is the first.
    if (Presets.size() >= static_cast<std::size_t>(MaxPresets) && Presets.count(DefaultPresetName) == 0) {
        auto Fewest = Presets.begin();
        for (auto It = Presets.begin(); It != Presets.end(); ++It) {
            if (It->second.getSpentPoints() < Fewest->second.getSpentPoints()) {
                Fewest = It;
            }
        }
        Presets.erase(Fewest);
    }
    Presets.insert_or_assign(DefaultPresetName, *Current);
    m_pStorage->setPresets(Presets);
    showPresetsAdjustedNotice();
    selectPresetByName(DefaultPresetName, true);
}

// Uses the shared question dialog, but its action has no branch in the answer handlers, so
// confirming it just closes the notice.
void TSkillWheelPageController::showPresetsAdjustedNotice()
{
    askQuestion(PresetsAdjustedNotice, qtTrId("info"), qtTrId("skill_wheel_dialog_presets_adjusted"),
        okAsCancelMessageDialogButtons());
}

} // namespace zarno::gamewindow

#include "moc_TSkillWheelPageController.cpp"
