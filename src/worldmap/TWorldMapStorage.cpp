/*
 * Keeps the known map fields in a container keyed by coordinate and trims it to the stored volume
 * whenever that volume is set. Fields enter through getOrCreateField or setField, which hook up
 * their change signal, and leave through setField or setStoredVolume, which unhook it first, so
 * one signal tells listeners about additions, removals and content changes alike. Most lookups go
 * through field and turn a missing field into a fixed default. moveCreature builds on
 * placeCreatureInstance and startCreatureStep and needs a field at both ends.
 */
#include "worldmap/TWorldMapStorage.h"

#include "appearances/TAppearanceType.h"
#include "creatures/MoveDirections.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TMinimapDataOfOneField.h"
#include "worldmap/TWaypointCostMap.h"
#include "shared/platform/IClockService.h"
#include "worldmap/TWorldMapField.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace zarno::worldmap {

namespace {

// Supplies the type name for the error text of creatureInstanceAt. If demangling fails, the raw
// name is returned, so the message still identifies the type.
QString worldMapStorageClassName(const zarno::appearances::TAppearanceInstance& Instance)
{
    const char* pMangled = typeid(Instance).name();
    int Status = 0;
    // Given a null buffer, __cxa_demangle allocates the result with malloc, so it has to be
    // released with std::free, and not before QString has copied it. On failure the pointer is
    // null, which std::free accepts.
    char* pDemangled = abi::__cxa_demangle(pMangled, nullptr, nullptr, &Status);
    const QString Name = QString::fromLatin1(Status == 0 && pDemangled ? pDemangled : pMangled);
    std::free(pDemangled);
    return Name;
}

} // namespace

TWorldMapStorage::TWorldMapStorage(
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
    qRegisterMetaType<TWorldMapCuboid>("TWorldMapCuboid");
}

TWorldMapStorage::~TWorldMapStorage() = default;

void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid& Volume)
{
    const TWorldMapCoordinate& TopLeft = Volume.highestTopLeftCoordinate;
    // The origin moves out by the left and top margins, so the extent must grow by both margins of
    // an axis. With margins 1 and 2, a volume at x 100 that is 18 wide becomes one at x 99 that is
    // 21 wide.
    const TWorldMapCuboid NewVolume(TopLeft.x - m_AdditionalColumnsLeft, TopLeft.y - m_AdditionalRowsTop, TopLeft.z,
        Volume.extent.x + m_AdditionalColumnsLeft + m_AdditionalColumnsRight,
        Volume.extent.y + m_AdditionalRowsTop + m_AdditionalRowsBottom, Volume.extent.z);
    const bool Changed = NewVolume.highestTopLeftCoordinate != m_StoredVolume.highestTopLeftCoordinate
                         || NewVolume.extent != m_StoredVolume.extent;
    m_StoredVolume = NewVolume;
    // Sent before the trimming below, so a directly connected slot can still find fields that lie
    // outside the new volume.
    if (Changed)
        Q_EMIT storedVolumeHasChanged(m_StoredVolume);

    // Runs even when the volume is unchanged. The iterator is advanced either here or by erase,
    // which returns the next entry.
    for (auto It = m_Fields.begin(); It != m_Fields.end();) {
        if (isInCuboid(m_StoredVolume, It->first)) {
            ++It;
            continue;
        }
        // Copied because erase destroys the key that It refers to, while the signal still needs
        // the coordinate afterwards.
        const TWorldMapCoordinate Dropped = It->first;
        // Another holder of the shared pointer may keep the field alive; without this, its later
        // changes would still be announced as changes of the map.
        disconnectField(It->second);
        It = m_Fields.erase(It);
        // Follows the erase so that a slot looking up the coordinate finds no field. A directly
        // connected slot must not remove the entry It now points to, as that would invalidate the
        // loop's iterator.
        Q_EMIT informationAtWorldMapCoordinateHasChanged(Dropped);
    }
}

TWorldMapCuboid TWorldMapStorage::storedVolume() const
{
    return m_StoredVolume;
}

bool TWorldMapStorage::isInStoredVolume(const TWorldMapCoordinate& Coordinate) const
{
    return isInCuboid(m_StoredVolume, Coordinate);
}

bool TWorldMapStorage::hasField(const TWorldMapCoordinate& Coordinate) const
{
    return m_Fields.count(Coordinate) != 0;
}

// Uses find rather than the index operator, which would insert a null entry for an unknown
// coordinate; the loops over m_Fields dereference their entries without a check.
TWorldMapStorage::TFieldPointer TWorldMapStorage::field(const TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_Fields.find(Coordinate);
    return Found == m_Fields.end() ? nullptr : Found->second;
}

// Tests the stored fields one by one, so the cost grows with their number and not with the size of
// the cuboid. The result follows the key order and shares ownership, so it stays usable when the
// storage changes later.
std::vector<std::pair<TWorldMapCoordinate, TWorldMapStorage::TFieldPointer>> TWorldMapStorage::fieldsInCuboid(
    const TWorldMapCuboid& Cuboid) const
{
    std::vector<std::pair<TWorldMapCoordinate, TFieldPointer>> Fields;
    for (const auto& Entry : m_Fields) {
        if (isInCuboid(Cuboid, Entry.first))
            Fields.push_back(Entry);
    }
    return Fields;
}

// Creatures come out in field order, and within a field in the order the field reports them.
// Duplicates are not filtered.
std::vector<std::shared_ptr<zarno::creatures::TCreature>> TWorldMapStorage::creaturesInCuboid(
    const TWorldMapCuboid& Cuboid) const
{
    std::vector<std::shared_ptr<zarno::creatures::TCreature>> Creatures;
    for (const auto& Entry : fieldsInCuboid(Cuboid)) {
        const auto OnField = Entry.second->creatures();
        Creatures.insert(Creatures.end(), OnField.begin(), OnField.end());
    }
    return Creatures;
}

TWorldMapStorage::TFieldPointer TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate& Coordinate)
{
    if (auto pExisting = field(Coordinate))
        return pExisting;
    if (!isInStoredVolume(Coordinate))
        return nullptr;
    auto pField = std::make_shared<TWorldMapField>(Coordinate);
    // Stored and connected before it is announced, so a slot can already look the field up. It is
    // still without content at that point; what the caller adds later is reported through the
    // connected signal.
    m_Fields.emplace(Coordinate, pField);
    connectField(pField);
    Q_EMIT informationAtWorldMapCoordinateHasChanged(Coordinate);
    return pField;
}

// A coordinate outside the stored volume is ignored without a signal. Inside it the change is
// announced even if a null field is set where none was stored.
void TWorldMapStorage::setField(const TWorldMapCoordinate& Coordinate, const TFieldPointer& pField)
{
    if (!isInStoredVolume(Coordinate))
        return;
    const auto Found = m_Fields.find(Coordinate);
    // Comes before connectField because the same field may be set again; a second connection would
    // announce each of its changes twice.
    if (Found != m_Fields.end())
        disconnectField(Found->second);
    if (pField) {
        m_Fields[Coordinate] = pField;
        connectField(pField);
    } else if (Found != m_Fields.end()) {
        m_Fields.erase(Found);
    }
    Q_EMIT informationAtWorldMapCoordinateHasChanged(Coordinate);
}

void TWorldMapStorage::connectField(const TFieldPointer& pField)
{
    // The coordinate comes from the field itself and not from the map key, so a field handed to
    // setField must have been built for that coordinate, or its changes are announced for another
    // place. Passing this as the context ends the connection when the storage is destroyed.
    connect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this,
        [this](const TWorldMapField* pChanged) {
            Q_EMIT informationAtWorldMapCoordinateHasChanged(pChanged->coordinate());
        });
}

void TWorldMapStorage::disconnectField(const TFieldPointer& pField)
{
    // The null arguments act as wildcards: whatever connects this field to the storage is cut,
    // while connections to other receivers stay.
    disconnect(pField.get(), nullptr, this, nullptr);
}

// Takes the placeholder out of the source field, puts it into the destination, turns the creature
// and starts its step. The checks and readings at the top depend on the state before the removal.
void TWorldMapStorage::moveCreature(const TWorldMapCoordinate& From, quint8 StackPosition, const TWorldMapCoordinate& To)
{
    // Called for its exception alone: past this line the source field exists and the entry is a
    // creature, which the unchecked field access and the cast below rely on.
    creatureInstanceAt(From, StackPosition);
    // Both elevations are read before the placeholder moves, so they describe the two fields as
    // they were when the step began.
    const quint8 FromElevation = elevation(From);
    const quint8 ToElevation = elevation(To);
    const auto pInstance = field(From)->removeCreatureInstanceAt(StackPosition);
    const auto pCreature =
        static_cast<const zarno::appearances::TCreaturePlaceholderAppearanceInstance&>(*pInstance).creature();
    placeCreatureInstance(pInstance, To);

    // Starts from the present direction, so the creature keeps it if lookDirectionOfMove leaves
    // Facing untouched.
    zarno::creatures::ECreatureLookDirection Facing = pCreature->getLookDirection();
    zarno::creatures::lookDirectionOfMove(zarno::creatures::getMoveDirection(From, To), Facing);
    pCreature->setLookDirection(Facing);
    startCreatureStep(pCreature, From, To, FromElevation, ToElevation);
}

// Both checks come before the first change, so a throw from them leaves the field and the
// creature's position as they were.
void TWorldMapStorage::placeCreatureInstance(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pCreatureInstance,
    const TWorldMapCoordinate& Coordinate)
{
    const auto pField = field(Coordinate);
    if (!pField)
        throw std::runtime_error("target field not existing");
    std::shared_ptr<zarno::creatures::TCreature> pCreature;
    // The cast is unchecked and valid only after isCreature has confirmed the type. A null
    // instance, another kind of instance and a placeholder without a creature all end in the same
    // exception below.
    if (pCreatureInstance && pCreatureInstance->isCreature()) {
        pCreature = static_cast<const zarno::appearances::TCreaturePlaceholderAppearanceInstance&>(*pCreatureInstance)
                        .creature();
    }
    if (!pCreature) {
        throw std::runtime_error(
            QStringLiteral("pCreatureInstance is not linked to a creature which should be placed at [%1,%2,%3]")
                .arg(Coordinate.x)
                .arg(Coordinate.y)
                .arg(Coordinate.z)
                .toStdString());
    }
    pField->addAppearanceInstance(pCreatureInstance);
    pCreature->setPosition(Coordinate);
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> TWorldMapStorage::appearanceInstanceAt(
    const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const
{
    const auto pField = field(Coordinate);
    return pField ? pField->appearanceInstanceAt(StackPosition) : nullptr;
}

// Does not return null, so callers can use the result directly. A missing field and an empty stack
// position are both reported as null in the exception text.
std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapStorage::creatureInstanceAt(
    const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const
{
    const auto pInstance = appearanceInstanceAt(Coordinate, StackPosition);
    if (pInstance && pInstance->isCreature())
        return std::static_pointer_cast<zarno::appearances::TCreaturePlaceholderAppearanceInstance>(pInstance);
    std::ostringstream Position;
    Position << Coordinate;
    const QString Found = pInstance ? QStringLiteral("FoundAppearanceInstance::AppearanceType( %1 ), "
                                                     "FoundAppearanceInstanceTypeId( %2 )")
                                          .arg(pInstance->appearanceType().id)
                                          .arg(worldMapStorageClassName(*pInstance))
                                    : QStringLiteral("null");
    throw std::runtime_error(QStringLiteral("No creature found at coordinate(%1)/position(%2). Found appearance was %3")
                                 .arg(QString::fromStdString(Position.str()))
                                 .arg(StackPosition)
                                 .arg(Found)
                                 .toStdString());
}

quint8 TWorldMapStorage::elevation(const TWorldMapCoordinate& Coordinate) const
{
    const auto pField = field(Coordinate);
    return pField ? pField->elevation() : 0;
}

quint16 TWorldMapStorage::groundSpeed(const TWorldMapCoordinate& Coordinate) const
{
    const auto pField = field(Coordinate);
    // An unknown field gets a default that leans towards blocked: speed 255 here, walkability 1,
    // which fillMinimapData reads as not walkable, and an unpassable object, but no elevation,
    // ground or translucency.
    return pField ? pField->groundSpeed() : 255;
}

quint8 TWorldMapStorage::walkability(const TWorldMapCoordinate& Coordinate) const
{
    const auto pField = field(Coordinate);
    return pField ? pField->walkability() : 1;
}

bool TWorldMapStorage::hasUnpassableObject(const TWorldMapCoordinate& Coordinate) const
{
    const auto pField = field(Coordinate);
    return pField ? pField->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGround(const TWorldMapCoordinate& Coordinate) const
{
    const auto pField = field(Coordinate);
    return pField && pField->hasGround();
}

bool TWorldMapStorage::hasTranslucent(const TWorldMapCoordinate& Coordinate) const
{
    const auto pField = field(Coordinate);
    return pField && pField->hasTranslucent();
}

// Looks through floors 0 to 6 at the field's own x and y for the first one that covers what lies
// below, then compares it with the field's floor. For a field on floor 5, a cover on floor 3 gives
// 3 >= 5, so it is covered; a first cover on floor 6 leaves it open. Floors below 7 are
// underground and count as covered.
bool TWorldMapStorage::isNotCoveredFromAbove(const TWorldMapCoordinate& Coordinate) const
{
    if (Coordinate.z > 7)
        return false;
    qint32 X = Coordinate.x;
    qint32 Y = Coordinate.y;
    const auto pOwn = field(Coordinate);
    // A field that limits the floor view is tested one column and one row further on.
    if (pOwn && pOwn->limitsFloorView()) {
        X += 1;
        Y += 1;
    }
    const TWorldMapCoordinate& Min = m_StoredVolume.highestTopLeftCoordinate;
    const TWorldMapCoordinate& Max = m_StoredVolume.lowestBottomRightCoordinate;
    bool FloorZeroCovers = false;
    qint32 FirstCoveringFloor = 7;
    for (qint32 Floor = 0; Floor <= 6; ++Floor) {
        // Clamped into the volume's range on that floor, so the edge of the volume stands for what lies beyond.
        const qint32 Shear = Floor - Min.z;
        // With Min.x 100, Max.x 118 and Min.z 0, x 96 on floor 3 projects to 99, is clamped to 100
        // and is looked up at 97. The inner max keeps the upper bound from falling below the lower
        // one, which std::clamp does not allow, when the volume is empty.
        const qint32 ProjectedX = std::clamp(X + Shear, Min.x, std::max(Min.x, Max.x - 1));
        const qint32 ProjectedY = std::clamp(Y + Shear, Min.y, std::max(Min.y, Max.y - 1));
        const auto pField = field(TWorldMapCoordinate(ProjectedX - Shear, ProjectedY - Shear, Floor));
        if (!pField || !pField->coversLowerFloors())
            continue;
        // A cover on floor 0 does not count alone: if floors 1 to 6 have none, the result stays 7
        // and the field is open. Once one of them covers too, floor 0 becomes the first covering
        // floor.
        if (Floor == 0) {
            FloorZeroCovers = true;
            continue;
        }
        FirstCoveringFloor = FloorZeroCovers ? 0 : Floor;
        break;
    }
    return FirstCoveringFloor >= Coordinate.z;
}

zarno::appearances::TAppearanceInstance* TWorldMapStorage::appearanceInstanceRefAt(
    const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const
{
    const auto pField = field(Coordinate);
    if (!pField)
        return nullptr;
    // The caller gets a plain pointer without ownership, valid only as long as something else
    // holds the instance; appearanceInstanceAt returns a shared one.
    return pField->appearanceInstances().at(StackPosition).get();
}

void TWorldMapStorage::startCreatureStep(const std::shared_ptr<zarno::creatures::TCreature>& pCreature,
    const TWorldMapCoordinate& From, const TWorldMapCoordinate& To, quint8 FromElevation, quint8 ToElevation)
{
    const int MoveDirection = zarno::creatures::getMoveDirection(From, To);
    // Direction values after north-west do not stand for a step to a neighbour, so there is
    // nothing to interpolate.
    if (MoveDirection > zarno::creatures::MOVE_DIRECTION_NORTH_WEST) {
        pCreature->resetMovement();
        return;
    }
    // The ground of the destination, not of the source, sets the pace of the step.
    const qint64 Duration = m_pSpeedCalculator->getStepDuration(
        *pCreature, TWorldMapExtent(To.x - From.x, To.y - From.y, To.z - From.z), groundSpeed(To));
    // Read once, so that start and end differ by exactly the duration.
    const qint64 Now = m_pClock->currentMilliseconds();
    pCreature->startStep(Now, Now + Duration, From, MoveDirection, FromElevation, ToElevation);
}

void TWorldMapStorage::updateAnimations(qint64 Timestamp)
{
    // Walks the container directly, so nothing called from a field's update may remove the entry
    // being visited.
    for (const auto& Entry : m_Fields)
        Entry.second->updateAnimations(Timestamp);
}

// Collects costs for the floor of From; a goal on another floor gets no entry.
std::shared_ptr<zarno::minimap::TWaypointCostMap> TWorldMapStorage::waypointCostMap(
    const TWorldMapCoordinate& From, const TWorldMapCoordinate& To) const
{
    auto pCosts = std::make_shared<zarno::minimap::TWaypointCostMap>();
    for (const auto& [Coordinate, pField] : m_Fields) {
        if (Coordinate.z != From.z)
            continue;
        const auto Cost = static_cast<quint8>(pField->groundSpeed());
        // Fields without a speed and unpassable ones are left out of the cost map, and this holds
        // for the start and the goal too; the exception below concerns avoided fields alone.
        if (Cost == 0 || pField->isUnpassable())
            continue;
        // The start and the goal may hold a creature or something avoided; the path must still reach them.
        if (pField->isAvoided() && Coordinate != From && Coordinate != To)
            continue;
        pCosts->setSectorTileValue(Coordinate, Cost);
    }
    return pCosts;
}

void TWorldMapStorage::setAdditionalColumns(qint32 Left, qint32 Right)
{
    m_AdditionalColumnsLeft = Left;
    m_AdditionalColumnsRight = Right;
}

void TWorldMapStorage::setAdditionalRows(qint32 Top, qint32 Bottom)
{
    m_AdditionalRowsTop = Top;
    m_AdditionalRowsBottom = Bottom;
}

// The result is not null even for an unknown coordinate; it then holds the default-constructed
// data.
std::shared_ptr<zarno::minimap::TMinimapDataOfOneField> TWorldMapStorage::minimapDataAt(
    const TWorldMapCoordinate& Coordinate) const
{
    auto pData = std::make_shared<zarno::minimap::TMinimapDataOfOneField>();
    if (const auto pField = field(Coordinate))
        fillMinimapData(*pField, *pData);
    return pData;
}

std::map<TWorldMapCoordinate, zarno::minimap::TMinimapDataOfOneField> TWorldMapStorage::minimapDataOfFloor(
    qint32 Floor) const
{
    std::map<TWorldMapCoordinate, zarno::minimap::TMinimapDataOfOneField> Data;
    for (const auto& [Coordinate, pField] : m_Fields) {
        // The index operator creates the entry and it is filled in place, so the result holds
        // entries just for stored fields.
        if (Coordinate.z == Floor)
            fillMinimapData(*pField, Data[Coordinate]);
    }
    return Data;
}

bool TWorldMapStorage::fillMinimapData(const TWorldMapField& Field, zarno::minimap::TMinimapDataOfOneField& Data) const
{
    Data.color = Field.automapColor();
    // Capped before narrowing to eight bits: a speed of 300 becomes 250, whereas a plain cast
    // would wrap it to 44.
    Data.speed = static_cast<quint8>(std::min<quint16>(Field.groundSpeed(), 250));
    // A field that can be walked on but is marked as avoided also counts as not walkable here.
    Data.notWalkable = Field.walkability() != 0 ? true : Field.isAvoided();
    Data.blocks = Field.hasUnpassableObject();
    return Data.notWalkable;
}

} // namespace zarno::worldmap
