#pragma once

#include <QObject>

namespace zarno::qmlcomponents {

// The enumerations that the QML documents and the controllers of many areas share, readable in QML through
// the one type name "ZarnoEnums". Enumerator names, values and the order of the enumerations are part of the
// QML interface. Never instantiated.
class TZarnoEnumsQmlType : public QObject
{
    Q_OBJECT

public:
    enum class ECyclopediaMapSelectionType {
        SelectionTypeArea = 0,
        SelectionTypeSubArea = 1,
        SelectionTypePassage = 2,
    };
    Q_ENUM(ECyclopediaMapSelectionType)

    enum class EAntialiasingMode {
        AntialiasingModeNone = 0,
        AntialiasingModeAntialiasing = 1,
        AntialiasingModeRetro = 2,
        _EAntialiasingMode_AfterLast = 3,
    };
    Q_ENUM(EAntialiasingMode)

    enum class ECreatureLookDirection {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    enum EWorldType {
        WorldTypeOpenPvP = 0,
        WorldTypeOptionalPvp = 1,
        WorldTypeHardcorePvP = 2,
        WorldTypeRetroOpenPvP = 3,
        WorldTypeRetroHardcorePvP = 4,
    };
    Q_ENUM(EWorldType)

    enum class EHouseState {
        HouseStateAuctioned = 0,
        HouseStateUnoccupied = 1,
        HouseStateRented = 2,
        HouseStateTransferPending = 3,
        HouseStateMoveOutPending = 4,
        HouseStateAllStates = 5,
        HouseStateUnknown = 6,
        _EHouseState_AfterLast = 7,
    };
    Q_ENUM(EHouseState)

    enum class EHousSortOrder {
        HouseSortByName = 0,
        HouseSortBySize = 1,
        HouseSortByRent = 2,
        HouseSortByBid = 3,
        HouseSortByAuctionEnd = 4,
        _EHousSortOrder_AfterLast = 5,
    };
    Q_ENUM(EHousSortOrder)

    enum class EHouseType {
        HouseTypeHouseOrFlat = 0,
        HouseTypeGuildHall = 1,
        _EHouseType_AfterLast = 2,
    };
    Q_ENUM(EHouseType)

    // No action has the value 0.
    enum class EHouseAction {
        HouseActionNone = -1,
        HouseActionBid = 1,
        HouseActionMoveOut = 2,
        HouseActionTransfer = 3,
        HouseActionCancelMoveOut = 4,
        HouseActionCancelTransfer = 5,
        HouseActionAcceptTransfer = 6,
        HouseActionRejectTransfer = 7,
        _EHouseAction_AfterLast = 8,
    };
    Q_ENUM(EHouseAction)

    enum class EDailyRewardState {
        DailyRewardStateCollected = 0,
        DailyRewardStateNotCollected = 1,
        DailyRewardStateNotAvailable = 2,
        _EDailyRewardState_AfterLast = 3,
    };
    Q_ENUM(EDailyRewardState)

    enum class EDailyRewardStreakState {
        AlreadyCollected = 0,
        Expired = 1,
        Running = 2,
        Frozen = 3,
        NeverCollected = 4,
        _EDailyRewardStreakState_AfterLast = 5,
    };
    Q_ENUM(EDailyRewardStreakState)

    enum ETeamFinderStatus {
        TeamFinderStatusNotInTeam = 0,
        TeamFinderStatusRequest = 1,
        TeamFinderStatusInvited = 2,
        TeamFinderStatusAccepted = 3,
        TeamFinderStatusRejected = 4,
        _TeamFinderStatus_AfterLast = 5,
    };
    Q_ENUM(ETeamFinderStatus)

    enum class EYesNoWarning {
        Yes = 0,
        No = 1,
        Warning = 2,
    };
    Q_ENUM(EYesNoWarning)

    enum class EOutfitSource {
        OutfitSourceStandard = 0,
        OutfitSourceQuest = 1,
        OutfitSourceStore = 2,
    };
    Q_ENUM(EOutfitSource)

    enum class EOutfitType {
        OutfitTypeOwned = 0,
        OutfitTypeStoreSold = 1,
        OutfitTypeUnavailableGoldenOutfit = 2,
        OutfitTypeUnavailableTokenOutfit = 3,
    };
    Q_ENUM(EOutfitType)

    enum class EFusionBonusEffect {
        FusionBonusEffectNone = 0,
        FusionBonusEffectNoDustCost = 1,
        FusionBonusEffectNoCoreCost = 2,
        FusionBonusEffectNoGoldCost = 3,
        FusionBonusEffectDowngradeResourceObject = 4,
        FusionBonusEffectKeepResourceObject = 5,
        FusionBonusEffectUpgradeResourceObject = 6,
        FusionBonusEffectDoubleUpgrade = 7,
        FusionBonusEffectTierLossPreventionTriggered = 8,
        FusionBonusEffectBackfillDust = 9,
        _FusionBonusEffect_AfterLast = 10,
    };
    Q_ENUM(EFusionBonusEffect)

    enum class EPosition {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(EPosition)

    // The 6 by 6 tiles of the skill wheel's grid, row by row from the top left (6 * row + column). A name is
    // Q, then T or B for the top or bottom half, L or R for the left or right half, and a digit that counts inside
    // the quadrant outwards from the grid's centre: 3 * rows away + columns away.
    // clang-format off
    enum class ESkillGridTile {
        QTL8, QTL7, QTL6, QTR6, QTR7, QTR8,
        QTL5, QTL4, QTL3, QTR3, QTR4, QTR5,
        QTL2, QTL1, QTL0, QTR0, QTR1, QTR2,
        QBL2, QBL1, QBL0, QBR0, QBR1, QBR2,
        QBL5, QBL4, QBL3, QBR3, QBR4, QBR5,
        QBL8, QBL7, QBL6, QBR6, QBR7, QBR8,
        _ESkillGridTile_AfterLast,
    };
    // clang-format on
    Q_ENUM(ESkillGridTile)

    enum class EGemQuality {
        Lesser = 0,
        Regular = 1,
        Greater = 2,
    };
    Q_ENUM(EGemQuality)

    enum class EGemAffinity {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(EGemAffinity)

    enum class EGemModType {
        GemModTypeNone = 0,
        GemModTypeBasic = 1,
        GemModTypeSupreme = 2,
    };
    Q_ENUM(EGemModType)

    // One byte, as creatures hold it.
    enum class EVocation : quint8 {
        None = 0,
        Knight = 1,
        Paladin = 2,
        Sorcerer = 3,
        Druid = 4,
        _EVocation_AfterLast = 5,
    };
    Q_ENUM(EVocation)

    enum class EVisualizationType {
        AlmostNew = 0,
        Used = 1,
        AlmostGone = 2,
    };
    Q_ENUM(EVisualizationType)

    enum class EGameWindowResizingMode {
        PreferMapWindow = 0,
        PreferChat = 1,
        PreferBoth = 2,
    };
    Q_ENUM(EGameWindowResizingMode)

    enum class EMouseButtonHintText {
        NoHint = 0,
        Click = 1,
        Drag = 2,
        Drop = 3,
        FirstClick = 4,
        SecondClick = 5,
    };
    Q_ENUM(EMouseButtonHintText)

    TZarnoEnumsQmlType() = delete;
};

} // namespace zarno::qmlcomponents
