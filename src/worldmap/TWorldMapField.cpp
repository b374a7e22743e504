/*
 * Keeps the stack of things on one map field and answers what lies on top, how high the pile is
 * and whether it can be walked on. m_Stack holds the server's order with the ground first; the
 * draw order, the elevation and the view flags are derived from it. Inserting and removing
 * therefore end in changed(), which rebuilds them and then emits the signal. Creatures are told
 * when they enter the stack and when they are removed from it. The queries for the top thing walk
 * one of the two orders and return the instance with its stack position.
 */
#include "worldmap/TWorldMapField.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <algorithm>

namespace zarno::worldmap {

namespace {

using TInstancePointer = TWorldMapField::TInstancePointer;

// The static cast relies on isCreature(), so that test has to come first. The result can be null,
// which callers check.
std::shared_ptr<zarno::creatures::TCreature> worldMapFieldCreatureOf(const TInstancePointer& pInstance)
{
    if (!pInstance || !pInstance->isCreature())
        return nullptr;
    return static_cast<const zarno::appearances::TCreaturePlaceholderAppearanceInstance&>(*pInstance).creature();
}

bool worldMapFieldIsCreature(const TInstancePointer& pInstance)
{
    return pInstance->isCreature();
}

bool worldMapFieldIsBankClipOrBottom(const zarno::appearances::TAppearanceType& Type)
{
    return Type.hasBank || Type.clip || Type.bottom;
}

bool worldMapFieldIsBankClipBottomOrTop(const zarno::appearances::TAppearanceType& Type)
{
    return worldMapFieldIsBankClipOrBottom(Type) || Type.top;
}

// Ground, border, bottom, top, creature, then any other object: the order of the server's stack.
int worldMapFieldStackPriority(const TInstancePointer& pInstance)
{
    // The first match wins, so the order of the tests matters: a type with both bottom and top set
    // counts as bottom and gets 2.
    const zarno::appearances::TAppearanceType& Type = pInstance->appearanceType();
    if (Type.hasBank)
        return 0;
    if (Type.clip)
        return 1;
    if (Type.bottom)
        return 2;
    if (Type.top)
        return 3;
    if (pInstance->isCreature())
        return 4;
    return 5;
}

// True for just those instances whose stack priority is 5.
bool worldMapFieldIsOrdinaryObject(const TInstancePointer& pInstance)
{
    return !worldMapFieldIsBankClipBottomOrTop(pInstance->appearanceType()) && !pInstance->isCreature();
}

// False for an empty stack, so an empty field has no ground, no bottom and no other flag.
template<typename TPredicate>
bool worldMapFieldAnyType(const std::vector<TInstancePointer>& Stack, TPredicate Predicate)
{
    return std::any_of(Stack.begin(), Stack.end(),
        [&](const TInstancePointer& pInstance) { return Predicate(pInstance->appearanceType()); });
}

} // namespace

TWorldMapField::TWorldMapField(const TWorldMapCoordinate& Coordinate)
    : m_Coordinate(Coordinate)
{
    // Makes the pointer type known to Qt by name, as queued connections need for the signal's
    // argument. Registering it again for each field changes nothing.
    qRegisterMetaType<const TWorldMapField*>("const TWorldMapField*");
}

TWorldMapField::~TWorldMapField()
{
    // Creatures are shared and can outlive the field, so they are told here that they are off the
    // map.
    for (const TInstancePointer& pInstance : m_Stack) {
        if (const auto pCreature = worldMapFieldCreatureOf(pInstance))
            pCreature->clearOnMap();
    }
}

bool TWorldMapField::isEmpty() const
{
    return m_Stack.empty();
}

TWorldMapCoordinate TWorldMapField::coordinate() const
{
    return m_Coordinate;
}

const std::vector<TInstancePointer>& TWorldMapField::appearanceInstances() const
{
    return m_Stack;
}

const std::vector<TInstancePointer>& TWorldMapField::appearanceInstancesInDrawOrder() const
{
    return m_DrawOrder;
}

std::vector<std::shared_ptr<zarno::creatures::TCreature>> TWorldMapField::creatures() const
{
    std::vector<std::shared_ptr<zarno::creatures::TCreature>> Creatures;
    for (const TInstancePointer& pInstance : m_Stack) {
        if (auto pCreature = worldMapFieldCreatureOf(pInstance))
            Creatures.push_back(std::move(pCreature));
    }
    return Creatures;
}

void TWorldMapField::setAppearanceInstances(const std::vector<TInstancePointer>& Instances)
{
    // The old creatures are cleared before the new ones are inserted, so one found in both lists
    // ends up on the map.
    for (const TInstancePointer& pInstance : m_Stack) {
        if (const auto pCreature = worldMapFieldCreatureOf(pInstance))
            pCreature->clearOnMap();
    }
    m_Stack.clear();
    m_DrawOrder.clear();
    for (const TInstancePointer& pInstance : Instances) {
        // This position lies at or past the end, so each instance is appended and the list's order
        // is kept. Once the stack is full, further instances are pushed out again at once.
        if (pInstance)
            insertAppearanceInstance(pInstance, MaximumStackSize);
    }
    Q_EMIT appearanceInstancesChanged(this);
}

void TWorldMapField::insertAt(const TInstancePointer& pInstance, std::size_t Index)
{
    // An index past the end is clamped and means append.
    m_Stack.insert(m_Stack.begin() + std::min(Index, m_Stack.size()), pInstance);
    if (const auto pCreature = worldMapFieldCreatureOf(pInstance))
        pCreature->setOnMap();
}

TInstancePointer TWorldMapField::trimToMaximum()
{
    if (m_Stack.size() <= MaximumStackSize)
        return nullptr;
    // Instances come in one at a time, so there is at most one too many, and returning this one
    // accounts for the whole excess.
    TInstancePointer pPushedOut = m_Stack[MaximumStackSize];
    m_Stack.resize(MaximumStackSize);
    return pPushedOut;
}

void TWorldMapField::changed()
{
    // The draw order comes first because updateElevation() walks it. The signal comes last so that
    // receivers read finished values.
    updateDrawOrder();
    updateElevation();
    updateViewFlags();
    Q_EMIT appearanceInstancesChanged(this);
}

// Returns the instance that fell off the end of a full stack, or null when there was room. A
// creature pushed out here keeps its on-map mark, as does one that finds no room in
// addAppearanceInstance().
TInstancePointer TWorldMapField::insertAppearanceInstance(const TInstancePointer& pInstance, quint8 StackPosition)
{
    if (!pInstance)
        return nullptr;
    insertAt(pInstance, StackPosition);
    TInstancePointer pPushedOut = trimToMaximum();
    changed();
    return pPushedOut;
}

TInstancePointer TWorldMapField::addAppearanceInstance(const TInstancePointer& pInstance)
{
    if (!pInstance)
        return nullptr;
    const int Priority = worldMapFieldStackPriority(pInstance);
    std::size_t Position = 0;
    // Each kind goes above its own kind, except ordinary objects: the newest lies directly above the creatures.
    while (Position < m_Stack.size()) {
        // In a stack of ground, top, creature and object the priorities are 0, 3, 4 and 5. A new
        // creature passes the old one and stops at index 3; a new object stops at 3 as well, in
        // front of the older object.
        const int Existing = worldMapFieldStackPriority(m_Stack[Position]);
        if (Existing > Priority || (Priority == 5 && Existing == 5))
            break;
        ++Position;
    }
    // The walk reaches MaximumStackSize when the stack is full and the newcomer belongs at its
    // end. If it belongs further down, it is still inserted and the last instance is pushed out.
    if (Position < MaximumStackSize)
        return insertAppearanceInstance(pInstance, static_cast<quint8>(Position));
    // No room: the caller drops it, but a creature still counts as being on the map.
    if (const auto pCreature = worldMapFieldCreatureOf(pInstance))
        pCreature->setOnMap();
    // Handing back the newcomer tells the caller the same as a push-out: this instance is not on
    // the field.
    return pInstance;
}

TInstancePointer TWorldMapField::removeAppearanceInstance(quint8 StackPosition)
{
    TInstancePointer pRemoved;
    if (StackPosition < m_Stack.size()) {
        pRemoved = m_Stack[StackPosition];
        m_Stack.erase(m_Stack.begin() + StackPosition);
        if (const auto pCreature = worldMapFieldCreatureOf(pRemoved))
            pCreature->clearOnMap();
    }
    // Runs even when the position was past the end and nothing was removed, so the signal is
    // emitted on each call.
    changed();
    return pRemoved;
}

TInstancePointer TWorldMapField::appearanceInstanceAt(quint8 StackPosition) const
{
    return StackPosition < m_Stack.size() ? m_Stack[StackPosition] : nullptr;
}

TWorldMapField::TPositionedInstance TWorldMapField::topMovableAppearanceInstance() const
{
    TInstancePointer pCreature;
    // Walks back through the draw order, from the thing drawn last. The first creature is
    // remembered as a fallback, because a movable object found after it is preferred.
    for (auto It = m_DrawOrder.rbegin(); It != m_DrawOrder.rend(); ++It) {
        const zarno::appearances::TAppearanceType& Type = (*It)->appearanceType();
        if (Type.top)
            continue;
        if ((*It)->isCreature()) {
            if (!pCreature)
                pCreature = *It;
            continue;
        }
        if (worldMapFieldIsBankClipOrBottom(Type))
            break;
        // The first ordinary object ends the walk; only a movable one is picked up.
        if (!Type.unmove)
            return { stackPositionOf(*It), *It };
        break;
    }
    if (pCreature)
        return { stackPositionOf(pCreature), pCreature };
    // Callers have to test the pointer, since 0 is also the position of the lowest thing on the
    // stack.
    return { 0, nullptr };
}

TWorldMapField::TPositionedInstance TWorldMapField::topUseAppearanceInstance() const
{
    if (m_Stack.empty())
        return { 0, nullptr };
    if (m_Stack.size() == 1)
        return { 0, m_Stack.front() };
    // The last instance is the default, which is why the loop stops one before it. On the way up a
    // forceUse thing wins at once; otherwise the first ordinary object is taken.
    std::size_t Position = m_Stack.size() - 1;
    for (std::size_t Index = 0; Index + 1 < m_Stack.size(); ++Index) {
        if (m_Stack[Index]->appearanceType().forceUse)
            return { static_cast<quint8>(Index), m_Stack[Index] };
        if (worldMapFieldIsOrdinaryObject(m_Stack[Index])) {
            Position = Index;
            break;
        }
    }
    // Steps below creatures and pools. With ground, creature and pool the walk goes from index 2
    // to 1 to 0 and returns the ground.
    while (Position > 0
           && (m_Stack[Position]->isCreature() || m_Stack[Position]->appearanceType().liquidPool)) {
        --Position;
    }
    return { static_cast<quint8>(Position), m_Stack[Position] };
}

TWorldMapField::TPositionedInstance TWorldMapField::topCorpseContainer() const
{
    // The corpse drawn last is met first. Both flags are needed, so a plain container or a corpse
    // that is no container is passed over.
    for (auto It = m_DrawOrder.rbegin(); It != m_DrawOrder.rend(); ++It) {
        const zarno::appearances::TAppearanceType& Type = (*It)->appearanceType();
        if (Type.corpse && Type.container)
            return { stackPositionOf(*It), *It };
    }
    return { 0, nullptr };
}

TWorldMapField::TPositionedInstance TWorldMapField::topLookAppearanceInstance() const
{
    if (m_Stack.empty())
        return { 0, nullptr };
    // Walking up, ground, borders, bottom and top things replace each other as candidate, and the
    // first thing without these flags ends the search. If all are marked ignoreLook, the lowest
    // one is returned.
    std::size_t Candidate = 0;
    for (std::size_t Index = 0; Index < m_Stack.size(); ++Index) {
        const zarno::appearances::TAppearanceType& Type = m_Stack[Index]->appearanceType();
        if (Type.ignoreLook)
            continue;
        Candidate = Index;
        if (!worldMapFieldIsBankClipBottomOrTop(Type))
            break;
    }
    return { static_cast<quint8>(Candidate), m_Stack[Candidate] };
}

TWorldMapField::TPositionedInstance TWorldMapField::topMultiUseAppearanceInstance() const
{
    if (m_Stack.empty())
        return { 0, nullptr };
    // Differs from topUseAppearanceInstance() in that type flags alone decide, so a creature whose
    // type has none of them is chosen and not passed over. Below, one pool is stepped over, not a
    // whole run.
    std::size_t Position = m_Stack.size() - 1;
    for (std::size_t Index = 0; Index + 1 < m_Stack.size(); ++Index) {
        const zarno::appearances::TAppearanceType& Type = m_Stack[Index]->appearanceType();
        if (Type.forceUse || !worldMapFieldIsBankClipBottomOrTop(Type)) {
            Position = Index;
            break;
        }
    }
    if (Position > 0 && m_Stack[Position]->appearanceType().liquidPool)
        --Position;
    return { static_cast<quint8>(Position), m_Stack[Position] };
}

TInstancePointer TWorldMapField::topCreatureInstance() const
{
    // Searches from the end of the draw order, so of several creatures the one drawn over the
    // others is returned.
    const auto Found = std::find_if(m_DrawOrder.rbegin(), m_DrawOrder.rend(), worldMapFieldIsCreature);
    return Found == m_DrawOrder.rend() ? nullptr : *Found;
}

quint8 TWorldMapField::stackPositionOf(const TInstancePointer& pInstance) const
{
    // Compares pointers and not types, so two things of the same type on one field are told apart.
    const auto Found = std::find(m_Stack.begin(), m_Stack.end(), pInstance);
    return Found == m_Stack.end() ? NotOnField : static_cast<quint8>(Found - m_Stack.begin());
}

TInstancePointer TWorldMapField::removeCreatureInstanceAt(quint8 StackPosition)
{
    const TInstancePointer pInstance = appearanceInstanceAt(StackPosition);
    // Tested before removing, so a position that holds something else stays as it is and no signal
    // is emitted.
    if (!pInstance || !pInstance->isCreature())
        return nullptr;
    return removeAppearanceInstance(StackPosition);
}

TInstancePointer TWorldMapField::replaceAppearanceInstance(const TInstancePointer& pInstance, quint8 StackPosition)
{
    // Removing first frees the place, so with a valid position a full stack pushes nothing out.
    // The signal is emitted for both steps; a null instance leaves just the removal.
    TInstancePointer pRemoved = removeAppearanceInstance(StackPosition);
    insertAppearanceInstance(pInstance, StackPosition);
    return pRemoved;
}

bool TWorldMapField::hasLookableGroundOrBottom() const
{
    return worldMapFieldAnyType(m_Stack, [](const auto& Type) { return (Type.hasBank || Type.bottom) && !Type.ignoreLook; });
}

bool TWorldMapField::hasGround() const
{
    return worldMapFieldAnyType(m_Stack, [](const auto& Type) { return Type.hasBank; });
}

bool TWorldMapField::hasBottom() const
{
    return worldMapFieldAnyType(m_Stack, [](const auto& Type) { return Type.bottom; });
}

bool TWorldMapField::hasUnsight() const
{
    return worldMapFieldAnyType(m_Stack, [](const auto& Type) { return Type.unsight; });
}

bool TWorldMapField::hasDontHide() const
{
    return worldMapFieldAnyType(m_Stack, [](const auto& Type) { return Type.dontHide; });
}

bool TWorldMapField::hasTranslucent() const
{
    return worldMapFieldAnyType(m_Stack, [](const auto& Type) { return Type.translucent; });
}

bool TWorldMapField::isAvoided() const
{
    return std::any_of(m_Stack.begin(), m_Stack.end(),
        [](const TInstancePointer& pInstance) { return pInstance->appearanceType().avoid || pInstance->isCreature(); });
}

bool TWorldMapField::isUnpassable() const
{
    return std::any_of(m_Stack.begin(), m_Stack.end(), [](const TInstancePointer& pInstance) {
        if (pInstance->appearanceType().unpass)
            return true;
        // A player does not block the field by its own state here, although walkability() answers
        // 2 for an unpassable one.
        const auto pCreature = worldMapFieldCreatureOf(pInstance);
        return pCreature && !pCreature->isPlayer() && pCreature->isUnpassable();
    });
}

bool TWorldMapField::hasUnpassableObject() const
{
    return std::any_of(m_Stack.begin(), m_Stack.end(), [](const TInstancePointer& pInstance) {
        return !pInstance->isCreature() && pInstance->appearanceType().unpass;
    });
}

bool TWorldMapField::coversLowerFloors() const
{
    return m_CoversLowerFloors;
}

bool TWorldMapField::limitsFloorView() const
{
    return m_LimitsFloorView;
}

quint8 TWorldMapField::elevation() const
{
    return m_Elevation;
}

quint16 TWorldMapField::groundSpeed() const
{
    // The lowest ground decides; a field without ground answers 255.
    for (const TInstancePointer& pInstance : m_Stack) {
        if (pInstance->appearanceType().hasBank)
            return pInstance->appearanceType().bankWaypoints;
    }
    return 255;
}

quint8 TWorldMapField::walkability() const
{
    // The first verdict from the bottom up wins: 1 for an unpass thing or an unpassable creature
    // other than a player, 2 for an unpassable player or a noMovementAnimation type. Ground with
    // noMovementAnimation under an unpass wall therefore gives 2. Without a verdict the answer is
    // 0 with ground and 2 without.
    bool Ground = false;
    for (const TInstancePointer& pInstance : m_Stack) {
        if (pInstance->isCreature()) {
            const auto pCreature = worldMapFieldCreatureOf(pInstance);
            if (pCreature && pCreature->isUnpassable())
                return pCreature->getType() == zarno::creatures::TCreature::CREATURE_TYPE_PLAYER ? 2 : 1;
            break; // a creature that can be walked through ends the look at the stack
        }
        const zarno::appearances::TAppearanceType& Type = pInstance->appearanceType();
        if (Type.hasBank)
            Ground = true;
        if (Type.unpass)
            return 1;
        if (Type.noMovementAnimation)
            return 2;
    }
    return Ground ? 0 : 2;
}

void TWorldMapField::updateAnimations(qint64 Timestamp)
{
    for (const TInstancePointer& pInstance : m_Stack)
        pInstance->update(Timestamp);
}

QColor TWorldMapField::automapColor() const
{
    // The highest stack position with a valid colour wins. An invalid QColor means that nothing on
    // the field has one.
    for (auto It = m_Stack.rbegin(); It != m_Stack.rend(); ++It) {
        const QColor& Color = (*It)->appearanceType().automapColor;
        if (Color.isValid())
            return Color;
    }
    return QColor();
}

void TWorldMapField::updateElevation()
{
    int Elevation = 0;
    // Each thing stands on the height of those drawn before it, as its own elevation is added
    // afterwards. Elevations of 0, 8 and 8 place them at 0, 0 and 8 and leave the field at 16, if
    // the maximum allows it. A top thing is given no stack elevation, but its own still counts.
    for (const TInstancePointer& pInstance : m_DrawOrder) {
        const zarno::appearances::TAppearanceType& Type = pInstance->appearanceType();
        if (!Type.top)
            pInstance->setStackElevation(static_cast<quint8>(Elevation));
        Elevation = std::min<int>(Elevation + Type.elevation, MaximumElevation);
    }
    m_Elevation = static_cast<quint8>(Elevation);

    // Things hung on a wall face the way the wall's hook points.
    qint32 HookDirection = 0;
    for (const TInstancePointer& pInstance : m_DrawOrder) {
        // The last hook met in draw order applies, so a hanging thing follows the wall drawn
        // before it. Before the first hook the direction is 0.
        const qint32 Hook = pInstance->appearanceType().hookDirection;
        if (Hook != 0)
            HookDirection = Hook;
        if (auto* pHangable = dynamic_cast<zarno::appearances::THangableObjectAppearanceInstance*>(pInstance.get()))
            pHangable->setHookDirection(static_cast<quint32>(HookDirection));
    }
}

void TWorldMapField::updateDrawOrder()
{
    m_DrawOrder.clear();
    m_DrawOrder.reserve(m_Stack.size());
    // The leading ground, borders and bottom things keep their stack order; the rest follows from
    // the end backwards, so that creatures cover the objects. Ground, border, creature, A, B is
    // drawn as ground, border, B, A, creature.
    std::size_t Lead = 0;
    while (Lead < m_Stack.size() && worldMapFieldIsBankClipOrBottom(m_Stack[Lead]->appearanceType())) {
        m_DrawOrder.push_back(m_Stack[Lead]);
        ++Lead;
    }
    // Counts one past the element, because an unsigned index could not drop below 0 to end the
    // loop.
    for (std::size_t Index = m_Stack.size(); Index > Lead; --Index)
        m_DrawOrder.push_back(m_Stack[Index - 1]);
}

void TWorldMapField::updateViewFlags()
{
    // Kept as flags so that the two getters need not scan the stack. The three conditions on a
    // bottom thing must hold for one and the same instance.
    m_LimitsFloorView = worldMapFieldAnyType(
        m_Stack, [](const auto& Type) { return Type.unsight || (Type.bottom && Type.unmove && Type.unpass); });
    // A single translucent thing on the stack lets the floors below show through, whatever the
    // ground is.
    m_CoversLowerFloors =
        worldMapFieldAnyType(m_Stack, [](const auto& Type) { return Type.hasBank || (Type.bottom && Type.unsight); })
        && !hasTranslucent();
}

} // namespace zarno::worldmap
