#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "cyclopedia/StaticData.h"
#include "assets/TAsset.h"
#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationProcessController.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "trade/TCharacterTradeStorage.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/TWhiteBlacklist.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "chat/overlaytexts/TPersonalizedSpeechBubble.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "client/TGameClient.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gamewindow/market/TMarketController.h"
#include "market/TMarketStorage.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "exaltation/TExaltationStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/analysers/TQmlTrackedItem.h"
#include "gamewindow/sidebars/EWidgetType.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/analysers/TBossTrackerWidgetController.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/bestiary/TMonsterBonusEffectsDialogController.h"
#include "gamewindow/bestiary/TMonsterDialogController.h"
#include "gamewindow/bosstiary/TBossSlotQMLInformation.h"
#include "gamewindow/bosstiary/TBossSlotsDialogController.h"
#include "gamewindow/bosstiary/TBosstiaryButtonController.h"
#include "gamewindow/bosstiary/TBosstiaryDialogController.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/characterinfo/TCombatStatsQmlData.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TChatController.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/features/TGameActionOpenHighscoresDialog.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/forge/TExaltationForgeFusionPageController.h"
#include "gamewindow/forge/TExaltationForgeHistoryPageController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"
#include "gamewindow/news/TNewsButtonController.h"
#include "gamewindow/options/TActionBarController.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gamewindow/options/TActionButtonController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/sidebars/TButtonBarController.h"
#include "gamewindow/skillwheel/TGemAtelierPageController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelPageController.h"
#include "gamewindow/store/TStoreButtonController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "highscores/THighscoresData.h"
#include "prey/TPreyData.h"
#include "prey/TPreyStorage.h"
#include "skillwheel/TSkillWheelGameActionHandler.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/container/TDepotSearchWidgetController.h"
#include "gamewindow/container/TLootContainerQMLInfo.h"
#include "gamewindow/container/TManageLootContainerDialogController.h"
#include "gamewindow/container/TStashDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/houses/THousesInfoDialogController.h"
#include "gamewindow/houses/THousesModel.h"
#include "gamewindow/items/TItemInfoDialogController.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/rewards/TBlessingsDialogController.h"
#include "gamewindow/rewards/TExivaOptionsDialogController.h"
#include "gamewindow/rewards/TRewardWallDialogController.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "gamewindow/sidebars/TSidebarPanelsManager.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/status/TStateQMLInfo.h"
#include "gamewindow/shell/TEditTextController.h"
#include "gamewindow/shell/TEditTextUIData.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TBattleListControllerStorage.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "gamewindow/sidebars/TVipWidgetController.h"
#include "gamewindow/social/TFriendListModel.h"
#include "gamewindow/social/TFriendListSortProxyModel.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TSocialButtonController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/status/TMinimapController.h"
#include "gamewindow/teamfinder/TTeamJoinPageController.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "gamewindow/vip/TVipWidgetDataModel.h"
#include "gamewindow/vip/TVipWidgetDataModelSortFilterProxy.h"
#include "chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionChangeCharacter.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "gameactions/actions/player/TGameActionAttackNextTarget.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "gamewindow/window/TGameWindowController.h"
#include "protobuf/sounds_common.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "client/RegisterQmlTypes.h"
#include "player/TPlayerData.h"
#include "player/premium/TQmlBlessingDialogData.h"
#include "player/tables/StaticSpellTables.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/platform/IClockService.h"
#include "shared/text/ColorCodes.h"
#include "skillwheel/rules/ExportCode.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerCombatSound.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundManager.h"
#include "sound/playback/TSoundPlayer.h"
#include "sprites/TSpritesheetManager.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "starterdata/TStarterResourceWriter.h"
#include "support/EventLoop.h"
#include "support/FakeLoginReply.h"
#include "support/NextFrame.h"
#include "support/PointerMoves.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeHttpServer.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TFakeServerMessage.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TScopedRaceTables.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"
#include "support/WidgetControllers.h"
#include "support/WindowTyping.h"
#include "support/sound/TSoundCatalogueBuilder.h"
#include "support/sound/TSoundFileGenerator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>

#include "cyclopedia/RaceTables.h"
#include "gamewindow/analysers/TCreatureTrackerModel.h"
#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>

// The build folder's stage, where the staged resources and texts are.
#include "ClientStageDir.h"

namespace {

const QString EndToEndWorld = QStringLiteral("Brackenmoor");
const QString EndToEndCharacter = QStringLiteral("Orrin Talvesk");
const QString EndToEndSessionKey = QStringLiteral("key-of-brackenmoor");
constexpr quint32 EndToEndPlayerId = 0x10000001; // the creature of the fake server's login success

// The world: one ground everywhere, another two fields east and one south of the player, the player in the middle.
constexpr quint16 PlainGround = 300;
constexpr quint16 MarkedGround = 301;
constexpr quint32 PlainGroundSprite = 100;
constexpr quint32 MarkedGroundSprite = 101;
constexpr int CentreX = 100;
constexpr int CentreY = 200;
constexpr int CentreZ = 7;
constexpr int MarkedX = CentreX + 2;
constexpr int MarkedY = CentreY + 1;
constexpr quint16 WritableBoard = 302;
// A lamp drawn like the plain ground, whose white light of 5 lights its own field fully and one field less for each
// field of distance.
constexpr quint16 Lamp = 303;
constexpr quint32 LampLightIntensity = 5;

// Monsters of the battle-list row, each on its own field near the player: id, name, field.
struct TEndToEndMonster
{
    quint32 id;
    const char* name;
    int x;
    int y;
};
const TEndToEndMonster EndToEndMonsters[] = {
    { 0x40000003, "Moss Crawler", CentreX - 2, CentreY - 1 },
    { 0x40000001, "Bog Toad", CentreX + 1, CentreY + 2 },
    { 0x40000002, "Ember Imp", CentreX + 3, CentreY },
};

constexpr quint16 EndToEndSupplyStash = 205;

// The colour of a sprite of the small sheet: sprite N sits in cell N - 1.
QColor endToEndSpriteColor(quint32 SpriteId)
{
    return assetgen::TSpritesheetImageWriter::cellColor(static_cast<int>(SpriteId) - 1);
}

QByteArray endToEndAppearances()
{
    using Builder = assetgen::TAppearancesFileBuilder;
    Builder File = Builder::standard();
    for (const auto& [Id, Sprite] :
        { std::pair { PlainGround, PlainGroundSprite }, { MarkedGround, MarkedGroundSprite } }) {
        auto& Ground = File.addObject(Id);
        Builder::addFrameGroup(
            Ground, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, Sprite);
        Ground.mutable_flags()->mutable_bank()->set_waypoints(100);
    }
    // A notice board the player may write on.
    auto& Board = File.addObject(WritableBoard);
    Builder::addFrameGroup(Board, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1,
        PlainGroundSprite);
    Board.mutable_flags()->mutable_write()->set_max_text_length(200);
    auto& LampType = File.addObject(Lamp);
    Builder::addFrameGroup(
        LampType, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, PlainGroundSprite);
    LampType.mutable_flags()->mutable_light()->set_brightness(LampLightIntensity);
    LampType.mutable_flags()->mutable_light()->set_color(215);
    // The supply stash, an unmovable container under the standard file's special id.
    auto& Stash = File.addObject(EndToEndSupplyStash);
    Builder::addFrameGroup(Stash, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 23);
    Stash.mutable_flags()->set_container(true);
    Stash.mutable_flags()->set_unmove(true);
    return File.bytes();
}

// What the light tests add to the world around the player.
struct TEndToEndLightFixtures
{
    // A lamp stands on this field of the player's floor.
    std::optional<QPoint> lamp;
    // A ground on the floor above the player's field roofs him over.
    bool roofAbovePlayer = false;
};

// The full map around (100, 200, 7), written field by field: the surface floor comes first, column by column
// from (92, 194), each column from north to south; the seven floors above are empty but for a roof.
QByteArray endToEndFullMap(bool WithMonsters = false, const TEndToEndLightFixtures& Light = {})
{
    testsupport::TFakeServerMessage Map(100);
    Map.u16(CentreX).u16(CentreY).u8(CentreZ);
    for (int Column = 0; Column < 18; ++Column) {
        for (int Row = 0; Row < 14; ++Row) {
            const int X = CentreX - 8 + Column;
            const int Y = CentreY - 6 + Row;
            Map.u16(X == MarkedX && Y == MarkedY ? MarkedGround : PlainGround);
            if (Light.lamp == QPoint(X, Y)) {
                Map.u16(Lamp);
            }
            if (X == CentreX && Y == CentreY) {
                // The player as a full creature: marker 97, no replaced creature, its identifier, type player,
                // name, health, facing south, the plain outfit without colours or add-ons, no mount, no light,
                // speed 220, no icons, no skull, party or guild, type player again with vocation 0, no speech
                // flag, mark or inspection, passable.
                Map.u16(97).u32(0).u32(EndToEndPlayerId).u8(0).string(EndToEndCharacter.toLatin1()).u8(100).u8(2);
                Map.u16(assetgen::TAppearancesFileBuilder::PlainOutfit).u8(0).u8(0).u8(0).u8(0).u8(0);
                Map.u16(0).u8(0).u8(0).u16(220).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
            }
            for (const auto& Monster : EndToEndMonsters) {
                if (WithMonsters && X == Monster.x && Y == Monster.y) {
                    // A full creature of type monster: no vocation byte follows its second type.
                    Map.u16(97).u32(0).u32(Monster.id).u8(1).string(Monster.name).u8(80).u8(2);
                    Map.u16(assetgen::TAppearancesFileBuilder::PlainOutfit).u8(0).u8(0).u8(0).u8(0).u8(0);
                    Map.u16(0).u8(0).u8(0).u16(110).u8(0).u8(0).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(0);
                }
            }
            Map.u16(0xFF00);
        }
    }
    // The seven floors of 18 x 14 fields above, empty: an end marker is one field, its low byte the empty fields after
    // it.
    const auto emptyFields = [&Map](int Count) {
        for (int Left = Count; Left > 0; Left -= 256) {
            Map.u16(static_cast<quint16>(0xFF00 + qMin(Left, 256) - 1));
        }
    };
    constexpr int FloorFields = 18 * 14;
    if (!Light.roofAbovePlayer) {
        emptyFields(7 * FloorFields);
        return Map.bytes();
    }
    // Each floor up starts one field further east and south: on floor 6 the field above the player's is the eighth
    // column's sixth field.
    constexpr int RoofField = 7 * 14 + 5;
    emptyFields(RoofField);
    Map.u16(PlainGround).u16(0xFF00);
    emptyFields(7 * FloorFields - RoofField - 1);
    return Map.bytes();
}

// The player's current data: 150 of 150 hit points, capacity 400, experience 1000, level 8 (unless another is asked
// for) at 50 %, gains of
// 100 %, 35 of 35 mana, 100 soul points, 42 hours of stamina, speed 220, food, training and store boost empty,
// no boost button, no mana shield.
QByteArray endToEndPlayerData(quint16 Level = 8)
{
    return testsupport::TFakeServerMessage(160)
        .u32(150)
        .u32(150)
        .u32(40000)
        .u32(1000)
        .u32(0)
        .u16(Level)
        .u8(50)
        .u16(100)
        .u16(0)
        .u16(0)
        .u16(100)
        .u32(35)
        .u32(35)
        .u8(100)
        .u16(2520)
        .u16(220)
        .u16(0)
        .u16(0)
        .u16(0)
        .u8(0)
        .u32(0)
        .u32(0)
        .bytes();
}

// The imbuing shrine's dialog for the ground object: slot 0 empty, slot 1 holding imbuement 21, which is also on
// offer (no astral sources, 60 %).
QByteArray endToEndImbuement()
{
    return testsupport::TFakeServerMessage(0)
        .u32(21)
        .string("Ember Ward")
        .string("Turns a part of fire damage.")
        .string("Warding")
        .u16(9)
        .u32(72000)
        .u8(0)
        .u8(0)
        .u32(1500)
        .u8(60)
        .u32(800)
        .bytes()
        .mid(1);
}

QByteArray endToEndImbuingDialog()
{
    return testsupport::TFakeServerMessage(235)
        .u16(PlainGround)
        .u8(2)
        .u8(0)
        .u8(1)
        .raw(endToEndImbuement())
        .u32(36000)
        .u32(250)
        .u16(1)
        .raw(endToEndImbuement())
        .u32(0)
        .bytes();
}

// The outfit dialog's offer in its regular mode: the masked outfit worn with colours 3, 14, 25 and 36 and its
// first add-on, no mount or summon; the masked outfit owned with both add-ons and the plain one sold in the store.
QByteArray endToEndOutfitOffer()
{
    using Builder = assetgen::TAppearancesFileBuilder;
    return testsupport::TFakeServerMessage(200)
        .u16(Builder::MaskedOutfit).u8(3).u8(14).u8(25).u8(36).u8(1)
        .u16(0).u8(0).u8(0).u8(0).u8(0)
        .u16(0)
        .u16(2)
        .u16(Builder::MaskedOutfit).string("Wayfarer").u8(3).u8(0)
        .u16(Builder::PlainOutfit).string("Pilgrim").u8(0).u8(1).u32(4411)
        .u16(0)
        .u16(0)
        .u8(0).boolean(false).boolean(false)
        .bytes();
}

class TEndToEndAssetManager : public zarno::assets::TAssetManager
{
public:
    TEndToEndAssetManager()
        : zarno::assets::TAssetManager(QStringLiteral("c0ffee0000assets"), nullptr, nullptr)
    {
    }
    int state() const override { return COMPLETE; }
};

// The targets of the walks and the numeric sounds routed through the client.
class TEndToEndRecorder : public QObject
{
public:
    std::vector<zarno::worldmap::TWorldMapCoordinate> walks;
    std::vector<int> sounds;
    void handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
    {
        if (const auto* pTrigger = dynamic_cast<const zarno::input::TGameActionSoundTrigger*>(pGameAction.get())) {
            if (const auto* pSound = boost::get<zarno::sound::TNumericSound>(&pTrigger->soundTriggerData())) {
                sounds.push_back(pSound->numericSoundEffectId);
            }
            return;
        }
        if (pGameAction->type() != zarno::input::TGameActionPlayerMovementIntent::Type) {
            return;
        }
        const auto& pIntent = static_cast<const zarno::input::TGameActionPlayerMovementIntent&>(*pGameAction).intent();
        if (const auto* pTarget = dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate*>(pIntent.get())) {
            walks.push_back(pTarget->target());
        }
    }
};

// The scene position of the middle of a field of the player's floor. The map draws unscaled, 32 pixels a field, the
// visible 15 x 11 fields from its top-left corner, the player's field 7 east and 5 south of it.
QPointF fieldCentre(const QQuickItem& Map, int X, int Y)
{
    const int Column = X - (CentreX - 7);
    const int Row = Y - (CentreY - 5);
    return Map.mapToScene(QPointF(Column * 32 + 16, Row * 32 + 16));
}

// The real client core; its assets are the generated appearances and sprite sheets, handed to the asset handler the
// way the asset manager hands over loaded files.
class TEndToEndClient : public testsupport::TTestGameClient
{
public:
    using TTestGameClient::TTestGameClient;

    using TGameClient::m_pAuthenticationProcessController;
    using TGameClient::m_pGameSessionDisconnectReactionController;
    using TGameClient::m_pGameWindowController;
    using TGameClient::m_pImbuingDialogController;
    using TGameClient::m_pSelectOutfitDialogController;
    using TGameClient::m_pServerModalDialogController;
    using TGameClient::m_pHighscoresDialogController;
    using TGameClient::m_pWhiteBlacklist;
    using TGameClient::m_pStoreDialogController;
    using TGameClient::m_pChatController;
    using TGameClient::m_pEditTextController;
    using TGameClient::m_pSidebarWidgetsManager;
    using TGameClient::m_pCyclopediaDialogController;
    using TGameClient::m_pBlessingsDialogController;
    using TGameClient::m_pConfirmMoveObjectToStashDialogController;
    using TGameClient::m_pSidebarPanelsManager;
    using TGameClient::m_pBottomActionBarManager;
    using TGameClient::clientOptions;
    using TGameClient::m_pContainerStorageController;
    using TGameClient::m_pQuestLogController;
    using TGameClient::m_pSocialDialogController;
    using TGameClient::m_pRewardWallDialogController;
    using TGameClient::m_pExaltationForgeDialogController;
    using TGameClient::m_pSkillWheelDialogController;
    using TGameClient::changePrimaryGameSession;
    using TGameClient::m_pPreyDialogController;
    using TGameClient::m_pExivaOptionsDialogController;
    using TGameClient::m_pMarketController;
    using TGameClient::m_pStashDialogController;
    using TGameClient::m_pCharacterTradeDialogController;
    using TGameClient::m_pManageLootContainerDialogController;

    // Whether the start finds an audio device (OpenAL's null device in this test).
    bool audioDevice = false;

protected:
    bool probeAudioDevice() override { return audioDevice; }
    bool isFirstStart() const override { return true; }
    bool startLauncherProcess(const QStringList&) override { return true; }
    void startLoadingAssets() override
    {
        for (const char* pSheet : { "sheet-small.png", "sheet-large-a.png", "sheet-large-b.png" }) {
            const bool Small = QByteArray(pSheet) == "sheet-small.png";
            m_pSpritesheetManager->addCompressedSpritesheet(QString::fromLatin1(pSheet),
                std::make_shared<::shared::TReadOnlyMemoryBlob>(
                    assetgen::TSpritesheetImageWriter::png(Small ? 32 : 64, Small ? 32 : 64)));
        }
        Q_EMIT m_pAssetManager->spritesheetMetadataComplete(assetgen::TAppearancesFileBuilder::spritesheets());
        Q_EMIT m_pAssetManager->assetDataAccessible(
            zarno::assets::TAsset(zarno::assets::APPEARANCES, QStringLiteral("appearances.dat")),
            std::make_shared<::shared::TReadOnlyMemoryBlob>(endToEndAppearances()));
        // Everything the world needs is there, as after a complete load; the login asks for that state.
        m_pAssetManager = std::make_shared<TEndToEndAssetManager>();
    }
};

class GameScreenEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zarno::qmlcomponents::registerQmlTypes();
        ASSERT_TRUE(m_World.listen());
        ASSERT_TRUE(m_World.listenUnprotected());
        m_World.setPlaysSession(true);
        m_World.setExpectedFirstLine(EndToEndWorld.toLatin1());
        m_World.setSessionKey(EndToEndSessionKey);
        m_World.setSecondaryLoginToken("token-of-brackenmoor");

        ASSERT_TRUE(m_LoginService.listen());
        m_LoginService.setRoute("POST", QStringLiteral("/login"),
            testsupport::fakeLoginReply(EndToEndSessionKey, true, EndToEndWorld, m_World,
                { testsupport::fakeLoginCharacter(EndToEndCharacter, 8) }));

        m_Base.writeFile(QStringLiteral("conf/config.ini"),
            QStringLiteral(
                "[URLS]\nloginWebService=%1\n[NETWORK]\ngameServerRsaModulus=%2\n[CHAT]\nmaxChatBacklogLength=3\n")
                .arg(loginServiceAddress(), testsupport::TFakeLoginDecoder::instance().modulusHex())
                .toUtf8());
        const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        auto pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
        pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, true);
        // The world is drawn in its sprites' own colours; the light tests turn the light effects on.
        pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, false);
        // This player has silenced the staged balancing notice: a login goes straight to the selection.
        pOptions->setIntOption(
            zarno::config::EClientOption::emergencyDialogVersion, starterdata::TStarterResourceWriter::BalancingNoticeId);
        m_Window.resize(1280, 960);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pClient = std::make_unique<TEndToEndClient>(&m_Engine, m_Window.contentItem(), pHelper, pOptions,
            std::make_shared<zarno::config::TZarnoConfig>(pHelper));
        m_pClient->audioDevice = m_AudioDevice;
        m_pClient->start(0);
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_pClient->m_pGameWindowController != nullptr; }))
            << "the generated appearances did not continue the start-up";
    }

    // As the application ends: the window stops drawing before the client goes, so that no frame of the render
    // thread reads the client's textures or calls into it while it is destroyed; what the client's parts leave
    // for deletion goes while the engine and the window still exist, not in the next test's events.
    void TearDown() override
    {
        m_Window.hide();
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    virtual QString loginServiceAddress() const { return m_LoginService.url(QStringLiteral("/login")).toString(); }

    void logIn()
    {
        Q_EMIT m_pClient->m_pGameWindowController->loginRequested(
            QStringLiteral("orrin@example.org"), QStringLiteral("moss-and-ember"));
        const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
        ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }));
        QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(pSelection->dialogItem(), &Return);
    }

    // Logs in, sends the player and the map and waits for the game screen; pSession is the live session.
    void enterTheGame(std::shared_ptr<zarno::game::IGameSession>& pSession, const QByteArray& Map = endToEndFullMap())
    {
        ASSERT_NO_FATAL_FAILURE(logIn());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            pSession = m_pClient->primaryGameSession();
            return pSession && m_World.isLoggedIn(1);
        }));
        m_World.broadcast(endToEndPlayerData() + Map);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
        })) << "the game screen did not follow the player's creature";
    }

    QQuickItem* worldMapItem() const
    {
        return m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("worldmap"));
    }

    bool m_AudioDevice = false;
    testsupport::TFakeGameServer m_World;
    testsupport::TFakeHttpServer m_LoginService;
    testsupport::TTemporaryBaseDirectory m_Base;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<TEndToEndClient> m_pClient;
};

// Every message of one type the client sent after its logins, on either connection, each once (the pair carries a
// message on both connections under one sequence number).
std::vector<QByteArray> endToEndSentOfType(const testsupport::TFakeGameServer& World, quint8 Type)
{
    std::vector<QByteArray> Found;
    std::set<quint32> Seen;
    for (int Connection = 0; Connection < World.connectionCount(); ++Connection) {
        for (const auto& Sent : World.clientMessages(Connection)) {
            if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == Type && Seen.insert(Sent.SequenceNumber).second) {
                Found.push_back(Sent.Message);
            }
        }
    }
    return Found;
}

} // namespace

// The start screen's login over the fake services, the world's first messages through the live session's message
// queue, the game screen with the world drawn from the generated sprites, and a click that walks.
TEST_F(GameScreenEndToEndTest, TheLoggedInWorldIsDrawnFromItsSpritesAndALeftClickWalks)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    })) << "no session logged in on both connections: session "
        << (pSession != nullptr) << ", connections " << m_World.connectionCount() << ", logins "
        << m_World.logins().size();

    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    })) << "the game screen did not follow the player's creature";

    QQuickItem* pMap = worldMapItem();
    ASSERT_NE(pMap, nullptr);
    // The pane is wider than the classic view's proportions: the world is scaled, and clicks must follow the scale.
    EXPECT_NE(pMap->parentItem()->scale(), 1.0);
    // Frames come from the client's own loop; the sheets are decoded on their first use, so a few frames pass.
    const struct
    {
        const char* pWhat;
        int X;
        int Y;
        quint32 Sprite;
    } Fields[] = {
        { "the player's field shows the player", CentreX, CentreY, 42 },
        { "the marked ground", MarkedX, MarkedY, MarkedGroundSprite },
        { "the field west of the marked ground", MarkedX - 1, MarkedY, PlainGroundSprite },
        { "the field north of the marked ground", MarkedX, MarkedY - 1, PlainGroundSprite },
        { "the visible area's top-left field", CentreX - 7, CentreY - 5, PlainGroundSprite },
        { "the visible area's bottom-right field", CentreX + 7, CentreY + 5, PlainGroundSprite },
    };
    QImage Frame;
    const auto matches = [&](const auto& Field) {
        const QPoint Pixel = fieldCentre(*pMap, Field.X, Field.Y).toPoint();
        return Frame.rect().contains(Pixel) && QColor(Frame.pixel(Pixel)) == endToEndSpriteColor(Field.Sprite);
    };
    testsupport::waitUntil([&] {
        Frame = m_Window.grabWindow();
        return std::all_of(std::begin(Fields), std::end(Fields), matches);
    });
    for (const auto& Field : Fields) {
        const QPoint Pixel = fieldCentre(*pMap, Field.X, Field.Y).toPoint();
        EXPECT_TRUE(matches(Field)) << Field.pWhat << ": " << qPrintable(QColor(Frame.pixel(Pixel)).name()) << " at "
                                    << Pixel.x() << ", " << Pixel.y() << " instead of "
                                    << qPrintable(endToEndSpriteColor(Field.Sprite).name());
    }

    // The player's heads-up display stands on the player's drawn field: its anchor, the top centre of the creature's
    // field, lies within that field's column and at most one field above the field's centre.
    // The displays are items of the scene, not QObject children: the walk follows the item tree.
    const std::function<QQuickItem*(QQuickItem*)> playerHud = [&playerHud](QQuickItem* pItem) -> QQuickItem* {
        if (pItem->property("creatureHUDInfo").value<QObject*>() != nullptr
            && pItem->property("name").toString() == EndToEndCharacter) {
            return pItem;
        }
        for (QQuickItem* pChild : pItem->childItems()) {
            if (QQuickItem* pFound = playerHud(pChild)) {
                return pFound;
            }
        }
        return nullptr;
    };
    QQuickItem* pPlayerHud = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pPlayerHud = playerHud(m_Window.contentItem());
        return pPlayerHud != nullptr;
    })) << "the player has no heads-up display";
    const qreal FieldSize = 32 * pMap->parentItem()->scale();
    const QPointF PlayerField = fieldCentre(*pMap, CentreX, CentreY);
    const QPointF HudAnchor = pPlayerHud->mapToScene(QPointF(16, 0));
    EXPECT_LE(std::abs(HudAnchor.x() - PlayerField.x()), FieldSize / 2)
        << HudAnchor.x() << " against the field's centre " << PlayerField.x();
    EXPECT_LE(HudAnchor.y(), PlayerField.y()) << HudAnchor.y() << " against " << PlayerField.y();
    EXPECT_GE(HudAnchor.y(), PlayerField.y() - 1.5 * FieldSize) << HudAnchor.y() << " against " << PlayerField.y();

    // A left click on a free field three west and two north of the player walks there.
    TEndToEndRecorder Routed;
    QObject::connect(m_pClient->gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Routed,
        &TEndToEndRecorder::handleGameAction);
    // Frames go on meanwhile: the click must find the field it shows, whichever frame came last.
    testsupport::processEventsFor(500);
    const QPoint Free = fieldCentre(*pMap, CentreX - 3, CentreY - 2).toPoint();
    QTest::mouseMove(&m_Window, Free);
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Free);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Routed.walks.empty(); })) << "no walk was published";
    ASSERT_EQ(Routed.walks.size(), 1u);
    EXPECT_EQ(Routed.walks[0], zarno::worldmap::TWorldMapCoordinate(CentreX - 3, CentreY - 2, CentreZ));
}

namespace {

// How bright a pixel is: the sum of its colour channels.
int endToEndBrightness(const QColor& Colour)
{
    return Colour.red() + Colour.green() + Colour.blue();
}

// Light effects on, the world as the server lights it: the light map multiplies the drawn ground of a field far from
// the player and of the field beside him, whom a light of intensity 3 surrounds.
class LightEndToEndTest : public GameScreenEndToEndTest
{
protected:
    struct TLitFrame
    {
        int far = 0;
        int beside = 0;
    };

    // Enters the game, sends the ambient light (intensity, web-safe colour) and the player's light, and gives in Lit
    // the brightness of the two fields in the first frame that satisfies Wanted (or the last one after the wait).
    void enterUnderAmbientLight(
        quint8 Intensity, quint8 Colour, const std::function<bool(const TLitFrame&)>& Wanted, TLitFrame& Lit)
    {
        m_pClient->clientOptions()->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
        std::shared_ptr<zarno::game::IGameSession> pSession;
        ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));
        m_World.broadcast(testsupport::TFakeServerMessage(130).u8(Intensity).u8(Colour).bytes()
            + testsupport::TFakeServerMessage(141).u32(EndToEndPlayerId).u8(3).u8(215).bytes());
        ASSERT_NO_FATAL_FAILURE(litFrame(Wanted, Lit));
    }

    // Gives in Lit the brightness of the two fields in the first frame that satisfies Wanted (or the last one after
    // the wait).
    void litFrame(const std::function<bool(const TLitFrame&)>& Wanted, TLitFrame& Lit)
    {
        QQuickItem* pMap = worldMapItem();
        ASSERT_NE(pMap, nullptr) << "no world map";
        testsupport::waitUntil(
            [&] {
                m_Frame = m_Window.grabWindow();
                const auto brightnessOf = [&](int X, int Y) {
                    return endToEndBrightness(m_Frame.pixelColor(fieldCentre(*pMap, X, Y).toPoint()));
                };
                Lit.far = brightnessOf(CentreX - 6, CentreY - 4);
                Lit.beside = brightnessOf(CentreX + 1, CentreY);
                return Wanted(Lit);
            });
    }

    // Along the row through the middle of the marked ground, from the middle of the field west of it into its own:
    // with sharp field edges each pixel is one ground or the other under the grey the light gives it, told apart by
    // the ratio of blue to green; a smeared edge mixes the two.
    bool fieldEdgeIsSharp() const
    {
        const auto ratio = [](const QColor& Colour) { return double(Colour.blue()) / std::max(1, Colour.green()); };
        const double Plain = ratio(endToEndSpriteColor(PlainGroundSprite));
        const double Marked = ratio(endToEndSpriteColor(MarkedGroundSprite));
        const QPoint From = fieldCentre(*worldMapItem(), MarkedX - 1, MarkedY).toPoint();
        const QPoint To = fieldCentre(*worldMapItem(), MarkedX, MarkedY).toPoint();
        for (int X = From.x(); X <= To.x(); ++X) {
            const double Found = ratio(m_Frame.pixelColor(X, From.y()));
            if (std::abs(Found - Plain) > 0.03 && std::abs(Found - Marked) > 0.03) {
                return false;
            }
        }
        return true;
    }

    // Enters a world drawn from Map under the ambient light (intensity, web-safe colour); the player carries only the
    // light every player has, of 2.
    void enterUnderAmbientLightOnly(const QByteArray& Map, quint8 Intensity, quint8 Colour)
    {
        m_pClient->clientOptions()->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
        std::shared_ptr<zarno::game::IGameSession> pSession;
        enterTheGame(pSession, Map);
        if (!HasFatalFailure()) {
            m_World.broadcast(testsupport::TFakeServerMessage(130).u8(Intensity).u8(Colour).bytes());
        }
    }

    // Grabs frames until Wanted holds for the last one, or the wait ends.
    void grabUntil(const std::function<bool()>& Wanted)
    {
        testsupport::waitUntil([&] {
            m_Frame = m_Window.grabWindow();
            return Wanted();
        });
    }

    // The share of its own brightness that the middle of a field keeps in the last frame; Unlit is what is drawn
    // there.
    double litShare(int X, int Y, const QColor& Unlit) const
    {
        const QColor Found = m_Frame.pixelColor(fieldCentre(*worldMapItem(), X, Y).toPoint());
        return double(endToEndBrightness(Found)) / endToEndBrightness(Unlit);
    }

    const int m_Ground = endToEndBrightness(endToEndSpriteColor(PlainGroundSprite));
    const QColor m_GroundColour = endToEndSpriteColor(PlainGroundSprite);
    // What the player's field shows: the player.
    const QColor m_PlayerColour = endToEndSpriteColor(42);
    QImage m_Frame;
};

} // namespace

TEST_F(LightEndToEndTest, AtNightOnlyTheLitFieldsStayBrightAndWithoutLightEffectsTheMapIsAsBrightAsByDay)
{
    TLitFrame Night;
    ASSERT_NO_FATAL_FAILURE(enterUnderAmbientLight(
        0, 215,
        [this](const TLitFrame& Lit) { return Lit.far > 0 && Lit.far * 4 < m_Ground && Lit.beside > 2 * Lit.far; },
        Night));
    EXPECT_LT(Night.far * 4, m_Ground) << "the unlit ground at night against the ground's own colour";
    EXPECT_GT(Night.beside, 2 * Night.far) << "the player's light beside him against the dark";
    EXPECT_LT(Night.beside, m_Ground);

    m_pClient->clientOptions()->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, false);
    TLitFrame Off;
    ASSERT_NO_FATAL_FAILURE(
        litFrame([this](const TLitFrame& Lit) { return Lit.far == m_Ground && Lit.beside == m_Ground; }, Off));
    EXPECT_EQ(Off.far, m_Ground);
    EXPECT_EQ(Off.beside, m_Ground);
}

TEST_F(LightEndToEndTest, AWhiteDaylightOfFullIntensityLeavesTheMapBright)
{
    // Drifting cloud shadows darken open sky by a quarter at most.
    TLitFrame Day;
    ASSERT_NO_FATAL_FAILURE(enterUnderAmbientLight(
        255, 215,
        [this](const TLitFrame& Lit) { return Lit.far * 10 > m_Ground * 7 && Lit.beside * 10 > m_Ground * 7; }, Day));
    EXPECT_GT(Day.far * 10, m_Ground * 7);
    EXPECT_GT(Day.beside * 10, m_Ground * 7);
    EXPECT_LE(Day.far, m_Ground);
    // The blended world keeps the sharp edges of the scaled map.
    const qreal Scale = worldMapItem()->parentItem()->scale();
    ASSERT_NE(Scale, 1.0);
    EXPECT_TRUE(fieldEdgeIsSharp());
    // The blend takes the drawn world at the pixels it covers on the screen, one texel for each pixel, unfiltered.
    const QQuickItem* pBlend = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("lightBlend"));
    ASSERT_NE(pBlend, nullptr) << "no blend where shaders run";
    const QObject* pWorld = pBlend->property("source").value<QObject*>();
    ASSERT_NE(pWorld, nullptr);
    EXPECT_FALSE(pWorld->property("smooth").toBool());
    EXPECT_EQ(pWorld->property("textureSize").toSize(), QSize(qRound(15 * 32 * Scale), qRound(11 * 32 * Scale)));
}

// At night a lamp three fields east of the player lights its own field fully and one fifth less for each field of
// distance, down to the light every player has on the player's own field. A light map one field off would show the
// lamp's field at 0.8 and the player's at 0.6 or 0.2, the field between them at 1.0 or 0.6.
TEST_F(LightEndToEndTest, AtNightALampThreeFieldsFromThePlayerLightsItsOwnFieldAndFadesTowardsThePlayer)
{
    const QPoint LampField(CentreX + 3, CentreY);
    TEndToEndLightFixtures Fixtures;
    Fixtures.lamp = LampField;
    ASSERT_NO_FATAL_FAILURE(enterUnderAmbientLightOnly(endToEndFullMap(false, Fixtures), 0, 215));
    const auto lampField = [&] { return litShare(LampField.x(), LampField.y(), m_GroundColour); };
    const auto between = [&] { return litShare(LampField.x() - 1, LampField.y(), m_GroundColour); };
    const auto playerField = [&] { return litShare(CentreX, CentreY, m_PlayerColour); };
    grabUntil([&] { return lampField() > 0.9 && std::abs(between() - 0.8) < 0.07 && playerField() < 0.5; });
    EXPECT_GT(lampField(), 0.9);
    EXPECT_NEAR(between(), 0.8, 0.07);
    EXPECT_NEAR(playerField(), 0.4, 0.07) << "the player's own light and the lamp's, both 2 fifths there";
    EXPECT_LT(litShare(CentreX - 6, CentreY - 4, m_GroundColour), 0.25) << "the night far from both";
}

// By day a roof over the player keeps the sky's light off his field: indoors the daylight is cut to three quarters of
// three quarters, while the open sky around him loses a quarter at most to drifting clouds.
TEST_F(LightEndToEndTest, ByDayARoofOverThePlayerDarkensOnlyHisField)
{
    TEndToEndLightFixtures Fixtures;
    Fixtures.roofAbovePlayer = true;
    ASSERT_NO_FATAL_FAILURE(enterUnderAmbientLightOnly(endToEndFullMap(false, Fixtures), 255, 215));
    const auto covered = [&] { return litShare(CentreX, CentreY, m_PlayerColour); };
    const QPoint Around[] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };
    const auto open
        = [&](const QPoint& Step) { return litShare(CentreX + Step.x(), CentreY + Step.y(), m_GroundColour); };
    grabUntil([&] {
        return std::abs(covered() - 0.5625) < 0.06
            && std::all_of(std::begin(Around), std::end(Around), [&](const QPoint& Step) { return open(Step) > 0.7; });
    });
    EXPECT_NEAR(covered(), 0.5625, 0.06);
    for (const QPoint& Step : Around) {
        EXPECT_GT(open(Step), 0.7) << Step.x() << ", " << Step.y();
    }
}

// The world map of the live session fills the minimap's tiles; the minimap panel centres on the player, and a left
// click on it three fields east of the player walks there over the wire.
TEST_F(GameScreenEndToEndTest, TheMinimapFollowsThePlayerAndAClickOnItWalksThere)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));

    const zarno::worldmap::TWorldMapCoordinate Player(CentreX, CentreY, CentreZ);
    const auto pTiles = m_pClient->minimapTileStorage();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTiles->getTiles().count(zarno::worldmap::TWorldMapCoordinate(0, 0, CentreZ)) > 0; }))
        << "the map description did not reach the minimap's tiles";
    const auto pPlayerTile = pTiles->getTiles().at(zarno::worldmap::TWorldMapCoordinate(0, 0, CentreZ));
    EXPECT_NE(pPlayerTile->getWaypointCost(Player), 254) << "the player's field is still unknown";

    auto* pMinimap = m_pClient->m_pSidebarPanelsManager->minimapController();
    ASSERT_NE(pMinimap, nullptr);
    QQuickItem* pMapItem = pMinimap->minimapItem();
    ASSERT_NE(pMapItem, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pMinimap->visibleArea()->getCenterCoordinate() == Player; }))
        << "the minimap did not centre on the player";
    ASSERT_TRUE(testsupport::waitUntil([&] { return pMapItem->property("crosshairVisible").toBool(); }));
    const QPoint PlayerPoint = pMinimap->visibleArea()->worldToScreenPosition(Player.x, Player.y);
    EXPECT_EQ(QPoint(pMapItem->property("crosshairX").toInt(), pMapItem->property("crosshairY").toInt()), PlayerPoint);

    const auto isWalk = [](const testsupport::TFakeGameServer::TClientMessage& Sent) {
        const int Type = Sent.Message.isEmpty() ? -1 : quint8(Sent.Message.at(0));
        return Type >= 100 && Type <= 108;
    };
    const auto walksSent = [&] {
        std::vector<QByteArray> Walks;
        for (int Connection : { 0, 1 }) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (isWalk(Sent)) {
                    Walks.push_back(Sent.Message);
                }
            }
        }
        return Walks;
    };
    ASSERT_TRUE(walksSent().empty());
    // Four pixels a field, so that the field's middle is a pixel of that field.
    pMinimap->onZoomInButtonClicked();
    pMinimap->onZoomInButtonClicked();
    ASSERT_EQ(pMinimap->visibleArea()->getScaleFactor(), 4.0F);
    const QPoint East = pMinimap->visibleArea()->worldToScreenPosition(Player.x + 3, Player.y);
    const QPoint Click = pMapItem->mapToScene(QPointF(East)).toPoint();
    QTest::mouseMove(&m_Window, Click);
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Click);
    std::vector<QByteArray> Walks;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        Walks = walksSent();
        return !Walks.empty();
    })) << "no walk reached the server";
    // A path (type 100, step count, one direction byte per step) whose steps lead three fields east.
    const QByteArray& Path = Walks.front();
    ASSERT_GE(Path.size(), 2) << Path.toHex().toStdString();
    ASSERT_EQ(quint8(Path.at(0)), 100) << Path.toHex().toStdString();
    ASSERT_EQ(Path.size(), 2 + quint8(Path.at(1))) << Path.toHex().toStdString();
    // East, north-east, north, north-west, west, south-west, south, south-east.
    const int StepX[] = { 0, 1, 1, 0, -1, -1, -1, 0, 1 };
    const int StepY[] = { 0, 0, -1, -1, -1, 0, 1, 1, 1 };
    int X = 0;
    int Y = 0;
    for (int Index = 2; Index < Path.size(); ++Index) {
        const int Direction = quint8(Path.at(Index));
        ASSERT_TRUE(Direction >= 1 && Direction <= 8) << Path.toHex().toStdString();
        X += StepX[Direction];
        Y += StepY[Direction];
    }
    EXPECT_EQ(QPoint(X, Y), QPoint(3, 0)) << Path.toHex().toStdString();
}

// A static marker of a map-data message reaches the client's static map data and the large map's icons.
TEST_F(GameScreenEndToEndTest, AStaticMarkerOfTheServerShowsOnTheLargeMap)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));

    const zarno::worldmap::TWorldMapCoordinate Well(32000, 31744, 7);
    // Map data of kind 0: a static marker with its position, symbol 3 and its text.
    m_World.broadcast(
        testsupport::TFakeServerMessage(221).u8(0).u16(32000).u16(31744).u8(7).u8(3).string("Old well").bytes());
    const auto pStaticData = m_pClient->cyclopediaMapStaticDataStorage();
    std::vector<zarno::worldmap::TWorldMapAreaEntry> Items;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        Items = pStaticData->itemsAt(zarno::worldmap::TWorldMapArea(Well));
        return !Items.empty();
    })) << "the marker did not reach the static map data";
    ASSERT_EQ(Items.size(), 1U);
    const auto& Marker = std::get<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(Items.front().second);
    EXPECT_EQ(Marker.m_Icon, 3);
    EXPECT_EQ(Marker.m_Description, QStringLiteral("Old well"));

    // A large map around the marker that shows only symbol 3.
    zarno::minimap::TMinimapRenderInfoStorage LargeMap;
    LargeMap.m_pCyclopediaMapStaticData = pStaticData;
    LargeMap.setCyclopediaMapStorage(m_pClient->primaryGameSession()->getCyclopediaMapStorage());
    QList<bool> OnlyThree;
    for (int Symbol = 0; Symbol < 20; ++Symbol) {
        OnlyThree.append(Symbol == 3);
    }
    LargeMap.setMinimapMarkersFilter(OnlyThree);
    LargeMap.m_pCamera->setGeometry(320, 320);
    LargeMap.m_pCamera->setTopLeft(zarno::worldmap::TWorldMapSubfieldCoordinate((32000 - 5) * 32, (31744 - 5) * 32, 7));
    const auto Icons = LargeMap.getIconRenderInfos();
    const auto Found = std::find_if(Icons.begin(), Icons.end(), [](const auto& Icon) {
        return std::holds_alternative<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(Icon.second);
    });
    ASSERT_NE(Found, Icons.end());
    EXPECT_EQ(Found->first, zarno::worldmap::TWorldMapArea(Well));
}

namespace {

// The same client, its login service configured over plain http on another machine.
// The client started with an audio device.
class SoundEndToEndTest : public GameScreenEndToEndTest
{
protected:
    void SetUp() override
    {
        m_AudioDevice = true;
        ASSERT_NO_FATAL_FAILURE(GameScreenEndToEndTest::SetUp());
    }
};

class InsecureLoginServiceEndToEndTest : public GameScreenEndToEndTest
{
protected:
    QString loginServiceAddress() const override
    {
        return QStringLiteral("http://login.example.invalid/services/login");
    }
};

} // namespace

// The start screen's login refuses to send the password anywhere but over https or to this machine, and says so.
TEST_F(InsecureLoginServiceEndToEndTest, TheLoginIsRefusedWithItsOwnErrorAndNothingIsSent)
{
    Q_EMIT m_pClient->m_pGameWindowController->loginRequested(
        QStringLiteral("orrin@example.org"), QStringLiteral("moss-and-ember"));
    const QString Refusal = qtTrId("login_insecure_service_error");
    // The visible message texts of the window's items, wherever their dialogs hang in the item tree.
    const auto shownTexts = [this] {
        QStringList Texts;
        for (const QQuickItem* pText :
            zarno::qmlcomponents::findDescendantItems(m_Window.contentItem(), QStringLiteral("messageText"))) {
            // Hidden with any item above it.
            if (pText->isVisible()) {
                Texts.append(pText->property("text").toString());
            }
        }
        return Texts;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownTexts().contains(Refusal); }))
        << "shown: " << shownTexts().join('|').size() << " characters";
    EXPECT_TRUE(m_LoginService.requests().empty());
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr);
}

// The live session keeps its chat: the channels it starts with, the configured backlog (3 in the configuration,
// raised to the least of 5) and the player's own private line, silent once the server's player creature is known.
TEST_F(GameScreenEndToEndTest, TheSessionKeepsItsChatChannelsWithTheConfiguredBacklog)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    const auto pChannels = pSession->getChatChannelStorage();
    ASSERT_NE(pChannels, nullptr);
    const auto Identifiers = pChannels->channelIdentifiers();
    ASSERT_EQ(Identifiers.size(), 2u);
    EXPECT_EQ(Identifiers[0]->kind(), zarno::chat::TLocalChatChannelIdentifier::Kind);
    EXPECT_EQ(Identifiers[1]->kind(), zarno::chat::TServerLogChannelIdentifier::Kind);

    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    })) << "the player's creature did not arrive";

    TEndToEndRecorder Routed;
    QObject::connect(m_pClient->gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Routed,
        &TEndToEndRecorder::handleGameAction);
    const QDateTime Now = pSession->getClockService()->currentDateTime();
    for (int Line = 0; Line < 7; ++Line) {
        pChannels->addServerLogEntry(Now, QColor(240, 240, 240), QStringLiteral("line %1").arg(Line));
        pChannels->addLocalChatEntry(
            Now, QColor(240, 240, 0), QStringLiteral("line %1").arg(Line), QStringLiteral("Maren"), 0, false, 0);
    }
    EXPECT_EQ(pChannels->serverLogChannel()->entryCount(), 5);
    EXPECT_EQ(pChannels->serverLogChannel()->firstId(), 2u);
    EXPECT_EQ(pChannels->localChatChannel()->entryCount(), 5);

    pChannels->addPrivateEntry(Now, QColor(96, 248, 248), QStringLiteral("Maren"), QStringLiteral("mine"),
        EndToEndCharacter, 8, false, 1);
    pChannels->addPrivateEntry(Now, QColor(96, 248, 248), QStringLiteral("Maren"), QStringLiteral("hers"),
        QStringLiteral("Maren"), 30, false, 2);
    EXPECT_EQ(Routed.sounds, (std::vector<int> { 2783 })) << "the player's own line played a sound";
}

// A channel open in the live session is asked for its chat sounds by the client's sound
// configuration, which follows the primary session: once the player mutes it, its messages make no sound.
TEST_F(GameScreenEndToEndTest, TheSoundConfigurationSilencesAChannelMutedInTheLiveSession)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    const auto pConfiguration = m_pClient->soundConfiguration();
    ASSERT_NE(pConfiguration, nullptr);
    EXPECT_EQ(pConfiguration->gameSession(), pSession);

    // A guild channel (ids 10,000 to 19,999) opened in the session's own channel storage, as the server's word
    // opens it.
    const auto pChannels = pSession->getChatChannelStorage();
    const auto pGuild = pChannels->openChannelById(10001, QStringLiteral("Lantern Guild"), false, {}, {},
        pSession->getClockService()->currentDateTime());
    ASSERT_NE(pGuild, nullptr);
    const auto pIdentifier
        = std::make_shared<zarno::chat::TChannelIDChatChannelIdentifier>(10001, QStringLiteral("Lantern Guild"));
    constexpr int ChatMessage = 14;
    EXPECT_TRUE(pConfiguration->playbackDecision(ChatMessage, 2, pIdentifier).first);
    pGuild->setMuted(true);
    EXPECT_FALSE(pConfiguration->playbackDecision(ChatMessage, 2, pIdentifier).first);
    pGuild->setMuted(false);
    EXPECT_TRUE(pConfiguration->playbackDecision(ChatMessage, 2, pIdentifier).first);
}

// A login service whose reply never ends: the login ends in the login error once the reply passes its cap, instead
// of growing without bound and never finishing.
TEST_F(GameScreenEndToEndTest, ALoginReplyThatNeverEndsEndsInTheLoginError)
{
    testsupport::TFakeHttpResponse Endless;
    Endless.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    Endless.body = QByteArray(R"({"session": {"sessionkey": ")") + QByteArray(64 * 1024, 'k');
    Endless.endless = true;
    m_LoginService.setRoute("POST", QStringLiteral("/login"), Endless);

    Q_EMIT m_pClient->m_pGameWindowController->loginRequested(
        QStringLiteral("orrin@example.org"), QStringLiteral("moss-and-ember"));
    auto& Dialog = m_pClient->m_pAuthenticationProcessController->messageDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return Dialog.dialogItem() != nullptr
            && Dialog.dialogItem()->property("message").toString() == QStringLiteral("Reply too large");
    })) << "the login did not end in its error";
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr);
    EXPECT_EQ(m_World.connectionCount(), 0);
}

// A fresh start leaves the keyboard in the e-mail field: the address, Tab, the password and Return log in.
TEST_F(GameScreenEndToEndTest, TheKeyboardAloneLogsInFromAFreshStart)
{
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return m_Window.activeFocusItem() != nullptr
            && m_Window.activeFocusItem()->objectName() == QStringLiteral("emailField");
    })) << "the e-mail field does not have the keyboard";
    testsupport::typeIntoWindow(m_Window, QStringLiteral("orrin@example.org"));
    QTest::keyClick(&m_Window, Qt::Key_Tab);
    testsupport::typeIntoWindow(m_Window, QStringLiteral("moss-and-ember"));
    QTest::keyClick(&m_Window, Qt::Key_Return);
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    EXPECT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }))
        << "the login did not reach the character selection";
}

// In target selection a left click on the map picks the point under the pointer.
TEST_F(GameScreenEndToEndTest, AClickInTargetSelectionReportsThePointOnTheMap)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    })) << "the player's creature did not arrive";
    QQuickItem* pMapWindow = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
    ASSERT_NE(pMapWindow, nullptr);
    QSignalSpy Selected(pMapWindow, SIGNAL(mapWindowTargetSelected(int, int)));

    constexpr int StartTargetSelection = 77;
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(StartTargetSelection));
    const QPoint Field = fieldCentre(*worldMapItem(), CentreX + 2, CentreY + 1).toPoint();
    QTest::mouseMove(&m_Window, Field);
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Field);
    ASSERT_TRUE(Selected.count() > 0 || Selected.wait(2000)) << "no target was selected";
    const QPointF Expected = pMapWindow->mapFromScene(QPointF(Field));
    EXPECT_EQ(Selected.at(0).at(0).toInt(), static_cast<int>(std::floor(Expected.x())));
    EXPECT_EQ(Selected.at(0).at(1).toInt(), static_cast<int>(std::floor(Expected.y())));
}

// The imbuing shrine over the live session: the server's dialog opens the dialog with its slots, the player's
// confirmed imbue and clear and the closing reach the server, and the server's close closes the dialog.
TEST_F(GameScreenEndToEndTest, TheImbuingDialogOpensOnTheServersWordAndItsConfirmedRequestsReachTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const auto& pImbuing = m_pClient->m_pImbuingDialogController;
    ASSERT_NE(pImbuing, nullptr);
    // Every message the client sent after its logins, on either connection; the pair carries one message on both
    // connections under one sequence number, so each is counted once.
    const auto sentWith = [this](quint8 Type) {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == Type
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    using zarno::gamewindow::TMessageDialogButton;

    m_World.broadcast(endToEndImbuingDialog());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pImbuing->dialogItem() != nullptr; })) << "no imbuing dialog";
    const QList<QObject*> Slots = pImbuing->imbuementSlots();
    ASSERT_EQ(Slots.size(), 3);
    EXPECT_TRUE(Slots[0]->property("isAvailableForImbuement").toBool());
    EXPECT_TRUE(Slots[1]->property("isAvailableForImbuement").toBool());
    EXPECT_FALSE(Slots[2]->property("isAvailableForImbuement").toBool());
    EXPECT_EQ(pImbuing->imbuedItemObjectID(), PlainGround);

    pImbuing->requestImbue(true);
    pImbuing->imbueConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentWith(213).empty(); })) << "no imbue request arrived";
    EXPECT_EQ(sentWith(213).front().toHex(), "d50015000000" "01") << "slot 0, imbuement 21, with protection";

    pImbuing->requestSelectImbuementSlot(1);
    pImbuing->requestClearImbuement();
    pImbuing->clearConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentWith(214).empty(); })) << "no clearing request arrived";
    EXPECT_EQ(sentWith(214).front().toHex(), "d601");

    pImbuing->requestClose();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentWith(215).size() == 1; })) << "the closing was not told";
    EXPECT_EQ(pImbuing->dialogItem(), nullptr);

    m_World.broadcast(endToEndImbuingDialog());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pImbuing->dialogItem() != nullptr; }));
    m_World.broadcast(testsupport::TFakeServerMessage(236).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pImbuing->dialogItem() == nullptr; }))
        << "the server's close did not close the dialog";
}

// The bosstiary tracker lists the tracked bosses of the server with their cooldowns; stopping the tracking of a race
// beyond 16 bits sends the race's low half.
TEST_F(GameScreenEndToEndTest, TheBosstiaryTrackerListsTrackedBossesWithCooldownsAndStopsTrackingThroughTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));
    const testsupport::TScopedRaceTables RaceTables({}, { { 4464, QStringLiteral("hollow regent") } });
    m_pClient->m_pSidebarWidgetsManager->handleGameAction(
        std::make_shared<zarno::input::TGameActionToggleWidget>(zarno::gamewindow::BOSSTIARY_TRACKER, 0));
    auto* pTracker = testsupport::widgetControllerBelow<zarno::gamewindow::TCreatureTrackerWidgetController>(
        m_Window.contentItem());
    ASSERT_NE(pTracker, nullptr) << "the bosstiary tracker did not open";

    // Type 1: one tracked boss, 3 of 5 kills; then its cooldown, far ahead of the session clock.
    m_World.broadcast(
        testsupport::TFakeServerMessage(185).u8(1).u8(1).u16(4464).u32(3).u16(1).u16(3).u16(5).u8(0).bytes()
        + testsupport::TFakeServerMessage(189).u16(1).u32(4464).u64(2'000'000'000ULL).bytes());
    auto& Rows = pTracker->trackerModel();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return Rows.rowCount() == 1
            && Rows.index(0).data(zarno::gamewindow::TCreatureTrackerModel::CreatureHasCooldownRole).toBool();
    })) << "the tracked boss did not arrive with its cooldown";
    EXPECT_EQ(Rows.index(0).data(zarno::gamewindow::TCreatureTrackerModel::NameRole).toString(),
        QStringLiteral("Hollow Regent"));
    EXPECT_EQ(Rows.index(0).data(zarno::gamewindow::TCreatureTrackerModel::CurrentKillsRole).toUInt(), 3U);
    EXPECT_FALSE(Rows.index(0).data(zarno::gamewindow::TCreatureTrackerModel::CooldownIsExpiredRole).toBool());

    const auto trackRequests = [this] {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == 42
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    pTracker->requestContextMenu(70000, QStringLiteral("Hollow Regent"));
    const auto pMenu = zarno::gamewindow::TContextMenuController::instance();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->entries().size(), 1);
    Q_EMIT pMenu->entries().at(0)->triggered();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !trackRequests().empty(); }))
        << "no tracking request reached the server";
    EXPECT_EQ(trackRequests().front().toHex().toStdString(),
        "2a"
        "7011"
        "00")
        << "race 70000 as its low 16 bits, untrack";

    // One tracked monster, then a tracker type the client does not know: its two rows are bosses, the monster stays.
    const auto pTracked = m_pClient->primaryGameSession()->getCreatureTrackerStorage();
    m_World.broadcast(
        testsupport::TFakeServerMessage(185).u8(0).u8(1).u16(21).u32(1).u16(1).u16(3).u16(5).u8(0).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTracked->trackedMonsters.size() == 1; }));
    m_World.broadcast(testsupport::TFakeServerMessage(185)
                          .u8(2)
                          .u8(2)
                          .u16(4464).u32(4).u16(1).u16(3).u16(5).u8(0)
                          .u16(4465).u32(1).u16(1).u16(3).u16(5).u8(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Rows.rowCount() == 2; }))
        << "the boss tracker did not list the two rows of type 2";
    EXPECT_EQ(pTracked->trackedBosses.size(), 2U);
    ASSERT_EQ(pTracked->trackedMonsters.size(), 1U);
    EXPECT_EQ(pTracked->trackedMonsters[0].raceID, 21);
}

// The boss slots tab asks for its slots and shows the server's answer, clearing a slot reaches the server; the
// bosstiary tab asks for its list, and the server's boss cooldowns fill the boss cooldowns widget.
TEST_F(GameScreenEndToEndTest, TheBossSlotsAndBosstiaryTabsReachTheServerAndTheCooldownsFillTheBossTracker)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const testsupport::TScopedRaceTables RaceTables({}, { { 812, QStringLiteral("ashen tollkeeper") } });
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };

    zarno::gamewindow::TBossSlotsDialogController Slots;
    Slots.connectToGameSession(m_pClient->primaryGameSession());
    Slots.showDialogTab();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(175).empty(); })) << "the slots were not asked for";
    // The first slot holds the tollkeeper, an archfoe with 30 kills; the second is locked; nothing is boosted.
    m_World.broadcast(testsupport::TFakeServerMessage(98)
                          .u32(300).u32(1000).u16(10).u16(15)
                          .boolean(true).u32(812).u8(1).u32(30).u16(10).u8(0).u8(1).u32(2500).boolean(false)
                          .boolean(false).u32(1500)
                          .boolean(true).u32(0)
                          .boolean(false)
                          .bytes());
    const auto* pFirst = qobject_cast<zarno::gamewindow::TBossSlotQMLInformation*>(Slots.firstSlot());
    ASSERT_NE(pFirst, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pFirst->raceID() == 812; })) << "the slots did not arrive";
    EXPECT_EQ(pFirst->name(), QStringLiteral("Ashen Tollkeeper"));
    EXPECT_EQ(pFirst->priceForReset(), QStringLiteral("2,500"));
    EXPECT_EQ(Slots.currentBosspoints(), 300);

    Slots.onClearClicked(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(176).empty(); })) << "the clearing did not arrive";
    EXPECT_EQ(sentOfType(176).front().toHex().toStdString(), "b0" "01" "00000000") << "slot 1, no race";

    zarno::gamewindow::TBosstiaryDialogController Bosstiary(&m_Engine, m_Window.contentItem());
    Bosstiary.connectToGameSession(m_pClient->primaryGameSession());
    Bosstiary.showDialogTab();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(174).empty(); })) << "the bosstiary was not asked for";

    m_pClient->m_pSidebarWidgetsManager->handleGameAction(
        std::make_shared<zarno::input::TGameActionToggleWidget>(zarno::gamewindow::BOSS_COOLDOWNS, 0));
    auto* pTracker
        = testsupport::widgetControllerBelow<zarno::gamewindow::TBossTrackerWidgetController>(m_Window.contentItem());
    ASSERT_NE(pTracker, nullptr) << "the boss cooldowns widget did not open";
    m_World.broadcast(testsupport::TFakeServerMessage(189).u16(1).u32(812).u64(2'000'000'000ULL).bytes());
    auto& Bosses = pTracker->bossTrackerProxy();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Bosses.rowCount() == 1; })) << "the cooldowns did not arrive";
    EXPECT_TRUE(pTracker->hasUnlockedAnyBosses());
    EXPECT_EQ(Bosses.index(0, 0).data(zarno::gamewindow::TBossTrackerModel::NameRole).toString(),
        QStringLiteral("Ashen Tollkeeper"));
    EXPECT_TRUE(Bosses.index(0, 0).data(zarno::gamewindow::TBossTrackerModel::HasCooldownRole).toBool());
}

// A stack set into the inventory shows in the inventory panel with its count; a backpack dropped on the supply stash
// asks first, and Yes puts the move on the wire.
TEST_F(GameScreenEndToEndTest, TheInventoryShowsItsStackAndABackpackDroppedOnTheStashIsMovedAfterYes)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));

    // Two of the cumulative object in the right hand.
    m_World.broadcast(testsupport::TFakeServerMessage(120).u8(5).u16(Builder::CumulativeObject).u8(2).bytes());
    auto* pPanel = m_pClient->m_pSidebarPanelsManager->inventoryAndStatusController();
    ASSERT_NE(pPanel, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto& Slots = pPanel->slotInformations();
        return Slots.size() > 5 && Slots.at(5)->property("objectID").toUInt() == Builder::CumulativeObject;
    })) << "the inventory panel does not show the stack";
    EXPECT_EQ(pPanel->slotInformations().at(5)->property("text").toString(), "2");

    // Container 0 shows a plain object and the supply stash.
    m_World.broadcast(testsupport::TFakeServerMessage(110)
                          .u8(0)
                          .u16(Builder::ContainerObject).u8(0)
                          .string("mossy satchel")
                          .u8(4).boolean(false).boolean(false).boolean(true).boolean(false)
                          .u16(2).u16(0)
                          .u8(2)
                          .u16(Builder::PlainObject)
                          .u16(EndToEndSupplyStash).u8(0)
                          .u8(0).u8(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSession->getContainerStorage()->container(0) != nullptr; }));

    // Dropped from the backpack slot onto the stash, with the question on.
    m_pClient->clientOptions()->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, true);
    auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(
        std::make_shared<zarno::input::TLocationInventoryGameActionContext>(3),
        std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(Builder::ContainerObject)), 1);
    pMove->setDestinationLocationContext(std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(0, 1));
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pMove);
    auto& Dialog = *m_pClient->m_pConfirmMoveObjectToStashDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.dialogItem() != nullptr; })) << "no confirmation";
    const auto isMove = [](const testsupport::TFakeGameServer::TClientMessage& Sent) {
        return !Sent.Message.isEmpty() && quint8(Sent.Message.at(0)) == 120;
    };
    const auto allSent = [this] {
        auto Sent = m_World.clientMessages(0);
        const auto Second = m_World.clientMessages(1);
        Sent.insert(Sent.end(), Second.begin(), Second.end());
        return Sent;
    };
    QCoreApplication::processEvents();
    auto Sent = allSent();
    EXPECT_EQ(std::count_if(Sent.begin(), Sent.end(), isMove), 0) << "nothing moves before the answer";

    ASSERT_TRUE(QMetaObject::invokeMethod(Dialog.dialogItem(), "yes"));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        Sent = allSent();
        return std::any_of(Sent.begin(), Sent.end(), isMove);
    })) << "no move reached the server";
    // From the backpack slot (off the map, slot 3, stack position 3) the container object to container 0 slot 1,
    // one piece.
    EXPECT_EQ(std::find_if(Sent.begin(), Sent.end(), isMove)->Message.toHex().toStdString(),
        "78" "ffff030000" "6800" "03" "ffff400001" "01");
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "Yes closes the dialog";
}

// An outfit offer of the server opens the dialog with its lists; OK puts the chosen look on the wire.
TEST_F(GameScreenEndToEndTest, AnOutfitOfferOpensTheDialogAndOkSendsTheChosenLook)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    // The client may send on either connection of its pair.
    const auto allSent = [this] {
        auto Sent = m_World.clientMessages(0);
        const auto Second = m_World.clientMessages(1);
        Sent.insert(Sent.end(), Second.begin(), Second.end());
        return Sent;
    };
    const auto isSetOutfit = [](const testsupport::TFakeGameServer::TClientMessage& Sent) {
        return !Sent.Message.isEmpty() && quint8(Sent.Message.at(0)) == 211;
    };
    const auto Before = allSent();
    ASSERT_EQ(std::count_if(Before.begin(), Before.end(), isSetOutfit), 0);

    m_World.broadcast(endToEndOutfitOffer());
    auto& Dialog = *m_pClient->m_pSelectOutfitDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.dialogItem() != nullptr; })) << "the dialog did not open";
    const auto* pOutfits = qobject_cast<QAbstractItemModel*>(Dialog.outfitsModel());
    ASSERT_NE(pOutfits, nullptr);
    ASSERT_EQ(pOutfits->rowCount(), 2);
    EXPECT_EQ(pOutfits->index(0, 0).data(257).toUInt(), assetgen::TAppearancesFileBuilder::MaskedOutfit);

    ASSERT_TRUE(QMetaObject::invokeMethod(Dialog.dialogItem(), "accept"));
    std::vector<testsupport::TFakeGameServer::TClientMessage> Sent;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        Sent = allSent();
        return std::any_of(Sent.begin(), Sent.end(), isSetOutfit);
    })) << "no SetOutfit reached the server";
    const auto Found = std::find_if(Sent.begin(), Sent.end(), isSetOutfit);
    // The dialog offers each colour as the first palette index that shows it.
    const auto paletteIndex = [](int Index) {
        return zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(Index));
    };
    const QByteArray Expected = testsupport::TFakeServerMessage(211)
                                    .u8(0)
                                    .u16(assetgen::TAppearancesFileBuilder::MaskedOutfit)
                                    .u8(paletteIndex(3)).u8(paletteIndex(14)).u8(paletteIndex(25)).u8(paletteIndex(36))
                                    .u8(1)
                                    .u16(0).u8(0).u8(0).u8(0).u8(0)
                                    .boolean(false)
                                    .u16(0)
                                    .boolean(false)
                                    .bytes();
    EXPECT_EQ(Found->Message.toHex().toStdString(), Expected.toHex().toStdString());
    // The pair carries one message on both connections, under one sequence number.
    std::set<quint32> Numbers;
    for (const auto& Message : Sent) {
        if (isSetOutfit(Message)) {
            Numbers.insert(Message.SequenceNumber);
        }
    }
    EXPECT_EQ(Numbers.size(), 1u);
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "OK closes the dialog";
}

// Speech over the live session: a SAY from the game server becomes a line of the local chat and a bubble over the
// speaker's field; the player's talk leaves as the exact bytes; the client's ignore list, handed to the session,
// drops a black-listed speaker until an empty hand-over takes it back.
TEST_F(GameScreenEndToEndTest, TalkOfTheServerShowsInTheLocalChatAndOverTheMapAndTheOwnTalkLeavesAsBytes)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    })) << "the player's creature did not arrive";
    const auto pLocal = pSession->getChatChannelStorage()->localChatChannel();
    const auto pTexts = pSession->getTextStorage();
    const auto lastLine = [&] { return pLocal->entry(pLocal->afterLastId() - 1).text; };
    const auto say = [&](const QByteArray& Speaker, const QByteArray& Text) {
        m_World.broadcast(testsupport::TFakeServerMessage::talk(
            0, Speaker, 20, 1, Text, { CentreX + 1, CentreY, CentreZ }));
    };

    say("Maren", "well met");
    ASSERT_TRUE(testsupport::waitUntil([&] { return pLocal->entryCount() > 0 && lastLine() == "well met"; }))
        << "the line did not reach the local chat";
    EXPECT_EQ(pLocal->entry(pLocal->afterLastId() - 1).speaker, QStringLiteral("Maren"));
    ASSERT_TRUE(pTexts->hasSpeechBubbles());
    EXPECT_EQ(pTexts->speechBubble(0)->speaker(), QStringLiteral("Maren"));
    EXPECT_EQ(pTexts->speechBubble(0)->position(), zarno::worldmap::TWorldMapCoordinate(CentreX + 1, CentreY, CentreZ));

    // The player's say leaves as Talk: mode 1, then the text.
    const auto sentTalks = [this] {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == 150
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentTalks().empty(); })) << "no Talk reached the server";
    EXPECT_EQ(sentTalks().front().toHex().toStdString(), "960102006869");

    // The client handed its list to the session when the session became the primary one.
    m_pClient->m_pWhiteBlacklist->addBlacklistEntry(QStringLiteral("Bram"), false);
    say("Bram", "ignored words");
    say("Maren", "after the ignored one");
    ASSERT_TRUE(testsupport::waitUntil([&] { return lastLine() == "after the ignored one"; }));
    EXPECT_EQ(pLocal->entry(pLocal->afterLastId() - 2).text, QStringLiteral("well met")) << "Bram's line was kept";

    pSession->setWhiteBlacklist(nullptr);
    say("Bram", "heard again");
    ASSERT_TRUE(testsupport::waitUntil([&] { return lastLine() == "heard again"; }))
        << "without a list nothing is dropped";
}

// The server opens the channel Trade: its tab appears in the console, a click on it makes it current, and a line
// typed into the input line with chat on leaves as channel talk on channel 5; a line holding the password never
// leaves.
TEST_F(GameScreenEndToEndTest, AChannelTheServerOpensGetsATabAndALineTypedThereLeavesOnItsChannel)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const auto pTabs = m_pClient->m_pChatController->tabModel();
    m_World.broadcast(testsupport::TFakeServerMessage::openChannel(5, "Trade").bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return pTabs->rowCount() == 3 && pTabs->index(2).data(zarno::gamewindow::TChatChannelTabController::ChannelNameRole).toString() == QStringLiteral("Trade");
    })) << "no Trade tab";

    auto* pTabList = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("chatTabList"));
    ASSERT_NE(pTabList, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTabList->property("contentWidth").toDouble() >= 3 * 96; }));
    const QPointF TradeTab = pTabList->mapToScene(
        QPointF(2 * 96 + 48 - pTabList->property("contentX").toDouble(), pTabList->height() / 2));
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, TradeTab.toPoint());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTabs->currentRowId() == 2; })) << "the click on Trade";

    QQuickItem* pChatItem = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("chat"));
    ASSERT_NE(pChatItem, nullptr);
    const auto keyboardAt = [this](const char* pObjectName) {
        return testsupport::waitUntil([this, pObjectName] {
            return m_Window.activeFocusItem() != nullptr
                && m_Window.activeFocusItem()->objectName() == QLatin1String(pObjectName);
        });
    };
    // Chat starts on (the stored default); the chat mode button switches it off: the input row keeps the keyboard,
    // and keys act as hotkeys instead of typing into the input line.
    ASSERT_EQ(m_pClient->m_pChatController->chatMode(), 1);
    m_pClient->m_pChatController->onChatModeButtonClicked();
    ASSERT_EQ(m_pClient->m_pChatController->chatMode(), 0);
    ASSERT_TRUE(keyboardAt("chatInputRow")) << "the input line kept the keyboard with chat off";
    QTest::keyClick(&m_Window, 't');
    EXPECT_EQ(pChatItem->property("currentChatInput").toString(), QString()) << "a key typed with chat off";

    // Switched on again, the keys type into the input line, Space types a blank and Return sends the line.
    m_pClient->m_pChatController->onChatModeButtonClicked();
    ASSERT_EQ(m_pClient->m_pChatController->chatMode(), 1);
    ASSERT_TRUE(keyboardAt("chatInput")) << "the input line did not take the keyboard with chat on";
    const auto typeAndSend = [this, pChatItem](const char* pText) {
        testsupport::typeIntoWindow(m_Window, QString::fromLatin1(pText));
        EXPECT_EQ(pChatItem->property("currentChatInput").toString(), QString::fromLatin1(pText))
            << "the keys did not reach the input line";
        QTest::keyClick(&m_Window, Qt::Key_Return);
    };
    typeAndSend("wts ab");
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 150).empty(); }))
        << "no Talk reached the server";
    // Talk: mode 7 (channel), channel 5, then the text.
    EXPECT_EQ(endToEndSentOfType(m_World, 150).front().toHex().toStdString(), "960705000600777473206162");
    EXPECT_EQ(pChatItem->property("currentChatInput").toString(), QString()) << "the sent line stayed in the input";

    typeAndSend("moss-and-ember");
    // A clicked link sends its word the same way, at once.
    m_pClient->m_pChatController->handleGameAction(
        std::make_shared<zarno::input::TGameActionSetCurrentChatChannelInputText>(QStringLiteral("wtb"), true, false));
    ASSERT_TRUE(testsupport::waitUntil([&] { return endToEndSentOfType(m_World, 150).size() >= 2; }));
    const auto Talks = endToEndSentOfType(m_World, 150);
    ASSERT_EQ(Talks.size(), 2u);
    EXPECT_TRUE(Talks[1].endsWith("wtb"));
    EXPECT_FALSE(Talks[1].contains("moss-and-ember")) << "the line with the password was sent";
}

// The channels the player had open are opened again after the next login, in their stored order.
TEST_F(GameScreenEndToEndTest, StoredChannelsAreJoinedAgainAfterTheLogin)
{
    m_pClient->clientOptions()->setChatOptions({ { 5, 7 }, false, false });
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return endToEndSentOfType(m_World, 152).size() >= 2; }))
        << "the stored channels were not joined";
    const auto Joins = endToEndSentOfType(m_World, 152);
    ASSERT_EQ(Joins.size(), 2u);
    EXPECT_EQ(Joins[0].toHex().toStdString(), "980500");
    EXPECT_EQ(Joins[1].toHex().toStdString(), "980700");
}

// Three monsters of the server's map fill the primary battle list in its default order (becoming visible, then id);
// the attack-next command (Space) attacks the first of them on the wire.
TEST_F(GameScreenEndToEndTest, MonstersOfTheMapFillThePrimaryBattleListAndAttackNextAttacksTheFirst)
{
    // The attacked creature is drawn highlighted, with the shaders the application reads from its graphics file (the
    // test environment registers it as the application does).
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap(true));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const auto& Lists = m_pClient->m_pSidebarWidgetsManager->battleListControllerStorage().battleListControllers();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return !Lists.empty() && Lists.begin()->second->isPrimary() && Lists.begin()->second->proxy().rowCount() == 3;
    })) << "the primary battle list does not show the three monsters";
    const auto& Proxy = Lists.begin()->second->proxy();
    QStringList Names;
    std::vector<std::pair<quint32, quint32>> Order;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
        const QModelIndex Index = Proxy.index(Row, 0);
        Names.append(Index.data(zarno::gamewindow::TBattleListDataModel::CreatureNameRole).toString());
        Order.emplace_back(Index.data(zarno::gamewindow::TBattleListDataModel::CreatureBecomesVisibleOrderRole).toUInt(),
            Index.data(zarno::gamewindow::TBattleListDataModel::CreatureIdRole).toUInt());
    }
    EXPECT_TRUE(std::is_sorted(Order.begin(), Order.end())) << Names.join(", ").toStdString();
    EXPECT_EQ(QSet<QString>(Names.begin(), Names.end()),
        (QSet<QString> { "Moss Crawler", "Bog Toad", "Ember Imp" }));

    ASSERT_TRUE(endToEndSentOfType(m_World, 161).empty());
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionAttackNextTarget>());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 161).empty(); }))
        << "no attack reached the server";
    const quint32 First = Order.front().second;
    EXPECT_EQ(endToEndSentOfType(m_World, 161).front().toHex().toStdString(),
        testsupport::TFakeServerMessage(161).u32(First).u32(First).bytes().toHex().toStdString());
}

// The server's edit-text message opens the text dialog on its board; OK puts the edited text on the wire.
TEST_F(GameScreenEndToEndTest, AnEditTextMessageOpensTheTextDialogAndOkSendsTheText)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    auto& Dialog = *m_pClient->m_pEditTextController;
    m_World.broadcast(testsupport::TFakeServerMessage(150)
                          .u32(4711)
                          .u16(WritableBoard)
                          .u16(200)
                          .string("Closed for the harvest.")
                          .string("Mira Quellstone")
                          .boolean(false)
                          .string("")
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.dialogItem() != nullptr; })) << "no text dialog";
    EXPECT_TRUE(Dialog.uiData().textIsEditable());
    EXPECT_EQ(Dialog.uiData().objectID(), WritableBoard);
    EXPECT_EQ(Dialog.uiData().editText(), QStringLiteral("Closed for the harvest."));

    auto* pArea = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("editArea"));
    auto* pOk = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("okButton"));
    ASSERT_NE(pArea, nullptr);
    ASSERT_NE(pOk, nullptr);
    pArea->setProperty("text", QStringLiteral("Open again at dawn."));
    ASSERT_TRUE(QMetaObject::invokeMethod(pOk, "clicked"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 137).empty(); }))
        << "no edited text reached the server";
    EXPECT_EQ(endToEndSentOfType(m_World, 137).front().toHex().toStdString(),
        testsupport::TFakeServerMessage(137).u32(4711).string("Open again at dawn.").bytes().toHex().toStdString());
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
}

// The character's saved presets reach the session's skill-wheel storage when the player's creature arrives, and a
// preset made during the session is in the character's file once the session stops.
TEST_F(GameScreenEndToEndTest, TheCharactersSkillWheelPresetsAreLoadedAndSavedWithTheSession)
{
    const QString WheelFile = QStringLiteral("characterdata/%1/wheelOfDestiny.json").arg(EndToEndPlayerId);
    m_Base.writeFile(WheelFile,
        R"({"presets":[{"name":"Ashen Road","exportString":"K0Y2BAAnJGDNjAfyQAAA"},)"
        R"({"name":"Broken Path","exportString":"K0Y2BAAlwMWMF_JAAA"}]})");
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    const auto pWheel = pSession->getCharacterConfigurationManager()->getSkillWheelStorage();
    ASSERT_NE(pWheel, nullptr);
    EXPECT_TRUE(pWheel->getPresets().empty());

    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWheel->hasPreset(QStringLiteral("Ashen Road")); }))
        << "the character's presets were not loaded";
    EXPECT_EQ(pWheel->getPreset(QStringLiteral("Ashen Road"))->getTilePoints(13), 30);
    EXPECT_FALSE(pWheel->hasPreset(QStringLiteral("Broken Path")));

    ::skillwheel::TSkillWheel Centre(0);
    ASSERT_TRUE(Centre.changeTilePoints(15, 50));
    pWheel->savePreset(QStringLiteral("Tideward"), Centre);
    pSession->stop();
    const QJsonArray Saved
        = QJsonDocument::fromJson(m_Base.readFile(WheelFile)).object().value(QStringLiteral("presets")).toArray();
    ASSERT_EQ(Saved.size(), 2);
    EXPECT_EQ(Saved[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Ashen Road"));
    EXPECT_EQ(Saved[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Tideward"));
    const QString Code = Saved[1].toObject().value(QStringLiteral("exportString")).toString();
    EXPECT_EQ(::skillwheel::parseExportCode(Code.toStdString()), Centre);
}

// A question of the server opens its dialog in the live session; the chosen choice and button go back as one answer.
TEST_F(GameScreenEndToEndTest, AServerQuestionOpensItsDialogAndTheAnswerReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    // The pair carries one message on both connections under one sequence number: each is counted once.
    const auto answers = [this] {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == 249
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    m_World.broadcast(testsupport::TFakeServerMessage(250)
                          .u32(0x0A0B0C0D)
                          .string("Ferry of Saltmere")
                          .string("Where shall the ferry take you?")
                          .u8(2)
                          .string("Sail").u8(1)
                          .string("Stay").u8(2)
                          .u8(3)
                          .string("Brackenmoor").u8(1)
                          .string("Thornvale").u8(2)
                          .string("Morvale").u8(3)
                          .u8(1)
                          .u8(0)
                          .boolean(false)
                          .bytes());
    auto& Dialog = *m_pClient->m_pServerModalDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.dialogItem() != nullptr; })) << "no dialog opened";
    EXPECT_EQ(Dialog.dialogTitle(), "Ferry of Saltmere");
    EXPECT_EQ(Dialog.selectionList(), QStringList({ "Brackenmoor", "Thornvale", "Morvale" }));
    auto* pChoices = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("choiceList"));
    auto* pSail = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("answerButton0"));
    ASSERT_NE(pChoices, nullptr);
    ASSERT_NE(pSail, nullptr);
    ASSERT_TRUE(answers().empty());

    pChoices->setProperty("currentIndex", 1);
    QMetaObject::invokeMethod(pSail, "clicked");
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "the answer closes the dialog";
    ASSERT_TRUE(testsupport::waitUntil([&] { return !answers().empty(); })) << "no answer reached the server";
    const auto Sent = answers();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent.front().toHex().toStdString(), "f90d0c0b0a" "01" "02") << "dialog, button 1, choice 2";
}

// The little-endian bytes of a number, for the fields the fake message has no writer of its own for.
template <typename T> QByteArray endToEndLittleEndian(T Value)
{
    QByteArray Bytes;
    for (std::size_t Byte = 0; Byte < sizeof(T); ++Byte) {
        Bytes.append(char((quint64(Value) >> (8 * Byte)) & 0xFF));
    }
    return Bytes;
}

// The highscores dialog asks the server for the own world's first page, shows the page the server sends and asks
// for the next one when the player pages on.
TEST_F(GameScreenEndToEndTest, AHighscoresReplyFillsTheDialogAndPagingAsksTheServerForTheNextPage)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const auto requests = [this] {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == 177
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    auto& Dialog = *m_pClient->m_pHighscoresDialogController;
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenHighscoresDialog>());
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return requests().size() == 1; })) << "no request reached the server";
    // Regular, category 0, any vocation, the own world, no world types, no field 6, page 1, 20 to a page.
    EXPECT_EQ(requests().front().toHex().toStdString(), "b10000ffffffff03004f574e000001001" "4");

    m_World.broadcast(testsupport::TFakeServerMessage(177)
                          .u8(0)
                          .u8(2).string("Amberfall").string("Mossfen")
                          .string("Mossfen")
                          .u8(1).u8(0)
                          .u8(0)
                          .u8(1).raw(endToEndLittleEndian<qint32>(-1)).string("All vocations")
                          .raw(endToEndLittleEndian<qint32>(-1))
                          .u8(1).u8(0).string("Experience")
                          .u8(0)
                          .u16(1).u16(3)
                          .u8(1).u32(1).string("Ilva Brightwater").string("").u8(13).string("Mossfen").u16(120)
                          .boolean(true).raw(endToEndLittleEndian<quint64>(1234567))
                          .u8(0)
                          .boolean(false)
                          .u8(0)
                          .u32(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Dialog.showLoadingComponent(); })) << "the page never came";
    auto* pData = qobject_cast<zarno::highscores::THighscoresData*>(Dialog.highscoreData());
    ASSERT_NE(pData, nullptr);
    ASSERT_EQ(pData->model().rowCount(), 1);
    EXPECT_EQ(pData->model().data(pData->model().index(0), 260).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Dialog.indexOfSelectedWorld(), 2);
    EXPECT_EQ(Dialog.totalPages(), 3);

    Dialog.onClickedNextPage();
    ASSERT_TRUE(testsupport::waitUntil([&] { return requests().size() == 2; })) << "paging sent nothing";
    // The chosen world and its world type, then page 2.
    EXPECT_EQ(requests().back().toHex().toStdString(), "b10000ffffffff07004d6f737366656e0100000200" "14");
}

// The login service listed the character at level 8; a level gained in the running session shows in the character
// selection that the player opens from the game.
TEST_F(GameScreenEndToEndTest, ALevelGainedInTheGameShowsInTheCharacterSelectionOpenedFromIt)
{
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    ASSERT_EQ(pSelection->dialogItem(), nullptr) << "the selection closed with the login";

    m_World.broadcast(endToEndPlayerData(9));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSession->getPlayerData()->getLevel() == 9; }));
    // The game menu's "change character".
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionChangeCharacter>());

    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }))
        << "the character selection did not open";
    const QList<QObject*> Rows = pSelection->characterList();
    ASSERT_EQ(Rows.size(), 1);
    EXPECT_EQ(Rows.front()->property("characterName").toString(), EndToEndCharacter);
    EXPECT_EQ(Rows.front()->property("level").toString(), QStringLiteral("9"));
}

// The world drops the connection of a character in the game: the connection-lost box stands over the start screen
// with the keyboard, and Return, its OK, leads back to the account's characters.
TEST_F(GameScreenEndToEndTest, TheConnectionLostBoxOverTheStartScreenTakesTheKeyboard)
{
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));
    for (int Index = 0; Index < m_World.connectionCount(); ++Index) {
        m_World.connection(Index)->close();
    }
    auto* pBox = m_pClient->m_pGameSessionDisconnectReactionController->connectionLostDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession->update();
        return pBox->dialogItem() != nullptr && m_pClient->primaryGameSession() == nullptr
            && m_pClient->m_pGameWindowController->gameWindowState().isEmpty();
    })) << "no connection-lost box over the start screen";
    // A later move of the keyboard (a queued call, the next frame's focus) has come once the next frame is drawn.
    ASSERT_TRUE(testsupport::renderNextFrame(m_Window));
    const QQuickItem* pFocused = m_Window.activeFocusItem();
    EXPECT_TRUE(pFocused != nullptr && (pFocused == pBox->dialogItem() || pBox->dialogItem()->isAncestorOf(pFocused)))
        << "the keyboard is with " << (pFocused != nullptr ? pFocused->objectName().toStdString() : "nobody");

    QTest::keyClick(&m_Window, Qt::Key_Return);

    EXPECT_EQ(pBox->dialogItem(), nullptr) << "Return did not answer the box";
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    EXPECT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }))
        << "the OK did not lead back to the characters";
}

// Logged in at 9:50 Berlin time with both characters' daily rewards collected, the player is in the game when the
// daily server save at ten disconnects him; the OK of the connection-lost box at 10:05 shows the list of that login
// again, whose rewards the save has made stale: both wait to be collected.
TEST_F(GameScreenEndToEndTest, TheListShownAgainAfterTheDailySaveDisconnectedThePlayerHasTheRewardsWaiting)
{
    QJsonObject Played = testsupport::fakeLoginCharacter(EndToEndCharacter, 8);
    QJsonObject Other = testsupport::fakeLoginCharacter(QStringLiteral("Wenna Ostrid"), 30);
    Played.insert(QStringLiteral("dailyrewardstate"), 0);
    Other.insert(QStringLiteral("dailyrewardstate"), 0);
    m_LoginService.setRoute("POST", QStringLiteral("/login"),
        testsupport::fakeLoginReply(EndToEndSessionKey, true, EndToEndWorld, m_World, { Played, Other }));
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    QDateTime Berlin(QDate(2027, 3, 9), QTime(9, 50), QTimeZone("Europe/Berlin"));
    pSelection->setCurrentTimeSource([&Berlin] { return Berlin; });
    const auto rewardStates = [&pSelection] {
        QMetaObject::invokeMethod(pSelection.get(), "checkServerSave");
        std::vector<int> States;
        for (QObject* pRow : pSelection->characterList()) {
            States.push_back(
                static_cast<zarno::gamewindow::TCharacterInformationModelData*>(pRow)->dailyRewardStateValue());
        }
        return States;
    };

    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));
    EXPECT_EQ(rewardStates(), (std::vector<int> { 0, 0 }));
    Berlin = Berlin.addSecs(15 * 60);
    for (int Index = 0; Index < m_World.connectionCount(); ++Index) {
        m_World.connection(Index)->close();
    }
    auto* pBox = m_pClient->m_pGameSessionDisconnectReactionController->connectionLostDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession->update();
        return pBox->dialogItem() != nullptr && m_pClient->primaryGameSession() == nullptr;
    })) << "no connection-lost box";
    QTest::keyClick(&m_Window, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }))
        << "the OK did not lead back to the characters";

    EXPECT_EQ(rewardStates(), (std::vector<int> { 1, 1 }));
}

// A show-game-news message of the server lights the news button of the button bar.
TEST_F(GameScreenEndToEndTest, AShowGameNewsMessageLightsTheNewsButton)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    auto* pNewsButton = qobject_cast<zarno::gamewindow::TNewsButtonController*>(pButtonBar->newsButtonController());
    ASSERT_NE(pNewsButton, nullptr);
    ASSERT_FALSE(pNewsButton->isHighlighted());

    m_World.broadcast(testsupport::TFakeServerMessage(152).u32(0).boolean(true).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pNewsButton->isHighlighted(); })) << "the button stayed dark";
}

// The hunting analysers' five stores of the character come from its files once the player's creature arrives (a
// member of another JSON type takes its default) and go back to them when the session stops.
TEST_F(GameScreenEndToEndTest, TheCharactersAnalyserStoresAreLoadedWithThePlayerAndSavedOnStop)
{
    const QString Folder = QStringLiteral("characterdata/%1/").arg(EndToEndPlayerId);
    m_Base.writeFile(Folder + "gainandwaste.json",
        R"({"gainGaugeVisible":"yes","gainGraphVisible":true,"gainGaugeTarget":-3,"wasteGaugeTarget":4500})");
    m_Base.writeFile(Folder + "impactanalyser.json",
        R"({"showSessionValues":true,"dpsGaugeTargetValue":"fast","maxDamageImpact":880})");
    m_Base.writeFile(Folder + "itemprices.json",
        R"({"primaryLootValueSources":{"100":"market"},"customSalePrices":{"101":1500}})");
    m_Base.writeFile(Folder + "itemtracking.json",
        R"({"trackedItems":[{"objectType":100,"recordStartTimestamp":1700000000,"dropCount":4}],)"
        R"("autoTrackAboveValue":[1]})");
    m_Base.writeFile(Folder + "xpanalyser.json", R"({"experienceGaugeTargetValue":250,"desiredXPGraphVisible":"no"})");
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    const auto pManager = pSession->getCharacterConfigurationManager();
    const auto pGainWaste = pManager->getGainWasteStorage();
    const auto pImpact = pManager->getImpactStorage();
    const auto pPrices = pManager->getItemPriceStorage();
    const auto pTracking = pManager->getItemTrackingStorage();
    const auto pProgress = pManager->getProgressStorage();
    ASSERT_TRUE(pGainWaste && pImpact && pPrices && pTracking && pProgress);
    EXPECT_TRUE(pGainWaste->gainGaugeVisible) << "the constructed values stand until the player arrives";

    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTracking->isTracked(100); }))
        << "the character's stores were not loaded";
    EXPECT_FALSE(pGainWaste->gainGaugeVisible);
    EXPECT_TRUE(pGainWaste->gainGraphVisible);
    EXPECT_FALSE(pGainWaste->wasteGaugeVisible);
    EXPECT_DOUBLE_EQ(pGainWaste->gainGaugeTarget, 0.0);
    EXPECT_DOUBLE_EQ(pGainWaste->wasteGaugeTarget, 4500.0);
    EXPECT_TRUE(pImpact->getShowSessionValues());
    EXPECT_DOUBLE_EQ(pImpact->getDpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(pImpact->getAllTimeMaxDamage(), 880u);
    EXPECT_EQ(pPrices->getPrimaryLootValueSource(100), zarno::cyclopedia::TItemPriceStorage::MARKET);
    EXPECT_EQ(pPrices->getCustomSalePrice(101), 1500u);
    EXPECT_EQ(pTracking->trackedItems().front().dropCount, 4);
    EXPECT_EQ(pTracking->autoTrackAboveValue(), 0);
    EXPECT_DOUBLE_EQ(pProgress->getExperienceGaugeTargetValue(), 250.0);
    EXPECT_TRUE(pProgress->isDesiredXpGraphVisible());

    pImpact->setDpsGaugeTargetValue(640.0);
    pPrices->setCustomSalePrice(102, 77);
    pTracking->removeTrackedItem(100);
    pSession->stop();
    const auto saved = [&](const char* pStore) {
        return QJsonDocument::fromJson(m_Base.readFile(Folder + pStore + ".json")).object();
    };
    EXPECT_DOUBLE_EQ(saved("impactanalyser").value("dpsGaugeTargetValue").toDouble(), 640.0);
    EXPECT_EQ(saved("impactanalyser").value("maxDamageImpact").toInt(), 880);
    EXPECT_EQ(saved("itemprices").value("customSalePrices").toObject(),
        (QJsonObject { { "101", 1500 }, { "102", 77 } }));
    EXPECT_TRUE(saved("itemtracking").value("trackedItems").toArray().isEmpty());
    EXPECT_EQ(saved("gainandwaste").value("gainGaugeVisible").toBool(true), false);
    EXPECT_DOUBLE_EQ(saved("xpanalyser").value("experienceGaugeTargetValue").toDouble(), 250.0);
}

// A kill reported by the server counts in the hunting session, and its two tracked drops give one chat notice and one
// screenshot request; the character page's general statistics leave as two requests.
TEST_F(GameScreenEndToEndTest, AKillWithTrackedDropsIsCountedAndTheCharacterPageAsksTwice)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const auto pManager = pSession->getCharacterConfigurationManager();
    const auto pTracking = pManager->getItemTrackingStorage();
    const auto pHunting = pManager->getHuntingSessionStorage();
    ASSERT_TRUE(pTracking && pHunting && pSession->getCyclopediaProtocolMessageHandler());
    pTracking->addTrackedItem(PlainGround, false, false);
    pTracking->addTrackedItem(MarkedGround, false, false);
    QSignalSpy Actions(pTracking.get(), &zarno::cyclopedia::TItemTrackingStorage::publishGameAction);
    const auto pTexts = pSession->getTextStorage();

    // Kill tracking: the creature's name, its outfit (look, four colours, add-ons) and its two drops.
    m_World.broadcast(testsupport::TFakeServerMessage(209)
                          .string("Moss Crawler")
                          .u16(assetgen::TAppearancesFileBuilder::MaskedOutfit)
                          .u8(1).u8(2).u8(3).u8(4).u8(0)
                          .u8(2)
                          .u16(PlainGround)
                          .u16(MarkedGround)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pHunting->killedMonsters().count(QStringLiteral("Moss Crawler")); }))
        << "the kill was not counted";
    EXPECT_EQ(pHunting->killedMonsters().at(QStringLiteral("Moss Crawler")), 1);
    EXPECT_TRUE(pTexts->statusText().contains(QStringLiteral("Moss Crawler"))) << "no notice of the drops";
    ASSERT_TRUE(Actions.wait(2000)) << "no screenshot was asked for";
    EXPECT_EQ(Actions.count(), 1);

    const auto sentWith = [this](quint8 Type) {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == Type
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    pSession->getCyclopediaProtocolMessageHandler()->requestCyclopediaCharacterInfo(
        EndToEndPlayerId, zarno::cyclopedia::ECharacterInfoDataType::GeneralStats, 23, 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentWith(229).size() == 2; })) << "the requests did not arrive";
    EXPECT_EQ(sentWith(229)[0].toHex(), "e5" "01000010" "01");
    EXPECT_EQ(sentWith(229)[1].toHex(), "e5" "01000010" "0a");
}

// With the loot analyser and the loot tracker open, looted platinum shows in the analyser's grid and total, and a
// kill with a tracked object among its loot is counted in the hunting session and adds a drop row to the tracker.
TEST_F(GameScreenEndToEndTest, LootedItemsAndTrackedDropsShowInTheLootWidgets)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const auto pManager = pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pManager && pManager->getItemTrackingStorage() && pManager->getHuntingSessionStorage());
    pManager->getItemTrackingStorage()->addTrackedItem(MarkedGround, false, false);
    for (const auto Type : { zarno::gamewindow::LOOT_ANALYSER, zarno::gamewindow::LOOT_TRACKER }) {
        m_pClient->m_pSidebarWidgetsManager->handleGameAction(
            std::make_shared<zarno::input::TGameActionToggleWidget>(Type, quint8(0)));
    }
    auto* pLoot
        = testsupport::widgetControllerBelow<zarno::gamewindow::TLootAndWasteWidgetController>(m_Window.contentItem());
    auto* pTracker
        = testsupport::widgetControllerBelow<zarno::gamewindow::TLootTrackingWidgetController>(m_Window.contentItem());
    ASSERT_NE(pLoot, nullptr) << "the loot analyser did not open";
    ASSERT_NE(pTracker, nullptr) << "the loot tracker did not open";
    ASSERT_EQ(pTracker->trackedItems().size(), 1);

    // Item looted: 12 platinum coins (a cumulative object with its count) and their name.
    m_World.broadcast(testsupport::TFakeServerMessage(207)
                          .u16(assetgen::TAppearancesFileBuilder::PlatinumCoin)
                          .u8(12)
                          .string("platinum coin")
                          .bytes());
    const auto& Grid = pLoot->itemModel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Grid.rowCount() == 1; })) << "the loot did not reach the grid";
    EXPECT_EQ(Grid.rows().front().appearanceTypeId, assetgen::TAppearancesFileBuilder::PlatinumCoin);
    EXPECT_EQ(Grid.rows().front().count, 12u);
    EXPECT_EQ(Grid.rows().front().name, QStringLiteral("platinum coin"));
    EXPECT_EQ(pLoot->gainWasteValueString(), zarno::gamewindow::makeNumberSearchTextU64(1200));

    // Kill tracking: the creature, its outfit and one drop of the tracked object.
    m_World.broadcast(testsupport::TFakeServerMessage(209)
                          .string("Fen Lurker")
                          .u16(assetgen::TAppearancesFileBuilder::MaskedOutfit)
                          .u8(1).u8(2).u8(3).u8(4).u8(0)
                          .u8(1)
                          .u16(MarkedGround)
                          .bytes());
    const auto pHunting = pManager->getHuntingSessionStorage();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pHunting->killedMonsters().count(QStringLiteral("Fen Lurker")); }))
        << "the kill was not counted";
    auto* pTracked = qobject_cast<zarno::gamewindow::TQmlTrackedItem*>(pTracker->trackedItems().front());
    ASSERT_NE(pTracked, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTracked->lootDrops().size() == 1; })) << "no drop row";
    EXPECT_EQ(pTracked->dropCount(), 1);
    EXPECT_EQ(pTracked->lootDrops().front()->property("monsterName").toString(), QStringLiteral("Fen Lurker"));
}

// The server's impact tracking reaches the two damage widgets: damage and healing dealt show in the impact analyser,
// damage taken with its source in the damage input analyser.
TEST_F(GameScreenEndToEndTest, DamageDealtAndTakenShowInTheImpactAndDamageInputWidgets)
{
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));
    for (const auto Type : { zarno::gamewindow::IMPACT_ANALYSER, zarno::gamewindow::DAMAGE_INPUT_ANALYSER }) {
        m_pClient->m_pSidebarWidgetsManager->handleGameAction(
            std::make_shared<zarno::input::TGameActionToggleWidget>(Type, quint8(0)));
    }
    auto* pImpact
        = testsupport::widgetControllerBelow<zarno::gamewindow::TImpactWidgetController>(m_Window.contentItem());
    auto* pTaken
        = testsupport::widgetControllerBelow<zarno::gamewindow::TDamageInputWidgetController>(m_Window.contentItem());
    ASSERT_NE(pImpact, nullptr) << "the impact analyser did not open";
    ASSERT_NE(pTaken, nullptr) << "the damage input analyser did not open";

    // 500 fire damage dealt, 40 healing done, 300 physical damage taken from a named attacker.
    m_World.broadcast(testsupport::TFakeServerMessage(204).u8(1).u32(500).u8(1).bytes());
    m_World.broadcast(testsupport::TFakeServerMessage(204).u8(0).u32(40).bytes());
    m_World.broadcast(testsupport::TFakeServerMessage(204).u8(2).u32(300).u8(0).string("Fen Lurker").bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTaken->totalDamageString() == QStringLiteral("300"); }))
        << "the damage taken did not arrive";
    EXPECT_EQ(pImpact->damageSumString(), zarno::gamewindow::makeNumberSearchTextU64(500));
    EXPECT_EQ(pImpact->healingSumString(), zarno::gamewindow::makeNumberSearchTextU64(40));
    const auto* pSources = qobject_cast<QAbstractItemModel*>(pTaken->damageSourcesModel());
    ASSERT_NE(pSources, nullptr);
    ASSERT_EQ(pSources->rowCount(), 1);
    EXPECT_EQ(pSources->index(0, 0).data(pSources->roleNames().key("sourceName")).toString(),
        QStringLiteral("Fen Lurker"));
}

// With the hunting session analyser open, a kill the server reports is in the session text that the menu's
// "save to text file" writes into the client's log directory, and the chat's server log then tells where it went.
TEST_F(GameScreenEndToEndTest, SavingTheHuntingSessionAsTextWritesTheLogFileAndPostsTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    m_pClient->m_pSidebarWidgetsManager->handleGameAction(
        std::make_shared<zarno::input::TGameActionToggleWidget>(zarno::gamewindow::HUNTING_SESSION_ANALYSER, quint8(0)));
    auto* pHunting = testsupport::widgetControllerBelow<zarno::gamewindow::THuntingSessionWidgetController>(
        m_Window.contentItem());
    ASSERT_NE(pHunting, nullptr) << "the hunting session analyser did not open";

    // Kill tracking: the creature, its outfit and no drops.
    m_World.broadcast(testsupport::TFakeServerMessage(209)
                          .string("Fen Lurker")
                          .u16(assetgen::TAppearancesFileBuilder::MaskedOutfit)
                          .u8(1).u8(2).u8(3).u8(4).u8(0)
                          .u8(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pHunting->killedMonsters().size() == 1; }))
        << "the kill did not reach the widget";

    pHunting->requestConfigurationContextMenu();
    const auto pMenu = zarno::gamewindow::TContextMenuController::instance();
    ASSERT_NE(pMenu, nullptr);
    const auto Entries = pMenu->entries();
    const auto Save = std::find_if(Entries.begin(), Entries.end(),
        [](const auto* pEntry) { return pEntry->text() == qtTrId("huntinganalyser_save_data_to_file"); });
    ASSERT_NE(Save, Entries.end());
    (*Save)->trigger();

    const QDir LogDirectory(m_Base.filePath(QStringLiteral("log")));
    QString Saved;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (const QFileInfo& File : LogDirectory.entryInfoList({ QStringLiteral("*.txt") }, QDir::Files)) {
            QFile Text(File.absoluteFilePath());
            if (Text.open(QIODevice::ReadOnly) && Text.readAll().contains("Fen Lurker")) {
                Saved = File.absoluteFilePath();
            }
        }
        return !Saved.isEmpty();
    })) << "no session text in the log directory";

    const auto pServerLog = pSession->getChatChannelStorage()->serverLogChannel();
    const QString Notice = qtTrId("huntinganalyser_session_saved").arg(Saved);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return pServerLog->entryCount() > 0 && pServerLog->entry(pServerLog->afterLastId() - 1).text == Notice;
    })) << "no notice of the saved file";
}

TEST_F(GameScreenEndToEndTest, TheBestiaryListsTheServersRacesAndItsChoicesReachTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };
    zarno::gamewindow::TMonsterDialogController Bestiary(
        m_pClient->clientOptions(), &m_Engine, m_Window.contentItem());
    Bestiary.connectToGameSession(m_pClient->primaryGameSession());

    // The races of a classification: one known, one unknown.
    m_World.broadcast(testsupport::TFakeServerMessage(214)
                          .string("Amphibic")
                          .u16(2)
                          .u16(41).u8(1).u8(3)
                          .u16(42).u8(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Bestiary.monsterRaceSummary().size() == 2; }))
        << "the races did not reach the tab";
    EXPECT_EQ(Bestiary.dialogState(), zarno::gamewindow::TMonsterDialogController::MonsterRaces);

    Bestiary.onMonsterRaceClicked(41);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(227).empty(); })) << "the race was not asked for";
    EXPECT_EQ(sentOfType(227).front().toHex().toStdString(), "e3" "2900");

    zarno::gamewindow::TMonsterBonusEffectsDialogController BonusEffects(&m_Engine, m_Window.contentItem());
    BonusEffects.connectToGameSession(m_pClient->primaryGameSession());
    BonusEffects.unlockBonusEffect(3);
    EXPECT_TRUE(sentOfType(228).empty()) << "nothing before the confirmation";
    BonusEffects.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(228).empty(); })) << "the unlock did not arrive";
    EXPECT_EQ(sentOfType(228).front().toHex().toStdString(), "e4" "03" "00");
}

// The character page asks for the general statistics and then for the account information; the server's combat
// statistics fill the combat page.
TEST_F(GameScreenEndToEndTest, TheCharacterPageAsksForItsCategoryAndShowsTheServersCombatStatistics)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };
    zarno::gamewindow::TCharacterInfoDialogController CharacterPage(
        &m_Engine, m_Window.contentItem(), m_pClient->clientOptions());
    CharacterPage.connectToGameSession(m_pClient->primaryGameSession());
    CharacterPage.showDialogTab();
    // The base information and the inspection.
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentOfType(229).size() == 2; })) << "the tab asked nothing";

    CharacterPage.setDialogCategory(zarno::gamewindow::TCharacterInfoDialogController::GeneralStats);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentOfType(229).size() == 4; })) << "the requests did not arrive";
    EXPECT_EQ(sentOfType(229)[2].toHex(), "e5" "00000000" "01");
    EXPECT_EQ(sentOfType(229)[3].toHex(), "e5" "00000000" "0a");

    CharacterPage.setDialogCategory(zarno::gamewindow::TCharacterInfoDialogController::CombatStats);
    testsupport::TFakeServerMessage Combat(218);
    Combat.u8(2).u8(0);
    // Critical hit chance and extra damage, life and mana leech, onslaught, ruse, momentum, transcendence.
    for (int Skill = 0; Skill < 8; ++Skill) {
        Combat.u16(150).u16(100);
    }
    // Cleave, magic shield flat and percent, perfect shot ranges 1 to 5, damage reflection.
    for (int Value = 0; Value < 9; ++Value) {
        Combat.u16(0);
    }
    Combat.u8(3).u8(8)
        .u16(62).u8(1).u8(0).u8(0)
        .u16(30).u16(41)
        .scaled(2, 1250)
        .u8(1).u8(4).u16(1250)
        .u8(0);
    m_World.broadcast(Combat.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return CharacterPage.combatStats() != nullptr; }))
        << "the combat statistics did not reach the page";
    auto* pCombat = qobject_cast<zarno::gamewindow::TCombatStatsQmlData*>(CharacterPage.combatStats());
    ASSERT_NE(pCombat, nullptr);
    EXPECT_EQ(pCombat->mitigationPercentString(), QStringLiteral("12.50%"));
    EXPECT_EQ(pCombat->attackValueString(), QStringLiteral("62"));
    EXPECT_EQ(pCombat->blessingButtonColor(), QStringLiteral("gold"));
    ASSERT_EQ(pCombat->damageReductions().size(), 1);
    EXPECT_EQ(pCombat->damageReductions().front()->property("reductionPercentString").toString(), QStringLiteral("+12.5%"));
    EXPECT_EQ(CharacterPage.characterStatsSecondBlock().size(), 10);
}

TEST_F(GameScreenEndToEndTest, TheCyclopediaItemsAndMapTabsReachTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };

    // The inspection leaves once the selection has rested; a clock far past the tab's start spares the spacing.
    auto pClock = std::make_shared<testsupport::TManualClock>();
    zarno::gamewindow::TItemInfoDialogController Items(m_pClient->appearancesManager(), m_pClient->clientOptions(), pClock);
    pClock->setMilliseconds(60000);
    Items.connectToGameSession(m_pClient->primaryGameSession());
    Items.showDialogTab();
    Items.requestItemSelect(3000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(205).empty(); })) << "no inspection was asked for";
    EXPECT_EQ(sentOfType(205).back().toHex().toStdString(), "cd" "03" "b80b" "00");

    zarno::gamewindow::TCyclopediaMapDialogController Map(
        m_pClient->m_pCyclopediaDialogController->mouseInputToGameActionMapper(), &m_Engine, m_Window.contentItem());
    m_pClient->wireCyclopediaMapTab(Map);
    Map.connectToGameSession(m_pClient->primaryGameSession());
    const std::size_t MapActionsBefore = sentOfType(219).size();
    Map.donateMoneyForArea(7, 5000);
    EXPECT_EQ(sentOfType(219).size(), MapActionsBefore) << "nothing before the confirmation";
    Map.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentOfType(219).size() == MapActionsBefore + 1; }))
        << "the donation did not arrive";
    EXPECT_EQ(sentOfType(219).back().toHex().toStdString(), "db" "01" "0700" "88130000");
    Map.startExploring(12);
    Map.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentOfType(219).size() == MapActionsBefore + 2; }))
        << "the exploring did not arrive";
    EXPECT_EQ(sentOfType(219).back().toHex().toStdString(), "db" "00" "0c00");
}

// New bestiary details of the server light the cyclopedia button; its click opens the bestiary at that race, which
// asks the server for the three balances and the race. The player's death closes the cyclopedia.
TEST_F(GameScreenEndToEndTest, NewBestiaryDetailsLightTheCyclopediaButtonWhichOpensTheRaceAndDeathClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    auto* pButton
        = qobject_cast<zarno::gamewindow::TCyclopediaButtonController*>(pButtonBar->cyclopediaButtonController());
    ASSERT_NE(pButton, nullptr);
    ASSERT_FALSE(pButton->isHighlighted());

    m_World.broadcast(testsupport::TFakeServerMessage(217).u16(321).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pButton->isHighlighted(); })) << "the button stayed dark";
    const std::size_t BalancesBefore = sentOfType(237).size();
    pButton->onCyclopediaButtonClicked();
    auto& Cyclopedia = *m_pClient->m_pCyclopediaDialogController;
    EXPECT_EQ(Cyclopedia.dialogTab(), zarno::gamewindow::TCyclopediaDialogController::Monsters);
    EXPECT_FALSE(pButton->isHighlighted());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return sentOfType(237).size() == BalancesBefore + 3 && !sentOfType(227).empty();
    })) << "the balances and the race were not asked for";
    EXPECT_EQ(sentOfType(227).back().toHex().toStdString(), "e3" "4101");

    m_World.broadcast(testsupport::TFakeServerMessage(40).u8(0).u8(100).boolean(false).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return Cyclopedia.dialogTab() == zarno::gamewindow::TCyclopediaDialogController::NoTabInitialState;
    })) << "the death left the cyclopedia open";
    EXPECT_EQ(Cyclopedia.dialogItem(), nullptr);
}

// The server's boss highlight lights the bosstiary button; its click opens the cyclopedia's bosstiary narrowed to that
// boss, which asks the server for the list, and the button goes dark.
TEST_F(GameScreenEndToEndTest, TheServersBossHighlightLightsTheBosstiaryButtonWhichOpensTheBosstiaryAtThatBoss)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const testsupport::TScopedRaceTables RaceTables({}, { { 4470, QStringLiteral("drowned archivist") } });
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    auto* pButton
        = qobject_cast<zarno::gamewindow::TBosstiaryButtonController*>(pButtonBar->bosstiaryButtonController());
    ASSERT_NE(pButton, nullptr);
    ASSERT_FALSE(pButton->isHighlighted());

    m_World.broadcast(testsupport::TFakeServerMessage(230).u32(4470).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pButton->isHighlighted(); })) << "the button stayed dark";
    const std::size_t ListRequestsBefore = sentOfType(174).size();
    pButton->onOpenBosstiaryButtonClicked();
    auto& Cyclopedia = *m_pClient->m_pCyclopediaDialogController;
    EXPECT_EQ(Cyclopedia.dialogTab(), zarno::gamewindow::TCyclopediaDialogController::Bosstiary);
    EXPECT_FALSE(pButton->isHighlighted());
    const auto pBosstiary = m_pClient->primaryGameSession()->getBosstiaryStorage();
    zarno::bossbestiary::TBosstiaryFilter OnlyThatBoss;
    OnlyThatBoss.searchString = zarno::cyclopedia::getBossRaceInfo(4470).name;
    ASSERT_FALSE(OnlyThatBoss.searchString.isEmpty());
    EXPECT_TRUE(pBosstiary->filter() == OnlyThatBoss) << "every show switch stays on";
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentOfType(174).size() > ListRequestsBefore; }))
        << "the bosstiary was not asked for";
    Cyclopedia.requestClose();
}

// The server's blessings dialog opens the blessings dialog with its charges.
TEST_F(GameScreenEndToEndTest, TheServersBlessingsDialogShowsTheCharges)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    testsupport::TFakeServerMessage Blessings(155);
    Blessings.u8(2).u16(2).u8(0).u8(0).u16(8).u8(3).u8(1);
    Blessings.boolean(false).u8(0).u8(5).u8(15).u8(10).u8(100).u8(50).boolean(false).boolean(false);
    Blessings.u8(1).u32(1780000000).u8(3).string("Bought at the shrine");
    m_World.broadcast(Blessings.bytes());
    auto& Dialog = *m_pClient->m_pBlessingsDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.blessingsData() != nullptr; })) << "no blessings dialog";
    const auto* pData = qobject_cast<zarno::game::TQmlBlessingDialogData*>(Dialog.blessingsData());
    ASSERT_NE(pData, nullptr);
    const auto Blessed = pData->blessingsWithCharges();
    ASSERT_EQ(Blessed.size(), 2);
    EXPECT_EQ(Blessed[0]->property("blessingId").toInt(), 2);
    EXPECT_EQ(Blessed[0]->property("blessingCharges").toInt(), 0);
    EXPECT_EQ(Blessed[1]->property("blessingId").toInt(), 8);
    EXPECT_EQ(Blessed[1]->property("blessingCharges").toInt(), 3);
    EXPECT_EQ(Blessed[1]->property("blessingChargesFromStore").toInt(), 1);
    EXPECT_NE(Dialog.dialogItem(), nullptr);
}

// The houses tab asks for the chosen town, lists the server's houses, and its bid leaves only after yes; the server's
// answer opens the result box.
TEST_F(GameScreenEndToEndTest, TheHousesTabListsTheServersHousesAndItsConfirmedBidReachesTheServer)
{
    // The session's houses come from the static data, which this client is handed without an asset file.
    zarno::cyclopedia::TStaticContentInformation StaticData;
    StaticData.houses.resize(1);
    StaticData.houses[0].houseId = 1;
    StaticData.houses[0].name = QStringLiteral("Lantern Cottage");
    StaticData.houses[0].town = QStringLiteral("Brackenmoor");
    StaticData.houses[0].rent = 1000;
    zarno::assets::storeStaticData(StaticData);
    struct TForgetStaticData
    {
        ~TForgetStaticData() { zarno::assets::storeStaticData({}); }
    } ForgetStaticData;
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    const auto sentOfType = [this](quint8 Type) { return endToEndSentOfType(m_World, Type); };
    const auto pSession = m_pClient->primaryGameSession();
    zarno::gamewindow::THousesInfoDialogController Houses(&m_Engine, m_Window.contentItem());
    Houses.connectToGameSession(pSession);

    Houses.setTownFilter(QStringLiteral("Brackenmoor"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentOfType(173).empty(); })) << "the town was not asked for";
    EXPECT_EQ(sentOfType(173).front().toHex().toStdString(),
        "ad" "00" "0b00" + QByteArray("Brackenmoor").toHex().toStdString());

    // The character's counters and limits, then the starter house auctioned without a bid.
    m_World.broadcast(testsupport::TFakeServerMessage(198)
                          .u32(0).u8(0).u8(0).u8(0)
                          .u8(1).u8(1).u8(1)
                          .u8(0).u16(0)
                          .bytes()
        + testsupport::TFakeServerMessage(199)
              .u16(1)
              .u32(1).boolean(true).u8(0)
              .string("").boolean(false).u8(0)
              .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return Houses.proxy().rowCount() == 1
            && Houses.proxy().data(Houses.proxy().index(0, 0), zarno::gamewindow::THousesModel::StateRole).toInt()
            == zarno::cyclopedia::HouseStateAuctioned;
    })) << "the houses did not reach the list";
    EXPECT_EQ(pSession->getHousesStorage()->housesLimits().allHousesLimit, 1);

    Houses.selectHouse(1);
    Houses.onActionBidClicked(5000);
    EXPECT_EQ(sentOfType(173).size(), 1u) << "nothing before the confirmation";
    Houses.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentOfType(173).size() == 2; })) << "the bid did not arrive";
    EXPECT_EQ(sentOfType(173).back().toHex().toStdString(), "ad" "01" "01000000" "8813000000000000");

    m_World.broadcast(testsupport::TFakeServerMessage(195).u32(1).u8(1).u8(0).boolean(false).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QQuickItem* pItem = Houses.resultDialog().dialogItem();
        return pItem != nullptr && pItem->isVisible()
            && pItem->property("message").toString() == QStringLiteral("Your bid has been placed.");
    })) << "the result box did not open";
}

// With an audio device, the server's numeric sound trigger plays its sound once, and the sound of a graphical effect
// four fields from the player plays at 60 % for the distance.
TEST_F(SoundEndToEndTest, TheServersSoundsPlayOnceAndEffectSoundsByTheirDistance)
{
    const auto pSound = m_pClient->soundController();
    ASSERT_NE(pSound, nullptr) << "the null device counts as a device";
    namespace proto = zarno::protobuf::sound;
    testsupport::TSoundCatalogueBuilder Catalogue;
    Catalogue.sound(1, QStringLiteral("bell.wav")).sound(2, QStringLiteral("thud.wav"));
    Catalogue.simpleEffect(31, proto::NUMERIC_SOUND_TYPE_EVENT, 1);
    Catalogue.simpleEffect(32, proto::NUMERIC_SOUND_TYPE_EVENT, 2);
    pSound->metadataManager()->load(Catalogue.bytes(), {});
    for (const char* pName : { "bell.wav", "thud.wav" }) {
        pSound->soundManager()->soundFileArrived(QString::fromLatin1(pName),
            std::make_shared<::shared::TReadOnlyMemoryBlob>(testsupport::TSoundFileGenerator::wav({ 8000, 1, 80000 })));
    }

    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    EXPECT_EQ(pSound->gameSession(), pSession);

    // The numeric sound trigger: kind 2 and the effect's number.
    m_World.broadcast(testsupport::TFakeServerMessage(133).u8(2).u16(31));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !pSound->singleShotPlayers().empty(); }));
    ASSERT_EQ(pSound->singleShotPlayers().size(), 1u);
    const auto& Trigger = pSound->singleShotPlayers().front().player();
    EXPECT_EQ(Trigger.currentSound()->record().id, 1);
    EXPECT_TRUE(Trigger.isWaitingToPlay() || Trigger.isPlaying());

    // Graphical effects at four fields east of the player: one sound of no particular source, then the end.
    auto& Combat = pSound->combatSound();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return Combat.playerPosition() == zarno::worldmap::TWorldMapCoordinate(CentreX, CentreY, CentreZ);
    }));
    m_World.broadcast(
        testsupport::TFakeServerMessage(131).u16(CentreX + 4).u16(CentreY).u8(CentreZ).u8(6).u8(0).u16(32).u8(0));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Combat.singleShotPlayers().empty(); }));
    ASSERT_EQ(Combat.singleShotPlayers().size(), 1u);
    const auto& Effect = Combat.singleShotPlayers().front().player();
    EXPECT_EQ(Effect.currentSound()->record().id, 2);
    EXPECT_EQ(Effect.volumeModifiers().distance, 60);
    EXPECT_EQ(pSound->singleShotPlayers().size(), 1u) << "the trigger played once";
}

// The server's ambience-stream trigger starts the stream's looping sound, and its trigger of an immediate music
// template starts that track once whatever music played has faded out.
TEST_F(SoundEndToEndTest, TheServersAmbienceStreamAndMusicTriggersStartTheirSounds)
{
    const auto pSound = m_pClient->soundController();
    ASSERT_NE(pSound, nullptr) << "the null device counts as a device";
    testsupport::TSoundCatalogueBuilder Catalogue;
    Catalogue.sound(1, QStringLiteral("wind.wav")).sound(2, QStringLiteral("reed-tune.wav"));
    Catalogue.ambienceStream(5, 1, {});
    Catalogue.music(7, 2, zarno::sound::TSoundControllerMusic::MUSIC_TYPE_MUSIC_IMMEDIATE);
    pSound->metadataManager()->load(Catalogue.bytes(), {});
    for (const char* pName : { "wind.wav", "reed-tune.wav" }) {
        pSound->soundManager()->soundFileArrived(QString::fromLatin1(pName),
            std::make_shared<::shared::TReadOnlyMemoryBlob>(testsupport::TSoundFileGenerator::wav({ 8000, 1, 80000 })));
    }

    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));

    // Kind 0 names the ambience stream.
    m_World.broadcast(testsupport::TFakeServerMessage(133).u8(0).u16(5));
    const auto& Stream = pSound->ambienceStream();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Stream.currentStream().id == 5 && Stream.loopingVoice(); }))
        << "the stream did not start";

    // Kind 1 names the music template; an immediate one plays without the pause between tracks.
    m_World.broadcast(testsupport::TFakeServerMessage(133).u8(1).u16(7));
    const auto& Music = pSound->music();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Music.currentTemplate() && Music.currentTemplate()->id == 7; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Music.currentMusic() && Music.currentMusic()->id == 7; }))
        << "the immediate track did not start";
}

// A paginated container of the server becomes a placed sidebar widget with its first page of slots; its page
// button and its close button reach the server as bytes, and the server's close takes the widget away.
TEST_F(GameScreenEndToEndTest, APagedContainerShowsItsFirstPageAndItsButtonsReachTheServer)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = m_pClient->primaryGameSession();
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME")
            && pSession->isLoginRampUpFinished();
    }));

    // Container 2: 20 slots a page, 25 objects, the first 20 shown.
    testsupport::TFakeServerMessage Container(110);
    Container.u8(2).u16(Builder::ContainerObject).u8(0).string("mossy satchel").u8(20);
    Container.boolean(false).boolean(false).boolean(true).boolean(true).u16(25).u16(0).u8(20);
    for (int Object = 0; Object < 20; ++Object) {
        Container.u16(Builder::PlainObject);
    }
    Container.u8(0).u8(0);
    m_World.broadcast(Container.bytes());

    const auto& Widgets = m_pClient->m_pContainerStorageController->containerControllers();
    std::shared_ptr<zarno::gamewindow::TContainerController> pWidget;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto Found = Widgets.find(2);
        pWidget = Found != Widgets.end() ? Found->second : nullptr;
        return pWidget && pWidget->sidebarId() != zarno::gamewindow::NoSidebarId;
    })) << "no placed widget for the container";
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWidget->numberOfPages() == 2; }));
    EXPECT_EQ(pWidget->currentPage(), 1u);
    EXPECT_EQ(pWidget->caption(), QStringLiteral("Mossy Satchel"));
    EXPECT_EQ(pWidget->slotModel().rowCount(), 20);
    QQuickItem* pGrid = pWidget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("containerSlots"));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->property("count").toInt(), 20);

    const auto sentWith = [this](quint8 Type) {
        std::vector<QByteArray> Found;
        for (const int Connection : { 0, 1 }) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message.at(0)) == Type) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    // The next-page button asks for the page from index 20.
    ASSERT_TRUE(QMetaObject::invokeMethod(pWidget->widgetQuickItem(), "nextPageClicked"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentWith(204).empty(); })) << "no page request";
    EXPECT_EQ(sentWith(204).front().toHex().toStdString(), "cc" "02" "1400" "00");

    // Its close button sends the close; the widget goes with the server's close.
    pWidget->onCloseClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentWith(135).empty(); })) << "no close request";
    EXPECT_EQ(sentWith(135).front().toHex().toStdString(), "87" "02");
    pWidget.reset();
    m_World.broadcast(testsupport::TFakeServerMessage(111).u8(2).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Widgets.count(2) == 0; })) << "the widget stayed";
}

// At the depot the server's search result opens the depot search widget; choosing an object asks the server where
// it lies, its answer shows the detail face with the counts, retrieving the depot's objects reaches the server, and
// the server's close takes the widget away.
TEST_F(GameScreenEndToEndTest, TheDepotSearchAsksTheServerShowsItsAnswerAndRetrieves)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = m_pClient->primaryGameSession();
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME")
            && pSession->isLoginRampUpFinished();
    }));

    // Three plain objects are stored somewhere at this depot.
    m_World.broadcast(testsupport::TFakeServerMessage(148).u16(1).u16(Builder::PlainObject).u16(3).bytes());
    const auto widget = [this] { return m_pClient->m_pSidebarWidgetsManager->depotSearchWidgetController(); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return widget() != nullptr; })) << "the search result opened no widget";
    EXPECT_FALSE(widget()->showDetailList());

    widget()->requestItemChosen(Builder::PlainObject, 0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 148).empty(); })) << "no search";
    EXPECT_EQ(endToEndSentOfType(m_World, 148).front().toHex().toStdString(), "94" "6400");

    // Two in the depot, one in the store inbox, none in the stash.
    testsupport::TFakeServerMessage Details(153);
    Details.u16(Builder::PlainObject).u32(2).u8(2).u16(Builder::PlainObject).u16(Builder::PlainObject);
    Details.u32(1).u8(1).u16(Builder::PlainObject).u8(0);
    m_World.broadcast(Details.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return widget() && widget()->showDetailList(); }))
        << "the answer showed no detail face";
    EXPECT_EQ(widget()->totalCountDepot(), 2u);
    EXPECT_EQ(widget()->totalCountInbox(), 1u);
    EXPECT_EQ(widget()->totalCountStash(), 0u);

    widget()->requestRetrieveFromDepotInbox(zarno::gamewindow::TDepotSearchWidgetController::DepotLocation);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 41).empty(); })) << "no retrieve";
    EXPECT_EQ(endToEndSentOfType(m_World, 41).front().toHex().toStdString(), "29" "6400" "01");

    m_World.broadcast(testsupport::TFakeServerMessage(154).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return widget() == nullptr; })) << "the widget stayed";
}

// A spell on bar 1 button 1: the server's cooldown for it shows on the button at the next frame; a click and the
// button's hotkey F1 both trigger the button, whose handler puts the spell words up to be sent.
TEST_F(GameScreenEndToEndTest, ASpellButtonShowsTheServersCooldownAndItsTriggerSendsTheSpellWords)
{
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));

    const auto& Spells = zarno::game::staticSpellInfoTable();
    const auto Spell = std::find_if(Spells.begin(), Spells.end(),
        [](const auto& Entry) { return Entry.second.parameterHints.isEmpty() && Entry.second.cooldown > 0; });
    ASSERT_NE(Spell, Spells.end());
    const auto pOptions = m_pClient->clientOptions();
    auto Mappings = pOptions->getCurrentActionBarOptions();
    Mappings.setChatText(1, 1, Spell->second.formulaRaw);
    pOptions->setCurrentActionBarOptions(Mappings);
    pOptions->setBoolOption(zarno::config::EClientOption::actionBarsShowBottom, true);
    pOptions->setBoolOption(zarno::config::EClientOption::actionBarShowBottom1, true);
    const auto& pManager = m_pClient->m_pBottomActionBarManager;
    ASSERT_TRUE(testsupport::waitUntil([&] { return pManager->actionBarCount() == 1; })) << "no bottom bar";
    zarno::gamewindow::TActionButtonController* pButton = pManager->actionBars().front()->button(1);
    ASSERT_EQ(pButton->type(), zarno::gamewindow::TActionButtonController::SPELL);

    // The spell's delay message: type, spell id, milliseconds.
    m_World.broadcast(testsupport::TFakeServerMessage(164).u16(Spell->first).u32(600000).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pButton->cooldownRemainingPercent() > 0; }))
        << "the server's cooldown did not reach the button";
    EXPECT_FALSE(pButton->cooldownText().isEmpty());

    std::vector<int> ClientActions;
    std::vector<QString> ChatInput;
    QObject::connect(m_pClient->gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, pButton,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { ClientActions.push_back(pAction->type()); });
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, pButton,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            if (const auto* pText
                = dynamic_cast<const zarno::input::TGameActionSetCurrentChatChannelInputText*>(pAction.get())) {
                ChatInput.push_back(pText->text());
            }
        });
    pButton->onTriggered();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !ChatInput.empty(); })) << "the trigger found no handler";
    EXPECT_EQ(std::count(ClientActions.begin(), ClientActions.end(), 230), 1);
    EXPECT_EQ(ChatInput.front(), Spell->second.formulaRaw);

    // F1 is bound to "TriggerActionButton_1.1" in the stored hotkey set; a real key press goes through the
    // keyboard's event filters like the player's.
    QTest::keyClick(&m_Window, Qt::Key_F1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ChatInput.size() == 2; })) << "the hotkey F1 did nothing";
    EXPECT_EQ(std::count(ClientActions.begin(), ClientActions.end(), 230), 2);
    EXPECT_EQ(ChatInput.back(), Spell->second.formulaRaw);
}

// A team list of the server fills the join page of the live session and lights the social button; joining the
// listed team puts one join request with the team's identifier on the wire.
TEST_F(GameScreenEndToEndTest, ATeamListOfTheServerFillsTheJoinPageAndJoiningReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    auto* pSocialButton
        = qobject_cast<zarno::gamewindow::TSocialButtonController*>(pButtonBar->socialButtonController());
    ASSERT_NE(pSocialButton, nullptr);

    const auto joinRequests = [this] {
        // The pair carries one message on both connections under one sequence number: each is counted once.
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (Sent.Message.size() > 1 && quint8(Sent.Message[0]) == 45 && Sent.Message[1] == 1
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    testsupport::TFakeTeamFinderTeam Team;
    Team.teamId = 0x1002A;
    Team.leaderName = "Mira Quellstone";
    Team.settings.minimumLevel = 5;
    Team.settings.teamSize = 4;
    Team.settings.freeSlots = 1;
    Team.settings.startTime = 1;
    Team.settings.activityType = 4;
    m_World.broadcast(testsupport::TFakeServerMessage::teamFinderTeamMemberUpdate().bytes()
        + testsupport::TFakeServerMessage::teamFinderTeamMember({ Team }).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSocialButton->isHighlighted(); }))
        << "the notice of a new team list did not light the social button";

    auto& JoinPage = m_pClient->m_pSocialDialogController->teamJoinPage();
    JoinPage.showDialogTab();
    auto& Teams = JoinPage.teamsList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Teams.numberOfTeams() == 1; })) << "the list did not arrive";
    using TRole = zarno::gamewindow::TTeamsListModel;
    EXPECT_EQ(Teams.index(0, 0).data(TRole::LeaderNameRole).toString(), QStringLiteral("Mira Quellstone"));
    EXPECT_EQ(Teams.index(0, 0).data(TRole::TeamSizeStringRole).toString(), QStringLiteral("1/4"));
    ASSERT_TRUE(joinRequests().empty());

    JoinPage.onJoinLeaveTeamClicked(Teams.index(0, 0).data(TRole::TeamIdRole).toUInt(),
        Teams.index(0, 0).data(TRole::StatusRole).toUInt());
    const auto pMenu = zarno::gamewindow::TContextMenuController::instance();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->entries().size(), 1);
    Q_EMIT pMenu->entries().at(0)->triggered();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !joinRequests().empty(); })) << "no join request reached the server";
    const auto Sent = joinRequests();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent.front().toHex().toStdString(), "2d" "01" "2a000000") << "join, the team's low 16 bits";
    JoinPage.hideDialogTab();
}

// A level up of the server is grabbed after the next swapped frame of the live game screen and saved as one PNG in
// the screenshots folder.
TEST_F(GameScreenEndToEndTest, AScreenshotEventOfTheServerWritesItsFileAfterTheNextFrame)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const QDir Screenshots(m_Base.filePath(QStringLiteral("screenshots")));
    const auto saved = [&] { return Screenshots.entryList({ QStringLiteral("*.png") }, QDir::Files); };
    ASSERT_TRUE(saved().isEmpty());

    m_World.broadcast(testsupport::TFakeServerMessage::screenshotEvent(7).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        m_Window.update();
        QThreadPool::globalInstance()->waitForDone(10);
        return !saved().isEmpty();
    })) << "no screenshot was saved";
    const QStringList Files = saved();
    ASSERT_EQ(Files.size(), 1);
    EXPECT_TRUE(Files.front().endsWith(QStringLiteral("_LevelUp.png"))) << Files.front().toStdString();
    EXPECT_FALSE(QImage(Screenshots.filePath(Files.front())).isNull());
}

// The open-quest-log action puts one quest-log request on the wire; the server's answer fills the open dialog.
TEST_F(GameScreenEndToEndTest, TheQuestLogActionAsksTheServerAndItsAnswerFillsTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    auto& QuestLog = *m_pClient->m_pQuestLogController;
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
    ASSERT_NE(QuestLog.dialogItem(), nullptr) << "the quest log did not open";
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 240).empty(); }))
        << "no quest-log request reached the server";
    EXPECT_EQ(endToEndSentOfType(m_World, 240).size(), 1u);

    m_World.broadcast(
        testsupport::TFakeServerMessage::questLog({ { 7, "The Salt Road", false }, { 9, "Emberfall", true } }).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return QuestLog.questLines().size() == 2; }))
        << "the answer did not fill the dialog";
    EXPECT_EQ(QuestLog.questLines().at(0)->property("questLineName").toString(), QStringLiteral("Emberfall"));
    EXPECT_EQ(QuestLog.questLines().at(1)->property("questLineID").toInt(), 7);
}

TEST_F(GameScreenEndToEndTest, TheServersBuddiesFillTheVipListALoginLightsItsRowAndTheExivaDialogReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));
    const auto& pWidgets = m_pClient->m_pSidebarWidgetsManager;
    pWidgets->handleGameAction(std::make_shared<zarno::input::TGameActionToggleWidget>(zarno::gamewindow::VIP, 0));
    // The widget's item, wherever the sidebar placed it, knows its controller.
    QQuickItem* pVipItem = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return (pVipItem
                   = zarno::qmlcomponents::findItemOrDescendant(m_Window.contentItem(), QStringLiteral("vipWidget")))
            != nullptr;
    }));
    auto* pVip = qobject_cast<zarno::gamewindow::TVipWidgetController*>(
        pVipItem->property("widgetController").value<QObject*>());
    ASSERT_NE(pVip, nullptr);

    m_World.broadcast(testsupport::TFakeServerMessage::buddyGroupData({ { 1, "Hunters", true } }, 2).bytes()
        + testsupport::TFakeServerMessage::buddyData(0x2101, "Mira Quellstone", "", 2, false, 0, { 1 }).bytes());
    auto& Rows = pVip->proxy();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Rows.rowCount() == 1; })) << "the buddy did not reach the list";
    using TRole = zarno::gamewindow::TVipWidgetDataModel;
    EXPECT_EQ(Rows.index(0, 0).data(TRole::VipNameRole).toString(), QStringLiteral("Mira Quellstone"));

    std::vector<int> Sounds;
    QObject::connect(zarno::qmlcomponents::TSoundHelperService::instance().get(),
        &zarno::qmlcomponents::TSoundHelperService::publishGameAction, pVip,
        [&Sounds](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            const auto* pTrigger = dynamic_cast<const zarno::input::TGameActionSoundTrigger*>(pAction.get());
            const auto* pNumeric
                = pTrigger ? boost::get<zarno::sound::TNumericSound>(&pTrigger->soundTriggerData()) : nullptr;
            if (pNumeric)
                Sounds.push_back(int(pNumeric->numericSoundEffectId));
        });
    m_World.broadcast(testsupport::TFakeServerMessage::buddyStatusChange(0x2101, 4).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Rows.index(0, 0).data(TRole::VipStateRole).toInt() == 4; }));
    EXPECT_TRUE(Rows.index(0, 0).data(TRole::VipHighlightedRole).toBool()) << "a login lights the row";
    EXPECT_EQ(Sounds, std::vector<int> { 2807 }) << "the login sound";

    // The exiva options of this optional-PvP world: applying puts one update on the wire.
    const auto exivaUpdates = [this] {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == 202 && Seen.insert(Sent.SequenceNumber).second)
                    Found.push_back(Sent.Message);
            }
        }
        return Found;
    };
    auto& Exiva = *m_pClient->m_pExivaOptionsDialogController;
    Exiva.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowExivaOptions));
    ASSERT_NE(Exiva.dialogItem(), nullptr);
    Exiva.applyButtonClicked(QStringLiteral("Mira Quellstone\n"), QString());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !exivaUpdates().empty(); })) << "no exiva update reached the server";
    const auto Updates = exivaUpdates();
    ASSERT_EQ(Updates.size(), 1U);
    EXPECT_EQ(Updates.front().toHex().toStdString(),
        "ca" "000101000000" "0100" "0f00" "4d697261205175656c6c73746f6e65" "0000" "0000" "0000")
        << "the stored switches and the one new name";
    Exiva.closeButtonClicked();
}

// The exaltation forge over the live session: the base data arrive, the forge's refresh opens it for use, a fusion
// confirmed with YES goes on the wire, a dust balance at the limit lights the forge button, and the history's next
// page is asked for.
TEST_F(GameScreenEndToEndTest, TheForgeOpensOnTheServersWordAndItsConfirmedFusionReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));
    const auto& pForge = m_pClient->m_pExaltationForgeDialogController;
    ASSERT_NE(pForge, nullptr);
    const quint16 Ring = assetgen::TAppearancesFileBuilder::UpgradeableObject;

    // Classification 2 costs 5000 gold at tier 1; the limit is 120 of 225.
    testsupport::TFakeServerMessage Base(134);
    Base.u8(1).u8(2).u8(1).u8(1).u64(5000);
    Base.u8(0).u8(0).u8(0);
    Base.u8(20).u8(3).u8(50).u8(75).u16(120).u16(225).u8(100).u8(130).u8(100).u8(160).u8(50).u8(15).u8(50);
    // Two rings at tier 1 in one fusion group, nothing else.
    testsupport::TFakeServerMessage Refresh(135);
    Refresh.u16(1).u8(1).u16(Ring).u8(1).u16(2);
    Refresh.u16(0).u8(0).u8(0).u16(120);
    const auto balance = [](quint8 Resource, quint64 Amount) {
        return testsupport::TFakeServerMessage(238).u8(Resource).u64(Amount).bytes();
    };
    m_World.broadcast(Base.bytes() + balance(0, 10000) + balance(70, 119) + Refresh.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pForge->dialogItem() != nullptr; })) << "the refresh opened no forge";
    EXPECT_FALSE(pForge->readOnlyMode());
    const auto pStorage = m_pClient->primaryGameSession()->getExaltationStorage();
    EXPECT_EQ(pStorage->currentDustLimit(), 120);
    EXPECT_EQ(pStorage->fusionGoldCost(2, 1), 5000u);

    auto& Fusion = pForge->fusionPage();
    Fusion.fusionObjectSelected(Ring, 1);
    ASSERT_EQ(Fusion.resourceObjectTypeId(), Ring) << "the second ring is the one resource";
    Fusion.requestFusion(false, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 191).empty(); }))
        << "no fusion reached the server";
    EXPECT_EQ(endToEndSentOfType(m_World, 191).front().toHex().toStdString(),
        "bf" "00" "00" "6a00" "01" "6a00" "00" "00") << "fusion without convergence, the ring at tier 1, no improvements";

    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    EXPECT_FALSE(pButtonBar->highlightExaltationForgeDialogButton());
    m_World.broadcast(balance(70, 120));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pButtonBar->highlightExaltationForgeDialogButton(); }))
        << "dust at the limit did not light the forge button";

    testsupport::TFakeServerMessage History(136);
    History.u16(0).u16(3).u8(1).u32(1700000000).u8(0).string("Ring of Dawn").boolean(true);
    m_World.broadcast(History.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pStorage->historyPageCount() == 3; }));
    pForge->historyPage().requestNextPage();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 192).empty(); }))
        << "the next page was not asked for";
    EXPECT_EQ(endToEndSentOfType(m_World, 192).back().toHex().toStdString(), "c0" "0100" "09");
    pForge->requestClose();
}

TEST_F(GameScreenEndToEndTest, ThePreyDataFillsThePreyPageAndAConfirmedListRerollReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));
    const auto& pPrey = m_pClient->m_pPreyDialogController;
    ASSERT_NE(pPrey, nullptr);

    // A character in the main world; slot 0 offers two creatures, the other two are empty; 3 prey wildcards.
    testsupport::TFakeServerMessage Basic(159);
    Basic.boolean(false).u32(0).u8(1).boolean(true).u16(0).boolean(false);
    testsupport::TFakeServerMessage Grid(232);
    Grid.u8(0).u8(3).u8(2);
    Grid.string("Moss Crawler").u16(assetgen::TAppearancesFileBuilder::MaskedOutfit).u8(1).u8(2).u8(3).u8(4).u8(0);
    Grid.string("Ember Hound").u16(assetgen::TAppearancesFileBuilder::PlainOutfit).u8(0).u8(0).u8(0).u8(0).u8(0);
    Grid.u32(0).u8(0);
    const auto inactive
        = [](quint8 Slot) { return testsupport::TFakeServerMessage(232).u8(Slot).u8(1).u32(0).u8(0).bytes(); };
    m_World.broadcast(Basic.bytes() + Grid.bytes() + inactive(1) + inactive(2)
        + testsupport::TFakeServerMessage(238).u8(10).u64(3).bytes());
    const auto pStorage = m_pClient->primaryGameSession()->getPreyStorage();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return pStorage->isPreyDataComplete() && pStorage->preyWildcardAmount() == 3; }))
        << "the prey data did not arrive";
    EXPECT_EQ(pStorage->preyDatas()[0]->state(), zarno::prey::EPreyState::GridSelection);

    pPrey->handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(pPrey->dialogItem(), nullptr) << "the prey dialog did not open";
    auto& Page = pPrey->preyPage();
    ASSERT_EQ(Page.preyList().size(), 3);
    const auto* pSlot = qobject_cast<zarno::gamewindow::TPreyRenderInfo*>(Page.preyList()[0]);
    ASSERT_NE(pSlot, nullptr);
    ASSERT_EQ(pSlot->listRerollData().size(), 2);
    EXPECT_EQ(pSlot->listRerollData()[1]->property("monsterName").toString(), QStringLiteral("Ember Hound"));

    // The free list reroll, asked first and confirmed with YES.
    const_cast<zarno::gamewindow::TPreyRenderInfo*>(pSlot)->listRerollClicked();
    auto& Question = Page.confirmationDialog(zarno::gamewindow::TPreyPreyPageController::ListRerollConfirmation);
    EXPECT_TRUE(endToEndSentOfType(m_World, 235).empty()) << "nothing is sent before the answer";
    Question.onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 235).empty(); }))
        << "no list reroll reached the server";
    EXPECT_EQ(endToEndSentOfType(m_World, 235).front().toHex().toStdString(), "eb" "00" "00") << "slot 0, list reroll";
    pPrey->requestClose();
}

TEST_F(GameScreenEndToEndTest, TheServersFriendListFillsTheFriendListPageAndUnfriendingReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }));
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    auto* pSocialButton
        = qobject_cast<zarno::gamewindow::TSocialButtonController*>(pButtonBar->socialButtonController());
    ASSERT_NE(pSocialButton, nullptr);

    m_World.broadcast(testsupport::TFakeServerMessage::friendNotice(1).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSocialButton->isHighlighted(); }))
        << "the invite notice did not light the social button";

    const auto friendActions = [this](quint8 Action) {
        // The pair carries one message on both connections under one sequence number: each is counted once.
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (Sent.Message.size() > 1 && quint8(Sent.Message[0]) == 0x81 && quint8(Sent.Message[1]) == Action
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };
    // The button opens the invites; the friend list tab asks for its list.
    auto& Dialog = *m_pClient->m_pSocialDialogController;
    pSocialButton->onSocialButtonClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.dialogTab() == Dialog.Invites; }));
    Dialog.requestTabSwitch(Dialog.FriendList);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !friendActions(0).empty(); })) << "the friend list was not asked for";

    testsupport::TFakeFriendCharacter Friend;
    Friend.accountId = 0x0A0B0C;
    Friend.characterId = 77;
    Friend.name = "Ansel Brook";
    Friend.world = "Brackenmoor";
    Friend.vocation = "Druid";
    Friend.level = 88;
    m_World.broadcast(testsupport::TFakeServerMessage::friendList({ { Friend, 2 } }).bytes());
    auto& Page = Dialog.friendListPage();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Page.friendList().rowCount() == 1; })) << "no friend arrived";
    using TRole = zarno::gamewindow::TFriendListModel;
    EXPECT_EQ(Page.friendList().index(0, 0).data(TRole::MaincharNameRole).toString(), QStringLiteral("Ansel Brook"));
    EXPECT_EQ(Page.friendList().index(0, 0).data(TRole::LevelRole).toInt(), 88);

    Page.showContextMenuForAccountID(0x0A0B0C);
    const auto pMenu = zarno::gamewindow::TContextMenuController::instance();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->entries().size(), 5);
    Q_EMIT pMenu->entries().at(4)->triggered();
    Page.unfriendConfirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    EXPECT_EQ(Page.friendList().rowCount(), 0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !friendActions(9).empty(); })) << "no unfriend reached the server";
    const auto Sent = friendActions(9);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent.front().toHex().toStdString(), "81" "09" "0c0b0a00") << "unfriend the account";
    Dialog.requestClose();
}

// The server opens the reward wall at a shrine with its rewards; collecting the due fixed reward there puts one
// collection request without instant reward access on the wire, and the resting area shows in the inventory panel.
TEST_F(GameScreenEndToEndTest, TheRewardWallOpensOnTheServersWordAndCollectsAtTheShrine)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));

    testsupport::TFakeDailyReward Fixed;
    Fixed.objects = { { Builder::PlainObject, "ember shard", 0, 2 } };
    Fixed.preyWildcards = 1;
    testsupport::TFakeDailyReward Pick;
    Pick.type = 1;
    Pick.pickCount = 2;
    Pick.objects = { { Builder::PlainObject, "ember shard", 1050, 0 }, { Builder::CumulativeObject, "glow dust", 20, 0 } };
    m_World.broadcast(testsupport::TFakeServerMessage::dailyRewardBasic({ { Fixed, Fixed }, { Pick, Pick } },
                          { { "Gentle Mending", 2 }, { "Swift Recovery", 7 } }, 3)
                          .bytes()
        + testsupport::TFakeServerMessage::openRewardWall(true, 0, 0, 0, QByteArray(), 4, 0, 0, 0).bytes());
    const auto& pWall = m_pClient->m_pRewardWallDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWall->dialogItem() != nullptr; })) << "the wall did not open";
    EXPECT_EQ(pWall->dailyRewards().size(), 2);
    EXPECT_EQ(pWall->restingAreaBonuses().size(), 2);
    EXPECT_FALSE(pWall->isDailyRewardLocked());

    const auto sentCollections = [this] {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == 218 && Seen.insert(Sent.SequenceNumber).second)
                    Found.push_back(Sent.Message);
            }
        }
        return Found;
    };
    pWall->collectRewardButtonClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentCollections().empty(); })) << "no collection reached the server";
    QCoreApplication::processEvents();
    ASSERT_EQ(sentCollections().size(), 1U);
    EXPECT_EQ(sentCollections().front().toHex(), "da0000") << "at the shrine, without picked objects";

    m_World.broadcast(testsupport::TFakeServerMessage::closeRewardWall().bytes()
        + testsupport::TFakeServerMessage::restingAreaState(true, true, "Mossy Hollow").bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWall->dialogItem() == nullptr; })) << "the wall did not close";
    auto* pPanel = m_pClient->m_pSidebarPanelsManager->inventoryAndStatusController();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        for (QObject* pObject : pPanel->playerStates()) {
            const auto* pState = qobject_cast<zarno::gamewindow::TStateQMLInfo*>(pObject);
            if (pState && pState->imageSource() == QStringLiteral("image://playerstate-flags/29")
                && pState->tooltip() == QStringLiteral("<span>Mossy Hollow</span>")) {
                return true;
            }
        }
        return false;
    })) << "the inventory panel shows no resting area";
}

// A trader's offer opens the NPC trade widget with its goods; buying puts the purchase on the wire. An own offer of a
// trade between players opens the player trade widget, whose accept reaches the server.
TEST_F(GameScreenEndToEndTest, ATradersOfferOpensTheTradeWidgetAndBuyingAndAcceptingReachTheServer)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }));
    const auto sentWith = [this](quint8 Type) {
        std::vector<QByteArray> Found;
        std::set<quint32> Seen;
        for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
            for (const auto& Sent : m_World.clientMessages(Connection)) {
                if (!Sent.Message.isEmpty() && quint8(Sent.Message[0]) == Type
                    && Seen.insert(Sent.SequenceNumber).second) {
                    Found.push_back(Sent.Message);
                }
            }
        }
        return Found;
    };

    // 1,000 gold in the bank, then the trader's three goods in gold: id, count, name, weight, buy and sell price.
    testsupport::TFakeServerMessage Offer(122);
    Offer.string("Mirela Quillon").u16(0).string("").u16(3);
    Offer.u16(Builder::PlainObject).u8(0).string("iron lantern").u32(0).u32(10).u32(4);
    Offer.u16(Builder::HangableObject).u8(0).string("brass hook").u32(0).u32(25).u32(0);
    Offer.u16(Builder::FloorObject).u8(0).string("reed mat").u32(0).u32(3).u32(1);
    m_World.broadcast(testsupport::TFakeServerMessage(238).u8(0).u64(1000).bytes() + Offer.bytes());
    zarno::gamewindow::TNPCTradeController* pTrade = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pTrade = m_pClient->m_pSidebarWidgetsManager->npcTradeController();
        return pTrade != nullptr && pTrade->traderInventoryProxyModel()->rowCount() == 3;
    })) << "the trade widget does not list the three goods";

    pTrade->traderObjectSelected(Builder::PlainObject, 0);
    pTrade->buyOrSellSelectedGoods(5);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentWith(122).empty(); })) << "no purchase reached the server";
    EXPECT_EQ(sentWith(122).front().toHex(), "7a" "6400" "00" "0500" "00" "00")
        << "5 of the lantern, no subtype, capacity heeded, no bags";

    // The own offer: the character's name and one plain object.
    m_World.broadcast(testsupport::TFakeServerMessage(125).string("Hesper Vale").u8(1).u16(Builder::PlainObject).bytes());
    zarno::gamewindow::TPlayerTradeController* pPlayerTrade = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pPlayerTrade = m_pClient->m_pSidebarWidgetsManager->playerTradeController();
        return pPlayerTrade != nullptr && pPlayerTrade->ownOffer().size() == 1;
    })) << "the player trade widget does not show the own offer";
    pPlayerTrade->acceptTrade();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sentWith(127).empty(); })) << "the accept did not reach the server";
    EXPECT_EQ(sentWith(127).front().toHex(), "7f");
}

// A quick-loot action on a corpse on a map field sends field 3 from the option; the server's market entry fills
// the depot counts and opens the market, and a sell offer created there leaves as its bytes.
TEST_F(GameScreenEndToEndTest, QuickLootAndTheMarketReachTheServer)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = m_pClient->primaryGameSession();
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME")
            && pSession->isLoginRampUpFinished();
    }));

    m_pClient->clientOptions()->setBoolOption(zarno::config::quickLootAllCorpsesOnCoordinateEnabled, true);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionQuickLoot>(
            std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                zarno::worldmap::TWorldMapCoordinate { 100, 101, 7 }, 1),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(Builder::ContainerObject))));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 143).empty(); })) << "no quick loot";
    EXPECT_EQ(endToEndSentOfType(m_World, 143).front().right(1).toHex().toStdString(), "01")
        << "all corpses of the field, as the option says";

    // The market opens with 7 of the cumulative object in the depot and no active offers.
    m_World.broadcast(testsupport::TFakeServerMessage(246).u8(0).u16(1).u16(Builder::CumulativeObject).u16(7).bytes());
    auto& Market = *m_pClient->m_pMarketController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Market.dialogItem() != nullptr; })) << "the market did not open";
    EXPECT_EQ(pSession->getMarketStorage()->objectCount(quint16(Builder::CumulativeObject)), 7);

    Market.onMarketCategoryItemSelected(Builder::CumulativeObject, 0);
    Market.onMarketOfferCreate("sell", 2, 50, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 246).empty(); })) << "no offer";
    EXPECT_EQ(endToEndSentOfType(m_World, 246).front().toHex().toStdString(),
        "f6" "01" "6500" "0200" "3200000000000000" "00");
    Market.onCloseButtonPressed();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 244).empty(); })) << "no leave";
}

// A promoted player of level 51 asks for the own wheel; the server's balances light the button bar, a revealed gem
// asks the atelier to select it, and a confirmed reveal reaches the server.
// The server's stash contents open the stash dialog with their supplies; its button hands over to the loot containers
// dialog, which shows the server's assigned containers and sends the clearing of one.
TEST_F(GameScreenEndToEndTest, TheStashShowsItsSuppliesAndTheLootContainersDialogClearsAnAssignmentThroughTheServer)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = m_pClient->primaryGameSession();
        return pSession && m_World.isLoggedIn(1);
    }));
    m_World.broadcast(endToEndPlayerData() + endToEndFullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME")
            && pSession->isLoginRampUpFinished();
    }));

    // 25 pieces of the cumulative object in the stash, 100 slots left.
    m_World.broadcast(testsupport::TFakeServerMessage(41).u16(1).u16(Builder::CumulativeObject).u32(25).u16(100).bytes());
    auto& Stash = *m_pClient->m_pStashDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Stash.dialogItem() != nullptr; })) << "the stash did not open";
    ASSERT_TRUE(testsupport::waitUntil([&] { return Stash.stashContent().size() == 1; })) << "no stash entry";
    EXPECT_EQ(Stash.stashContent().front()->property("typeID").toInt(), int(Builder::CumulativeObject));
    EXPECT_EQ(Stash.stashContent().front()->property("cumulativeCount").toInt(), 25);
    EXPECT_EQ(Stash.freeSlots(), 100U);

    // The backpack is the loot container of category 2; the main backpack is no fallback.
    m_World.broadcast(
        testsupport::TFakeServerMessage(192).u8(0).u8(1).u8(2).u16(Builder::ContainerObject).u16(0).bytes());
    Stash.requestOpenManageQuickLootDialog();
    auto& Containers = *m_pClient->m_pManageLootContainerDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Containers.dialogItem() != nullptr; }))
        << "the loot containers dialog did not open";
    EXPECT_EQ(Stash.dialogItem(), nullptr) << "the stash closes first";
    zarno::gamewindow::TLootContainerQMLInfo* pCategory = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QObject* pRow : Containers.lootContainers()) {
            if (pRow->property("lootContainerAppearanceTypeID").toInt() == Builder::ContainerObject)
                pCategory = qobject_cast<zarno::gamewindow::TLootContainerQMLInfo*>(pRow);
        }
        return pCategory != nullptr;
    })) << "the assigned container is not shown";
    EXPECT_TRUE(pCategory->property("isLootContainerSet").toBool());
    EXPECT_FALSE(Containers.property("useMainBackpackAsFallback").toBool());

    pCategory->onClearLootContainerClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 144).empty(); })) << "no clearing";
    EXPECT_EQ(endToEndSentOfType(m_World, 144).front().toHex().toStdString(), "900102");
}

// Opening the character trade dialog asks the server for the auction's conditions and its highlights; the server's
// base data then shows the character and its sell condition.
TEST_F(GameScreenEndToEndTest, TheCharacterTradeDialogAsksTheServerAndShowsTheCharacterItOffers)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));

    auto& Dialog = *m_pClient->m_pCharacterTradeDialogController;
    Dialog.showDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return endToEndSentOfType(m_World, 118).size() == 2; }))
        << "the dialog did not ask the server";
    EXPECT_EQ(endToEndSentOfType(m_World, 118)[0].toHex().toStdString(), "7600") << "the conditions first";
    EXPECT_EQ(endToEndSentOfType(m_World, 118)[1].toHex().toStdString(), "7601") << "then the highlights";

    // Base data: a promoted vocation 2 at level 150, auction ends after 2038 (past 2^31 - 1 seconds), one condition
    // met.
    constexpr quint32 Earliest = 2147483653U;
    constexpr quint32 Latest = Earliest + 14U * 86400U;
    m_World.broadcast(testsupport::TFakeServerMessage(128)
                          .u8(0)
                          .string("Tessa Vell")
                          .u16(150)
                          .u8(12)
                          .u16(Builder::MaskedOutfit)
                          .u8(1).u8(2).u8(3).u8(4).u8(0)
                          .u8(0)
                          .u32(Earliest)
                          .u32(Latest)
                          .u16(57)
                          .u8(1)
                          .string("The character owns no house.")
                          .u8(1)
                          .bytes());
    QObject* pCharacter = Dialog.characterData();
    ASSERT_NE(pCharacter, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return pCharacter->property("characterName").toString() == QStringLiteral("Tessa Vell");
    })) << "the base data did not reach the dialog";
    EXPECT_EQ(pCharacter->property("characterLevel").toInt(), 150);
    const auto* pConditions = qobject_cast<QAbstractItemModel*>(Dialog.conditionsModel());
    ASSERT_NE(pConditions, nullptr);
    EXPECT_EQ(pConditions->rowCount(), 1);
    const auto* pConfiguration = Dialog.configuration();
    EXPECT_EQ(pConfiguration->minimumAuctionEndTimestamp(), Earliest);
    EXPECT_EQ(pConfiguration->maximumAuctionEndTimestamp(), Latest);
    EXPECT_EQ(pConfiguration->auctionEndTimestamp(), Latest);

    // One highlight of kind 1; then a data type and a highlight kind the client does not know, each dropped with
    // what the storage holds kept; the summary after them shows that both were read.
    const auto pStorage = pSession->getCharacterTradeStorage();
    m_World.broadcast(
        testsupport::TFakeServerMessage(128).u8(3).u8(1).u8(1).string("Gold").u16(1).u16(3).string("Rich").bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pStorage->textualHighlights().size() == 1; }));
    testsupport::TLogCapture Log;
    // Each in a packet of its own: a refused message ends the reading of its packet.
    m_World.broadcast(testsupport::TFakeServerMessage(128).u8(5).bytes());
    m_World.broadcast(
        testsupport::TFakeServerMessage(128).u8(3).u8(1).u8(15).string("Odd").u16(1).u16(4).string("Odd").bytes());
    m_World.broadcast(testsupport::TFakeServerMessage(128).u8(4).u16(300).u8(0).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pStorage->summary().AuctionFee == 300; }))
        << "the summary after the refused messages did not arrive";
    EXPECT_EQ(pCharacter->property("characterName").toString(), QStringLiteral("Tessa Vell"));
    EXPECT_EQ(pStorage->baseData().MaximumAuctionEnd, Latest);
    ASSERT_EQ(pStorage->textualHighlights().size(), 1U);
    EXPECT_EQ(pStorage->textualHighlights()[0].CategoryName, QStringLiteral("Gold"));
    EXPECT_TRUE(Log.contains("unhandled enum value")) << Log.messages().join('\n').toStdString();
    EXPECT_FALSE(Log.contains("Odd")) << "the server's texts stay out of the log";
}

TEST_F(GameScreenEndToEndTest, TheOwnSkillWheelIsAskedForAndTheGemAtelierRevealsThroughTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    // Premium, a promoted sorcerer (3 + 10), no spells; then level 51 and a little more than the reveal's gold.
    const QByteArray Basic
        = testsupport::TFakeServerMessage(159).boolean(true).u32(0).u8(13).boolean(false).u16(0).boolean(false).bytes();
    const QByteArray Current = testsupport::TFakeServerMessage(160)
                                   .u32(150).u32(150).u32(40000).u32(1000).u32(0).u16(51).u8(50).u16(100).u16(0)
                                   .u16(0).u16(100).u32(35).u32(35).u8(100).u16(2520).u16(220).u16(0).u16(0).u16(0)
                                   .u8(0).u32(0).u32(0)
                                   .bytes();
    m_World.broadcast(Basic + Current + endToEndFullMap()
        + testsupport::TFakeServerMessage::resourceBalance(0, 200000).bytes());
    const auto pSession = m_pClient->primaryGameSession();
    const auto pActions = pSession->getSkillWheelGameActionHandler();
    ASSERT_NE(pActions, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return pActions->playerCreatureId() == EndToEndPlayerId && pSession->getPlayerData()->getLevel() == 51
            && pSession->getPlayerData()->isPromoted() && pSession->getPlayerData()->getTotalGoldBalance() == 200000;
    })) << "the player's creature, level, promotion or gold did not arrive";

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Routed;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, pSession.get(),
        [&Routed](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Routed.push_back(pAction); });
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenOwnSkillWheel));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 97).empty(); }))
        << "the own wheel was not asked for";
    EXPECT_EQ(endToEndSentOfType(m_World, 97).front().toHex().toStdString(), "61" "01000010") << "the player's id";

    const auto pWheel = pSession->getCharacterConfigurationManager()->getSkillWheelStorage();
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    EXPECT_FALSE(pButtonBar->highlightSkillWheelButton());
    m_World.broadcast(testsupport::TFakeServerMessage(238).u8(80).u32(4).bytes()
        + testsupport::TFakeServerMessage::resourceBalance(81, 2).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pButtonBar->highlightSkillWheelButton(); }))
        << "unspent points did not light the skill-wheel button";
    EXPECT_EQ(pWheel->getUnspentSkillPoints(), 4);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWheel->getUnrevealedGems(0) == 2; }));

    m_World.broadcast(testsupport::TFakeServerMessage(197).u8(23).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return std::any_of(Routed.begin(), Routed.end(),
            [](const auto& pAction) { return pAction->type() == zarno::input::GAMEACTION_SelectAtelierGem; });
    })) << "the revealed gem was not announced";
    for (const auto& pAction : Routed) {
        if (const auto pSelect = std::dynamic_pointer_cast<zarno::input::gameactions::TSelectAtelierGemGameAction>(pAction)) {
            EXPECT_EQ(pSelect->gemId(), 23);
        }
    }

    zarno::gamewindow::TGemAtelierPageController Atelier(&m_Engine, m_Window.contentItem());
    Atelier.connectToGameSession(pSession);
    Atelier.showDialogTab();
    EXPECT_EQ(Atelier.unrevealedLesserGems(), 2);
    Atelier.revealGem(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 231).empty(); }))
        << "the reveal did not reach the server";
    EXPECT_EQ(endToEndSentOfType(m_World, 231).front().toHex().toStdString(), "e7" "01" "00")
        << "action 1, quality 0";
}

// The server's wheel opens the skill-wheel dialog on the wheel tab; the edited wheel applied goes to the server with
// the 36 tiles' points (72 bytes) before the four gem flags; a switch of the primary session closes the dialog.
TEST_F(GameScreenEndToEndTest, TheServersWheelOpensTheDialogWhoseWheelIsAppliedOnTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    auto& Dialog = *m_pClient->m_pSkillWheelDialogController;
    ASSERT_EQ(Dialog.dialogItem(), nullptr);
    // A sorcerer's wheel with 200 regular and 5 special points, 50 of them on the centre tile 14.
    testsupport::TFakeServerMessage Wheel(95);
    Wheel.u32(EndToEndPlayerId).boolean(true).u8(1).u8(3).u16(200).u16(5);
    for (int Tile = 0; Tile < 36; ++Tile) {
        Wheel.u16(Tile == 14 ? 50 : 0);
    }
    Wheel.u16(0).u8(0).u8(0);
    m_World.broadcast(Wheel.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Dialog.dialogItem() != nullptr; })) << "the wheel did not open";
    EXPECT_EQ(Dialog.dialogTab(), zarno::gamewindow::TSkillWheelDialogController::Wheel);
    auto& Page = Dialog.wheelPage();
    EXPECT_EQ(Page.totalSkillPoints(), 205);
    EXPECT_EQ(Page.spentSkillPoints(), 50);

    Page.fillSkill(15);
    Dialog.onApplyClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 98).empty(); }))
        << "the applied wheel did not reach the server";
    const QByteArray Applied = endToEndSentOfType(m_World, 98).front();
    ASSERT_EQ(Applied.size(), 1 + 72 + 4) << "type, 36 points of two bytes, four empty gem flags";
    EXPECT_EQ(Applied.mid(1 + 2 * 14, 4).toHex().toStdString(), "32003200") << "tiles 14 and 15 at 50 each";
    EXPECT_EQ(Applied.mid(73).toHex().toStdString(), "00000000");

    m_pClient->changePrimaryGameSession(nullptr);
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "a switch closes the dialog";
    EXPECT_EQ(Dialog.dialogTab(), zarno::gamewindow::TSkillWheelDialogController::NoTabInitialState);
}

// The LoginSuccess of the world names the store's image address and coin packet size; the server's categories and
// offers fill the session's store, and an open-store action published anywhere in the client asks the server for
// exactly that page.
TEST_F(GameScreenEndToEndTest, TheStoreFollowsTheServerAndAnOpenStoreActionAsksForItsPage)
{
    m_World.setStoreImageBaseUrl("https://images.example.invalid/store");
    std::unique_ptr<QSignalSpy> pBaseUrl;
    QObject::connect(&m_World, &testsupport::TFakeGameServer::loginAccepted, [&] {
        const auto pSession = m_pClient->primaryGameSession();
        ASSERT_NE(pSession, nullptr);
        pBaseUrl = std::make_unique<QSignalSpy>(pSession->getStoreProtocolMessageHandler().get(),
            &zarno::store::TStoreProtocolMessageHandler::storeImageBaseUrlChanged);
    });
    ASSERT_NO_FATAL_FAILURE(logIn());
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession = m_pClient->primaryGameSession();
        return pSession && pBaseUrl && !pBaseUrl->isEmpty();
    })) << "the login success did not reach the store";
    EXPECT_EQ(pBaseUrl->at(0).at(0).toUrl(), QUrl(QStringLiteral("https://images.example.invalid/store")));
    const auto pStore = pSession->getStoreStorage();
    EXPECT_EQ(pStore->creditPacketSize(), 25);

    using testsupport::TFakeServerMessage;
    testsupport::TFakeStoreQuantity LampPrice;
    LampPrice.offerId = 41;
    LampPrice.price = 1250;
    testsupport::TFakeStoreOffer Lamp;
    Lamp.name = "Brass Lamp";
    Lamp.quantities = { LampPrice };
    Lamp.popularity = 3;
    testsupport::TFakeStoreQuantity KiteSale;
    KiteSale.offerId = 42;
    KiteSale.quantity = 5;
    KiteSale.price = 80;
    KiteSale.highlight = 2;
    KiteSale.saleEnd = 1900000000;
    KiteSale.basePrice = 100;
    testsupport::TFakeStoreOffer Kite;
    Kite.name = "Red Kite";
    Kite.quantities = { KiteSale };
    Kite.popularity = 9;
    m_World.broadcast(TFakeServerMessage::storeCategories({ { "Toys", 0, { "toys.png" }, {} },
                          { "Lamps", 1, {}, "Toys" } })
                          .bytes()
        + TFakeServerMessage::storeOffers("Lamps", { Lamp, Kite }, 1).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pStore->offers().size() == 2; })) << "no offers arrived";
    EXPECT_TRUE(pStore->hasReceivedCategories());
    ASSERT_NE(pStore->currentCategory(), nullptr);
    EXPECT_EQ(pStore->currentCategory()->parentName, QStringLiteral("Toys"));
    EXPECT_EQ(pStore->offers()[0].name, QStringLiteral("Red Kite"));
    EXPECT_EQ(pStore->offers()[0].quantities[0].basePrice, 100U);

    const zarno::store::TStoreOpenParameters LampsByName { 2, -1, QStringLiteral("Lamps"), QStringLiteral("Rare"), -1,
        0, 2, 3 };
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionOpenStore>(LampsByName));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 251).empty(); }))
        << "no offers were asked for";
    testsupport::processEventsFor(200);
    const auto Requests = endToEndSentOfType(m_World, 251);
    ASSERT_EQ(Requests.size(), 1U);
    EXPECT_EQ(Requests.front().toHex().toStdString(), "fb" "02" "05004c616d7073" "040052617265" "02" "03");
    EXPECT_TRUE(endToEndSentOfType(m_World, 250).empty()) << "the categories were known";
}

// The store button of a live session asks for the categories and then the offers; the server's offers open the store
// dialog, where a purchase without confirmation puts one order with its offer on the wire.
TEST_F(GameScreenEndToEndTest, TheStoreButtonOpensTheStoreAndABuyReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->primaryGameSession() && m_World.isLoggedIn(1); }));
    m_pClient->clientOptions()->setBoolOption(zarno::config::storeAskBeforeBuyingProducts, false);
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    ASSERT_NE(pButtonBar, nullptr);
    auto* pStoreButton = qobject_cast<zarno::gamewindow::TStoreButtonController*>(pButtonBar->storeButtonController());
    ASSERT_NE(pStoreButton, nullptr);
    pStoreButton->onOpenStoreButtonClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 251).empty(); }))
        << "no offers were asked for";
    std::vector<quint8> Order;
    for (int Connection = 0; Connection < m_World.connectionCount(); ++Connection) {
        for (const auto& Sent : m_World.clientMessages(Connection)) {
            if (!Sent.Message.isEmpty() && (quint8(Sent.Message[0]) == 250 || quint8(Sent.Message[0]) == 251)) {
                Order.push_back(quint8(Sent.Message[0]));
            }
        }
    }
    ASSERT_GE(Order.size(), 2u);
    EXPECT_EQ(Order[0], 250) << "the categories first";
    EXPECT_EQ(Order[1], 251);

    testsupport::TFakeStoreQuantity LampPrice;
    LampPrice.offerId = 41;
    LampPrice.price = 1250;
    testsupport::TFakeStoreOffer Lamp;
    Lamp.name = "Brass Lamp";
    Lamp.quantities = { LampPrice };
    m_World.broadcast(testsupport::TFakeServerMessage::storeCategories({ { "Lamps", 0, {}, {} } }).bytes()
        + testsupport::TFakeServerMessage::storeOffers("Lamps", { Lamp }, 1).bytes());
    auto& Store = *m_pClient->m_pStoreDialogController;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Store.dialogItem() != nullptr; })) << "the store did not open";
    EXPECT_EQ(Store.selectedCategoryName(), QStringLiteral("Lamps"));
    ASSERT_EQ(Store.availableOffers().size(), 1);

    Store.buyOffer(41);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !endToEndSentOfType(m_World, 252).empty(); }))
        << "the order did not reach the server";
    testsupport::processEventsFor(200);
    const auto Orders = endToEndSentOfType(m_World, 252);
    ASSERT_EQ(Orders.size(), 1U);
    EXPECT_EQ(Orders.front().mid(1, 4).toHex().toStdString(), "29000000") << "offer 41";
}

namespace {

// The items below Root (Root included) that Qt Quick Controls built, text fields and text areas left out: these
// take the keyboard on a press by their nature.
void collectControls(QQuickItem* pRoot, std::vector<QQuickItem*>& Controls);

// The first shown item of that name below Root (Root included); null when none is shown.
QQuickItem* shownItemNamed(QQuickItem* pRoot, const QString& Name)
{
    if (pRoot == nullptr || !pRoot->isVisible()) {
        return nullptr;
    }
    if (pRoot->objectName() == Name) {
        return pRoot;
    }
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (QQuickItem* pFound = shownItemNamed(pChild, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

void collectControls(QQuickItem* pRoot, std::vector<QQuickItem*>& Controls)
{
    if (pRoot == nullptr || !pRoot->isVisible()) {
        return;
    }
    if (pRoot->inherits("QQuickControl")) {
        Controls.push_back(pRoot);
    }
    for (QQuickItem* pChild : pRoot->childItems()) {
        collectControls(pChild, Controls);
    }
}

} // namespace

// Every control a player clicks on the game screen, outside dialogs, does what it is for after one held click (the
// press, the event loop's passes, the release), with chat on, while the input line takes the keyboard back on every
// pass, and with chat off; none of them takes the keyboard from the chat. A dialog's buttons answer the same click.
TEST_F(GameScreenEndToEndTest, EveryControlOfTheGameScreenAnswersAHeldClickWhileTheChatKeepsTheKeyboard)
{
    using Builder = assetgen::TAppearancesFileBuilder;
    // The sweep outlasts the client's ping timeout on a busy machine: the server answers pings, as a live one does.
    m_World.setAnswersPings(true);
    std::shared_ptr<zarno::game::IGameSession> pSession;
    ASSERT_NO_FATAL_FAILURE(enterTheGame(pSession));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSession->isLoginRampUpFinished(); }));
    m_World.broadcast(testsupport::TFakeServerMessage::openChannel(5, "Trade").bytes());
    const auto pTabs = m_pClient->m_pChatController->tabModel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pTabs->rowCount() == 3; })) << "no Trade tab";

    // The first bottom action bar, its first slot holding a spell.
    const auto& Spells = zarno::game::staticSpellInfoTable();
    const auto Spell = std::find_if(Spells.begin(), Spells.end(),
        [](const auto& Entry) { return Entry.second.parameterHints.isEmpty() && Entry.second.cooldown > 0; });
    ASSERT_NE(Spell, Spells.end());
    const auto pOptions = m_pClient->clientOptions();
    auto Mappings = pOptions->getCurrentActionBarOptions();
    Mappings.setChatText(1, 1, Spell->second.formulaRaw);
    pOptions->setCurrentActionBarOptions(Mappings);
    pOptions->setBoolOption(zarno::config::EClientOption::actionBarsShowBottom, true);
    pOptions->setBoolOption(zarno::config::EClientOption::actionBarShowBottom1, true);
    const auto& pBars = m_pClient->m_pBottomActionBarManager;
    ASSERT_TRUE(testsupport::waitUntil([&] { return pBars->actionBarCount() == 1; })) << "no bottom bar";
    int Triggers = 0;
    QObject::connect(m_pClient->gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, pBars.get(),
        [&Triggers](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Triggers += pAction->type() == 230; });

    QQuickItem* pRoot = m_Window.contentItem();
    QQuickItem* pDialogs = zarno::qmlcomponents::findDescendantItem(pRoot, QStringLiteral("dialogPlaceholder"));
    ASSERT_NE(pDialogs, nullptr);
    QQuickItem* pChatInput = zarno::qmlcomponents::findDescendantItem(pRoot, QStringLiteral("chatInput"));
    QQuickItem* pInputRow = zarno::qmlcomponents::findDescendantItem(pRoot, QStringLiteral("chatInputRow"));
    ASSERT_TRUE(pChatInput != nullptr && pInputRow != nullptr);
    const auto sent = [this](quint8 Type) { return endToEndSentOfType(m_World, Type).size(); };
    const auto named = [pRoot](QQuickItem* pBelow, const QString& Name) {
        return shownItemNamed(pBelow != nullptr ? pBelow : pRoot, Name);
    };
    const auto dialogOpen = [pDialogs] {
        std::vector<QQuickItem*> Shown;
        collectControls(pDialogs, Shown);
        return !Shown.empty();
    };

    // A container, opened by the server as a child of another, sits in a sidebar with its header's buttons.
    const auto& Containers = m_pClient->m_pContainerStorageController->containerControllers();
    const auto openBackpack = [&] {
        testsupport::TFakeServerMessage Container(110);
        Container.u8(2).u16(Builder::ContainerObject).u8(0).string("mossy satchel").u8(20);
        Container.boolean(true).boolean(false).boolean(false).boolean(true).u16(1).u16(0).u8(1);
        Container.u16(Builder::PlainObject);
        Container.u8(0).u8(0);
        m_World.broadcast(Container.bytes());
        return testsupport::waitUntil([&] {
            const auto Found = Containers.find(2);
            return Found != Containers.end() && Found->second->sidebarId() != zarno::gamewindow::NoSidebarId
                && Found->second->widgetQuickItem() != nullptr && Found->second->widgetQuickItem()->isVisible();
        });
    };
    const auto backpack = [&]() -> QQuickItem* {
        const auto Found = Containers.find(2);
        return Found != Containers.end() ? Found->second->widgetQuickItem() : nullptr;
    };
    auto* pButtonBar = m_pClient->m_pSidebarPanelsManager->buttonBarController();
    auto* pMinimap = m_pClient->m_pSidebarPanelsManager->minimapController();
    ASSERT_TRUE(pButtonBar != nullptr && pMinimap != nullptr);
    const auto minimapScale = [pMinimap] {
        const auto Centre = pMinimap->visibleArea()->getCenterCoordinate();
        return pMinimap->visibleArea()->worldToScreenPosition(Centre.x + 8, Centre.y).x()
            - pMinimap->visibleArea()->worldToScreenPosition(Centre.x, Centre.y).x();
    };
    const auto& BattleLists
        = m_pClient->m_pSidebarWidgetsManager->battleListControllerStorage().battleListControllers();
    const auto primaryBattleList = [&]() -> QQuickItem* {
        for (const auto& Entry : BattleLists) {
            if (Entry.second->isPrimary()) {
                return Entry.second->widgetQuickItem();
            }
        }
        return nullptr;
    };
    const auto menuOpen = [] {
        const auto pMenu = zarno::gamewindow::TContextMenuController::instance();
        return pMenu != nullptr && pMenu->isOpen();
    };
    const auto closeMenu = [] {
        if (const auto pMenu = zarno::gamewindow::TContextMenuController::instance()) {
            pMenu->onRequestClose();
        }
    };
    const auto checkedCombatMode = [&]() -> QString {
        for (const char* pMode : { "offensive", "balanced", "defensive" }) {
            QQuickItem* pButton = named(nullptr, QStringLiteral("combat_%1").arg(QLatin1String(pMode)));
            if (pButton != nullptr && pButton->property("checked").toBool()) {
                return QLatin1String(pMode);
            }
        }
        return {};
    };

    // What each control does, read before and after its click: a message to the server, a changed state, an open
    // dialog or menu. "control" finds it on the screen as it stands; "undo" puts things back for the next round.
    struct TCase
    {
        const char* name;
        std::function<QQuickItem*()> control;
        std::function<std::function<bool()>()> expect;
        std::function<void()> undo;
    };
    const auto sends = [&](quint8 Type) {
        return [&sent, Type] {
            const size_t Before = sent(Type);
            return std::function<bool()>([&sent, Type, Before] { return sent(Type) > Before; });
        };
    };
    const auto flips = [](std::function<QVariant()> Read) {
        return [Read] {
            const QVariant Before = Read();
            return std::function<bool()>([Read, Before] { return Read() != Before; });
        };
    };
    const auto opens = [](std::function<bool()> Open) { return [Open] { return Open; }; };
    const auto noUndo = [] {};
    const auto textOf = [&](const char* pName) {
        return [&named, pName] {
            QQuickItem* pItem = named(nullptr, QLatin1String(pName));
            return pItem != nullptr ? pItem->property("text") : QVariant();
        };
    };
    const auto otherCombatMode = [&](int Step) {
        return [&checkedCombatMode, &named, Step]() -> QQuickItem* {
            static const char* const Modes[] = { "offensive", "balanced", "defensive" };
            const QString Current = checkedCombatMode();
            int Index = 0;
            while (Index < 3 && Current != QLatin1String(Modes[Index])) {
                ++Index;
            }
            return named(nullptr, QStringLiteral("combat_%1").arg(QLatin1String(Modes[(Index + Step) % 3])));
        };
    };
    const auto escapeDialog = [this, dialogOpen] {
        QTest::keyClick(&m_Window, Qt::Key_Escape);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !dialogOpen(); })) << "the dialog stays";
    };
    const std::vector<TCase> Cases = {
        { "the container's minimise button", [&] { return named(backpack(), QStringLiteral("minimizeButton")); },
            flips([&] { return backpack()->property("maximized"); }), noUndo },
        { "the container's maximise button", [&] { return named(backpack(), QStringLiteral("minimizeButton")); },
            flips([&] { return backpack()->property("maximized"); }), noUndo },
        { "the container's level-up button", [&] { return named(backpack(), QStringLiteral("levelUpButton")); },
            sends(136), noUndo },
        { "the container's close button", [&] { return named(backpack(), QStringLiteral("closeButton")); }, sends(135),
            [&] {
                m_World.broadcast(testsupport::TFakeServerMessage(111).u8(2).bytes());
                EXPECT_TRUE(testsupport::waitUntil([&] { return Containers.count(2) == 0; }));
                EXPECT_TRUE(openBackpack()) << "the container did not open again";
            } },
        { "the inventory's minimise button", [&] { return named(nullptr, QStringLiteral("minimizeInventoryButton")); },
            flips(textOf("minimizeInventoryButton")), noUndo },
        { "the inventory's maximise button", [&] { return named(nullptr, QStringLiteral("minimizeInventoryButton")); },
            flips(textOf("minimizeInventoryButton")), noUndo },
        { "the stop button", [&] { return named(nullptr, QStringLiteral("stopButton")); }, sends(190), noUndo },
        { "a combat mode", otherCombatMode(1), sends(160), noUndo },
        { "another combat mode", otherCombatMode(1), sends(160), noUndo },
        { "the chase mode", [&] { return named(nullptr, QStringLiteral("chaseButton")); }, sends(160), noUndo },
        { "the secure mode", [&] { return named(nullptr, QStringLiteral("secureModeButton")); }, sends(160), noUndo },
        { "the blessings button", [&] { return named(nullptr, QStringLiteral("blessingsButton")); }, sends(207),
            noUndo },
        { "the Store button",
            [&] {
                QQuickItem* pBar = named(nullptr, QStringLiteral("buttonBarDropdownButton"));
                for (QQuickItem* pPanel = pBar; pPanel != nullptr; pPanel = pPanel->parentItem()) {
                    std::vector<QQuickItem*> Buttons;
                    collectControls(pPanel, Buttons);
                    for (QQuickItem* pButton : Buttons) {
                        if (pButton->property("storeButtonController").isValid()) {
                            return pButton;
                        }
                    }
                }
                return static_cast<QQuickItem*>(nullptr);
            },
            sends(250), noUndo },
        { "the button bar's drop-down", [&] { return named(nullptr, QStringLiteral("buttonBarDropdownButton")); },
            flips([pButtonBar] { return QVariant(pButtonBar->controlButtonsVisible()); }), noUndo },
        { "the button bar's drop-down again", [&] { return named(nullptr, QStringLiteral("buttonBarDropdownButton")); },
            flips([pButtonBar] { return QVariant(pButtonBar->controlButtonsVisible()); }), noUndo },
        { "the button bar's battle list button",
            [&]() -> QQuickItem* {
                std::vector<QQuickItem*> Buttons;
                collectControls(named(nullptr, QStringLiteral("buttonBarButton1")), Buttons);
                return Buttons.empty() ? nullptr : Buttons.front();
            },
            flips([pButtonBar] { return QVariant(pButtonBar->battleListVisible()); }),
            [&] {
                pButtonBar->onBattleListButtonClicked();
                EXPECT_TRUE(testsupport::waitUntil([&] { return pButtonBar->battleListVisible(); }));
            } },
        { "the minimap's zoom-in button", [&] { return named(nullptr, QStringLiteral("minimapZoomInButton")); },
            flips([&] { return QVariant(minimapScale()); }), noUndo },
        { "the minimap's zoom-out button", [&] { return named(nullptr, QStringLiteral("minimapZoomOutButton")); },
            flips([&] { return QVariant(minimapScale()); }), noUndo },
        { "the action bar's slot",
            [&]() -> QQuickItem* {
                QQuickItem* pBar = named(nullptr, QStringLiteral("actionBar"));
                return pBar != nullptr ? named(pBar, QStringLiteral("actionButton")) : nullptr;
            },
            [&] {
                const int Before = Triggers;
                return std::function<bool()>([&Triggers, Before] { return Triggers > Before; });
            },
            noUndo },
        { "the action bars' lock", [&] { return named(nullptr, QStringLiteral("lockButton")); },
            flips([&] { return QVariant(pBars->locked()); }), noUndo },
        { "the action bars' lock again", [&] { return named(nullptr, QStringLiteral("lockButton")); },
            flips([&] { return QVariant(pBars->locked()); }), noUndo },
        { "the action bar's forward arrow", [&] { return named(nullptr, QStringLiteral("scrollForwardButton")); },
            flips([&] { return QVariant(pBars->actionBars().front()->firstVisibleButtonId()); }), noUndo },
        { "the action bar's back arrow", [&] { return named(nullptr, QStringLiteral("scrollBackButton")); },
            flips([&] { return QVariant(pBars->actionBars().front()->firstVisibleButtonId()); }), noUndo },
        { "the battle list's filter button",
            [&] { return named(primaryBattleList(), QStringLiteral("filterButtonsButton")); }, flips([&] {
                return zarno::qmlcomponents::findDescendantItem(primaryBattleList(), QStringLiteral("filterRows"))
                    ->property("visible");
            }),
            noUndo },
        { "the battle list's configuration button",
            [&] { return named(primaryBattleList(), QStringLiteral("configureButton")); }, opens(menuOpen), closeMenu },
        { "an analyser's options button",
            [&]() -> QQuickItem* {
                auto* pAnalyser
                    = testsupport::widgetControllerBelow<zarno::gamewindow::THuntingSessionWidgetController>(pRoot);
                return pAnalyser != nullptr ? named(pAnalyser->widgetQuickItem(), QStringLiteral("optionsButton"))
                                            : nullptr;
            },
            opens(menuOpen), closeMenu },
        { "the chat's speech volume", [&] { return named(nullptr, QStringLiteral("chatSpeechVolumeButton")); },
            flips([&] { return named(nullptr, QStringLiteral("chatSpeechVolumeButton"))->property("state"); }),
            noUndo },
        { "the chat's open-channel button", [&] { return named(nullptr, QStringLiteral("chatOpenChannelButton")); },
            sends(151), noUndo },
        { "the chat's ignore list button", [&] { return named(nullptr, QStringLiteral("chatIgnoreListButton")); },
            opens(dialogOpen), escapeDialog },
        { "the minimap's cyclopedia map button",
            [&] { return named(nullptr, QStringLiteral("minimapCyclopediaMapButton")); }, opens(dialogOpen),
            escapeDialog },
        { "the options button", [&] { return named(nullptr, QStringLiteral("buttonBarOptionsButton")); },
            opens(dialogOpen), noUndo },
        { "the options dialog's check box, for contrast",
            [&] { return named(pDialogs, QStringLiteral("advancedCheckBox")); },
            flips([&] { return named(pDialogs, QStringLiteral("advancedCheckBox"))->property("checked"); }), noUndo },
        { "the options dialog's OK button, for contrast", [&] { return named(pDialogs, QStringLiteral("okButton")); },
            [&] { return std::function<bool()>([&] { return !dialogOpen(); }); }, noUndo },
    };

    for (const bool ChatOn : { true, false }) {
        SCOPED_TRACE(ChatOn ? "chat on" : "chat off");
        if ((m_pClient->m_pChatController->chatMode() != 0) != ChatOn) {
            QQuickItem* pMode = named(nullptr, QStringLiteral("chatModeButton"));
            ASSERT_NE(pMode, nullptr);
            testsupport::heldClickOn(m_Window, *pMode);
            ASSERT_TRUE(testsupport::waitUntil([&] {
                return (m_pClient->m_pChatController->chatMode() != 0) == ChatOn;
            })) << "the held click on the chat mode button";
        }
        QQuickItem* pKeeper = ChatOn ? pChatInput : pInputRow;
        ASSERT_TRUE(testsupport::waitUntil([&] { return pKeeper->hasActiveFocus(); }));
        if (backpack() == nullptr) {
            ASSERT_TRUE(openBackpack()) << "the container did not open";
        }
        pButtonBar->setControlButtonsVisible(true);
        // The widgets of the sweep stand open, whatever the sidebars closed for room in the last round: the battle
        // list and an analyser with a button of its own in its header.
        if (!pButtonBar->battleListVisible()) {
            pButtonBar->onBattleListButtonClicked();
        }
        if (testsupport::widgetControllerBelow<zarno::gamewindow::THuntingSessionWidgetController>(pRoot) == nullptr) {
            m_pClient->m_pSidebarWidgetsManager->handleGameAction(
                std::make_shared<zarno::input::TGameActionToggleWidget>(
                    zarno::gamewindow::HUNTING_SESSION_ANALYSER, quint8(0)));
        }
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return primaryBattleList() != nullptr && primaryBattleList()->isVisible()
                && primaryBattleList()->property("maximized").toBool()
                && testsupport::widgetControllerBelow<zarno::gamewindow::THuntingSessionWidgetController>(pRoot)
                != nullptr;
        }));

        // No control outside the dialogs takes the keyboard on a press.
        std::vector<QQuickItem*> Controls;
        collectControls(pRoot, Controls);
        for (QQuickItem* pControl : Controls) {
            bool InDialog = false;
            for (QQuickItem* pItem = pControl; pItem != nullptr; pItem = pItem->parentItem()) {
                InDialog = InDialog || pItem == pDialogs;
            }
            if (!InDialog && !pControl->inherits("QQuickTextField") && !pControl->inherits("QQuickTextArea")) {
                EXPECT_EQ(pControl->property("focusPolicy").toInt() & Qt::ClickFocus, 0)
                    << pControl->metaObject()->className() << " " << pControl->objectName().toStdString();
            }
        }

        for (const TCase& Case : Cases) {
            SCOPED_TRACE(Case.name);
            QQuickItem* pControl = Case.control();
            ASSERT_NE(pControl, nullptr);
            ASSERT_TRUE(pControl->isVisible() && pControl->isEnabled());
            testsupport::movePointerOnto(m_Window, *pControl);
            const std::function<bool()> Done = Case.expect();
            testsupport::heldClickOn(m_Window, *pControl);
            EXPECT_TRUE(testsupport::waitUntil(Done)) << "the held click did nothing";
            if (!dialogOpen() && !menuOpen()) {
                EXPECT_TRUE(testsupport::waitUntil([&] { return pKeeper->hasActiveFocus(); }))
                    << "the chat did not keep the keyboard";
            }
            Case.undo();
        }

        // The mode that is on already changes nothing and sends nothing: the chase mode's click after it is the one
        // tactics message that arrives.
        const size_t TacticsBefore = sent(160);
        QQuickItem* pCurrentMode = named(nullptr, QStringLiteral("combat_") + checkedCombatMode());
        ASSERT_NE(pCurrentMode, nullptr);
        testsupport::heldClickOn(m_Window, *pCurrentMode);
        testsupport::heldClickOn(m_Window, *named(nullptr, QStringLiteral("chaseButton")));
        ASSERT_TRUE(testsupport::waitUntil([&] { return sent(160) > TacticsBefore; }));
        ASSERT_TRUE(testsupport::deliverPostedSoFar());
        EXPECT_EQ(sent(160), TacticsBefore + 1);

        // A sidebar widget's scroll bar: the skills widget, opened by its bar button and made lower than its rows,
        // scrolls them by a drag on its bar; the bar button closes it again.
        std::vector<QQuickItem*> SkillsButton;
        collectControls(named(nullptr, QStringLiteral("buttonBarButton0")), SkillsButton);
        ASSERT_FALSE(SkillsButton.empty());
        const bool SkillsShown = pButtonBar->skillWidgetVisible();
        if (!SkillsShown) {
            testsupport::heldClickOn(m_Window, *SkillsButton.front());
            ASSERT_TRUE(testsupport::waitUntil([&] { return pButtonBar->skillWidgetVisible(); }))
                << "the skills button";
        }
        QQuickItem* pScroller = nullptr;
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return (pScroller = named(nullptr, QStringLiteral("skillsScroller"))); }));
        QQuickItem* pSkills = pScroller;
        while (pSkills != nullptr && !pSkills->property("widgetHeight").isValid()) {
            pSkills = pSkills->parentItem();
        }
        ASSERT_NE(pSkills, nullptr);
        pSkills->setProperty("widgetHeight", 80);
        QQuickItem* pBar = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            std::vector<QQuickItem*> Bars;
            collectControls(pScroller, Bars);
            const auto Found = std::find_if(
                Bars.begin(), Bars.end(), [](QQuickItem* pItem) { return pItem->inherits("QQuickScrollBar"); });
            pBar = Found != Bars.end() ? *Found : nullptr;
            return pBar != nullptr && pBar->height() > 20 && pBar->property("size").toDouble() < 0.9;
        })) << "no scroll bar beside the skills";
        // The sidebar's bounds check may shrink the lowest widget further, and its layout may move it: the drag
        // starts once the bar's place, size and handle hold from one pass of the event loop to the next.
        // A hand comes to the bar before it presses: the bar answers the hover first.
        testsupport::movePointerTo(m_Window, pBar->mapToScene(QPointF(pBar->width() / 2, 3)).toPoint());
        // A list that a resize left out of its bounds moves back by an animation, which would undo the drag.
        QRectF BarPlace;
        double HandleTop = -1;
        double Scrolled = -1;
        const auto barAtRest = [&] {
            return pBar->mapRectToScene(QRectF(0, 0, pBar->width(), pBar->height())) == BarPlace
                && pBar->property("position").toDouble() == HandleTop
                && pScroller->property("contentY").toDouble() == Scrolled && !pScroller->property("moving").toBool();
        };
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const bool Held = barAtRest() && testsupport::deliverPostedSoFar() && barAtRest();
            BarPlace = pBar->mapRectToScene(QRectF(0, 0, pBar->width(), pBar->height()));
            HandleTop = pBar->property("position").toDouble();
            Scrolled = pScroller->property("contentY").toDouble();
            return Held;
        })) << "the skills' scroll bar never came to rest";
        // From the middle of the handle, wherever an earlier round left it, a quarter of the bar down.
        const double HandleSize = pBar->property("size").toDouble();
        const double ScrolledBefore = pScroller->property("contentY").toDouble();
        const QPointF Grip(pBar->width() / 2, (HandleTop + HandleSize / 2) * pBar->height());
        testsupport::heldDrag(m_Window, pBar->mapToScene(Grip).toPoint(),
            pBar->mapToScene(Grip + QPointF(0, pBar->height() / 4)).toPoint());
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return pScroller->property("contentY").toDouble() > ScrolledBefore; }))
            << "the drag on the skills' scroll bar: bar at " << BarPlace.x() << "," << BarPlace.y() << " "
            << BarPlace.width() << "x" << BarPlace.height() << ", handle " << HandleTop << " of size " << HandleSize
            << ", widget height " << pSkills->property("widgetHeight").toInt();
        EXPECT_TRUE(testsupport::waitUntil([&] { return pKeeper->hasActiveFocus(); }));
        testsupport::heldClickOn(m_Window, *SkillsButton.front());
        EXPECT_TRUE(testsupport::waitUntil([&] { return !pButtonBar->skillWidgetVisible(); }));

        // A drag on the minimap's floor slider picks the floor under the pointer; the floor goes back by the same way.
        QQuickItem* pFloors = named(nullptr, QStringLiteral("minimapLayersSlider"));
        ASSERT_NE(pFloors, nullptr);
        const int Floor = pMinimap->currentLayer();
        const auto floorPoint = [pFloors](int Layer) {
            return pFloors->mapToScene(QPointF(pFloors->width() / 2, (Layer + 0.5) * pFloors->height() / 16)).toPoint();
        };
        testsupport::heldDrag(m_Window, floorPoint(Floor), floorPoint(Floor + 2));
        EXPECT_EQ(pMinimap->currentLayer(), Floor + 2) << "the drag on the floor slider";
        testsupport::heldDrag(m_Window, floorPoint(Floor + 2), floorPoint(Floor));
        EXPECT_EQ(pMinimap->currentLayer(), Floor);
        EXPECT_TRUE(testsupport::waitUntil([&] { return pKeeper->hasActiveFocus(); }));

        // The console's tabs: Trade becomes current, then the local chat again.
        auto* pTabList = named(nullptr, QStringLiteral("chatTabList"));
        for (const int Row : { 2, 0 }) {
            testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                pTabList
                    ->mapToScene(
                        QPointF(Row * 96 + 48 - pTabList->property("contentX").toDouble(), pTabList->height() / 2))
                    .toPoint());
            EXPECT_TRUE(testsupport::waitUntil([&] { return pTabs->currentRowId() == Row; }))
                << "the click on tab " << Row;
            EXPECT_TRUE(testsupport::waitUntil([&] { return pKeeper->hasActiveFocus(); }));
            if (Row == 2) {
                // Trade's channel is left by the close button; the server opens it again.
                const size_t Leaves = sent(153);
                testsupport::heldClickOn(m_Window, *named(nullptr, QStringLiteral("chatCloseChannelButton")));
                EXPECT_TRUE(testsupport::waitUntil([&] { return sent(153) > Leaves && pTabs->rowCount() == 2; }))
                    << "the close button";
                m_World.broadcast(testsupport::TFakeServerMessage::openChannel(5, "Trade").bytes());
                ASSERT_TRUE(testsupport::waitUntil([&] { return pTabs->rowCount() == 3; }));
            }
        }
    }
}
