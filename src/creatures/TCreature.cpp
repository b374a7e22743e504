/*
 * Holds the state of one creature and keeps its outfit, mount, placeholder and movement tween in
 * step with it. A move arrives through startStep, which sets the facing and feeds the tween;
 * animate then has to be called with the current time to advance the tween, both animations and
 * the temporary mark. Facing, mounting and new instances reach the pictures through
 * updateOutfitAndMount. Many plain setters emit nothing, while position, the guild, party and
 * killer flags and the inspection state have signals.
 */
#include "creatures/TCreature.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/CreatureMarkFlags.h"
#include "creatures/MoveDirections.h"
#include "creatures/TCreatureMovementTween.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStep.h"
#include "shared/text/WordCapitalization.h"
#include "shared/geometry/StepDirections.h"

namespace zarno::creatures {

namespace {

// Plain globals of the GUI thread, as every creature operation runs there.
qint32 CreatureSequenceCounter = 0;
::shared::TMilliseconds TemporaryMarkDuration = 1000;

// Counts up from 0 over all creatures, so a later number is larger than the ones given before it.
qint32 nextSequenceNumber()
{
    return CreatureSequenceCounter++;
}

bool isShownColor(const QColor& Color)
{
    // The clear functions only set alpha to 0, and a colour that was not set is invalid; both
    // count as no mark.
    return Color.isValid() && Color.alpha() > 0;
}

} // namespace

// The placeholder takes shared_from_this, which needs a shared_ptr that already owns the creature,
// so it cannot be made in the constructor. A creature constructed directly has no placeholder,
// which is why its users check for null.
std::shared_ptr<TCreature> TCreature::create(TCreatureID ID)
{
    auto pCreature = std::make_shared<TCreature>(ID);
    pCreature->m_pPlaceholderInstance =
        std::make_shared<zarno::appearances::TCreaturePlaceholderAppearanceInstance>(pCreature->shared_from_this());
    return pCreature;
}

TCreature::TCreature(TCreatureID ID)
    : m_ID(ID)
    , m_SequenceNumber(nextSequenceNumber())
    , m_pMovementTween(std::make_shared<TCreatureMovementTween>())
{
}

TCreature::~TCreature() = default;

void TCreature::setTemporaryMarkDuration(::shared::TMilliseconds Duration)
{
    // Applies to marks set from now on; a running mark keeps the end time it was given.
    TemporaryMarkDuration = Duration;
}

TCreatureID TCreature::getID() const
{
    return m_ID;
}

void TCreature::setID(TCreatureID ID)
{
    m_ID = ID;
}

bool TCreature::isPlayer() const
{
    // A flag of its own, set by markAsPlayer and independent of the creature type that
    // isPlayerType tests.
    return m_IsPlayer;
}

void TCreature::markAsPlayer()
{
    m_IsPlayer = true;
}

QString TCreature::getName() const
{
    // The choice is made on reading, so name and type may be set in either order. Players show
    // their name exactly as given, other types with capitalised words.
    return isPlayerType() ? m_Name : m_DisplayName;
}

void TCreature::setName(const QString& Name)
{
    m_Name = Name;
    m_DisplayName = zarno::shared::capitalizeWords(Name);
}

zarno::worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_Position;
}

void TCreature::setPosition(const zarno::worldmap::TWorldMapCoordinate& Position)
{
    // A step does not continue across floors, so the tween is dropped first. resetMovement emits
    // with the old position, then the signal below follows with the new one. That second signal
    // comes on each call, also for an unchanged position.
    if (Position.z != m_Position.z) {
        resetMovement();
    }
    m_Position = Position;
    Q_EMIT positionWasUpdated(m_Position);
}

zarno::worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    const zarno::worldmap::TWorldMapCoordinate Field = m_Position.translated(m_pMovementTween->getFieldExtent());
    const zarno::worldmap::TWorldMapSubfieldExtent Offset = m_pMovementTween->getOffset();
    // A field is 32 subfields wide, and the offset within the step is added to the field the tween
    // reports: field x 100 with offset -8 gives 3192.
    return zarno::worldmap::TWorldMapSubfieldCoordinate(Field.x * 32 + Offset.x, Field.y * 32 + Offset.y, Field.z);
}

zarno::worldmap::TWorldMapSubfieldCoordinate TCreature::getSpriteSubfieldPosition() const
{
    zarno::worldmap::TWorldMapSubfieldCoordinate Position = getSubfieldPosition();
    if (m_pPlaceholderInstance) {
        // The placeholder reports the shown outfit's or mount's displacement with the elevation in z.
        const zarno::worldmap::TWorldMapSubfieldExtent Displacement = m_pPlaceholderInstance->creatureDisplacement();
        // The elevation shifts the picture equally to the left and up: a displacement of (8, 8)
        // with elevation 4 takes 12 from both x and y. The floor in z stays untouched.
        Position.x -= Displacement.x + Displacement.z;
        Position.y -= Displacement.y + Displacement.z;
    }
    return Position;
}

quint8 TCreature::getType() const
{
    return m_Type;
}

TCreatureID TCreature::getSummonerID() const
{
    return m_SummonerID;
}

void TCreature::setSummonerID(TCreatureID ID)
{
    m_SummonerID = ID;
}

bool TCreature::isPlayerType() const
{
    return m_Type == CREATURE_TYPE_PLAYER;
}

void TCreature::setType(quint8 Type)
{
    m_Type = Type;
}

quint8 TCreature::getGuildFlag() const
{
    return m_GuildFlag;
}

void TCreature::setGuildFlag(quint8 Flag)
{
    // An equal value ends here, so listeners hear only of real changes; the party, inspection and
    // killer setters do the same.
    if (Flag == m_GuildFlag)
        return;
    m_GuildFlag = Flag;
    Q_EMIT playerGuildFlagChanged();
}

quint8 TCreature::getPartyFlag() const
{
    return m_PartyFlag;
}

void TCreature::setPartyFlag(quint8 Flag)
{
    if (Flag == m_PartyFlag)
        return;
    m_PartyFlag = Flag;
    Q_EMIT playerPartyFlagChanged();
}

quint8 TCreature::getInspectionState() const
{
    return m_InspectionState;
}

void TCreature::setInspectionState(quint8 State)
{
    if (State == m_InspectionState)
        return;
    m_InspectionState = State;
    Q_EMIT inspectionStateChanged();
}

quint8 TCreature::getPlayerKillerFlag() const
{
    return m_PlayerKillerFlag;
}

void TCreature::setPlayerKillerFlag(quint8 Flag)
{
    if (Flag == m_PlayerKillerFlag)
        return;
    m_PlayerKillerFlag = Flag;
    Q_EMIT playerKillerMarkChanged();
}

bool TCreature::isUnpassable() const
{
    return m_Unpassable;
}

void TCreature::setUnpassable(bool Unpassable)
{
    m_Unpassable = Unpassable;
}

TCreatureLight TCreature::getLight() const
{
    return m_Light;
}

void TCreature::setLight(const TCreatureLight& Light)
{
    m_Light = Light;
}

ECreatureLookDirection TCreature::getLookDirection() const
{
    return m_LookDirection;
}

ECreatureLookDirection TCreature::getStepDirection() const
{
    return m_StepDirection;
}

void TCreature::setLookDirection(ECreatureLookDirection Direction)
{
    m_LookDirection = Direction;
    // Turning passes false, so a running animation is not asked to start over.
    updateOutfitAndMount(false);
}

void TCreature::setStepDirection(ECreatureLookDirection Direction)
{
    m_StepDirection = Direction;
    updateOutfitAndMount(false);
}

bool TCreature::isMounted() const
{
    return m_Mounted;
}

void TCreature::setMounted(bool Mounted)
{
    // Only selects how the outfit is drawn; the mount's own picture is set separately with
    // setMountInstance.
    m_Mounted = Mounted;
    updateOutfitAndMount(false);
}

quint8 TCreature::getNpcSpeechFlag() const
{
    return m_NpcSpeechFlag;
}

void TCreature::setNpcSpeechFlag(quint8 Flag)
{
    m_NpcSpeechFlag = Flag;
}

void TCreature::setHealthPercent(quint8 Percent)
{
    m_HealthPercent = Percent;
}

quint8 TCreature::getHealthPercent() const
{
    return m_HealthPercent;
}

float TCreature::getHealthFraction() const
{
    // Not clamped: 50 gives 0.5, and a percentage above 100 gives more than 1.
    return float(m_HealthPercent) / 100.0f;
}

void TCreature::setManaPercent(quint8 Percent)
{
    m_ManaPercent = Percent;
}

float TCreature::getManaFraction() const
{
    return float(m_ManaPercent) / 100.0f;
}

bool TCreature::isMoving() const
{
    return !m_pMovementTween->isFinished();
}

qint64 TCreature::getStepEndTime() const
{
    return m_pMovementTween->getEndTime();
}

void TCreature::resetMovement()
{
    // A new tween replaces the old one, so a pointer taken earlier from getMovementTween no longer
    // follows this creature.
    m_pMovementTween = std::make_shared<TCreatureMovementTween>();
    updateOutfitAndMount(true);
    Q_EMIT positionWasUpdated(m_Position);
}

quint16 TCreature::getSpeed() const
{
    return m_Speed;
}

void TCreature::setSpeed(quint16 Speed)
{
    m_Speed = Speed;
}

void TCreature::setInSharedExperienceDistance(bool InDistance)
{
    m_InSharedExperienceDistance = InDistance;
}

bool TCreature::isInSharedExperienceDistance() const
{
    return m_InSharedExperienceDistance;
}

quint8 TCreature::getVocation() const
{
    return m_Vocation;
}

void TCreature::setVocation(quint8 Vocation)
{
    m_Vocation = Vocation;
}

void TCreature::animate(::shared::TMilliseconds Now)
{
    // The tween is advanced first, and when update returns true the placeholder gets the elevation
    // that belongs to the same moment.
    if (m_pMovementTween->update(Now) && m_pPlaceholderInstance) {
        m_pPlaceholderInstance->setStackElevation(static_cast<quint8>(m_pMovementTween->getElevation()));
    }
    if (m_pOutfitInstance) {
        m_pOutfitInstance->update(Now);
    }
    if (m_pMountInstance) {
        m_pMountInstance->update(Now);
    }
    // The mark ends here and not by a timer: set at 5000 with a duration of 1000 it is active at
    // 5999 and gone at 6000. Now must come from the same clock as in setTemporaryMark.
    m_TemporaryMarkActive = Now < m_TemporaryMarkEnd;
}

zarno::worldmap::TWorldMapSubfieldExtent TCreature::getMovementOffset() const
{
    return m_pMovementTween->getOffset();
}

std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> TCreature::getPlaceholderInstance() const
{
    return m_pPlaceholderInstance;
}

std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> TCreature::getOutfitInstance() const
{
    return m_pOutfitInstance;
}

void TCreature::setOutfitInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pOutfit)
{
    // Setting the same instance again must not restart its animation.
    if (pOutfit == m_pOutfitInstance)
        return;
    m_pOutfitInstance = std::move(pOutfit);
    // The new instance does not know the creature's facing yet, so it is handed over at once. A
    // null instance simply leaves nothing to update.
    updateOutfitAndMount(true);
}

std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> TCreature::getMountInstance() const
{
    return m_pMountInstance;
}

std::shared_ptr<zarno::appearances::TSpritePhase> TCreature::getOutfitAnimationPhase(quint32 Index) const
{
    return m_pOutfitInstance ? m_pOutfitInstance->animationPhaseInformation(Index) : nullptr;
}

void TCreature::setMountInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pMount)
{
    if (pMount == m_pMountInstance)
        return;
    m_pMountInstance = std::move(pMount);
    updateOutfitAndMount(true);
}

// Begins a step, or confirms one already under way. Source is compared with the stored position to
// tell the two uses apart: if they differ, the creature has already been placed elsewhere and the
// step counts as confirmed (state 1); if they are equal, the step runs ahead of the position
// (state 0). For the restart, a previous step that ended at 4000 keeps the walking phase when the
// next starts at 5000 and begins anew at 5001.
void TCreature::startStep(qint64 StartTime, qint64 EndTime, const zarno::worldmap::TWorldMapCoordinate& Source,
    int MoveDirection, qint32 SourceElevation, qint32 DestinationElevation)
{
    // Starts from the present step direction because lookDirectionOfMove leaves it alone for a
    // move without a direction. The look direction then follows the step direction in that case
    // too.
    ECreatureLookDirection Facing = m_StepDirection;
    lookDirectionOfMove(MoveDirection, Facing);
    m_StepDirection = Facing;
    m_LookDirection = Facing;

    // A creature that stood still for more than a second starts its walk from the first phase.
    const bool Restart = m_pMovementTween->getEndTime() + 1000 < StartTime;
    const bool PositionDiffers = Source != m_Position;
    const zarno::worldmap::TWorldMapExtent Vector = zarno::worldmap::stepExtentOf(MoveDirection);
    // Both ends must match, since two steps from the same field can lead to different neighbours.
    const bool SameStep =
        Source == m_pMovementTween->getSource() && Source.translated(Vector) == m_pMovementTween->getDestination();

    TCreatureStep Step;
    Step.startTime = StartTime;
    Step.endTime = EndTime;
    Step.source = Source;
    Step.moveDirection = static_cast<ECreatureMoveDirection>(MoveDirection);
    Step.sourceElevation = SourceElevation;
    Step.destinationElevation = DestinationElevation;
    if (PositionDiffers) {
        // The running step is kept only if it is unconfirmed and the same. Say the client began
        // (10, 10) to (11, 10) with state 0, and the position is now (11, 10): the same step from
        // (10, 10) only raises the state to 1, so the movement does not jump back to its start. A
        // different step replaces the predicted one.
        if (m_pMovementTween->getState() == 1 || !SameStep) {
            Step.state = 1;
            m_pMovementTween->startStep(Step);
            updateOutfitAndMount(Restart);
        } else {
            // The step the client started ahead of the server is now confirmed.
            m_pMovementTween->setState(1);
        }
    } else if (m_pMovementTween->isFinished() && m_pMovementTween->getState() == 1) {
        // Reached only when the last step is finished and confirmed, so a second step cannot run
        // ahead while the first still waits for its confirmation.
        Step.state = 0;
        m_pMovementTween->startStep(Step);
        updateOutfitAndMount(Restart);
    }

    // The walking animation follows the pace of the step.
    if (m_pOutfitInstance) {
        // Done on every path, also when the step was only confirmed or no new one was started.
        m_pOutfitInstance->setMovementProgress(EndTime - StartTime, StartTime);
    }
    if (m_pMountInstance) {
        m_pMountInstance->setMovementProgress(EndTime - StartTime, StartTime);
    }
}

std::shared_ptr<TCreatureMovementTween> TCreature::getMovementTween() const
{
    return m_pMovementTween;
}

void TCreature::setSquareMark(const QColor& Color)
{
    m_SquareMarkColor = Color;
}

void TCreature::clearSquareMark()
{
    // Only the alpha changes, which is enough for isShownColor to treat the mark as absent.
    m_SquareMarkColor.setAlpha(0);
}

void TCreature::setMarker(const QColor& Color)
{
    m_MarkerColor = Color;
}

void TCreature::clearMarker()
{
    m_MarkerColor.setAlpha(0);
}

void TCreature::setTemporaryMark(const QColor& Color, ::shared::TMilliseconds Now)
{
    m_TemporaryMarkColor = Color;
    // A new mark replaces the colour of the old one and starts the full duration again.
    m_TemporaryMarkEnd = Now + TemporaryMarkDuration;
    // Set here so that the mark shows before the next animate call.
    m_TemporaryMarkActive = true;
}

// Tests the same options as marks but does not leave out the white square mark, so it can be true
// while getMarksForDrawing returns an empty list.
bool TCreature::hasVisibleMarks() const
{
    const TCreatureMarkFlags& Shown = creatureMarkFlags();
    return (Shown.showTargetFrame && isShownColor(m_SquareMarkColor))
           || (Shown.showPvpFrames && isShownColor(m_MarkerColor)) || (Shown.showCombatFrames && m_TemporaryMarkActive);
}

std::vector<QColor> TCreature::marks(bool ForDrawing) const
{
    // Square marks follow the target frame option, markers the PvP frames, temporary marks the combat frames; while
    // the mouse target is highlighted otherwise, a white square mark is left to that highlight when drawing.
    const TCreatureMarkFlags& Shown = creatureMarkFlags();
    std::vector<QColor> Marks;
    // rgb() ignores the alpha, so a half-transparent white counts as white as well.
    if (Shown.showTargetFrame && isShownColor(m_SquareMarkColor)
        && !(ForDrawing && !Shown.mouseOverHighlightingDisabled
             && m_SquareMarkColor.rgb() == QColor(Qt::white).rgb())) {
        Marks.push_back(m_SquareMarkColor);
    }
    if (Shown.showPvpFrames && isShownColor(m_MarkerColor)) {
        Marks.push_back(m_MarkerColor);
    }
    // The temporary mark depends on its time alone; its colour is not tested for being visible.
    if (Shown.showCombatFrames && m_TemporaryMarkActive) {
        Marks.push_back(m_TemporaryMarkColor);
    }
    return Marks;
}

std::vector<QColor> TCreature::getMarks() const
{
    return marks(false);
}

std::vector<QColor> TCreature::getMarksForDrawing() const
{
    return marks(true);
}

bool TCreature::isDead() const
{
    // Derived from the health, so raising the percentage above 0 makes the creature count as alive
    // again.
    return m_HealthPercent == 0;
}

bool TCreature::isOnMap() const
{
    return m_OnMap;
}

void TCreature::setOnMap()
{
    m_OnMap = true;
}

void TCreature::clearOnMap()
{
    m_OnMap = false;
}

qint32 TCreature::getSequenceNumber() const
{
    return m_SequenceNumber;
}

void TCreature::renewSequenceNumber()
{
    // Takes the next number of the shared counter, which places this creature after every one
    // numbered so far.
    m_SequenceNumber = nextSequenceNumber();
}

bool TCreature::isPartyLeader() const
{
    // Each of these flags also passes isPartyMember, so a leader counts as a member.
    switch (m_PartyFlag) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

bool TCreature::isPartyMember() const
{
    // Flag 1 is added because the range below starts at 3. Flag 2 lies between them and is no
    // membership.
    return hasPartySharedExperienceState() || m_PartyFlag == 1;
}

bool TCreature::hasPartySharedExperienceState() const
{
    return m_PartyFlag >= 3 && m_PartyFlag <= 10;
}

bool TCreature::isSharedExperienceOn() const
{
    // Flags 3 and 4 belong to members for whom sharing is not on, so this range starts later than
    // the one above.
    return m_PartyFlag >= 5 && m_PartyFlag <= 10;
}

bool TCreature::hasGuildWarOrOtherFlag() const
{
    // Flag 4 is left out on purpose of the test: it gives false, as does 0.
    return m_GuildFlag == 1 || m_GuildFlag == 2 || m_GuildFlag == 3 || m_GuildFlag == 5;
}

bool TCreature::getInspectionBit0() const
{
    // Each bit is read on its own: a state of 5 has bits 0 and 2 set, bits 1 and 3 clear.
    return (m_InspectionState & 0x01) != 0;
}

bool TCreature::getInspectionBit1() const
{
    return (m_InspectionState & 0x02) != 0;
}

bool TCreature::getInspectionBit2() const
{
    return (m_InspectionState & 0x04) != 0;
}

bool TCreature::getInspectionBit3() const
{
    return (m_InspectionState & 0x08) != 0;
}

void TCreature::addFurtherIcon(qint32 Kind, quint8 Icon, quint16 Amount)
{
    // Icons are appended in call order without a check for duplicates, so a caller that sends a
    // full new set has to call clearFurtherIcons first.
    m_FurtherIcons.push_back(TCreatureFurtherIcon{ Kind, Icon, Amount });
}

const std::vector<TCreatureFurtherIcon>& TCreature::getFurtherIcons() const
{
    // The reference shows later changes, but iterators into it may be invalid after another icon
    // is added or the list is cleared.
    return m_FurtherIcons;
}

void TCreature::clearFurtherIcons()
{
    m_FurtherIcons.clear();
}

zarno::worldmap::TWorldMapExtent TCreature::getMovementFieldExtent() const
{
    return m_pMovementTween->getFieldExtent();
}

zarno::worldmap::TWorldMapSubfieldExtent TCreature::getMovementSubfieldOffset() const
{
    return getMovementOffset();
}

quint8 TCreature::getMovementStackElevation() const
{
    // Narrowed to a byte, as in animate, so both give the same elevation for the same tween state.
    return static_cast<quint8>(m_pMovementTween->getElevation());
}

bool TCreature::hasMarksToShow() const
{
    return hasVisibleMarks();
}

std::vector<QColor> TCreature::getMarkColors() const
{
    // Gives the drawing variant, which may lack the white square mark; getMarks returns the list
    // with it.
    return getMarksForDrawing();
}

bool TCreature::hasWalkingGrace() const
{
    // The same answer for each creature, whatever its state.
    return true;
}

// The one place where both pictures receive their direction, so they cannot face different ways.
// Restart is true for a new instance, a movement reset or a walk after a pause, and false for mere
// turning or mounting.
void TCreature::updateOutfitAndMount(bool Restart)
{
    // The pattern's depth is the outfit's mounted column; a mount itself is never mounted.
    const auto Look = static_cast<quint8>(m_LookDirection);
    const auto Step = static_cast<quint8>(m_StepDirection);
    if (m_pOutfitInstance) {
        m_pOutfitInstance->setLook(Look, Step, m_Mounted ? 1 : 0, Restart);
    }
    if (m_pMountInstance) {
        m_pMountInstance->setLook(Look, Step, 0, Restart);
    }
}

} // namespace zarno::creatures
