#pragma once

#include "appearances/ECreatureLookDirection.h"
#include "creatures/TCreatureFurtherIcon.h"
#include "creatures/TCreatureLight.h"
#include "shared/TMilliseconds.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldExtent.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zarno::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
class TSpritePhase;
} // namespace zarno::appearances

namespace zarno::creatures {

class TCreatureMovementTween;
class TCreatureStep;

using TCreatureID = uint32_t;

// A creature known to the client: what the server told about it and the client's own state (square mark,
// temporary mark, walking interpolation, on-map flag, sequence number). For the player's own creature the
// identifier is the character identifier, which also names the character's configuration directory. Owned by the
// creature storage; others hold weak references.
class TCreature : public QObject, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

public:
    enum ECreatureType : quint8 {
        CREATURE_TYPE_PLAYER = 0,
        CREATURE_TYPE_MONSTER = 1,
        CREATURE_TYPE_NPC = 2,
        CREATURE_TYPE_PLAYERSUMMON = 3,
    };

    // A creature with its placeholder instance, which needs the creature's own shared pointer; the storage makes
    // its creatures here. Throws std::bad_weak_ptr when the creature is not owned by a shared pointer.
    static std::shared_ptr<TCreature> create(TCreatureID ID = 0);

    explicit TCreature(TCreatureID ID = 0);
    ~TCreature() override;

    virtual TCreatureID getID() const;
    virtual bool isPlayer() const;
    // The name as sent for players; every word capitalised for monsters, NPCs and summons.
    virtual QString getName() const;
    virtual void setName(const QString& Name);
    virtual zarno::worldmap::TWorldMapCoordinate getPosition() const;
    // Stores the field and announces it, also when it did not change; a change of floor first ends any step.
    virtual void setPosition(const zarno::worldmap::TWorldMapCoordinate& Position);
    // Where the creature is drawn: the field it is drawn from in subfield units plus the step's offset.
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;
    // The same corrected by the shown outfit's or mount's displacement and elevation.
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate getSpriteSubfieldPosition() const;
    virtual quint8 getType() const;
    virtual TCreatureID getSummonerID() const;
    virtual void setSummonerID(TCreatureID ID);
    virtual bool isPlayerType() const;
    virtual void setType(quint8 Type);
    virtual quint8 getGuildFlag() const;
    virtual void setGuildFlag(quint8 Flag);
    virtual quint8 getPartyFlag() const;
    virtual void setPartyFlag(quint8 Flag);
    virtual quint8 getInspectionState() const;
    virtual void setInspectionState(quint8 State);
    virtual quint8 getPlayerKillerFlag() const;
    virtual void setPlayerKillerFlag(quint8 Flag);
    virtual bool isUnpassable() const;
    virtual void setUnpassable(bool Unpassable);
    virtual TCreatureLight getLight() const;
    virtual void setLight(const TCreatureLight& Light);
    virtual ECreatureLookDirection getLookDirection() const;
    virtual ECreatureLookDirection getStepDirection() const;
    virtual void setLookDirection(ECreatureLookDirection Direction);
    virtual void setStepDirection(ECreatureLookDirection Direction);
    virtual bool isMounted() const;
    virtual void setMounted(bool Mounted);
    virtual quint8 getNpcSpeechFlag() const;
    virtual void setNpcSpeechFlag(quint8 Flag);
    virtual void setHealthPercent(quint8 Percent);
    virtual quint8 getHealthPercent() const;
    virtual float getHealthFraction() const;
    virtual void setManaPercent(quint8 Percent);
    virtual float getManaFraction() const;
    virtual bool isMoving() const;
    virtual qint64 getStepEndTime() const;
    // A jump or a change of floor: no interpolation, and the walk starts again.
    virtual void resetMovement();
    virtual quint16 getSpeed() const;
    virtual void setSpeed(quint16 Speed);
    virtual void setInSharedExperienceDistance(bool InDistance);
    virtual bool isInSharedExperienceDistance() const;
    virtual quint8 getVocation() const;
    virtual void setVocation(quint8 Vocation);
    // Brings the creature's movement and animation to the frame shown at Now.
    virtual void animate(::shared::TMilliseconds Now);
    virtual zarno::worldmap::TWorldMapSubfieldExtent getMovementOffset() const;
    virtual std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> getPlaceholderInstance() const;
    virtual std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> getOutfitInstance() const;
    virtual void setOutfitInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pOutfit);
    virtual std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> getMountInstance() const;
    // The outfit's animation phase Index; empty without an outfit or beyond its phases.
    virtual std::shared_ptr<zarno::appearances::TSpritePhase> getOutfitAnimationPhase(quint32 Index) const;
    virtual void setMountInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pMount);
    // The step's state is the creature's: 1 when its position already is the destination, else 0.
    virtual void startStep(qint64 StartTime, qint64 EndTime, const zarno::worldmap::TWorldMapCoordinate& Source,
        int MoveDirection, qint32 SourceElevation, qint32 DestinationElevation);
    virtual std::shared_ptr<TCreatureMovementTween> getMovementTween() const;
    virtual void setSquareMark(const QColor& Color);
    virtual void clearSquareMark();
    virtual void setMarker(const QColor& Color);
    virtual void clearMarker();
    virtual void setTemporaryMark(const QColor& Color, ::shared::TMilliseconds Now);
    virtual bool hasVisibleMarks() const;
    // Square mark, marker, temporary mark, as far as each is shown.
    virtual std::vector<QColor> getMarks() const;
    // The same without a white square mark while the mouse target is highlighted otherwise.
    virtual std::vector<QColor> getMarksForDrawing() const;
    virtual bool isDead() const;
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void clearOnMap();
    virtual qint32 getSequenceNumber() const;
    virtual void renewSequenceNumber();
    virtual void markAsPlayer();
    virtual bool isPartyLeader() const;
    virtual bool isPartyMember() const;
    virtual bool hasPartySharedExperienceState() const;
    virtual bool isSharedExperienceOn() const;
    virtual bool hasGuildWarOrOtherFlag() const;
    virtual bool getInspectionBit0() const;
    virtual bool getInspectionBit1() const;
    virtual bool getInspectionBit2() const;
    virtual bool getInspectionBit3() const;
    virtual void addFurtherIcon(qint32 Kind, quint8 Icon, quint16 Amount);
    virtual const std::vector<TCreatureFurtherIcon>& getFurtherIcons() const;
    virtual void clearFurtherIcons();

    // Set once by the storage right after creation.
    virtual void setID(TCreatureID ID);

    // What the placeholder on the map field reads to draw the creature.
    virtual zarno::worldmap::TWorldMapExtent getMovementFieldExtent() const;
    virtual zarno::worldmap::TWorldMapSubfieldExtent getMovementSubfieldOffset() const;
    virtual quint8 getMovementStackElevation() const;
    virtual bool hasMarksToShow() const;
    virtual std::vector<QColor> getMarkColors() const;
    // Lets the walking sprites stay a moment after a step.
    virtual bool hasWalkingGrace() const;

    // How long a temporary mark stays; which marks are shown follows the client core's creature mark flags.
    static void setTemporaryMarkDuration(::shared::TMilliseconds Duration);

Q_SIGNALS:
    void positionWasUpdated(zarno::worldmap::TWorldMapCoordinate Coordinate);
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void playerPartyFlagChanged();
    void inspectionStateChanged();

private:
    void updateOutfitAndMount(bool Restart);
    std::vector<QColor> marks(bool ForDrawing) const;

    TCreatureID m_ID = 0;
    bool m_IsPlayer = false;
    QString m_Name;
    QString m_DisplayName;
    zarno::worldmap::TWorldMapCoordinate m_Position;
    quint8 m_Type = CREATURE_TYPE_PLAYER;
    TCreatureID m_SummonerID = 0;
    quint8 m_GuildFlag = 0;
    quint8 m_PartyFlag = 0;
    quint8 m_InspectionState = 0;
    quint8 m_PlayerKillerFlag = 0;
    bool m_Unpassable = false;
    TCreatureLight m_Light;
    ECreatureLookDirection m_LookDirection = ECreatureLookDirection::NORTH;
    ECreatureLookDirection m_StepDirection = ECreatureLookDirection::NORTH;
    quint8 m_NpcSpeechFlag = 0;
    bool m_Mounted = false;
    quint16 m_Speed = 0;
    bool m_InSharedExperienceDistance = true;
    qint32 m_SequenceNumber = 0;
    quint8 m_Vocation = 0;
    std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> m_pPlaceholderInstance;
    std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> m_pMountInstance;
    std::shared_ptr<TCreatureMovementTween> m_pMovementTween;
    quint8 m_HealthPercent = 100;
    quint8 m_ManaPercent = 100;
    QColor m_SquareMarkColor = QColor(0, 0, 0, 0);
    QColor m_MarkerColor = QColor(0, 0, 0, 0);
    QColor m_TemporaryMarkColor = QColor(0, 0, 0, 0);
    ::shared::TMilliseconds m_TemporaryMarkEnd = 0;
    bool m_TemporaryMarkActive = false;
    bool m_OnMap = false;
    std::vector<TCreatureFurtherIcon> m_FurtherIcons;
};

} // namespace zarno::creatures
