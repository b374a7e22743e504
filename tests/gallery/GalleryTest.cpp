#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TAssetSetWriter.h"
#include "assetgen/TPackedFileWriter.h"
#include "assetgen/TStaticDataBuilder.h"
#include "assetgen/TStaticMapBuilder.h"
#include "authentication/TAuthenticationProcessController.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/TWhiteBlacklist.h"
#include "chat/channels/THelpChannelIdentifier.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "config/hotkeys/StaticActionTable.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "creatures/TVipStorage.h"
#include "gamewindow/bestiary/TMonsterBonusEffectsDialogController.h"
#include "gamewindow/bestiary/TMonsterDialogController.h"
#include "gamewindow/bosstiary/TBossSlotsDialogController.h"
#include "gamewindow/bosstiary/TBosstiaryDialogController.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/container/TManageLootContainerDialogController.h"
#include "gamewindow/container/TSelectObjectAmountDialogController.h"
#include "gamewindow/container/TStashDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/forge/TExaltationForgeFusionPageController.h"
#include "gamewindow/forge/TExaltationForgeTransferPageController.h"
#include "gamewindow/forge/TExaltationResultDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/houses/THousesInfoDialogController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/items/TItemInfoDialogController.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/login/TCreateAccountDialogController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TActionBarController.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gamewindow/options/TActionButtonController.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"
#include "gameactions/EGameActionType.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "news/NewsJson.h"
#include "news/TEventInformation.h"
#include "news/TEventsStorage.h"
#include "news/TNewsData.h"
#include "news/TNewsStorage.h"
#include "player/TPlayerData.h"
#include "player/tables/StaticSpellTables.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/options/TWhiteBlacklistDialogController.h"
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"
#include "gamewindow/outfits/TInspectObjectDialogController.h"
#include "gamewindow/outfits/TInspectPlayerDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/reporting/TBugReportDialogController.h"
#include "gamewindow/reporting/TCrashReportDialogController.h"
#include "gamewindow/reporting/TReportViolationController.h"
#include "gamewindow/reporting/TSurveyInvitationDialogController.h"
#include "gamewindow/rewards/TBlessingsDialogController.h"
#include "gamewindow/rewards/TExivaOptionsDialogController.h"
#include "gameactions/actions/features/TGameActionOpenHighscoresDialog.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/player/TGameActionReportCharacter.h"
#include "gameactions/actions/player/TGameActionReportMapBug.h"
#include "gameactions/actions/player/TGameActionReportTypo.h"
#include "input/keyboard/HotkeyActionTable.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "protobuf/map.pb.h"
#include "gamewindow/rewards/TReturnerRewardDialogController.h"
#include "gamewindow/rewards/TRewardWallDialogController.h"
#include "gamewindow/shell/TAboutDialogController.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TEditTextController.h"
#include "gamewindow/shell/TEmergencyDialogController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "gamewindow/sidebars/EWidgetType.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gamewindow/skillwheel/TGemAtelierPageController.h"
#include "gamewindow/skillwheel/TSkillWheelPageController.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/social/TFriendsConfigurationPageController.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "gamewindow/teamfinder/TTeamAssemblePageController.h"
#include "gamewindow/teamfinder/TTeamJoinPageController.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gamewindow/trade/TCharacterTradeDuePaymentDialogController.h"
#include "gamewindow/trade/TCharacterWorldTransferDialogController.h"
#include "gamewindow/trade/TMainCharacterChangeDialogController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/actions/objects/TGameActionStashOpenStowStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gamewindow/vip/TEditVipDialogController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "market/TMarketStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "questlog/TQuestLogStorage.h"
#include "reporting/TReportingStorage.h"
#include "sessioninterface/IGameSession.h"
#include "tutorial/TTutorialMarkerQuickItem.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "starterdata/TStarterResourceWriter.h"
#include "store/TPossibleMainCharacterInformation.h"
#include "store/TStoreOffer.h"
#include "store/TStoreStorage.h"
#include "store/TStoreTransactionHistory.h"
#include "store/TWorldTransferInformation.h"
#include "support/EventLoop.h"
#include "support/FakeLoginReply.h"
#include "support/PointerMoves.h"
#include "support/TFakeAccountCreationService.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeHttpServer.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TFakeServerMessage.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QBuffer>
#include <QColor>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaEnum>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QTime>
#include <QTimeZone>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

// The build folder's stage, where the staged resources and texts are.
#include "ClientStageDir.h"
#include "ViewFaults.h"
#include "ViewMarkupFaults.h"

namespace {

using zarno::gamewindow::TDialogControllerBase;

const QString GalleryWorld = QStringLiteral("Brackenmoor");
const QString GallerySessionKey = QStringLiteral("key-of-the-gallery");
// The second character's name is planted when the gallery starts (galleryPlanted): it holds a tag and a picture.
QStringList GalleryCharacters { "Orrin Talvesk", "Mira Quellstone", "Tobias Fenwright" };
// Where the planted names' picture lies: a server of the gallery's that nothing may ask.
QUrl GalleryPlantedPicture;

// Name as the gallery plants it into a fixture: a view that draws it as markup shows a bold letter and asks for the
// planted picture.
QString galleryPlanted(const QString& Name)
{
    return gallerytest::plantedName(Name, GalleryPlantedPicture);
}
constexpr quint32 GalleryPlayerId = 0x10000001; // the creature of the fake server's login success
constexpr quint32 GalleryMonsterId = 0x40000001;
constexpr int GalleryX = 100;
constexpr int GalleryY = 200;
constexpr int GalleryZ = 7;
const QString NoticeDocument = QStringLiteral("balancing-notice.json");
// Two news entries of our own, as the client web service delivers them.
const QByteArray GalleryNews = R"({
    "maxeditdate": 1, "categorycounts": {"GAME CONTENTS": 2},
    "gamenews": [{"id": 1, "index": 0, "category": "GAME CONTENTS", "headline": "Lanterns over Mossfen",
                  "message": "<p>The lantern festival begins.</p>", "publishdate": 1797000000},
                 {"id": 2, "index": 1, "category": "GAME CONTENTS", "headline": "The Amberfall bridge",
                  "message": "<p>The Amberfall bridge is open again. The carpenters of Mossfen replaced its )"
                             R"(planks and railings over the winter, and the ferry crosses to the eastern bank on )"
                             R"(market days only from now on.</p>", "publishdate": 1797100000}]})";

using Starter = assetgen::TAppearancesFileBuilder;

// A moment some days after now by the client's own clock, for sales and offers that are still running.
quint32 galleryDaysFromNow(int Days)
{
    return static_cast<quint32>(QDateTime::currentSecsSinceEpoch() + Days * 86400);
}

// The generated world around the player: grass, a sand path through it, a stone wall along the north and a wooden
// one to the west.
quint16 galleryObjectAt(int X, int Y)
{
    if (Y == GalleryY - 4 && X > GalleryX - 6) {
        return Starter::StoneWall;
    }
    if (X == GalleryX - 5 && Y > GalleryY - 4) {
        return Starter::WoodenWall;
    }
    return 0;
}

QByteArray galleryFullMap()
{
    testsupport::TFakeServerMessage Map(100);
    Map.u16(GalleryX).u16(GalleryY).u8(GalleryZ);
    for (int Column = 0; Column < 18; ++Column) {
        for (int Row = 0; Row < 14; ++Row) {
            const int X = GalleryX - 8 + Column;
            const int Y = GalleryY - 6 + Row;
            Map.u16(Y == GalleryY + 1 ? Starter::SandGround : Starter::GrassGround);
            if (const quint16 Object = galleryObjectAt(X, Y)) {
                Map.u16(Object);
            }
            if (X == GalleryX + 2 && Y == GalleryY - 2) {
                // A monster of the generated static data beside the player, for the battle list.
                Map.u16(97).u32(0).u32(GalleryMonsterId).u8(1).string("moss crawler").u8(70).u8(2);
                Map.u16(Starter::MaskedOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
                Map.u16(0).u8(0).u8(0).u16(180).u8(0).u8(0).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(1);
            }
            if (X == GalleryX - 4 && Y == GalleryY - 2) {
                // A fiendish monster (creature icon 5), whose name glows in the battle list where shaders run; seen
                // first, it heads the list.
                Map.u16(97).u32(0).u32(GalleryMonsterId + 1).u8(1).string("ember hound").u8(90).u8(3);
                Map.u16(Starter::MaskedOutfit).u8(2).u8(30).u8(20).u8(10).u8(0);
                Map.u16(0).u8(0).u8(0).u16(200).u8(1).u8(5).u8(1).u16(0);
                Map.u8(0).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(1);
            }
            if (X == GalleryX && Y == GalleryY) {
                // The player as a full creature (the fake server's login creature), in the plain outfit, leading a
                // party that shares its experience.
                Map.u16(97).u32(0).u32(GalleryPlayerId).u8(0).string(GalleryCharacters.front().toLatin1()).u8(100).u8(2);
                Map.u16(Starter::PlainOutfit).u8(0).u8(0).u8(0).u8(0).u8(0);
                Map.u16(0).u8(0).u8(0).u16(220).u8(0).u8(0).u8(6).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
            }
            if (X == GalleryX - 2 && Y == GalleryY + 2) {
                // A member of the player's party near him, for the party list, carrying two of the icons the server
                // puts on players over his head: white bones and an orange flame, with the amounts 3 and 12.
                Map.u16(97).u32(0).u32(GalleryPlayerId + 1).u8(0).string(GalleryCharacters[1].toLatin1()).u8(85).u8(3);
                Map.u16(Starter::MaskedOutfit).u8(10).u8(30).u8(50).u8(70).u8(1);
                Map.u16(0).u8(0).u8(0).u16(210);
                Map.u8(2).u8(1).u8(0).u16(3).u8(15).u8(0).u16(12);
                Map.u8(0).u8(5).u8(0).u8(0).u8(4).u8(0).u8(0).u8(0).u8(0);
            }
            Map.u16(0xFF00);
        }
    }
    for (int Left = 7 * 18 * 14; Left > 0; Left -= 256) {
        Map.u16(static_cast<quint16>(0xFF00 + qMin(Left, 256) - 1));
    }
    return Map.bytes();
}

// The static map of the gallery's world: a satellite picture of the meadow, one pixel per field (scale 1/32, a pixel
// per 32 subfields, as the map's pictures count), in the colours the grounds and walls give the minimap, so that the
// cyclopedia's map shows the land around the player as its surface view draws it (the player's own explored fields
// show there underground only).
constexpr int GalleryMapLeft = GalleryX - 16;
constexpr int GalleryMapTop = GalleryY - 12;
constexpr int GalleryMapWidth = 32;
constexpr int GalleryMapHeight = 24;
const QString GallerySatelliteFile = QStringLiteral("satellite-meadow.png");

QByteArray gallerySatellitePicture()
{
    QImage Picture(GalleryMapWidth, GalleryMapHeight, QImage::Format_RGB32);
    for (int Row = 0; Row < GalleryMapHeight; ++Row) {
        for (int Column = 0; Column < GalleryMapWidth; ++Column) {
            const int X = GalleryMapLeft + Column;
            const int Y = GalleryMapTop + Row;
            QColor Colour = Y == GalleryY + 1 ? QColor(255, 204, 102) : QColor(51, 153, 51);
            if (const quint16 Object = galleryObjectAt(X, Y)) {
                Colour = Object == Starter::StoneWall ? QColor(102, 102, 102) : QColor(153, 102, 51);
            }
            Picture.setPixelColor(Column, Row, Colour);
        }
    }
    return assetgen::TPackedFileWriter::pack(assetgen::TStaticMapBuilder::png(Picture));
}

QByteArray galleryStaticMap()
{
    assetgen::TStaticMapBuilder Builder;
    const assetgen::TStaticMapField TopLeft { GalleryMapLeft, GalleryMapTop, GalleryZ };
    Builder.corners(TopLeft, { GalleryMapLeft + GalleryMapWidth - 1, GalleryMapTop + GalleryMapHeight - 1, GalleryZ })
        .file(1, TopLeft, GallerySatelliteFile, GalleryMapWidth, GalleryMapHeight, 0, 1.0 / 32);
    return Builder.bytes();
}

// The starter house's picture in the static map data: its entrance at the player's place, stone floors under the
// four by three fields west of the path, a wooden wall along their north side. The fields are listed column by
// column, y fastest.
constexpr int GalleryHouseLeft = GalleryX - 1;
constexpr int GalleryHouseTop = GalleryY - 2;
constexpr int GalleryHouseWidth = 4;
constexpr int GalleryHouseHeight = 3;

QByteArray galleryStaticMapData()
{
    zarno::protobuf::protocol::MapFields Fields;
    for (int Column = 0; Column < GalleryHouseWidth; ++Column) {
        for (int Row = 0; Row < GalleryHouseHeight; ++Row) {
            auto* pField = Fields.add_fields();
            pField->add_instances()->set_id(Starter::StoneGround);
            if (Row == 0) {
                pField->add_instances()->set_id(Starter::WoodenWall);
            }
            pField->set_skip_fields(0);
        }
    }
    return assetgen::TStaticDataBuilder()
        .houseMapArea(1, GalleryHouseLeft, GalleryHouseTop, GalleryZ, GalleryHouseWidth, GalleryHouseHeight, 1,
            QByteArray::fromStdString(Fields.SerializeAsString()))
        .bytes();
}

// The player's data: full hit points and mana, level 8, and the free capacity in hundredths.
QByteArray galleryPlayerData(quint32 FreeCapacity = 40000)
{
    return testsupport::TFakeServerMessage(160)
        .u32(150).u32(150).u32(FreeCapacity).u32(1000).u32(0).u16(8).u8(50).u16(100).u16(0).u16(0).u16(100).u32(35)
        .u32(35).u8(100).u16(2520).u16(220).u16(0).u16(0).u16(0).u8(0).u32(0).u32(0)
        .bytes();
}

// The player's skills, so that the status bar and the skills widget show values in their colours: the magic level
// (of base 3) as given, the sword fighting lowered below its base and the mana leech with nothing left of its base.
QByteArray galleryPlayerSkills(quint16 MagicLevel = 5)
{
    testsupport::TFakeServerMessage Skills(161);
    // Magic level, fist, club, sword, axe, distance, shielding, fishing: value and base, each 40% to its next.
    const quint16 Fighting[][2] = { { MagicLevel, 3 }, { 12, 12 }, { 10, 10 }, { 18, 20 }, { 10, 10 }, { 10, 10 },
        { 15, 15 }, { 10, 10 } };
    for (const auto& Skill : Fighting) {
        Skills.u16(Skill[0]).u16(Skill[1]).u16(Skill[1]).u16(4000);
    }
    // Critical hit chance and extra damage, life and mana leech, in hundredths of a percent: value and base.
    Skills.u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(200);
    // No magic boosts; onslaught, ruse, momentum and transcendence; the capacity and its base.
    Skills.u8(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u32(47000).u32(47000);
    return Skills.bytes();
}

// The spell whose cooldown the action bar's picture shows. Its icon is a light one, so that the shaded sector reads
// plainly against the part of the icon that is clear again (over a deep blue icon it reads under 2:1).
constexpr quint16 GalleryCooldownSpell = 271;

// The player's basic data: a premium knight who learned a few spells of his vocation and of every vocation. The
// player flag opens the reward wall and keeps capacity warnings away.
QByteArray galleryPlayerBasics(bool PlayerFlag = true)
{
    // 175 and 271 stand on the bottom action bar; the cooldown shows over 271, a spell the player can cast.
    const quint16 LearnedSpells[] = { 10, 11, 20, 29, 42, 61, 76, 81, 175, GalleryCooldownSpell };
    testsupport::TFakeServerMessage Basic(159);
    Basic.boolean(true).u32(0).u8(1).boolean(PlayerFlag).u16(static_cast<quint16>(std::size(LearnedSpells)));
    for (const quint16 Spell : LearnedSpells) {
        Basic.u16(Spell);
    }
    return Basic.boolean(false).bytes();
}

// Objects of the gallery's own asset folder beyond the starter set: two armours for the armour category of the
// cyclopedia and the depot search, and a potion the player spends, each with a trader's prices so that loot and waste
// have a value. Beside them a ring the forge alone shows: an object of another kind than the forge's upgradeable one,
// with an upgrade classification, so that it can receive a tier (the source's own kind never does).
constexpr quint32 GalleryReedVest = 400;
constexpr quint32 GalleryBrambleMail = 401;
constexpr quint32 GalleryMendingDraught = 402;
constexpr quint32 GalleryEmberRing = 403;

QByteArray galleryObjects()
{
    namespace file = zarno::protobuf::appearances;
    const struct
    {
        quint32 id;
        const char* name;
        quint32 sprite;
        zarno::protobuf::shared::ITEM_CATEGORY category;
        quint32 clothesSlot;
        quint32 minimumLevel;
        quint32 salePrice;
        quint32 buyPrice;
    } Objects[] = {
        { GalleryReedVest, "reedwoven vest", 114, zarno::protobuf::shared::ITEM_CATEGORY_ARMORS, 4, 0, 120, 45 },
        { GalleryBrambleMail, "bramble mail", 115, zarno::protobuf::shared::ITEM_CATEGORY_ARMORS, 4, 20, 2400, 900 },
        { GalleryMendingDraught, "mending draught", 116, zarno::protobuf::shared::ITEM_CATEGORY_POTIONS, 0, 0, 50, 0 },
    };
    Starter Builder;
    for (const auto& Object : Objects) {
        Starter::TAppearance& Appearance = Builder.addObject(Object.id);
        Starter::addFrameGroup(Appearance, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, Object.sprite);
        Appearance.set_name(Object.name);
        file::AppearanceFlags& Flags = *Appearance.mutable_flags();
        if (Object.clothesSlot != 0) {
            Flags.mutable_clothes()->set_slot(Object.clothesSlot);
        } else {
            Flags.set_cumulative(true);
        }
        // As market objects carry it: the encyclopedia lists the object, and the depot counts it, by this id.
        Flags.mutable_cyclopediaitem()->set_cyclopedia_type(Object.id);
        Flags.mutable_market()->set_category(Object.category);
        Flags.mutable_market()->set_trade_as_object_id(Object.id);
        Flags.mutable_market()->set_show_as_object_id(Object.id);
        if (Object.minimumLevel != 0) {
            Flags.mutable_market()->set_minimum_level(Object.minimumLevel);
        }
        file::AppearanceFlagNPC& Trader = *Flags.add_npcsaledata();
        Trader.set_name("Mirela Quillon");
        Trader.set_location("Mossfen");
        Trader.set_sale_price(Object.salePrice);
        Trader.set_buy_price(Object.buyPrice);
    }
    Starter::TAppearance& Ring = Builder.addObject(GalleryEmberRing);
    Starter::addFrameGroup(Ring, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 117);
    Ring.set_name("ember ring");
    Ring.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
    return Builder.bytes();
}

// An hour's hunting as the server reports it while it happens: kills of the generated monster with their loot, the
// loot picked up, potions spent, experience gained, damage and healing done and damage taken. The monster's name is
// planted: the loot tracker's drops and the damage input's sources show it as written.
QByteArray galleryHunt()
{
    using testsupport::TFakeServerMessage;
    const QByteArray Crawler = galleryPlanted(QStringLiteral("moss crawler")).toLatin1();
    QByteArray Hunt;
    for (int Kill = 0; Kill < 3; ++Kill) {
        TFakeServerMessage Killed(209);
        Killed.string(Crawler).u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
        Killed.u8(2).u16(GalleryReedVest).u16(Starter::GoldCoin).u8(static_cast<quint8>(20 + 7 * Kill));
        Hunt += Killed.bytes();
        Hunt += TFakeServerMessage(207).u16(GalleryReedVest).string("a reedwoven vest").bytes();
        Hunt += TFakeServerMessage(207)
                    .u16(Starter::GoldCoin)
                    .u8(static_cast<quint8>(20 + 7 * Kill))
                    .string("gold coins")
                    .bytes();
        Hunt += TFakeServerMessage(206).u16(GalleryMendingDraught).bytes();
        Hunt += TFakeServerMessage(175).u64(180).u64(270).bytes();
        Hunt += TFakeServerMessage(204).u8(1).u32(140 + 30 * Kill).u8(0).bytes();
        Hunt += TFakeServerMessage(204).u8(1).u32(95).u8(1).bytes();
        Hunt += TFakeServerMessage(204).u8(0).u32(60 + 10 * Kill).bytes();
        Hunt += TFakeServerMessage(204).u8(2).u32(35 + 5 * Kill).u8(0).string(Crawler).bytes();
        Hunt += TFakeServerMessage(204).u8(2).u32(22).u8(2).string(Crawler).bytes();
    }
    TFakeServerMessage Mail(209);
    Mail.string(Crawler).u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    Mail.u8(1).u16(GalleryBrambleMail);
    Hunt += Mail.bytes() + TFakeServerMessage(207).u16(GalleryBrambleMail).string("a bramble mail").bytes();
    return Hunt;
}

// The imbuing shrine's dialog for a plain object: an empty slot and one holding the first of two offered
// imbuements, with one of its two astral sources owned.
QByteArray galleryImbuement(quint32 Id, const QByteArray& Name, const QByteArray& Category, bool PremiumOnly)
{
    return testsupport::TFakeServerMessage(0)
        .u32(Id).string(Name).string("Turns a part of fire damage into nothing.").string(Category).u16(Id).u32(72000)
        .u8(PremiumOnly ? 1 : 0).u8(2)
        .u16(Starter::CumulativeObject).string("glow dust").u16(10)
        .u16(Starter::PlainObject).string("ember shard").u16(2)
        .u32(25000).u8(57).u32(10000)
        .bytes().mid(1);
}

QByteArray galleryImbuingDialog()
{
    return testsupport::TFakeServerMessage(235)
        .u16(Starter::PlainObject).u8(2)
        .u8(0)
        .u8(1).raw(galleryImbuement(1, "Ember Ward", "Warding", false)).u32(36000).u32(1500)
        .u16(2).raw(galleryImbuement(1, "Ember Ward", "Warding", false)).raw(galleryImbuement(2, "Deep Mending", "Vigour", true))
        .u32(1).u16(Starter::CumulativeObject).u16(12345)
        .bytes();
}

// The imbuements running on two worn objects, one of them with a free slot.
QByteArray galleryImbuementDurations()
{
    testsupport::TFakeServerMessage Imbuements(93);
    Imbuements.u8(2);
    Imbuements.u8(1).u16(Starter::PlainObject).u8(2);
    Imbuements.boolean(true).string("Ember Ward").u16(1).u32(5400).boolean(true).boolean(false);
    Imbuements.u8(4).u16(Starter::HangableObject).u8(1);
    Imbuements.boolean(true).string("Deep Mending").u16(2).u32(61200).boolean(false);
    return Imbuements.bytes();
}

// The hunt of the player's party, led by the player, an hour and a half long: both members gained and spent.
QByteArray galleryPartyHunt()
{
    testsupport::TFakeServerMessage Hunt(43);
    Hunt.u32(5400).u32(GalleryPlayerId).u8(0).u8(2);
    Hunt.u32(GalleryPlayerId).boolean(true).u64(48200).u64(12650).u64(91340).u64(2210);
    Hunt.u32(GalleryPlayerId + 1).boolean(true).u64(30100).u64(17900).u64(40725).u64(28800);
    Hunt.boolean(true).u8(2);
    Hunt.u32(GalleryPlayerId).string(GalleryCharacters.front().toLatin1());
    Hunt.u32(GalleryPlayerId + 1).string(GalleryCharacters[1].toLatin1());
    return Hunt.bytes();
}

// The forge's base data (classification 2 at tier 1 costs 5000 gold, a transfer core cost at tier 1) and its refresh:
// two upgradeable objects at tier 1 in a fusion group, one at tier 2 that can give its tier to the ember ring (a target
// of another kind with an upgrade classification, so the target grid fills), and one page of history.
QByteArray galleryExaltationForge()
{
    testsupport::TFakeServerMessage Base(134);
    Base.u8(1).u8(2).u8(2).u8(0).u64(2500).u8(1).u64(5000);
    Base.u8(1).u8(1).u8(2).u8(0).u8(0);
    Base.u8(20).u8(3).u8(50).u8(75).u16(100).u16(225).u8(100).u8(130).u8(100).u8(160).u8(50).u8(15).u8(50);
    testsupport::TFakeServerMessage Refresh(135);
    Refresh.u16(1).u8(1).u16(Starter::UpgradeableObject).u8(1).u16(2);
    Refresh.u16(0);
    Refresh.u8(1).u16(1).u16(Starter::UpgradeableObject).u8(2).u16(1).u16(1).u16(GalleryEmberRing).u16(1);
    Refresh.u8(0).u16(100);
    testsupport::TFakeServerMessage History(136);
    History.u16(0).u16(2).u8(2).u32(1700000000).u8(0).string("Ring of Dawn, tier 2").boolean(true);
    History.u32(1700000300).u8(2).string("60 dust into 3 slivers").boolean(false);
    return Base.bytes() + testsupport::TFakeServerMessage(238).u8(70).u64(140).bytes() + History.bytes()
        + Refresh.bytes();
}

// The prey of a character in the main world: an active prey with automatic bonus reroll, a list to choose from and a
// locked slot; prices and balances; hunting tasks running, selecting and locked over the one race of the assets.
QByteArray galleryPreyData()
{
    const auto creature = [](testsupport::TFakeServerMessage& Message, const char* Name) {
        Message.string(Name).u16(Starter::MaskedOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    };
    testsupport::TFakeServerMessage Active(232);
    Active.u8(0).u8(2);
    creature(Active, "Moss Crawler");
    Active.u8(2).u16(28).u8(6).u16(5400).u32(0).u8(1);
    testsupport::TFakeServerMessage Grid(232);
    Grid.u8(1).u8(3).u8(3);
    creature(Grid, "Moss Crawler");
    creature(Grid, "Ember Hound");
    creature(Grid, "Marsh Wisp");
    Grid.u32(3600).u8(0);
    testsupport::TFakeServerMessage Locked(232);
    Locked.u8(2).u8(0).u8(0).u32(0).u8(0);
    testsupport::TFakeServerMessage Prices(233);
    Prices.u32(1500).u8(1).u8(5).u32(2000).u32(3000).u8(2).u8(1);
    testsupport::TFakeServerMessage Base(186);
    Base.u16(1).u16(1).u8(3);
    Base.u8(3);
    Base.u8(3).u8(1).u16(200).u16(20).u16(400).u16(40);
    Base.u8(3).u8(3).u16(200).u16(40).u16(400).u16(80);
    Base.u8(3).u8(5).u16(200).u16(60).u16(400).u16(120);
    testsupport::TFakeServerMessage Running(187);
    Running.u8(0).u8(4).u16(1).boolean(false).u16(200).u16(75).u8(3).u32(0);
    testsupport::TFakeServerMessage Selecting(187);
    Selecting.u8(1).u8(2).u16(1).u16(1).boolean(true).u32(7200);
    testsupport::TFakeServerMessage LockedTask(187);
    LockedTask.u8(2).u8(0).u8(0).u32(0);
    return galleryPlayerBasics() + testsupport::TFakeServerMessage::resourceBalance(10, 4).bytes()
        + testsupport::TFakeServerMessage::resourceBalance(50, 1250).bytes() + Prices.bytes() + Base.bytes()
        + Running.bytes() + Selecting.bytes() + LockedTask.bytes() + Active.bytes() + Grid.bytes() + Locked.bytes();
}

// A friend of the player's, whose account the account search finds too.
testsupport::TFakeFriendCharacter galleryFriendAnsel()
{
    return { 11, 101, "Ansel Brook", "Lamplighter", "Brackenmoor", "Druid", 88, Starter::PlainOutfit, 10, 20, 30, 40, 1,
        true, false };
}

// The answer to an account search for Ansel: the account with two characters, the main one last.
QByteArray galleryAccountSearch()
{
    testsupport::TFakeAccountSearch Found;
    Found.accountId = 11;
    Found.showAccount = true;
    Found.lastLogin = 1700000000;
    Found.premium = true;
    Found.loyaltyTitle = "Keeper of Lamps";
    Found.badges = { { 1, "Early Riser" }, { 3, "Old Oak" } };
    testsupport::TFakeFriendCharacter AnselAlt { 0, 104, "Ansel the Younger", "", "Coldmere", "Paladin", 21 };
    Found.characters = { AnselAlt, galleryFriendAnsel() };
    Found.characters.back().isMain = true;
    return testsupport::TFakeServerMessage::friendAccountSearch(Found).bytes();
}

// The friend system's lists as the social dialog's friends pages show them: friends of each group, invites both
// ways, a blacklisted account, badges locked and unlocked, and settings in which everybody may inspect.
QByteArray galleryFriendData()
{
    using testsupport::TFakeServerMessage;
    const testsupport::TFakeFriendCharacter Ansel = galleryFriendAnsel();
    testsupport::TFakeFriendCharacter Wren { 12, 102, "wren hollow", "", "Brackenmoor", "Knight", 140 };
    testsupport::TFakeFriendCharacter Tamsin { 13, 103, "Tamsin Vey", "Mapmaker", "Coldmere", "Sorcerer", 45 };
    return TFakeServerMessage::friendList({ { Ansel, 3 }, { Wren, 2 }, { Tamsin, 1 } }).bytes()
        + TFakeServerMessage::friendInvites({ { false, 21, "Mirel Stone", "Ferryman", "Mirel Junior", 1700000000 },
                                               { true, 22, "Orla Finch", "", "Orrin Vale", 1700003600 } })
              .bytes()
        + TFakeServerMessage::friendBlacklist({ { 23, "Grumble Pot" } }, 1690000000).bytes()
        + TFakeServerMessage::friendBadges({ { 1, "Early Riser", "Logged in before dawn a hundred times.", true, true },
                                              { 2, "Deep Delver", "Reached the lowest floor of a cave.", true, false },
                                              { 3, "Old Oak", "Ten years of play.", false, false } })
              .bytes()
        + TFakeServerMessage::friendSettings({ { 0, { false, false, true } }, { 2, { true, true, false } } }).bytes();
}

// The bestiary's three classifications and two bonus effects, one locked and one assigned to the generated monster,
// with 350 bonus points.
QByteArray galleryBestiaryData()
{
    return testsupport::TFakeServerMessage(213)
               .u16(3)
               .string("Amphibic").u16(12).u16(3)
               .string("Slime").u16(8).u16(8)
               .string("Vermin").u16(20).u16(0)
               .bytes()
        + testsupport::TFakeServerMessage(216)
              .u32(350)
              .u8(2)
              .u8(1).string("Bramble Ward").string("Some damage is turned back.").u8(0).u16(400).boolean(false)
              .boolean(false)
              .u8(2).string("Keen Eye").string("Hits land more often.").u8(1).u16(100).boolean(true)
              .boolean(true).u16(1).u32(12500)
              .u8(3)
              .u16(1).u16(1)
              .bytes();
}

// The cyclopedia's character information as the server answers for the player: his base information, then the
// inspection of two worn objects and of himself.
QByteArray galleryCharacterInfo()
{
    const QByteArray Name = GalleryCharacters.front().toLatin1();
    testsupport::TFakeServerMessage Base(218);
    Base.u8(0).u8(0).string(Name).string("Knight").u16(8);
    Base.u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0).boolean(true).string("Ferry Keeper");
    testsupport::TFakeServerMessage Inspection(218);
    Inspection.u8(9).u8(0).u8(2);
    Inspection.u8(1).string("lantern of dusk").u16(Starter::PlainObject).u8(0);
    Inspection.u8(1).string("Weight").string("8.00 oz");
    Inspection.u8(9).string("ring of embers").u16(Starter::HangableObject).u8(1).u16(1);
    Inspection.u8(1).string("Level").string("8");
    Inspection.string(Name).u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    Inspection.u8(2).string("Level").string("8").string("Vocation").string("Knight");
    return Base.bytes() + Inspection.bytes();
}

// The character's blessings: two without charges, a history of a gain and a loss.
QByteArray galleryBlessingsData()
{
    testsupport::TFakeServerMessage Blessings(155);
    Blessings.u8(9);
    for (const quint16 Id : { 1, 2, 4, 8, 16, 32, 64, 128, 256 }) {
        const quint8 Charges = (Id == 2 || Id == 256) ? 0 : static_cast<quint8>(Id % 5 + 1);
        Blessings.u16(Id).u8(Charges).u8(Charges > 1 ? 1 : 0);
    }
    Blessings.boolean(true).u8(30).u8(5).u8(15).u8(10).u8(100).u8(50).boolean(false).boolean(false);
    Blessings.u8(2)
        .u32(1780000000).u8(3).string("Bought the Spark at the <b>shrine</b>")
        .u32(1780090000).u8(0).string("Lost at the ford of Greenhollow");
    return Blessings.bytes();
}

// The outfit dialog in its regular mode: the plain outfit worn with colours, no mount, the plain outfit owned and the
// masked one with two addons sold in the store.
QByteArray galleryOutfitDialog()
{
    testsupport::TFakeServerMessage Outfit(200);
    Outfit.u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    Outfit.u16(0).u8(0).u8(0).u8(0).u8(0);
    Outfit.u16(0);
    Outfit.u16(2);
    Outfit.u16(Starter::PlainOutfit).string("Ferryman").u8(0).u8(0);
    Outfit.u16(Starter::MaskedOutfit).string("Reed Mask").u8(3).u8(1).u32(42);
    Outfit.u16(0).u16(0);
    Outfit.u8(0).boolean(false).boolean(false);
    return Outfit.bytes();
}

// The podium of a house showing the generated monster, with the generated boss to choose from; the podium stands
// two fields east of the player.
QByteArray galleryPodiumDialog()
{
    testsupport::TFakeServerMessage Podium(194);
    Podium.u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    Podium.u16(1).boolean(true).u16(2);
    Podium.u16(1).string("moss crawler").u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    Podium.u16(2).string("Thornmother").u16(Starter::MaskedOutfit).u8(10).u8(30).u8(50).u8(70).u8(0);
    Podium.u16(GalleryX + 2).u16(GalleryY).u8(GalleryZ).u16(Starter::ShowOffSocketObject).u8(1);
    Podium.boolean(true).boolean(true).u8(2);
    return Podium.bytes();
}

// The unjustified kills of a player who has a skull: the day's window two kills from the next skull, the week's and
// the month's further off, the skull lasting twelve more days, one open PvP situation.
QByteArray galleryUnjustifiedPoints()
{
    return testsupport::TFakeServerMessage(183).u8(60).u8(2).u8(35).u8(5).u8(15).u8(11).u8(12).bytes()
        + testsupport::TFakeServerMessage(184).u8(1).bytes();
}

// The player-killer mark of the player's creature (4 the skull of a player killer, 0 none).
QByteArray galleryPlayerSkull(quint8 Mark)
{
    return testsupport::TFakeServerMessage(144).u32(GalleryPlayerId).u8(Mark).bytes();
}

// The premium features the server advertises to the player, each with its picture and text in the premium panel.
constexpr quint8 GalleryPremiumFeatures[] = { 4, 6, 16, 34 };

QByteArray galleryPremiumFeatures()
{
    testsupport::TFakeServerMessage Trigger(158);
    Trigger.u8(static_cast<quint8>(std::size(GalleryPremiumFeatures)));
    for (const quint8 Feature : GalleryPremiumFeatures) {
        Trigger.u8(Feature);
    }
    return Trigger.bytes();
}

// The client web service's event schedule in its reply's form: a fair running now, a seasonal event around it, and
// two events starting on the same day three days from now (the schedule lists the next start day only), each from
// noon of its first day to noon of its last day on the server's calendar.
QByteArray galleryEventSchedule()
{
    const QTimeZone ServerZone(QByteArrayLiteral("Europe/Berlin"));
    const QDate Today = QDateTime::currentDateTime().toTimeZone(ServerZone).date();
    const auto noon
        = [&](int Days) { return QDateTime(Today.addDays(Days), QTime(12, 0), ServerZone).toSecsSinceEpoch(); };
    const auto event = [&](const char* Name, const char* Description, int First, int Last, const char* Light,
                           const char* Dark, int Priority, bool Seasonal) {
        return QJsonObject { { "name", Name }, { "description", Description }, { "startdate", noon(First) },
            { "enddate", noon(Last) }, { "colorlight", Light }, { "colordark", Dark }, { "displaypriority", Priority },
            { "isseasonal", Seasonal } };
    };
    const QJsonArray Events {
        event("Mossfen Fair", "Stalls and music in Mossfen.", -1, 2, "#1f4a66", "#14303f", 1, false),
        event("Snow Season", "Snow lies on the northern paths.", -10, 10, "#4f4685", "#272244", 1, true),
        event("Lantern Race", "Boats race by lantern light on the Amberfall.", 3, 4, "#5a3f18", "#3d2d12", 2, false),
        event("Ferry Regatta", "Every ferry of the fens sails out at once.", 3, 5, "#1c4a30", "#133322", 1, false),
    };
    return QJsonDocument(QJsonObject { { "eventlist", Events } }).toJson(QJsonDocument::Compact);
}

// Runs the view's running animations to their end at once, so that its picture shows the view as it stays once they
// are over, however slowly the machine draws. Only an item's own animations are completed: one inside another is a
// child of that one, not of an item. An endless one (a spinner, a glow) has no end and runs on.
void finishAnimations(QQuickItem* pItem)
{
    for (QObject* pChild : pItem->children()) {
        if (pChild->inherits("QQuickAbstractAnimation") && pChild->property("running").toBool()
            && pChild->property("loops").toInt() == 1) {
            QMetaObject::invokeMethod(pChild, "complete");
        }
    }
    for (QQuickItem* pChild : pItem->childItems()) {
        finishAnimations(pChild);
    }
}

// The supply stash as the server sends it when the player opens it: four stowed kinds of object and room for more.
QByteArray galleryStash()
{
    testsupport::TFakeServerMessage Stash(41);
    Stash.u16(4);
    Stash.u16(Starter::PlainObject).u32(3);
    Stash.u16(Starter::CumulativeObject).u32(240);
    Stash.u16(Starter::HangableObject).u32(1);
    Stash.u16(Starter::UpgradeableObject).u32(12);
    return Stash.u16(1500).bytes();
}

// The character trade's answer to the dialog's request: the character on offer, the auction's limits and the
// conditions of a sale, one of them not met.
QByteArray galleryCharacterTradeConditions()
{
    testsupport::TFakeServerMessage Base(128);
    Base.u8(0).string(GalleryCharacters.front().toLatin1()).u16(8).u8(1);
    Base.u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80).u8(0);
    Base.u8(0).u32(1780000000).u32(1781209600).u16(57);
    Base.u8(3).string("The character has reached level 8.").boolean(true);
    Base.string("The character rents no house.").boolean(true);
    Base.string("The character was not traded in the last 30 days.").boolean(false);
    return Base.bytes();
}

// The items the character may show off in the auction: gold coins and platinum coins of its inventory; and the
// highlight it may show off, a finished quest whose name is planted.
constexpr int GalleryTradeHighlight = 1;
QByteArray galleryCharacterTradeItems()
{
    testsupport::TFakeServerMessage Items(128);
    Items.u8(1).u16(2);
    Items.u16(Starter::ShownGoldCoin).u32(1500);
    Items.u16(Starter::PlatinumCoin).u32(40);
    constexpr quint8 Quests = 6;
    testsupport::TFakeServerMessage Highlights(128);
    Highlights.u8(3).u8(1).u8(Quests).string("Quests").u16(1);
    Highlights.u16(GalleryTradeHighlight).string(galleryPlanted(QStringLiteral("The Sunken Ferry")).toLatin1());
    return Items.bytes() + Highlights.bytes();
}

// The store's picture server: every path below "/store/" answers with a generated PNG. "/store/<side>/<key>" is a
// square of that side (the store's 13, 32 and 64 pixel pictures), any other path a banner of the home page. The
// colours come from the key, so that each picture differs from its neighbours.
testsupport::TFakeHttpResponse galleryStorePicture(const testsupport::TFakeHttpRequest& Request)
{
    const QStringList Parts = Request.path.mid(QStringLiteral("/store/").size()).split(QLatin1Char('/'));
    const int Side = Parts.size() == 2 ? Parts.first().toInt() : 0;
    const QString Key = Parts.last();
    const QSize Size = Side > 0 ? QSize(Side, Side) : QSize(540, 196);
    const QColor Base = QColor::fromHsv(static_cast<int>(qHash(Key) % 360), 110, 150);
    QImage Picture(Size, QImage::Format_ARGB32);
    Picture.fill(Base.darker(160));
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Base);
    const int Inset = std::max(1, Size.height() / 8);
    Painter.drawEllipse(QRect(QPoint(0, 0), Size).adjusted(Inset, Inset, -Inset, -Inset));
    Painter.setBrush(Base.lighter(150));
    const int Spot = std::max(2, Size.height() / 4);
    Painter.drawEllipse(QRect(Size.width() / 2 - Spot, Size.height() / 3 - Spot / 2, Spot, Spot));
    Painter.end();
    testsupport::TFakeHttpResponse Response;
    Response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
    QBuffer Buffer(&Response.body);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Response;
}

// Opens the first news entry the dialog lists by a click on its headline, as the player does, and waits until its
// body has opened all the way.
void openFirstNewsEntry(QQuickItem* pDialog)
{
    const auto firstEntry
        = [pDialog] { return zarno::qmlcomponents::findDescendantItem(pDialog, QStringLiteral("newsEntry")); };
    // The click goes where the entry is drawn: the entries' column has to be laid out first, until then every entry
    // lies at its top.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QQuickItem* pEntry = firstEntry();
        return pEntry != nullptr && pEntry->parentItem()->height() > pEntry->height();
    })) << "the news dialog lists no entries";
    const QQuickItem* pHeadline
        = zarno::qmlcomponents::findDescendantItem(firstEntry(), QStringLiteral("newsHeadline"));
    ASSERT_NE(pHeadline, nullptr);
    testsupport::heldClick(pHeadline->window(), Qt::LeftButton, Qt::NoModifier,
        pHeadline->mapToScene(QPointF(pHeadline->width() / 2, pHeadline->height() / 2)).toPoint());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QQuickItem* pBody = zarno::qmlcomponents::findDescendantItem(firstEntry(), QStringLiteral("newsBody"));
        const QQuickItem* pText
            = zarno::qmlcomponents::findDescendantItem(firstEntry(), QStringLiteral("newsBodyText"));
        return pBody != nullptr && pText != nullptr && pBody->height() > 0
            && pBody->height() == pText->property("contentHeight").toReal();
    })) << "the click on its headline did not open the first news entry";
}

// The real client core on the generated asset set; no sound device, no launcher.
class TGalleryClient : public testsupport::TTestGameClient
{
public:
    using TTestGameClient::TTestGameClient;
    using TGameClient::m_pContainerStorageController;
    using TGameClient::m_pEventsStorage;
    using TGameClient::m_pNewsStorage;

    // The action-bar managers of the bottom, left and right places.
    zarno::gamewindow::TActionBarManager* actionBarManager(int Place) const
    {
        return (Place == 0 ? m_pBottomActionBarManager : Place == 1 ? m_pLeftActionBarManager : m_pRightActionBarManager)
            .get();
    }

    // One dialog of the client: its picture's name, its document, where the client keeps its controller and, for a
    // dialog that asks the server for its data when it opens, the server's answer; for a dialog the player acts in
    // before the picture, what he does in the shown dialog.
    struct TDialogRow
    {
        const char* name;
        const char* document;
        std::function<TDialogControllerBase*(TGalleryClient&)> controller;
        QByteArray answer = QByteArray();
        std::function<bool(TGalleryClient&)> answered = nullptr;
        std::function<void(QQuickItem*)> act = nullptr;
    };
    template <class TController>
    static TDialogRow dialog(
        const char* Name, const char* Document, std::shared_ptr<TController> zarno::client::TGameClient::*Member)
    {
        return { Name, Document, [Member](TGalleryClient& Client) { return (Client.*Member).get(); } };
    }
    // Every dialog of the game window whose document exists and that shows its data when it is simply shown (or that
    // shows its loading state, named so); a new dialog joins with one line. Those that show a server's or the player's
    // data open below through the path the client opens them by.
    static std::vector<TDialogRow> dialogRows()
    {
        using C = TGalleryClient;
        return {
            { "dialog-character-trade", "CharacterTradeDialog",
                [](TGalleryClient& Client) { return Client.m_pCharacterTradeDialogController.get(); },
                galleryCharacterTradeConditions(),
                [](TGalleryClient& Client) {
                    const auto* pConditions = qobject_cast<const QAbstractItemModel*>(
                        Client.m_pCharacterTradeDialogController->conditionsModel());
                    return pConditions != nullptr && pConditions->rowCount() > 0;
                } },
            // The configuration step's overview with one item and the highlight chosen: the other three places offer to
            // add an item, the other four a highlight.
            { "dialog-character-trade-overview", "CharacterTradeDialog",
                [](TGalleryClient& Client) { return Client.m_pCharacterTradeDialogController.get(); },
                galleryCharacterTradeConditions() + galleryCharacterTradeItems(),
                [](TGalleryClient& Client) {
                    const auto* pItems = qobject_cast<const QAbstractItemModel*>(
                        Client.m_pCharacterTradeDialogController->itemsModel());
                    const auto* pHighlights = qobject_cast<const QAbstractItemModel*>(
                        Client.m_pCharacterTradeDialogController->highlightsModel());
                    return pItems != nullptr && pItems->rowCount() > 0 && pHighlights != nullptr
                        && pHighlights->rowCount() > 0;
                },
                [](QQuickItem* pDialog) {
                    pDialog->setProperty("dialogState", QStringLiteral("Configuration"));
                    QObject* pController = pDialog->property("controller").value<QObject*>();
                    QMetaObject::invokeMethod(pController, "addItem", Q_ARG(int, int(Starter::ShownGoldCoin)), Q_ARG(int, 0));
                    QMetaObject::invokeMethod(pController, "addHighlight", Q_ARG(int, GalleryTradeHighlight));
                } },
            dialog("dialog-confirm-stash", "ConfirmMoveObjectToStashDialog",
                &C::m_pConfirmMoveObjectToStashDialogController),
            dialog("dialog-reward-wall", "RewardWallDialog", &C::m_pRewardWallDialogController),
            dialog("dialog-loot-containers", "ManageLootContainerDialog", &C::m_pManageLootContainerDialogController),
            dialog("dialog-exiva-options", "ExivaOptionsDialog", &C::m_pExivaOptionsDialogController),
            { "dialog-skill-wheel-preset", "SkillWheelPresetManagmentDialog",
                [](TGalleryClient& Client) -> TDialogControllerBase* {
                    auto& Presets = Client.m_pSkillWheelDialogController->wheelPage().presetManagementDialog();
                    Presets.showForPreset(QStringLiteral("Deep Delve"),
                        zarno::gamewindow::TSkillWheelPresetManagmentDialogController::EManageMode::ImportPreset);
                    return &Presets;
                } },
            dialog("dialog-calendar", "CalendarDialog", &C::m_pCalendarDialogController),
            dialog("dialog-highscores-loading", "HighscorePage", &C::m_pHighscoresDialogController),
            { "dialog-report-violation", "ReportViolationDialog",
                [](TGalleryClient& Client) -> TDialogControllerBase* {
                    // As the player reports a name from a character's context menu.
                    Client.m_pReportViolationController->handleGameAction(
                        std::make_shared<zarno::input::TGameActionReportCharacter>(
                            zarno::input::GAMEACTION_ReportName, QStringLiteral("Grell Vantor")));
                    return Client.m_pReportViolationController.get();
                } },
            { "dialog-news", "NewsDialog", [](TGalleryClient& Client) { return Client.m_pNewsDialogController.get(); },
                QByteArray(), nullptr, &openFirstNewsEntry },
            dialog("dialog-store-loading", "StoreDialog", &C::m_pStoreDialogController),
            dialog("dialog-imbuing", "ImbuingDialog", &C::m_pImbuingDialogController),
            { "dialog-stash", "StashDialog",
                [](TGalleryClient& Client) { return Client.m_pStashDialogController.get(); }, galleryStash(),
                [](TGalleryClient& Client) { return !Client.m_pStashDialogController->stashContent().isEmpty(); } },
        };
    }

    // The cyclopedia and the blessings dialog of the client.
    zarno::gamewindow::TCyclopediaDialogController& cyclopedia() const { return *m_pCyclopediaDialogController; }
    zarno::gamewindow::TBlessingsDialogController& blessings() const { return *m_pBlessingsDialogController; }

    using TGameClient::m_pAuthenticationProcessController;
    using TGameClient::m_pMarketController;
    using TGameClient::m_pSkillWheelDialogController;
    using TGameClient::m_pChatController;
    using TGameClient::m_pGameWindowController;
    using TGameClient::m_pOptionsMenuDialogController;
    QQuickItem* imbuingDialogItem() const { return m_pImbuingDialogController->dialogItem(); }
    zarno::gamewindow::TRewardWallDialogController& rewardWall() const { return *m_pRewardWallDialogController; }
    void closeImbuingDialog() const { m_pImbuingDialogController->closeDialog(); }
    zarno::gamewindow::TExaltationForgeDialogController& exaltationForge() const
    {
        return *m_pExaltationForgeDialogController;
    }
    zarno::gamewindow::TPreyDialogController& preyDialog() const { return *m_pPreyDialogController; }
    using TGameClient::m_pReportViolationController;
    using TGameClient::m_pSidebarWidgetsManager;
    using TGameClient::m_pBugReportDialogController;
    using TGameClient::m_pCrashReportDialogController;
    using TGameClient::m_pSelectOutfitDialogController;
    using TGameClient::m_pConfigureCreaturePodiumDialogController;
    using TGameClient::m_pCreateAccountDialogController;
    using TGameClient::m_pEditMinimapMarkerDialogController;
    using TGameClient::m_pEditTextController;
    using TGameClient::m_pInspectObjectDialogController;
    using TGameClient::m_pInspectPlayerDialogController;
    using TGameClient::m_pOutfitMemorialDialogController;
    using TGameClient::m_pSelectObjectAmountDialogController;
    using TGameClient::m_pServerModalDialogController;
    using TGameClient::m_pTutorialHintDialogController;
    using TGameClient::m_pWhiteBlacklist;
    using TGameClient::m_pWhiteBlacklistDialogController;
    zarno::gamewindow::TStoreDialogController& store() const { return *m_pStoreDialogController; }
    zarno::gamewindow::THighscoresDialogController& highscores() const { return *m_pHighscoresDialogController; }
    zarno::gamewindow::TQuestLogController& questLog() const { return *m_pQuestLogController; }
    zarno::gamewindow::TSocialDialogController& social() const { return *m_pSocialDialogController; }

protected:
    bool probeAudioDevice() override { return false; }
    bool isFirstStart() const override { return false; }
    bool startLauncherProcess(const QStringList&) override { return false; }
};

// The movable sidebar widgets, each opened in the first sidebar by the toggle-widget action the button bar sends; a
// new widget joins with one line.
const struct
{
    const char* name;
    zarno::gamewindow::EWidgetType type;
} GalleryWidgets[] = {
    { "widget-skills", zarno::gamewindow::SKILLS },
    { "widget-vip", zarno::gamewindow::VIP },
    { "widget-unjustified-points", zarno::gamewindow::UNJUSTIFIED_POINTS },
    { "widget-spell-list", zarno::gamewindow::SPELL_LIST },
    { "widget-quest-tracker", zarno::gamewindow::QUEST_TRACKER },
    { "widget-bestiary-tracker", zarno::gamewindow::BESTIARY_TRACKER },
    { "widget-bosstiary-tracker", zarno::gamewindow::BOSSTIARY_TRACKER },
    { "widget-boss-cooldowns", zarno::gamewindow::BOSS_COOLDOWNS },
    { "widget-loot-tracker", zarno::gamewindow::LOOT_TRACKER },
    { "widget-progress-analyser", zarno::gamewindow::XP_ANALYSER },
    { "widget-loot-analyser", zarno::gamewindow::LOOT_ANALYSER },
    { "widget-waste-analyser", zarno::gamewindow::WASTE_ANALYSER },
    { "widget-impact-analyser", zarno::gamewindow::IMPACT_ANALYSER },
    { "widget-damage-input-analyser", zarno::gamewindow::DAMAGE_INPUT_ANALYSER },
    { "widget-hunting-session-analyser", zarno::gamewindow::HUNTING_SESSION_ANALYSER },
    { "widget-analytics-selector", zarno::gamewindow::ANALYTICS_SELECTOR },
    { "widget-party-hunt-analyser", zarno::gamewindow::PARTY_HUNT_ANALYSER },
    { "widget-imbuement-tracker", zarno::gamewindow::IMBUEMENT_TRACKER },
    { "widget-party-battle-list", zarno::gamewindow::PARTY_BATTLE_LIST },
};


// What the dialogs the client creates on a server's or service's word need to be opened here.
struct TGalleryContext
{
    QQmlEngine* pEngine = nullptr;
    QQuickItem* pParentItem = nullptr;
    std::shared_ptr<zarno::config::TClientOptions> pOptions;
    QString noticeDocument;
};

// The dialogs that the session's handlers, the store or the login create when a message asks for them, opened here
// with small fixture data; a new one joins with one line.
using TOwnDialogOpener = std::function<std::unique_ptr<TDialogControllerBase>(const TGalleryContext&)>;
std::vector<std::pair<const char*, TOwnDialogOpener>> galleryOwnDialogs()
{
    namespace gw = zarno::gamewindow;
    return {
        { "dialog-wait",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TWaitDialogController>(C.pEngine, C.pParentItem);
                pDialog->showWaitDialogForSeconds(QStringLiteral("Connecting"),
                    QStringLiteral("The world is busy."), QStringLiteral("Next try in %1."), 30);
                return pDialog;
            } },
        { "dialog-message",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TMessageDialogController>(C.pEngine, C.pParentItem, nullptr);
                pDialog->showMessage(QStringLiteral("Notice"), QStringLiteral("The world is full. Try again later."),
                    gw::okCancelMessageDialogButtons());
                return pDialog;
            } },
        // A server's message of any length: the long one scrolls inside the dialog.
        { "dialog-message-long-text",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TMessageDialogController>(C.pEngine, C.pParentItem, nullptr);
                QStringList Lines;
                for (int Line = 1; Line <= 200; ++Line) {
                    Lines << QStringLiteral("Line %1 of the harbour master's notice.").arg(Line);
                }
                pDialog->showMessage(QStringLiteral("Notice"), Lines.join('\n'), gw::okCancelMessageDialogButtons());
                return pDialog;
            } },
        { "dialog-edit-vip",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TEditVipDialogController>(C.pEngine, C.pParentItem);
                zarno::creatures::TVipData Vip;
                Vip.CharacterID = 41;
                Vip.Name = GalleryCharacters[1];
                Vip.Description = QStringLiteral("Met at the ferry pier.");
                Vip.IconID = 4;
                Vip.NotifyLogin = true;
                Vip.GroupIDs = { 2 };
                // The first group's name is planted: its check box shows it as written.
                pDialog->showForVip(Vip, { { 1, { 1, galleryPlanted(QStringLiteral("ferry crew")), true } },
                                             { 2, { 2, QStringLiteral("Hunters"), true } } });
                return pDialog;
            } },
        { "dialog-enter-text",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TGenericEnterTextDialogController>(
                    QStringLiteral("Rename"), QStringLiteral("Enter a new name."), 30, C.pEngine, C.pParentItem);
                pDialog->showWithText(QStringLiteral("Ember Pouch"));
                return pDialog;
            } },
        { "dialog-two-factor-e-mail-code",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TTwoFactorEMailCodeEnterTextDialogController>(
                    QStringLiteral("Two-Factor Authentication"), QStringLiteral("Enter the code we sent you."),
                    QStringLiteral("Send a new code"), true, 6, C.pEngine, C.pParentItem);
                pDialog->showWithEnteredText(QString());
                return pDialog;
            } },
        { "dialog-open-chat-channel",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TOpenChatChannelDialogController>(C.pEngine, C.pParentItem);
                pDialog->showChannels({ std::make_shared<zarno::chat::THelpChannelIdentifier>(),
                    std::make_shared<zarno::chat::TMessageToChatChannelIdentifier>(GalleryCharacters[1]) });
                return pDialog;
            } },
        { "dialog-character-world-transfer",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TCharacterWorldTransferDialogController>(C.pEngine, C.pParentItem);
                zarno::store::TWorldTransferInformation Information;
                Information.TargetWorlds = { { QStringLiteral("Dunmarrow"), false, false, 0 },
                    { QStringLiteral("Saltreach"), true, false, 1 } };
                pDialog->showDialog(17, GalleryCharacters.front(), Information);
                return pDialog;
            } },
        { "dialog-main-character-change",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TMainCharacterChangeDialogController>(C.pEngine, C.pParentItem);
                pDialog->showDialog(18,
                    { { GalleryCharacters[1], GalleryWorld, QStringLiteral("Knight"), 28 },
                        { GalleryCharacters[2], GalleryWorld, QStringLiteral("Druid"), 48 } });
                return pDialog;
            } },
        { "dialog-transfer-credits",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TTransferCreditsDialogController>(C.pEngine, C.pParentItem);
                pDialog->showDialog(1070, 250);
                return pDialog;
            } },
        { "dialog-hireling-configuration",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::THirelingConfigurationDialogController>(C.pEngine, C.pParentItem);
                pDialog->showDialog(31);
                return pDialog;
            } },
        { "dialog-coin-transaction-details-waiting",
            [](const TGalleryContext& C) {
                auto pDialog
                    = std::make_unique<gw::TMarketCoinTransactionDetailsDialogController>(C.pEngine, C.pParentItem);
                pDialog->showDialog();
                return pDialog;
            } },
        { "dialog-store-purchase-confirmation",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TStorePurchaseConfirmationDialogController>(
                    nullptr, C.pEngine, C.pParentItem, nullptr);
                zarno::store::TStoreOffer Lantern;
                Lantern.name = QStringLiteral("Ferryman's Lantern");
                Lantern.visualisation.kind = 3;
                Lantern.visualisation.appearanceTypeId = 101;
                for (const quint32 Amount : { 1, 5 }) {
                    zarno::store::TStoreOfferQuantityConfiguration Quantity;
                    Quantity.offerId = 40 + Amount;
                    Quantity.quantity = Amount;
                    Quantity.price = 200 * Amount;
                    Quantity.basePrice = 250 * Amount;
                    Quantity.highlightState = 2;
                    Quantity.saleEnd = galleryDaysFromNow(3);
                    Lantern.quantities.push_back(Quantity);
                }
                pDialog->showDialog(45, Lantern, nullptr, false, true);
                return pDialog;
            } },
        { "dialog-store-purchase-success",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TStorePurchaseSuccessDialogController>(C.pEngine, C.pParentItem);
                pDialog->showDialog(QStringLiteral("You bought the Ferryman's Lantern for 250 Zarno Coins."));
                return pDialog;
            } },
        { "dialog-due-payment",
            [](const TGalleryContext& C) {
                auto pDialog
                    = std::make_unique<gw::TCharacterTradeDuePaymentDialogController>(C.pEngine, C.pParentItem, C.pOptions);
                pDialog->duePaymentModel().setItems({ { GalleryCharacters[2], 250, 1780000000 } });
                pDialog->createDialogItem();
                pDialog->showDialog();
                return pDialog;
            } },
        { "dialog-returner-reward",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TReturnerRewardDialogController>(C.pEngine, C.pParentItem, C.pOptions);
                pDialog->createDialogItem();
                pDialog->showDialog();
                return pDialog;
            } },
        { "dialog-survey-invitation",
            [](const TGalleryContext& C) {
                auto pDialog
                    = std::make_unique<gw::TSurveyInvitationDialogController>(C.pEngine, C.pParentItem, C.pOptions);
                pDialog->setSurvey(5, QStringLiteral("Tell us how the new paths feel."), QStringLiteral("survey-token"),
                    1780000000);
                pDialog->createDialogItem();
                pDialog->showDialog();
                return pDialog;
            } },
        { "dialog-character-trade-auction-end",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TCharacterTradeDialogController>(C.pEngine, C.pParentItem);
                pDialog->showDialog();
                constexpr qint32 Earliest = 1780000000;
                pDialog->configuration()->storeAuctionEndRange(Earliest, Earliest + 14 * 86400);
                pDialog->configuration()->storeAuctionEnd(Earliest + 7 * 86400);
                Q_EMIT pDialog->configuration()->configurationChanged();
                pDialog->dialogItem()->setProperty("dialogState", QStringLiteral("Configuration"));
                QMetaObject::invokeMethod(pDialog->dialogItem(), "pickAuctionEnd");
                return pDialog;
            } },
        { "dialog-balancing-notice",
            [](const TGalleryContext& C) {
                auto pDialog = std::make_unique<gw::TEmergencyDialogController>(
                    C.pEngine, C.pParentItem, C.pOptions, C.noticeDocument);
                pDialog->createDialogItem();
                pDialog->showDialog();
                return pDialog;
            } },
    };
}

// The faults the view checks find on purpose, each with the reason the view must look so.
const char* const PlantedNameElided = "the planted name with its tag and address is longer than any name the server "
                                      "gives: the view elides it, where every real name fits";
const std::vector<gallerytest::TAllowedFault> GalleryAllowedFaults = {
    { "*", gallerytest::EViewFault::OverlappingTexts, "speechBubbleOvelay/bubbleText", "creatureName",
        "the speech bubbles lie above the creatures' names and bars on the map, and their overlap layout moves them "
        "apart from each other only: a bubble over a neighbour's field may cover that creature's name" },
    { "*", gallerytest::EViewFault::LowContrast, "SidebarManager/", nullptr,
        "a sidebar manager's button that cannot act now stays enabled, so that its tooltip tells why, and is drawn "
        "in the look of a disabled one" },
    { "options-uisounds", gallerytest::EViewFault::LowContrast, "uiVolume", nullptr,
        "the interface volume is drawn as disabled while sound is off, yet the player may still set it" },
    { "options-uisounds-end", gallerytest::EViewFault::LowContrast, "uiVolume", nullptr,
        "the same page scrolled to its end, where the interface volume still shows" },
    { "dialog-highscores-page", gallerytest::EViewFault::CutAtSide, "highscoresTable", nullptr,
        "the table of QtQuick Controls 1 lays the background of the own character's row out wider than the table and "
        "shows it through its viewport: what is cut off is row background, no word or value" },
    { "dialog-blessings-history", gallerytest::EViewFault::MarkupAsWords, "historyList", nullptr,
        "the server's history line holds a tag on purpose: the page shows the server's words as written" },
    // The planted names of the hunted monster, the tracked boss and the market's bidder are longer than any name a
    // server gives: where a view elides such a name, the planted one is cut.
    { "widget-loot-tracker", gallerytest::EViewFault::CutText, "moss crawler<b>a</b>", nullptr, PlantedNameElided },
    { "widget-damage-input-analyser", gallerytest::EViewFault::CutText, "moss crawler<b>a</b>", nullptr,
        PlantedNameElided },
    { "widget-hunting-session-analyser", gallerytest::EViewFault::CutText, "moss crawler<b>a</b>", nullptr,
        PlantedNameElided },
    { "widget-bosstiary-tracker", gallerytest::EViewFault::CutText, "Cinder Maw<b>a</b>", nullptr, PlantedNameElided },
    { "widget-boss-cooldowns", gallerytest::EViewFault::CutText, "Cinder Maw<b>a</b>", nullptr, PlantedNameElided },
    { "dialog-cyclopedia-bosstiary", gallerytest::EViewFault::CutText, "Cinder Maw<b>a</b>", nullptr,
        PlantedNameElided },
    { "dialog-cyclopedia-boss-slots", gallerytest::EViewFault::CutText, "Cinder Maw<b>a</b>", nullptr,
        PlantedNameElided },
    { "dialog-market", gallerytest::EViewFault::CutText, "Corwen Ashdale<b>a</b>", nullptr, PlantedNameElided },
    { "dialog-server-modal-choices", gallerytest::EViewFault::CutText, "Ferry of Saltmere<b>a</b>", nullptr,
        PlantedNameElided },
    { "dialog-server-modal-choices", gallerytest::EViewFault::CutText, "Sail<b>a</b>", nullptr, PlantedNameElided },
    { "dialog-create-account-worlds", gallerytest::EViewFault::CutText, "Coldmere<b>a</b>", nullptr,
        PlantedNameElided },
    { "character-selection", gallerytest::EViewFault::CutBesideRoom, "Mira<b>a</b>", "Brackenmoor",
        "the planted name with its tag and address is longer than any name a character may have: it is cut, with a "
        "tooltip of the whole name, while the world column keeps room for the longest world rules" },
};

class GalleryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        // What the application does at start: hotkeys of action buttons named by bar and button, the pictures'
        // resource file and the English texts.
        zarno::config::setStaticActionTable(zarno::input::hotkeyActionTable());
        QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
        static QTranslator English;
        if (English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm"))) {
            QCoreApplication::installTranslator(&English);
        }
        QDir().mkpath(QStringLiteral(CLIENT_GALLERY_DIR));
    }
    static void TearDownTestSuite() { zarno::config::setStaticActionTable(nullptr); }

    void SetUp() override
    {
        QObject::connect(&m_Engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& Warnings) {
            for (const QQmlError& Warning : Warnings) {
                m_Warnings << Warning.toString();
            }
        });
        ASSERT_TRUE(m_World.listen());
        ASSERT_TRUE(m_World.listenUnprotected());
        m_World.setPlaysSession(true);
        // A run of many pictures outlasts the client's ping time-out; unanswered, its warning would cover the views.
        m_World.setAnswersPings(true);
        m_World.setExpectedFirstLine(GalleryWorld.toLatin1());
        m_World.setSessionKey(GallerySessionKey);
        m_World.setSecondaryLoginToken("token-of-the-gallery");
        // Mira, whom the fixtures show as a party member on the map, a friend, a trade partner and more, carries a
        // planted name: a view that draws it as markup shows a bold letter and asks for its picture here.
        ASSERT_TRUE(m_PlantedPictures.listen());
        GalleryPlantedPicture = m_PlantedPictures.url(QStringLiteral("/1"));
        GalleryCharacters[1] = galleryPlanted(QStringLiteral("Mira"));
        ASSERT_TRUE(m_StorePictures.listen());
        m_StorePictures.setPrefixRouteHandler("GET", QStringLiteral("/store/"), &galleryStorePicture);
        m_World.setStoreImageBaseUrl(m_StorePictures.url(QStringLiteral("/store")).toString().toUtf8());
        ASSERT_TRUE(m_LoginService.listen());
        // The account creation offers the gallery's world and a second one, whose name is planted, without a
        // challenge.
        ASSERT_TRUE(m_AccountCreation.listen());
        QJsonArray Worlds;
        for (const QString& World : { GalleryWorld, galleryPlanted(QStringLiteral("Coldmere")) }) {
            Worlds.append(QJsonObject { { QStringLiteral("Name"), World }, { QStringLiteral("Region"), QStringLiteral("EUR") },
                { QStringLiteral("PvPType"), QStringLiteral("Open PvP") }, { QStringLiteral("PlayersOnline"), 321 },
                { QStringLiteral("CreationDate"), 1500000000 }, { QStringLiteral("PremiumOnly"), 0 },
                { QStringLiteral("TransferType"), QStringLiteral("regular") } });
        }
        m_AccountCreation.setReply(testsupport::TFakeAccountCreationService::Status,
            testsupport::TFakeAccountCreationService::json({ { QStringLiteral("Worlds"), Worlds },
                { QStringLiteral("RecommendedWorld"), GalleryWorld }, { QStringLiteral("IsCaptchaDeactivated"), true } }));
        m_LoginService.setRoute("POST", QStringLiteral("/login"), loginReply());
        // The client's web service names today's boosted creature and boss, the monster and the boss of the generated
        // static data (the race tables below stand in for it until the assets load), and
        // answers the news dialog's queries with the gallery's news and the start screen's with its event schedule.
        const auto answerClientWebService = [](const testsupport::TFakeHttpRequest& Request) {
            testsupport::TFakeHttpResponse Reply;
            const QJsonValue Type = QJsonDocument::fromJson(Request.body).object().value(QStringLiteral("type"));
            Reply.body = Type == QLatin1String("news")   ? GalleryNews
                : Type == QLatin1String("eventschedule") ? galleryEventSchedule()
                                                         : QByteArray(R"({"creatureraceid": 1, "bossraceid": 2})");
            return Reply;
        };
        m_LoginService.setRouteHandler("POST", QStringLiteral("/client"), answerClientWebService);
        // The start screen's hint, its title planted: only the hint's body is rich text.
        const QJsonArray Hints { QJsonObject {
            { QStringLiteral("title"), galleryPlanted(QStringLiteral("Owls")) },
            { QStringLiteral("richText"), QStringLiteral("Owls hunt by <b>night</b>.") } } };
        testsupport::TFakeHttpResponse HintsReply;
        HintsReply.body = QJsonDocument(Hints).toJson();
        m_LoginService.setRoute("GET", QStringLiteral("/hints"), HintsReply);
        zarno::cyclopedia::TRaceInfo Swampling;
        Swampling.raceId = 1;
        Swampling.name = QStringLiteral("moss crawler");
        Swampling.outfitId = Starter::PlainOutfit;
        zarno::cyclopedia::TRaceInfo Warden;
        Warden.raceId = 2;
        Warden.name = QStringLiteral("Thornmother");
        Warden.outfitId = Starter::PlainOutfit;
        Warden.headColor = 80;
        zarno::cyclopedia::TRaceInfo Maw = Warden;
        Maw.raceId = 901;
        // The boss the bosstiary tracker follows beside the generated one carries a planted name.
        Maw.name = galleryPlanted(QStringLiteral("cinder maw"));
        Maw.headColor = 20;
        zarno::cyclopedia::TRaceInfo Lurker = Warden;
        Lurker.raceId = 902;
        Lurker.name = QStringLiteral("frost lurker");
        Lurker.headColor = 40;
        zarno::cyclopedia::setRaceTables({ Swampling }, { Warden, Maw, Lurker });

        assetgen::TAssetSetWriter::write(m_Base.baseDirectory());
        // The static map and its satellite picture join the content catalogue (the picture packed as sheet files
        // are, named without the ".lzma").
        m_Base.writeFile(QStringLiteral("assets/staticmap-gallery.dat"), galleryStaticMap());
        m_Base.writeFile(
            QStringLiteral("assets/") + GallerySatelliteFile + QStringLiteral(".lzma"), gallerySatellitePicture());
        // The houses' pictures for the cyclopedia's house view join it too.
        m_Base.writeFile(QStringLiteral("assets/staticmapdata-gallery.dat"), galleryStaticMapData());
        QJsonArray Catalog = QJsonDocument::fromJson(assetgen::TAssetSetWriter::contentCatalog()).array();
        Catalog.append(QJsonObject { { "type", "map" }, { "file", "staticmap-gallery.dat" } });
        Catalog.append(QJsonObject { { "type", "staticmapdata" }, { "file", "staticmapdata-gallery.dat" } });
        m_Base.writeFile(QStringLiteral("assets/catalog-content.json"), QJsonDocument(Catalog).toJson());
        // The gallery's own objects join the starter set's (repeated fields of the file add up when written one after
        // the other).
        m_Base.writeFile(QStringLiteral("assets/") + assetgen::TAssetSetWriter::AppearancesFile,
            assetgen::TAssetSetWriter::appearances() + galleryObjects());
        // The two further bosses of the bosstiary and the boss slots join the starter data's races (repeated fields
        // of the file add up when written one after the other).
        assetgen::TStaticDataBuilder::TOutfit BossLook;
        BossLook.lookType = Starter::MaskedOutfit;
        BossLook.head = 20;
        m_Base.writeFile(QStringLiteral("assets/") + assetgen::TAssetSetWriter::StaticDataFile,
            assetgen::TAssetSetWriter::staticData()
                + assetgen::TStaticDataBuilder()
                      .boss(Maw.raceId, Maw.name, BossLook, false)
                      .boss(Lurker.raceId, Lurker.name, BossLook, false)
                      .bytes());
        m_Base.writeFile(NoticeDocument, R"({"id": 3, "dateOfCurrentChanges": 1780000000,
            "compareDate": "the Thaw Update",
            "prefixText": "<b>The swamp creatures changed.</b> Read more on )"
                                       R"(<a href=\"https://www.example.invalid/news\">the news page</a>.",
            "monsters": [{"race": 1, "dropChanceChange": "+10%", "dropChanceChangeBefore": "5%",
              "xpChange": "+20", "xpChangeBefore": "100"}],
            "postfixText": "Good hunting."})");
        m_Base.writeFile(QStringLiteral("3rdpartylicences/lantern-toolkit.txt"),
            "The lantern toolkit\n\nPermission is granted to use this software freely.");
        m_Base.writeFile(QStringLiteral("conf/config.ini"),
            QStringLiteral("[URLS]\nloginWebService=%1\nclientWebService=%3\naccountCreationClientServices=%4\n"
                           "hintsUrl=%5\n[NETWORK]\ngameServerRsaModulus=%2\n")
                .arg(m_LoginService.url(QStringLiteral("/login")).toString(),
                    testsupport::TFakeLoginDecoder::instance().modulusHex(),
                    m_LoginService.url(QStringLiteral("/client")).toString(),
                    m_AccountCreation.serviceUrl().toString(), m_LoginService.url(QStringLiteral("/hints")).toString())
                .toUtf8());
        const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        m_Window.resize(1280, 960);
        m_Window.setColor(QColor(QStringLiteral("#041020"))); // the client's own window colour
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
        // The staged balancing notice has its own row in the dialog table; the login goes straight to the selection.
        m_pOptions->setIntOption(
            zarno::config::EClientOption::emergencyDialogVersion, starterdata::TStarterResourceWriter::BalancingNoticeId);
        m_pClient = std::make_unique<TGalleryClient>(&m_Engine, m_Window.contentItem(), pHelper, m_pOptions,
            std::make_shared<zarno::config::TZarnoConfig>(pHelper));
        m_pClient->start(0);
    }

    void TearDown() override { zarno::cyclopedia::setRaceTables({}, {}); }

    testsupport::TFakeHttpResponse loginReply() const
    {
        // Each character with its vocation and its outfit in its own colours; the second wears both add-ons.
        const char* const Vocations[] = { "Knight", "Druid", "Paladin" };
        QJsonArray Characters;
        for (int Index = 0; Index < GalleryCharacters.size(); ++Index) {
            QJsonObject Character = testsupport::fakeLoginCharacter(GalleryCharacters[Index], 8 + 20 * Index);
            Character.insert(QStringLiteral("vocation"), QLatin1String(Vocations[Index]));
            Character.insert(QStringLiteral("ismale"), Index != 1);
            Character.insert(QStringLiteral("outfitid"),
                static_cast<int>(Index == 1 ? Starter::MaskedOutfit : Starter::PlainOutfit));
            Character.insert(QStringLiteral("headcolor"), 20 + 30 * Index);
            Character.insert(QStringLiteral("torsocolor"), 40 + 10 * Index);
            Character.insert(QStringLiteral("legscolor"), 60 - 15 * Index);
            Character.insert(QStringLiteral("detailcolor"), 80 + 5 * Index);
            Character.insert(QStringLiteral("addonsflags"), Index == 1 ? 3 : 0);
            Characters.append(Character);
        }
        return testsupport::fakeLoginReply(GallerySessionKey, true, GalleryWorld, m_World, Characters);
    }

    // Lets the view settle with the pointer outside the window (a tooltip would cover the view), saves the window's
    // picture as "<Name>.png" and files the QML warnings of the view, every text identifier that reaches the screen
    // without its English text, and every fault a player would see in the picture.
    void snap(const QString& Name)
    {
        movePointerOutOfTheWindow();
        testsupport::processEventsFor(300);
        finishAnimations(m_Window.contentItem());
        const QImage Frame = m_Window.grabWindow();
        EXPECT_TRUE(Frame.save(QStringLiteral(CLIENT_GALLERY_DIR "/%1.png").arg(Name))) << qPrintable(Name);
        for (const QString& Warning : m_Warnings) {
            ADD_FAILURE() << qPrintable(Name) << ": " << qPrintable(Warning);
        }
        m_Warnings.clear();
        for (const QString& Text : rawTextIdentifiers(m_Window.contentItem())) {
            ADD_FAILURE() << qPrintable(Name) << " shows the text identifier " << qPrintable(Text);
        }
        const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
        for (const QString& Fault : gallerytest::unexpectedFaults(Name, Faults, GalleryAllowedFaults)) {
            ADD_FAILURE() << qPrintable(Name) << ": " << qPrintable(Fault);
        }
        if (showsAPlantedName(m_Window.contentItem())) {
            m_ViewsShowingAPlantedName.insert(Name);
        }
        // A fetch of a planted picture is late for the view that drew it at worst by one picture.
        const auto& Fetches = m_PlantedPictures.requests();
        for (; m_PlantedFetchesSeen < Fetches.size(); ++m_PlantedFetchesSeen) {
            ADD_FAILURE() << qPrintable(Name) << " (or the view before it) fetched the planted picture "
                          << qPrintable(Fetches[m_PlantedFetchesSeen].path);
        }
    }

    // Chooses the first category of the shown category list, the armours, as the player's click does, and then the
    // first object the list shows.
    void chooseFirstCategory(const QString& Name)
    {
        QQuickItem* pSelection
            = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("categorySelection"));
        ASSERT_NE(pSelection, nullptr) << qPrintable(Name);
        ASSERT_TRUE(QMetaObject::invokeMethod(pSelection, "selectCategoryAndFilter", Q_ARG(QVariant, 0)));
        const auto objectList = [this] {
            return zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("itemList"));
        };
        ASSERT_TRUE(testsupport::waitUntil([&] { return objectList() && objectList()->property("count").toInt() > 0; }))
            << qPrintable(Name) << ": the armours were not listed";
        ASSERT_TRUE(QMetaObject::invokeMethod(pSelection, "selectItemRow", Q_ARG(QVariant, 0)));
    }

    // Waits until the shown item of that name has a value of the property that Accepted takes.
    bool waitForItemProperty(
        const QString& Name, const char* pProperty, const std::function<bool(const QVariant&)>& Accepted)
    {
        return testsupport::waitUntil([&] {
            const QQuickItem* pItem = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), Name);
            return pItem != nullptr && pItem->isVisible() && Accepted(pItem->property(pProperty));
        });
    }

    // Clicks the analytics selector's button of that name, as the player does, and waits until the sidebar reports
    // its widget open or closed, which the button shows as its check.
    bool clickSelectorButton(const QString& Name, bool Open)
    {
        QQuickItem* pButton = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), Name);
        if (pButton == nullptr || !QMetaObject::invokeMethod(pButton, "clicked")) {
            return false;
        }
        return waitForItemProperty(
            Name, "checked", [Open](const QVariant& Checked) { return Checked.toBool() == Open; });
    }

    // The bestiary's page of a fully unlocked race whose bonus effect the player may choose from two, with the choice's
    // list open: the list's words are read as the player reads them.
    void showBonusEffectChoiceOpen()
    {
        const auto pSession = m_pClient->primaryGameSession();
        std::vector<zarno::cyclopedia::TMonsterBonusEffect> Effects(2);
        Effects[0].bonusEffectId = 1;
        Effects[0].name = QStringLiteral("Bramble Ward");
        Effects[1].bonusEffectId = 3;
        Effects[1].name = QStringLiteral("Still Water");
        for (auto& Effect : Effects) {
            Effect.unlocked = true;
        }
        pSession->getMonsterBonusEffectStorage()->setBonusEffects(Effects);
        zarno::cyclopedia::TMonsterRace Race;
        Race.raceId = 1;
        Race.classification = QStringLiteral("Amphibic");
        Race.name = QStringLiteral("moss crawler");
        Race.unlockState = zarno::cyclopedia::EMonsterRaceUnlockState::FullyUnlocked;
        Race.totalKills = 520;
        Race.details1Kills = 25;
        Race.details2Kills = 250;
        Race.details3Kills = 500;
        Race.lootInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceLootInfo>();
        Race.combatInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceCombatInfo>();
        Race.sensitivityInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceSensitivityInfo>();
        Race.bonusEffectInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceBonusEffectInfo>();
        Race.bonusEffectInfo->canAssign = true;
        pSession->getMonsterRaceStorage()->setMonsterRaceDetails(Race);
        QQuickItem* pChoice = zarno::qmlcomponents::findDescendantItem(
            m_pClient->cyclopedia().dialogItem(), QStringLiteral("bonusEffectChoice"));
        ASSERT_NE(pChoice, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([pChoice] { return pChoice->isVisible() && pChoice->isEnabled(); }))
            << "the race's bonus effect choice is not offered";
        auto* pList = pChoice->property("popup").value<QObject*>();
        ASSERT_NE(pList, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(pList, "open"));
        ASSERT_TRUE(testsupport::waitUntil([pList] { return pList->property("opened").toBool(); }));
        snap(QStringLiteral("dialog-cyclopedia-bestiary-bonus-effect-list"));
        QMetaObject::invokeMethod(pList, "close");
    }

    void movePointerOutOfTheWindow()
    {
        const QPoint Outside(-20, -20);
        QCursor::setPos(m_Window.mapToGlobal(Outside));
        QTest::mouseMove(&m_Window, Outside);
    }

    // The shown texts of the visible items that have the form of a text identifier: lower-case words joined by
    // underscores.
    static QStringList rawTextIdentifiers(const QQuickItem* pItem)
    {
        static const QRegularExpression Identifier(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+$"));
        QStringList Found;
        // A tooltip area keeps its words until it opens; the opened tooltip is a text of its own.
        if (!pItem->isVisible() || pItem->inherits("zarno::qmlcomponents::TManualTooltipAreaQuickItem")) {
            return Found;
        }
        for (const char* pProperty : { "text", "caption", "placeholderText" }) {
            const QVariant Value = pItem->property(pProperty);
            if (Value.type() == QVariant::String && Identifier.match(Value.toString()).hasMatch()) {
                Found.append(Value.toString());
            }
        }
        for (const QQuickItem* pChild : pItem->childItems()) {
            Found += rawTextIdentifiers(pChild);
        }
        return Found;
    }

    // Whether a text below Item shows a planted name, as written or escaped in rich text: the picture's address has
    // no character that escaping changes.
    static bool showsAPlantedName(const QQuickItem* pItem)
    {
        if (!pItem->isVisible()) {
            return false;
        }
        if ((pItem->inherits("QQuickText") || pItem->inherits("QQuickTextEdit"))
            && pItem->property("text").toString().contains(GalleryPlantedPicture.toString())) {
            return true;
        }
        const QList<QQuickItem*> Children = pItem->childItems();
        return std::any_of(Children.begin(), Children.end(), [](const QQuickItem* pChild) {
            return showsAPlantedName(pChild);
        });
    }

    testsupport::TFakeGameServer m_World;
    testsupport::TFakeHttpServer m_LoginService;
    testsupport::TFakeHttpServer m_StorePictures;
    // Where the planted names' pictures point; nothing may ask for them.
    testsupport::TFakeHttpServer m_PlantedPictures;
    int m_PlantedFetchesSeen = 0;
    QSet<QString> m_ViewsShowingAPlantedName;
    testsupport::TFakeAccountCreationService m_AccountCreation;
    testsupport::TTemporaryBaseDirectory m_Base;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions;
    std::unique_ptr<TGalleryClient> m_pClient;
    QStringList m_Warnings;
};

} // namespace

// From the start screen through the character selection into the generated world, then every options page, every
// sidebar widget and every dialog whose document exists.
TEST_F(GalleryTest, EveryViewOpensWithoutAQmlWarning)
{
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pClient->m_pGameWindowController != nullptr; }))
        << "the generated asset set did not continue the start-up";
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return m_pClient->m_pGameWindowController->property("boostedBossRace").toInt() > 0;
    })) << "the client's web service named no boosted boss";
    EXPECT_TRUE(testsupport::waitUntil([this] {
        const auto& Window = *m_pClient->m_pGameWindowController;
        return Window.eventsScheduleCurrent().size() == 1 && Window.eventsScheduleUpcoming().size() == 2;
    })) << "the client's web service sent no event schedule";
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return m_pClient->m_pGameWindowController->hintAreaTitle().startsWith(QLatin1String("Owls"));
    })) << "the start screen shows no hint";
    snap(QStringLiteral("start-screen"));
    // The start screen's buttons make one column: none wider than the others.
    {
        const QQuickItem* pButtons
            = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("startScreenButtons"));
        ASSERT_NE(pButtons, nullptr) << "the start screen shows no column of buttons";
        EXPECT_FALSE(pButtons->childItems().isEmpty()) << "the start screen's column holds no buttons";
        for (const QQuickItem* pButton : pButtons->childItems()) {
            EXPECT_LE(pButton->width(), pButtons->width()) << qPrintable(pButton->objectName());
            EXPECT_EQ(pButton->width(), pButtons->childItems().front()->width()) << qPrintable(pButton->objectName());
        }
    }

    // The account creation as the start screen's button opens it, once the service has named its worlds.
    {
        auto& CreateAccount = *m_pClient->m_pCreateAccountDialogController;
        Q_EMIT m_pClient->m_pGameWindowController->createAccountRequested();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return !CreateAccount.asyncOperationInProgress() && CreateAccount.dialogItem() != nullptr
                && CreateAccount.dialogItem()->isVisible();
        })) << "the start screen's button opened no account creation";
        snap(QStringLiteral("dialog-create-account"));
        // Its world selection, as "Change world" opens it: the service's worlds, the second one's name planted.
        QMetaObject::invokeMethod(CreateAccount.dialogItem(), "enterWorldSelection");
        ASSERT_EQ(CreateAccount.dialogItem()->property("currentDisplay").toString(), QStringLiteral("SelectWorld"));
        snap(QStringLiteral("dialog-create-account-worlds"));
        CreateAccount.cancel();
    }

    Q_EMIT m_pClient->m_pGameWindowController->loginRequested(
        QStringLiteral("orrin@example.org"), QStringLiteral("moss-and-ember"));
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }));
    snap(QStringLiteral("character-selection"));

    QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(pSelection->dialogItem(), &Return);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_World.isLoggedIn(1); })) << "no world login";
    // Daylight, full and white (web-safe colour 215): without it the world stands in the dark of level 0.
    m_World.broadcast(galleryPlayerBasics() + galleryPlayerData() + galleryPlayerSkills() + galleryFullMap()
        + testsupport::TFakeServerMessage(130).u8(255).u8(215).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    })) << "the game screen did not follow the player's creature";
    snap(QStringLiteral("game-window"));
    // The inventory's blessings button in its three colours (some blessings, all, none); the server sends the state.
    for (const auto& [Completion, pColour] :
        { std::pair<quint8, const char*> { 2, "gold" }, { 3, "green" }, { 1, "grey" } }) {
        m_World.broadcast(testsupport::TFakeServerMessage(156).u16(Completion == 1 ? 0 : 0x61).u8(Completion).bytes());
        ASSERT_TRUE(testsupport::waitUntil([&, pColour = pColour] {
            auto* pButton
                = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("blessingsButton"));
            return pButton && pButton->property("sourceUp").toString().contains(QLatin1String(pColour));
        })) << pColour;
        snap(QStringLiteral("panel-inventory-blessings-%1").arg(QLatin1String(pColour)));
    }
    // The capacity warning the server asks for (message dialog 70) hangs under the capacity; a click on it tells
    // what it means, a second one closes it.
    m_World.broadcast(galleryPlayerBasics(false) + testsupport::TFakeServerMessage(237).u8(70).string("").bytes());
    const auto capacityWarning = [this]() -> QQuickItem* {
        auto* pArea
            = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("capacityWarning"));
        return pArea && pArea->property("tooltipVisible").toBool()
            ? pArea->findChild<QQuickItem*>(QStringLiteral("capacityWarningTooltip"))
            : nullptr;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return capacityWarning() != nullptr; })) << "no capacity warning";
    for (const char* pStep : { "panel-inventory-capacity-warning", "panel-inventory-capacity-warning-more" }) {
        snap(QString::fromLatin1(pStep));
        QQuickItem* pWarning = capacityWarning();
        ASSERT_NE(pWarning, nullptr) << pStep;
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pWarning->mapToScene(QPointF(pWarning->width() / 2, pWarning->height() / 2)).toPoint());
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return capacityWarning() == nullptr; })) << "the warning stays";
    m_World.broadcast(galleryPlayerBasics());

    // The console with a channel the server opened, a few lines and that channel beside the local chat.
    m_World.broadcast(testsupport::TFakeServerMessage::openChannel(5, "Trade").bytes()
        + testsupport::TFakeServerMessage::talk(0, "Mira Quellstone", 40, 1, "Fair winds, all.",
            { GalleryX + 1, GalleryY, GalleryZ }).bytes()
        + testsupport::TFakeServerMessage::talk(0, "Tobias Fenwright", 12, 7, "Selling a lantern, cheap.", {}, 5)
              .bytes());
    const auto pChatTabs = m_pClient->m_pChatController->tabModel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pChatTabs->rowCount() == 3; })) << "no Trade tab";
    m_pClient->m_pChatController->onSelectTabAsSecondaryChannel(2);
    // The new Trade tab may have taken the current tab: the player clicks the local chat again, which holds Mira's
    // line.
    const int LocalChat = pChatTabs->rowOfIdentifier(std::make_shared<zarno::chat::TLocalChatChannelIdentifier>());
    pChatTabs->onMakeChannelWithRowIdCurrent(LocalChat);
    ASSERT_EQ(pChatTabs->currentRowId(), LocalChat) << "the local chat is not the current tab";
    snap(QStringLiteral("chat-console"));
    m_pClient->m_pChatController->onSelectTabAsSecondaryChannel(-1);

    // The minimap panel with a marker set a moment ago near the player, its item made by the window's incubation as
    // in the client's own window.
    m_Engine.setIncubationController(m_Window.incubationController());
    m_pClient->minimapMarkerStorage()->setMarker({ zarno::worldmap::TWorldMapCoordinate(GalleryX + 4, GalleryY - 3, GalleryZ),
        3, QStringLiteral("Reed hut"), QDateTime::currentDateTime() });
    snap(QStringLiteral("panel-minimap"));
    m_Engine.setIncubationController(nullptr);

    // One action bar in each place, then the dialogs of the bottom bar.
    using zarno::config::EClientOption;
    for (EClientOption Option : { EClientOption::actionBarsShowBottom, EClientOption::actionBarShowBottom1,
             EClientOption::actionBarsShowLeft, EClientOption::actionBarShowLeft1, EClientOption::actionBarsShowRight,
             EClientOption::actionBarShowRight1 }) {
        m_pOptions->setBoolOption(Option, true);
    }
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return m_pClient->actionBarManager(0)->actionBarCount() == 1 && m_pClient->actionBarManager(1)->actionBarCount() == 1
            && m_pClient->actionBarManager(2)->actionBarCount() == 1;
    })) << "the options showed no action bars";
    snap(QStringLiteral("game-window-action-bars"));
    // A spell's cooldown about half run down: the shaded sector covers the part of its icon that is still blocked. The
    // spell is one the player could cast, as a player meets a cooldown most: its icon is bright under the sector
    // rather than faded as a spell out of reach.
    {
        const auto& Buttons = m_pClient->actionBarManager(0)->actionBars().front()->buttons();
        const auto Found = std::find_if(Buttons.begin(), Buttons.end(), [](const auto& pButton) {
            return pButton->type() == zarno::gamewindow::TActionButtonController::SPELL
                && pButton->spell() == GalleryCooldownSpell;
        });
        ASSERT_NE(Found, Buttons.end()) << "the bottom bar does not hold the cooling spell";
        ASSERT_TRUE((*Found)->isEnabled()) << "the player cannot cast the cooling spell";
        const zarno::gamewindow::TActionButtonController& Button = **Found;
        const quint8 Group = zarno::game::staticSpellInfoTable().at(Button.spell()).primaryGroup;
        m_World.broadcast(testsupport::TFakeServerMessage(165).u8(Group).u32(3000).bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return Button.cooldownRemainingPercent() > 0 && Button.cooldownRemainingPercent() <= 60;
        })) << "the spell's cooldown did not run down";
        ASSERT_TRUE(Button.isEnabled()) << "the cooling spell went out of the player's reach";
        snap(QStringLiteral("game-window-action-bar-cooldown"));
        // The dialogs that follow show the bar without it.
        ASSERT_TRUE(testsupport::waitUntil([&] { return Button.cooldownRemainingPercent() == 0; }))
            << "the spell's cooldown did not end";
    }
    {
        zarno::gamewindow::TActionBarController& Bar = *m_pClient->actionBarManager(0)->actionBars().front();
        zarno::appearances::TObjectAppearanceInstanceTypeID Object;
        Object.typeId = 101;
        const std::pair<const char*, std::function<void()>> BarDialogs[] = {
            { "dialog-assign-spell", [&] { Bar.onOpenAssignSpellActionDialog(1); } },
            { "dialog-assign-text", [&] { Bar.onOpenAssignTextActionDialog(2); } },
            { "dialog-assign-passive-ability", [&] { Bar.onOpenAssignPassiveAbilityActionDialog(3); } },
            { "dialog-assign-object",
                [&] {
                    Bar.assignObjectDialog().openWithObject(4, Object, zarno::config::EHotkeyUseObjectType::Use, false, false);
                } },
            { "dialog-record-keyboard-shortcut", [&] { Bar.onAssignHotkey(5); } },
        };
        for (const auto& Dialog : BarDialogs) {
            Dialog.second();
            snap(QString::fromLatin1(Dialog.first));
            Bar.closeAllDialogs();
        }
    }

    // Two tracked bosses for the boss cooldowns, the generated boss ready and another one still cooling down for five
    // hours and a quarter.
    const quint64 CooldownEnd = static_cast<quint64>(QDateTime::currentSecsSinceEpoch()) + 5 * 3600 + 900;
    m_World.broadcast(testsupport::TFakeServerMessage(189).u16(2).u32(2).u64(0).u32(901).u64(CooldownEnd).bytes());
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return m_pClient->primaryGameSession()->getBossTrackerStorage()->bossEntries().size() == 2;
    })) << "the boss cooldowns did not arrive";

    // A few VIPs in a group of the player's for the VIP list, one of them online.
    m_World.broadcast(testsupport::TFakeServerMessage::buddyGroupData({ { 1, "Hunters", true } }, 3).bytes()
        + testsupport::TFakeServerMessage::buddyData(41, "Mira Quellstone", "", 2, false, 1, { 1 }).bytes()
        + testsupport::TFakeServerMessage::buddyData(42, "Tobias Fenwright", "", 5, false, 0, {}).bytes()
        + testsupport::TFakeServerMessage::buddyData(43, "Orla Venn", "", 0, false, 2, { 1 }).bytes());
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return m_pClient->primaryGameSession() && m_pClient->primaryGameSession()->getVipStorage()->getVipCount() == 3;
    })) << "the VIP list did not arrive";

    // Two missions in the quest tracker, with room for more.
    m_World.broadcast(testsupport::TFakeServerMessage(208)
                          .boolean(true).u8(3).u8(2)
                          .u16(1201).string("The Sunken Ferry").string("Raise the Bell")
                          .string("Find the ferry's bell in the reeds south of the landing.")
                          .u16(1305).string("Moss and Ember").string("Embers for the Shrine")
                          .string("Bring three ember shards to the shrine keeper.")
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return m_pClient->primaryGameSession()->getQuestLogStorage()->trackedQuestflags().size() == 2;
    })) << "the tracked missions did not arrive";

    // The creatures the player tracks, a monster of the bestiary and two bosses, each on its way to the next stage.
    {
        using testsupport::TFakeServerMessage;
        TFakeServerMessage Bestiary(185);
        Bestiary.u8(0).u8(1).u16(1).u32(140).u16(25).u16(250).u16(500).boolean(false);
        TFakeServerMessage Bosstiary(185);
        Bosstiary.u8(1).u8(2).u16(2).u32(12).u16(5).u16(15).u16(30).boolean(false);
        Bosstiary.u16(901).u32(64).u16(10).u16(30).u16(60).boolean(false);
        m_World.broadcast(Bestiary.bytes() + Bosstiary.bytes());
    }

    // The player picks objects in the cyclopedia's object list to track and to put on the quick-loot list, then hunts.
    {
        auto& Cyclopedia = m_pClient->cyclopedia();
        Cyclopedia.showDialog(zarno::gamewindow::TCyclopediaDialogController::DialogTab::ItemInfo);
        auto& Objects = Cyclopedia.itemInfoTab();
        for (const quint32 Object : { GalleryBrambleMail, GalleryReedVest, quint32(Starter::GoldCoin) }) {
            Objects.requestItemSelect(static_cast<int>(Object));
            Objects.requestItemTracking(true);
            Objects.requestItemBlackWhitelisting(true);
        }
        Cyclopedia.requestClose();
        const auto pConfiguration = m_pClient->primaryGameSession()->getCharacterConfigurationManager();
        ASSERT_EQ(pConfiguration->getItemTrackingStorage()->trackedItems().size(), 3u) << "no object was tracked";
        m_World.broadcast(galleryHunt());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return pConfiguration->getItemTrackingStorage()->recentDrops().size() == 7;
        })) << "the hunt's kills did not arrive";
    }

    const auto& pWidgets = m_pClient->m_pSidebarWidgetsManager;
    ASSERT_NE(pWidgets, nullptr);
    for (const auto& Widget : GalleryWidgets) {
        const auto toggle = [&] {
            constexpr quint8 FirstSidebar = 0;
            pWidgets->handleGameAction(std::make_shared<zarno::input::TGameActionToggleWidget>(Widget.type, FirstSidebar));
        };
        toggle();
        if (Widget.type == zarno::gamewindow::IMBUEMENT_TRACKER) {
            // The server sends the imbuements while the shown tracker asks for them.
            m_World.broadcast(galleryImbuementDurations());
            ASSERT_TRUE(testsupport::waitUntil([this] {
                return m_pClient->primaryGameSession()->getImbuementDurationsStorage()->imbuedObjects().size() == 2;
            })) << "the tracked imbuements did not arrive";
        }
        if (Widget.type == zarno::gamewindow::IMPACT_ANALYSER) {
            // The hunt goes on while the analyser is shown: its list of damage types follows the next hit.
            m_World.broadcast(testsupport::TFakeServerMessage(204).u8(1).u32(120).u8(3).bytes());
            ASSERT_TRUE(testsupport::waitUntil([this] {
                const QQuickItem* pNoData = zarno::qmlcomponents::findDescendantItem(
                    m_Window.contentItem(), QStringLiteral("typedDamageNoData"));
                return pNoData != nullptr && !pNoData->isVisible();
            })) << "the impact analyser listed no damage types";
        }
        if (Widget.type == zarno::gamewindow::UNJUSTIFIED_POINTS) {
            // The server reports the player's unjustified kills and marks him with a skull.
            m_World.broadcast(galleryUnjustifiedPoints() + galleryPlayerSkull(4));
            ASSERT_TRUE(waitForItemProperty(QStringLiteral("currentSkull"), "source", [](const QVariant& Source) {
                return !Source.toUrl().isEmpty();
            })) << "the player's skull did not reach the unjustified points";
        }
        if (Widget.type == zarno::gamewindow::ANALYTICS_SELECTOR) {
            // The player opens the loot analyser with the selector's button, which shows it open.
            ASSERT_TRUE(clickSelectorButton(QStringLiteral("lootAnalyserButton"), true))
                << "the selector's button did not open the loot analyser";
        }
        if (Widget.type == zarno::gamewindow::SKILLS) {
            // The rows the widget opens with show a value below its base and one with nothing left: the magic level
            // weakened under its base, and no capacity left to carry.
            m_World.broadcast(galleryPlayerData(0) + galleryPlayerSkills(2));
            ASSERT_TRUE(testsupport::waitUntil([this] {
                const auto pPlayer = m_pClient->primaryGameSession()->getPlayerData();
                return pPlayer->getFreeCapacity() == 0 && pPlayer->getSkill(4).Value == 2;
            })) << "the weakened skills did not arrive";
        }
        if (Widget.type == zarno::gamewindow::PARTY_HUNT_ANALYSER) {
            // The server reports the party's hunt while the analyser is shown.
            m_World.broadcast(galleryPartyHunt());
            ASSERT_TRUE(testsupport::waitUntil([this] {
                return m_pClient->primaryGameSession()->getPartyHuntStorage()->members().size() == 2;
            })) << "the party's hunt did not arrive";
        }
        snap(QString::fromLatin1(Widget.name));
        if (Widget.type == zarno::gamewindow::SKILLS) {
            m_World.broadcast(galleryPlayerData() + galleryPlayerSkills());
            ASSERT_TRUE(testsupport::waitUntil([this] {
                return m_pClient->primaryGameSession()->getPlayerData()->getFreeCapacity() > 0;
            })) << "the player's capacity did not come back";
        }
        if (Widget.type == zarno::gamewindow::UNJUSTIFIED_POINTS) {
            // The skull goes again, so that the later pictures show the player as before.
            m_World.broadcast(galleryPlayerSkull(0));
            ASSERT_TRUE(waitForItemProperty(QStringLiteral("currentSkull"), "source", [](const QVariant& Source) {
                return Source.toUrl().isEmpty();
            })) << "the player's skull stayed";
        }
        if (Widget.type == zarno::gamewindow::ANALYTICS_SELECTOR) {
            ASSERT_TRUE(clickSelectorButton(QStringLiteral("lootAnalyserButton"), false))
                << "the selector's button did not close the loot analyser";
        }
        toggle();
    }
    // The depot search as the server opens it with its search result: what the depot holds, by type.
    {
        testsupport::TFakeServerMessage Result(148);
        Result.u16(4);
        Result.u16(Starter::GoldCoin).u16(1234);
        Result.u16(GalleryReedVest).u16(2);
        Result.u16(GalleryBrambleMail).u16(1);
        Result.u16(GalleryMendingDraught).u16(85);
        m_World.broadcast(Result.bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return pWidgets->depotSearchWidgetController() != nullptr; }))
            << "the search result opened no depot search";
        ASSERT_NO_FATAL_FAILURE(chooseFirstCategory(QStringLiteral("widget-depot-search")));
        snap(QStringLiteral("widget-depot-search"));
        m_World.broadcast(testsupport::TFakeServerMessage(154).bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return pWidgets->depotSearchWidgetController() == nullptr; }));
    }

    // The player trade as the server opens it: the player's offer of two objects and the partner's counter offer.
    {
        using testsupport::TFakeServerMessage;
        TFakeServerMessage Own(125);
        Own.string(GalleryCharacters.front().toLatin1()).u8(2);
        Own.u16(Starter::PlainObject).u16(Starter::CumulativeObject).u8(12);
        TFakeServerMessage Counter(126);
        Counter.string(GalleryCharacters[1].toLatin1()).u8(1).u16(Starter::GoldCoin).u8(100);
        m_World.broadcast(Own.bytes() + Counter.bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return pWidgets->playerTradeController() != nullptr; }))
            << "the trade offers opened no player trade";
        snap(QStringLiteral("widget-player-trade"));
        m_World.broadcast(TFakeServerMessage(127).bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return pWidgets->playerTradeController() == nullptr; }));
    }

    // The NPC trade widget as a trader's offer fills it: three goods in gold, the first picked, its name planted.
    testsupport::TFakeServerMessage TraderOffer(122);
    TraderOffer.string("Mirela Quillon").u16(0).string("").u16(3);
    TraderOffer.u16(Starter::PlainObject).u8(0).string(galleryPlanted(QStringLiteral("iron lantern")).toLatin1());
    TraderOffer.u32(150).u32(10).u32(4);
    TraderOffer.u16(Starter::CumulativeObject).u8(1).string("lamp oil").u32(0).u32(3).u32(1);
    TraderOffer.u16(Starter::HangableObject).u8(0).string("brass hook").u32(900).u32(40).u32(0);
    m_World.broadcast(testsupport::TFakeServerMessage(238).u8(0).u64(1234567).bytes() + TraderOffer.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto* pTrade = pWidgets->npcTradeController();
        return pTrade != nullptr && pTrade->traderInventoryProxyModel()->rowCount() == 3;
    })) << "the trader's offer opened no goods list";
    pWidgets->npcTradeController()->traderObjectSelected(Starter::PlainObject, 0);
    snap(QStringLiteral("widget-npc-trade-goods"));
    m_World.broadcast(testsupport::TFakeServerMessage(124).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWidgets->npcTradeController() == nullptr; }));

    // A container of the server in two pages: five of six objects on the first, the container's own object above.
    testsupport::TFakeServerMessage Container(110);
    // The container's name is planted: its caption and the caption's tooltip show it as written.
    Container.u8(0).u16(Starter::ContainerObject).u8(0);
    Container.string(galleryPlanted(QStringLiteral("mossy satchel")).toLatin1()).u8(5);
    Container.boolean(true).boolean(true).boolean(true).boolean(true).u16(6).u16(0).u8(5);
    Container.u16(Starter::PlainObject).u16(Starter::CumulativeObject).u8(17).u16(Starter::PlainObject);
    Container.u16(Starter::PlainObject).u16(Starter::PlainObject).u8(0).u8(0);
    m_World.broadcast(Container.bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto& Containers = m_pClient->m_pContainerStorageController->containerControllers();
        return Containers.count(0) != 0 && Containers.at(0)->sidebarId() != zarno::gamewindow::NoSidebarId;
    })) << "the container opened no widget";
    snap(QStringLiteral("widget-container"));
    m_World.broadcast(testsupport::TFakeServerMessage(111).u8(0).bytes());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->m_pContainerStorageController->containerControllers().empty(); }));

    // The depot search's detail face, opened by the server's answer for gold coins: two stacks in the depot, one in
    // the store inbox and a count in the supply stash.
    testsupport::TFakeServerMessage Found(153);
    Found.u16(Starter::GoldCoin).u32(137).u8(2).u16(Starter::GoldCoin).u8(100).u16(Starter::GoldCoin).u8(37);
    Found.u32(5).u8(1).u16(Starter::GoldCoin).u8(5);
    Found.u8(1).u16(Starter::GoldCoin).u32(1234567);
    m_World.broadcast(Found.bytes());
    const auto detailFace = [this] {
        return zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("detailFace"));
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return detailFace() != nullptr && detailFace()->isVisible(); }))
        << "the depot search's answer showed no detail face";
    snap(QStringLiteral("widget-depot-search-detail"));
    m_World.broadcast(testsupport::TFakeServerMessage(154).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return detailFace() == nullptr; }));

    // The player's own hotkeys for the custom hotkeys page: a greeting said at once and a potion used on himself.
    {
        zarno::config::THotkeyOptions Hotkeys = m_pOptions->getHotkeyOptions();
        const bool ChatModeOn = m_pOptions->getChatOptions().chatModeOn;
        zarno::config::TZarnoHotkeyActionSetting Greeting;
        Greeting.setChatText(QStringLiteral("Fair winds, all!"), true);
        zarno::config::TZarnoHotkeyActionSetting Draught;
        Draught.setUseObject(static_cast<quint16>(GalleryMendingDraught));
        Draught.useType = zarno::config::EHotkeyUseObjectType::UseOnYourself;
        const QString& Preset = Hotkeys.currentHotkeySetName;
        Hotkeys.setKeyBinding(Preset, ChatModeOn, QKeySequence(QStringLiteral("Ctrl+G")), Greeting);
        Hotkeys.setKeyBinding(Preset, ChatModeOn, QKeySequence(QStringLiteral("Shift+F9")), Draught);
        m_pOptions->setHotkeyOptions(Hotkeys);
    }
    // The options as the start screen's button opens them, then each page.
    const auto& pOptions = m_pClient->m_pOptionsMenuDialogController;
    ASSERT_NE(pOptions, nullptr);
    m_pClient->m_pGameWindowController->optionsPressed();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pOptions->dialogItem() != nullptr; })) << "no options dialog";
    const QMetaEnum Pages = QMetaEnum::fromType<zarno::gamewindow::TOptionsMenuDialogController::EDialogCategories>();
    for (int Index = 0; Index < Pages.keyCount(); ++Index) {
        const auto Page = static_cast<zarno::gamewindow::TOptionsMenuDialogController::EDialogCategories>(Pages.value(Index));
        if (Page == zarno::gamewindow::TOptionsMenuDialogController::NoCategoryInitialState) {
            continue;
        }
        // The basic page as a new player sees it; every other page with the advanced options on, whose menu lists
        // them all.
        pOptions->setShowAdvancedOptions(Page != zarno::gamewindow::TOptionsMenuDialogController::Basic);
        pOptions->setDialogCategory(Page);
        const QString Name = QStringLiteral("options-%1").arg(QString::fromLatin1(Pages.key(Index)).toLower());
        snap(Name);
        // The notice that sound is off wraps within the page's column, before its scroll bar.
        if (const QQuickItem* pWarning
            = zarno::qmlcomponents::findDescendantItem(pOptions->dialogItem(), QStringLiteral("soundDisabledWarning"));
            pWarning != nullptr && pWarning->isVisible()) {
            const QQuickItem* pColumn = pWarning->parentItem();
            EXPECT_LE(pWarning->mapToItem(pColumn, QPointF(pWarning->property("contentWidth").toReal(), 0)).x(),
                pColumn->width())
                << qPrintable(Name) << ": the sound notice runs past its column";
            // The gallery's client has no audio device, where raising the volume cannot help: the notice says so.
            EXPECT_TRUE(pWarning->property("text").toString().contains(QLatin1String("no audio device")))
                << qPrintable(Name) << ": the sound notice names only the volume";
        }
        // The action-bar page's rows: their first boxes and buttons start in one column after their labels, not
        // each where its label ends.
        using TRowStarts = std::array<const char*, 3>;
        const bool IsActionBarPage = Page == zarno::gamewindow::TOptionsMenuDialogController::ActionBars;
        for (const TRowStarts& Rows :
            { TRowStarts { "showBottomActionBars", "showLeftActionBars", "showRightActionBars" },
                TRowStarts { "clearBottomActionBar1", "clearLeftActionBar1", "clearRightActionBar1" } }) {
            if (!IsActionBarPage) {
                continue;
            }
            std::vector<qreal> Starts;
            for (const char* pRow : Rows) {
                const QQuickItem* pFirst
                    = zarno::qmlcomponents::findDescendantItem(pOptions->dialogItem(), QLatin1String(pRow));
                ASSERT_TRUE(pFirst != nullptr && pFirst->isVisible()) << qPrintable(Name) << ": no row " << pRow;
                Starts.push_back(pFirst->mapToScene(QPointF()).x());
            }
            const auto [Least, Most] = std::minmax_element(Starts.begin(), Starts.end());
            EXPECT_LT(*Most - *Least, 1) << qPrintable(Name) << ": the rows of " << Rows[0] << " start up to "
                                         << (*Most - *Least) << " px apart";
        }
        // A page taller than the page area once more, scrolled to its end.
        QQuickItem* pPageArea
            = zarno::qmlcomponents::findDescendantItem(pOptions->dialogItem(), QStringLiteral("pageArea"));
        if (pPageArea != nullptr && pPageArea->property("contentHeight").toReal() > pPageArea->height()) {
            pPageArea->setProperty("contentY", pPageArea->property("contentHeight").toReal() - pPageArea->height());
            snap(Name + QStringLiteral("-end"));
        }
    }
    // Every page was chosen once: the menu rows of the pages no longer chosen are drawn on the dialog's grey, none
    // black where its highlight was.
    {
        const QImage Frame = m_Window.grabWindow();
        int Rows = 0;
        std::function<void(QQuickItem*)> checkRows = [&](QQuickItem* pItem) {
            if (pItem->objectName().startsWith(QLatin1String("category_")) && pItem->isVisible()) {
                const QQuickItem* pHighlight
                    = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("categoryHighlight"));
                if (pHighlight != nullptr && !pHighlight->isVisible()) {
                    ++Rows;
                    const QPointF Inside = pItem->mapToScene(QPointF(pItem->width() - 6, pItem->height() / 2));
                    EXPECT_NE(Frame.pixelColor(Inside.toPoint()), QColor(Qt::black)) << qPrintable(pItem->objectName());
                }
            }
            for (QQuickItem* pChild : pItem->childItems()) {
                checkRows(pChild);
            }
        };
        checkRows(pOptions->dialogItem());
        EXPECT_GT(Rows, 10) << "the options menu showed too few rows";
    }
    pOptions->setShowAdvancedOptions(false);
    pOptions->aboutDialog().showDialog();
    snap(QStringLiteral("dialog-about"));
    // The licence texts as the about dialog's button shows them.
    pOptions->aboutDialog().requestShowLicensesDialog();
    ASSERT_NE(pOptions->aboutDialog().licensesDialog().dialogItem(), nullptr) << "the licences did not open";
    snap(QStringLiteral("dialog-edit-text-read-only"));
    pOptions->aboutDialog().licensesDialog().closeDialog();
    pOptions->aboutDialog().closeDialog();
    pOptions->closeDialog();

    // The dialogs the server opens get their data from it first; each opens again with it below.
    m_World.broadcast(galleryImbuingDialog());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->imbuingDialogItem() != nullptr; }))
        << "the imbuing data did not open its dialog";
    m_pClient->closeImbuingDialog();

    // The exaltation forge, opened for use by the server's refresh: two rings at tier 1 to fuse, a ring at tier 2 to
    // move onto the ember ring, one history entry; each tab, then a fusion's result.
    m_World.broadcast(galleryExaltationForge());
    auto& Forge = m_pClient->exaltationForge();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Forge.dialogItem() != nullptr; })) << "the refresh opened no forge";
    using TForge = zarno::gamewindow::TExaltationForgeDialogController;
    const std::pair<const char*, TForge::EDialogTab> ForgeTabs[] = { { "dialog-exaltation-forge-fusion", TForge::Fusion },
        { "dialog-exaltation-forge-transfer", TForge::Transfer },
        { "dialog-exaltation-forge-conversion", TForge::Conversion },
        { "dialog-exaltation-forge-history", TForge::History } };
    for (const auto& Tab : ForgeTabs) {
        Forge.requestTabSwitch(Tab.second);
        if (Tab.second == TForge::Fusion) {
            Forge.fusionPage().fusionObjectSelected(Starter::UpgradeableObject, 1);
        } else if (Tab.second == TForge::Transfer) {
            Forge.transferPage().sourceSelected(Starter::UpgradeableObject, 2);
            Forge.transferPage().targetSelected(GalleryEmberRing);
            const auto* pTargets
                = qobject_cast<const QAbstractItemModel*>(Forge.transferPage().targetObjectsModel().value<QObject*>());
            EXPECT_TRUE(pTargets != nullptr && pTargets->rowCount() == 1) << "the transfer lists no target";
        }
        snap(QString::fromLatin1(Tab.first));
    }
    m_World.broadcast(testsupport::TFakeServerMessage(138)
                          .u8(0).boolean(false).boolean(true)
                          .u16(Starter::UpgradeableObject).u8(1).u16(Starter::UpgradeableObject).u8(2)
                          .u8(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Forge.resultDialog().dialogItem() != nullptr; }));
    finishAnimations(Forge.resultDialog().dialogItem());
    ASSERT_TRUE(Forge.resultDialog().dialogItem()->property("animationDone").toBool())
        << "the fusion's result is still being shown";
    snap(QStringLiteral("dialog-exaltation-result"));
    Forge.requestClose();

    // The prey dialog on both tabs and the prey widget, once the server has described every prey slot.
    m_World.broadcast(galleryPreyData());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto pSession = m_pClient->primaryGameSession();
        return pSession && pSession->getPreyStorage()->isPreyDataComplete()
            && pSession->getPreyHuntingTaskStorage()->preyHuntingTaskTokensAmount() == 1250;
    })) << "the prey data did not arrive";
    auto& Prey = m_pClient->preyDialog();
    Prey.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Prey.dialogItem(), nullptr) << "the prey dialog did not open";
    snap(QStringLiteral("dialog-prey-creatures"));
    Prey.requestTabSwitch(zarno::gamewindow::TPreyDialogController::HuntingTasks);
    snap(QStringLiteral("dialog-prey-hunting-tasks"));
    Prey.requestClose();
    const auto togglePrey = [&] {
        m_pClient->m_pSidebarWidgetsManager->handleGameAction(
            std::make_shared<zarno::input::TGameActionToggleWidget>(zarno::gamewindow::PREY, quint8(0)));
    };
    togglePrey();
    snap(QStringLiteral("widget-prey-slots"));
    togglePrey();

    // A few news entries and events of our own for the news dialog and the calendar.
    m_pClient->m_pNewsStorage->handleReceivedNewsData(
        zarno::news::newsDataFromJson(QJsonDocument::fromJson(GalleryNews)));
    const QDate Today = QDate::currentDate();
    zarno::news::TEventInformation Fair;
    Fair.name = QStringLiteral("Mossfen Fair");
    Fair.description = QStringLiteral("Stalls and music in Mossfen.");
    Fair.startDate = Today.addDays(-1);
    Fair.endDate = Today.addDays(2);
    Fair.displayPriority = 1;
    // The bars carry the dialog's light text, so the events' colours are of the depth a real event list gives.
    Fair.primaryColor = QColor("#1f4a66");
    Fair.secondaryColor = QColor("#14303f");
    zarno::news::TEventInformation Snow = Fair;
    Snow.name = QStringLiteral("Snow Season");
    Snow.primaryColor = QColor("#4f4685");
    Snow.secondaryColor = QColor("#272244");
    Snow.seasonal = true;
    Snow.startDate = Today.addDays(-10);
    Snow.endDate = Today.addDays(10);
    m_pClient->m_pEventsStorage->onEventsUpdated({ Fair, Snow });

    // The reward wall of a running streak on its second day, which is a ready pick-items reward.
    testsupport::TFakeDailyReward FixedReward;
    FixedReward.objects = { { Starter::PlainObject, "ember shard", 0, 3 } };
    FixedReward.preyWildcards = 2;
    testsupport::TFakeDailyReward BoostReward = FixedReward;
    BoostReward.xpBoost = 30;
    testsupport::TFakeDailyReward PickReward;
    PickReward.type = 1;
    PickReward.pickCount = 3;
    PickReward.objects = { { Starter::PlainObject, "ember shard", 1050, 0 },
        { Starter::CumulativeObject, "glow dust", 20, 0 }, { Starter::ContainerObject, "mossy satchel", 1800, 0 } };
    m_World.broadcast(
        testsupport::TFakeServerMessage::dailyRewardBasic(
            { { FixedReward, BoostReward }, { PickReward, PickReward }, { FixedReward, FixedReward },
                { FixedReward, BoostReward }, { PickReward, PickReward }, { FixedReward, FixedReward },
                { FixedReward, BoostReward } },
            { { "Gentle Mending", 1 }, { "Clear Mind", 2 }, { "Swift Recovery", 4 }, { "Deep Rest", 7 } }, 2)
            .bytes()
        + testsupport::TFakeServerMessage::resourceBalance(20, 2).bytes()
        + testsupport::TFakeServerMessage::resourceBalance(21, 1).bytes()
        + testsupport::TFakeServerMessage::dailyRewardHistory(
            { { 1780000000, 0, "Claimed the reward of day 1", 1 }, { 1780003600, 1, "Streak restored", 1 } })
              .bytes()
        + testsupport::TFakeServerMessage::openRewardWall(false, 0, 1, 0, QByteArray(), 2, 1780090000, 0, 1).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->rewardWall().dialogItem() != nullptr; }))
        << "the reward wall did not open on the server's word";
    m_pClient->rewardWall().closeDialog();

    // The coins the store reports, which the character trade and the market show beside their buttons.
    m_World.broadcast(testsupport::TFakeServerMessage::creditBalance(true, 1480, 1400, 80).bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->primaryGameSession()->getStoreStorage()->balance().confirmed == 1400;
    })) << "the coin balance did not arrive";

    for (const TGalleryClient::TDialogRow& Row : TGalleryClient::dialogRows()) {
        if (!QFile::exists(QStringLiteral(":/qml/%1.qml").arg(QLatin1String(Row.document)))) {
            continue;
        }
        TDialogControllerBase* pDialog = Row.controller(*m_pClient);
        ASSERT_NE(pDialog, nullptr) << Row.name;
        pDialog->showDialog();
        EXPECT_TRUE(pDialog->dialogItem() != nullptr && pDialog->dialogItem()->isVisible())
            << Row.name << ": the picture would show no dialog";
        if (!Row.answer.isEmpty()) {
            m_World.broadcast(Row.answer);
            ASSERT_TRUE(testsupport::waitUntil([&] { return Row.answered(*m_pClient); }))
                << Row.name << ": the server's answer did not reach the dialog";
        }
        if (Row.act) {
            Row.act(pDialog->dialogItem());
        }
        snap(QString::fromLatin1(Row.name));
        pDialog->closeDialog();
    }

    // The market as the server opens it at a depot that holds gold coins, then the gold coins picked among the
    // valuables: the offers of other players, one bidder's name planted, and the details the server answers with.
    {
        using testsupport::TFakeServerMessage;
        auto& Market = *m_pClient->m_pMarketController;
        m_World.broadcast(TFakeServerMessage(246).u8(2).u16(1).u16(Starter::GoldCoin).u16(350).bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return Market.dialogItem() != nullptr; }))
            << "the server's market opened no market";
        // The player's picks in the view: the valuables category, then its first row.
        constexpr int Valuables = 15;
        const QList<QObject*> Categories = Market.categories();
        const auto Found = std::find_if(Categories.begin(), Categories.end(),
            [](const QObject* pCategory) { return pCategory->property("categoryIdentifier").toInt() == Valuables; });
        ASSERT_NE(Found, Categories.end()) << "the market lists no valuables";
        QQuickItem* pSelection
            = zarno::qmlcomponents::findDescendantItem(Market.dialogItem(), QStringLiteral("categorySelection"));
        ASSERT_NE(pSelection, nullptr);
        QMetaObject::invokeMethod(pSelection, "selectCategoryAndFilter",
            Q_ARG(QVariant, static_cast<int>(std::distance(Categories.begin(), Found))));
        QMetaObject::invokeMethod(pSelection, "selectItemRow", Q_ARG(QVariant, 0));
        TFakeServerMessage Details(248);
        Details.u16(Starter::GoldCoin);
        for (int Text = 0; Text < 23; ++Text) {
            Details.string(Text == 4 ? "A coin of the realm, taken by every trader." : Text == 14 ? "0.10 oz" : "");
        }
        Details.u8(1).u32(42).u64(4200).u64(120).u64(80).u8(1).u32(17).u64(1530).u64(95).u64(85);
        TFakeServerMessage Offers(249);
        Offers.u8(3).u16(Starter::GoldCoin);
        Offers.u32(2).u32(galleryDaysFromNow(10)).u16(1).u16(500).u64(98).string("Tamsin Vey");
        const QByteArray PlantedBidder = galleryPlanted(QStringLiteral("Corwen Ashdale")).toLatin1();
        Offers.u32(galleryDaysFromNow(20)).u16(2).u16(1200).u64(95).string(PlantedBidder);
        Offers.u32(1).u32(galleryDaysFromNow(25)).u16(3).u16(800).u64(104).string("Ilva Brightwater");
        m_World.broadcast(Details.bytes() + Offers.bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto& Offers = m_pClient->primaryGameSession()->getMarketStorage()->offers();
            return Offers.first.size() + Offers.second.size() == 3;
        })) << "the gold coins' offers did not arrive";
        snap(QStringLiteral("dialog-market"));
        Market.closeDialog();
    }

    // The bug report as a right click on the map asks for it, and as a typo in a line of the console; the server
    // allows the player's reports.
    {
        m_World.broadcast(testsupport::TFakeServerMessage(26).u8(0).bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return m_pClient->primaryGameSession()->getReportingStorage()->bugReportState() == 0;
        })) << "the server's word on bug reports did not arrive";
        auto& BugReport = *m_pClient->m_pBugReportDialogController;
        BugReport.handleGameAction(std::make_shared<zarno::input::TGameActionReportMapBug>(
            zarno::worldmap::TWorldMapCoordinate(GalleryX + 2, GalleryY - 1, GalleryZ)));
        ASSERT_NE(BugReport.dialogItem(), nullptr) << "the map bug opened no bug report";
        snap(QStringLiteral("dialog-bug-report-map"));
        BugReport.handleGameAction(std::make_shared<zarno::input::TGameActionReportTypo>(
            GalleryCharacters[1], QStringLiteral("Fair winds, al.")));
        snap(QStringLiteral("dialog-bug-report-typo"));
        BugReport.closeDialog();
    }

    // The crash report of a crash the last run left behind, with its fields and two log lines.
    {
        // The log lines are the text of an array inside one field, as the crash handler keeps them.
        const QByteArray Fields = R"({"Version": "1.0.0", "OperatingSystem": "Linux", "Renderer": "OpenGL", )"
                                  R"("LogMessages": "[{\"Timestamp\": 1780000000, )"
                                  R"(\"Message\": \"Connected to Brackenmoor\"}, )"
                                  R"({\"Timestamp\": 1780000060, \"Message\": \"The map was drawn\"}]"})";
        auto pCrash = std::make_shared<::shared::TCrashReportData>(Fields);
        auto& CrashReport = *m_pClient->m_pCrashReportDialogController;
        CrashReport.showDialog(pCrash);
        ASSERT_NE(CrashReport.dialogItem(), nullptr) << "the crash report did not open";
        snap(QStringLiteral("dialog-crash-report"));
        CrashReport.closeDialog();
    }

    // The outfit dialog and the podium as the server opens them: the plain outfit worn, the masked one for sale;
    // the podium showing the generated monster and boss.
    {
        m_World.broadcast(galleryOutfitDialog());
        auto& Outfits = *m_pClient->m_pSelectOutfitDialogController;
        ASSERT_TRUE(testsupport::waitUntil([&] { return Outfits.dialogItem() != nullptr; }))
            << "the server's outfits opened no outfit dialog";
        snap(QStringLiteral("dialog-select-outfit"));
        Outfits.closeDialog();
        m_World.broadcast(galleryPodiumDialog());
        auto& Podium = *m_pClient->m_pConfigureCreaturePodiumDialogController;
        ASSERT_TRUE(testsupport::waitUntil([&] { return Podium.dialogItem() != nullptr; }))
            << "the server's podium opened no podium dialog";
        snap(QStringLiteral("dialog-podium"));
        Podium.closeDialog();
    }

    // The dialogs a server's message opens: the outfit memorial, an inspected object (asked for by the inspect
    // action) and an inspected player, a modal dialog of choices, a house's guest list, and two tutorial hints.
    {
        using testsupport::TFakeServerMessage;
        const auto names = [](TFakeServerMessage& Message, const QStringList& Names) -> TFakeServerMessage& {
            Message.u16(static_cast<quint16>(Names.size()));
            for (const QString& Name : Names) {
                Message.string(Name.toLatin1());
            }
            return Message;
        };
        TFakeServerMessage Memorial(176);
        Memorial.u32(150000000).u32(300000000).u32(500000000);
        names(Memorial, {});
        names(Memorial, { GalleryCharacters[2] });
        names(Memorial, { GalleryCharacters.front(), GalleryCharacters[1] });
        Memorial.u16(30).u16(2).u16(45).u16(3).u16(60).u16(5);
        names(Memorial, { GalleryCharacters[1] });
        names(Memorial, {});
        names(Memorial, {});
        TFakeServerMessage InspectedObject(118);
        InspectedObject.u8(0).u8(0).u32(0).u8(2);
        for (int Copy = 0; Copy < 2; ++Copy) {
            InspectedObject.string("lantern of dusk").u16(Starter::PlainObject).u8(0);
            InspectedObject.u8(2).string("Weight").string("8.00 oz").string("Imbuement Slots").string("1");
        }
        TFakeServerMessage InspectedPlayer(118);
        InspectedPlayer.u8(1).u8(0).u32(GalleryPlayerId + 1).u8(1);
        InspectedPlayer.u8(9).string("ring of embers").u16(Starter::PlainObject).u8(0).u8(1).string("Level").string("8");
        InspectedPlayer.string(GalleryCharacters[1].toLatin1()).u16(Starter::PlainOutfit).u8(20).u8(40).u8(60).u8(80);
        InspectedPlayer.u8(0).u8(2).string("Level").string("28").string("Vocation").string("Knight");
        // The server names the question and its answers: the caption and a button carry planted names.
        TFakeServerMessage Modal(250);
        Modal.u32(7).string(galleryPlanted(QStringLiteral("Ferry of Saltmere")).toLatin1());
        Modal.string("Where shall the ferry take you?");
        Modal.u8(2).string(galleryPlanted(QStringLiteral("Sail")).toLatin1()).u8(1).string("Stay").u8(2);
        Modal.u8(4).string("Brackenmoor").u8(1).string("Thornvale").u8(2).string("Morvale").u8(3);
        Modal.string("Emberhold").u8(4).u8(2).u8(1).boolean(false);
        // A question of any length: the long one scrolls inside the dialog, above the choices and buttons.
        QByteArray Tale;
        for (int Line = 1; Line <= 200; ++Line) {
            Tale += QByteArray("Line ") + QByteArray::number(Line) + " of the ferryman's tale.\n";
        }
        TFakeServerMessage LongModal(250);
        LongModal.u32(8).string("Ferry of Saltmere").string(Tale.trimmed());
        LongModal.u8(2).string("Sail").u8(1).string("Stay").u8(2);
        LongModal.u8(4).string("Brackenmoor").u8(1).string("Thornvale").u8(2).string("Morvale").u8(3);
        LongModal.string("Emberhold").u8(4).u8(2).u8(1).boolean(false);
        const QByteArray Guests = (GalleryCharacters[1] + "\n" + GalleryCharacters[2]).toLatin1();
        const std::pair<const char*, QByteArray> Opened[] = {
            { "dialog-outfit-memorial-owners", Memorial.bytes() },
            { "dialog-inspect-object-details", InspectedObject.bytes() },
            { "dialog-inspect-player-equipment", InspectedPlayer.bytes() },
            { "dialog-server-modal-choices", Modal.bytes() },
            { "dialog-server-modal-long-text", LongModal.bytes() },
            { "dialog-edit-text-list", TFakeServerMessage(151).u8(1).u32(12).string(Guests).bytes() },
            { "dialog-tutorial-hint-arrival", TFakeServerMessage(220).u8(7).bytes() },
            { "dialog-tutorial-welcome", TFakeServerMessage(220).u8(2).bytes() },
        };
        const std::vector<TDialogControllerBase*> Dialogs = { m_pClient->m_pOutfitMemorialDialogController.get(),
            m_pClient->m_pInspectObjectDialogController.get(), m_pClient->m_pInspectPlayerDialogController.get(),
            m_pClient->m_pServerModalDialogController.get(), m_pClient->m_pServerModalDialogController.get(),
            m_pClient->m_pEditTextController.get(),
            m_pClient->m_pTutorialHintDialogController.get(), m_pClient->m_pTutorialHintDialogController.get() };
        for (std::size_t Index = 0; Index < std::size(Opened); ++Index) {
            TDialogControllerBase& Dialog = *Dialogs[Index];
            if (&Dialog == m_pClient->m_pInspectObjectDialogController.get()) {
                m_pClient->m_pInspectObjectDialogController->handleGameAction(
                    std::make_shared<zarno::input::TGameActionInspectObject>(
                        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
                            zarno::worldmap::TWorldMapCoordinate(GalleryX + 1, GalleryY, GalleryZ))));
            }
            m_World.broadcast(Opened[Index].second);
            ASSERT_TRUE(testsupport::waitUntil([&] {
                return Dialog.dialogItem() != nullptr && Dialog.dialogItem()->isVisible();
            })) << Opened[Index].first << ": the server's message opened no dialog";
            // The welcome's cards fade in one after the other.
            finishAnimations(Dialog.dialogItem());
            snap(QString::fromLatin1(Opened[Index].first));
            Dialog.closeDialog();
        }
    }

    // The dialogs a game action of the client opens: the minimap's marker editing, the ignore list with entries of
    // the player's, and the amount of a stack to stow.
    {
        m_pClient->m_pWhiteBlacklist->addBlacklistEntry(GalleryCharacters[1], true);
        m_pClient->m_pWhiteBlacklist->addBlacklistEntry(QStringLiteral("Grell Vantor"), false);
        m_pClient->m_pWhiteBlacklist->addWhitelistEntry(GalleryCharacters.front(), false);
        const auto pStow = std::make_shared<zarno::input::TGameActionStashStowStack>(
            std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(0, 2),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(Starter::CumulativeObject)),
            37);
        auto& Client = *m_pClient;
        const std::tuple<const char*, TDialogControllerBase*, std::function<void()>> Opened[] = {
            { "dialog-edit-minimap-marker-symbol", Client.m_pEditMinimapMarkerDialogController.get(),
                [&] {
                    Client.m_pEditMinimapMarkerDialogController->handleGameAction(
                        std::make_shared<zarno::input::TGameActionShowDialogEditMinimapMarker>(
                            zarno::worldmap::TWorldMapCoordinate(GalleryX + 4, GalleryY - 3, GalleryZ), 4,
                            QStringLiteral("Ferry pier"), QDateTime()));
                } },
            { "dialog-white-black-list-entries", Client.m_pWhiteBlacklistDialogController.get(),
                [&] {
                    Client.m_pWhiteBlacklistDialogController->handleGameAction(
                        std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                            zarno::input::GAMEACTION_ShowIgnoreList));
                } },
            { "dialog-select-amount-stow", Client.m_pSelectObjectAmountDialogController.get(),
                [&] {
                    Client.m_pSelectObjectAmountDialogController->handleGameAction(
                        std::make_shared<zarno::input::TGameActionStashOpenStowStackDialog>(pStow));
                } },
        };
        for (const auto& [pName, pDialog, open] : Opened) {
            open();
            ASSERT_TRUE(pDialog->dialogItem() != nullptr && pDialog->dialogItem()->isVisible())
                << pName << ": the game action opened no dialog";
            snap(QString::fromLatin1(pName));
            pDialog->closeDialog();
        }
    }

    // The quest log as the server fills it: its lines ordered by name, a completed one marked.
    {
        auto& QuestLog = m_pClient->questLog();
        QuestLog.showDialog();
        m_World.broadcast(testsupport::TFakeServerMessage(240)
                              .u16(3)
                              .u16(12).string("The Sunken Ferry").boolean(false)
                              .u16(13).string("Moss and Ember").boolean(false)
                              .u16(9).string("A Lantern for the Fens").boolean(true)
                              .bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return QuestLog.questLines().size() == 3; }))
            << "the quest log did not arrive";
        snap(QStringLiteral("dialog-quest-log-lines"));
        // A line chosen and then left by choosing the next is drawn on the list's colour again, not black.
        {
            QQuickItem* pLines
                = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("questLineList"));
            ASSERT_NE(pLines, nullptr) << "no quest line list";
            QQuickItem* pView = pLines;
            while (pView->parentItem() != nullptr && !pView->property("selectedLineRow").isValid()) {
                pView = pView->parentItem();
            }
            // A line is chosen by its identifier.
            const auto lineId = [&QuestLog](int Row) { return QuestLog.questLines().at(Row)->property("questLineID"); };
            ASSERT_TRUE(pView->setProperty("selectedLineId", lineId(0)));
            testsupport::processEventsFor(100);
            m_Window.grabWindow();
            ASSERT_TRUE(pView->setProperty("selectedLineId", lineId(1)));
            testsupport::processEventsFor(100);
            QQuickItem* pFirst = nullptr;
            QMetaObject::invokeMethod(pLines, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pFirst), Q_ARG(int, 0));
            ASSERT_NE(pFirst, nullptr);
            const QImage Frame = m_Window.grabWindow();
            const QPointF Inside = pFirst->mapToScene(QPointF(pFirst->width() - 6, pFirst->height() / 2));
            EXPECT_NE(Frame.pixelColor(Inside.toPoint()), QColor(Qt::black)) << "the quest line left was drawn black";
        }
        QuestLog.closeDialog();
    }

    // The highscores dialog with a page from the server: the own character's row stands out, loyalty titles shown.
    {
        auto& Highscores = m_pClient->highscores();
        Highscores.handleGameAction(std::make_shared<zarno::input::TGameActionOpenHighscoresDialog>());
        testsupport::TFakeServerMessage Page(177);
        Page.u8(0)
            .u8(2).string("Brackenmoor").string("Mossfen")
            .string("Brackenmoor")
            .u8(2).u8(0).u8(1)
            .u8(0)
            .u8(2).u32(0xFFFFFFFFu).string("All vocations").u32(1).string("Knights")
            .u32(0xFFFFFFFFu)
            .u8(2).u8(0).string("Experience Points").u8(6).string("Fishing")
            .u8(0)
            .u16(2).u16(14);
        const struct
        {
            quint32 rank;
            const char* name;
            const char* title;
            quint8 vocation;
            quint16 level;
            bool own;
            quint64 points;
        } Rows[] = {
            { 21, "Ilva Brightwater", "Warden of the Fens", 13, 212, false, 148203377 },
            { 22, "Tobias Fenwright", "", 2, 205, false, 134660012 },
            { 23, "Orrin Talvesk", "Ferry Keeper", 11, 201, true, 127003918 },
            { 24, "Mira Quellstone", "Moss Sage", 4, 198, false, 119550270 },
            { 25, "Corwen Ashdale", "", 12, 190, false, 105990801 },
        };
        Page.u8(static_cast<quint8>(std::size(Rows)));
        for (const auto& Row : Rows) {
            Page.u32(Row.rank).string(Row.name).string(Row.title).u8(Row.vocation).string("Brackenmoor")
                .u16(Row.level).boolean(Row.own).u64(Row.points);
        }
        // Refreshed half an hour ago by the client's own clock.
        Page.u8(2).boolean(true).u8(1).u32(static_cast<quint32>(QDateTime::currentSecsSinceEpoch() - 1800));
        m_World.broadcast(Page.bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return !Highscores.showLoadingComponent(); }))
            << "the highscores page did not arrive";
        snap(QStringLiteral("dialog-highscores-page"));
        Highscores.closeDialog();
    }

    // The store with what the server sends it: the home page with banners, featured offers and categories, then a
    // category's offers with the second one on sale and chosen, then a page of the coin history.
    {
        using testsupport::TFakeServerMessage;
        const auto quantity = [](quint32 OfferId, quint16 Amount, quint32 Price, quint32 BasePrice = 0) {
            testsupport::TFakeStoreQuantity Quantity;
            Quantity.offerId = OfferId;
            Quantity.quantity = Amount;
            Quantity.price = Price;
            if (BasePrice != 0) {
                Quantity.highlight = 2;
                Quantity.saleEnd = galleryDaysFromNow(5);
                Quantity.basePrice = BasePrice;
            }
            return Quantity;
        };
        const auto offer = [](const QByteArray& Name, std::vector<testsupport::TFakeStoreQuantity> Quantities,
                               const QByteArray& Image) {
            testsupport::TFakeStoreOffer Offer;
            Offer.name = Name;
            Offer.quantities = std::move(Quantities);
            Offer.image = Image;
            return Offer;
        };
        const std::vector<testsupport::TFakeStoreOffer> Lights = {
            offer("Ferryman's Lantern", { quantity(501, 1, 250) }, "lantern.png"),
            offer("Moss Flask", { quantity(511, 1, 90, 120), quantity(512, 5, 400, 600) }, "flask.png"),
            offer("Ember Candle Set", { quantity(521, 3, 150) }, "candles.png"),
        };
        testsupport::TFakeStoreTarget LightsPage;
        LightsPage.kind = 2;
        LightsPage.name = "Lanterns and Lights";
        m_World.broadcast(TFakeServerMessage::creditBalance(true, 1480, 1400, 80).bytes()
            + TFakeServerMessage::storeCategories({ { "Lanterns and Lights", 2, { "lights.png" }, {} },
                                                      { "Ferry Passes", 1, { "passes.png" }, {} },
                                                      { "Moorland Mounts", 0, { "mounts.png" }, {} } })
                  .bytes()
            + TFakeServerMessage::storeOffers("Home", Lights, 0, 0, {}, {}, {},
                { { "banner-lights.png", LightsPage }, { "banner-passes.png", {} } }, 5)
                  .bytes());
        const auto pStore = m_pClient->primaryGameSession()->getStoreStorage();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return pStore->categories().size() == 3 && pStore->featuredOffers().size() == 2;
        })) << "the store's home page did not arrive";
        auto& Store = m_pClient->store();
        Store.showDialog();
        // The banner and the pictures come from the picture server, not the failed-picture cross. The first banner
        // shown is drawn at random, so any banner counts.
        const auto picturesServed = [this](const QString& PathStart) {
            return testsupport::waitUntil([&] {
                const auto& Requests = m_StorePictures.requests();
                return m_StorePictures.openRequestCount() == 0
                    && std::any_of(Requests.begin(), Requests.end(), [&](const testsupport::TFakeHttpRequest& Request) {
                           return Request.path.startsWith(PathStart);
                       });
            });
        };
        EXPECT_TRUE(picturesServed(QStringLiteral("/store/banner-"))) << "no banner was asked for";
        EXPECT_TRUE(picturesServed(QStringLiteral("/store/13/lights.png"))) << "no category picture was asked for";
        snap(QStringLiteral("dialog-store-home"));

        m_World.broadcast(TFakeServerMessage::storeOffers("Lanterns and Lights", Lights, 0, 511).bytes()
            + TFakeServerMessage::offerDescription(
                511, "A flask of moss tea that warms a traveller through the longest ferry crossing.")
                  .bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return Store.selectedCategoryName() == QStringLiteral("Lanterns and Lights");
        })) << "the store's offers did not arrive";
        EXPECT_TRUE(picturesServed(QStringLiteral("/store/64/flask.png"))) << "no offer picture was asked for";
        snap(QStringLiteral("dialog-store-offers"));

        // The history button turns the page and asks for the first page of entries.
        QQuickItem* pHistoryButton
            = zarno::qmlcomponents::findDescendantItem(Store.dialogItem(), QStringLiteral("historyButton"));
        ASSERT_NE(pHistoryButton, nullptr);
        QMetaObject::invokeMethod(pHistoryButton, "clicked");
        m_World.broadcast(TFakeServerMessage::transactionHistory(0, 2,
            { { 31, 1780000000, 0, -250, 0, "Ferryman's Lantern", true },
                { 30, 1779900000, 0, 1500, 0, "Bought 1500 coins", false },
                // Each change shows its own currency's coin: transferable and tournament coins theirs.
                { 29, 1779850000, 0, 300, 1, "Bought 300 transferable coins", false },
                { 28, 1779820000, 0, -2, 2, "Entry to the harbour tournament", false },
                // The server's description holds the planted name: the page shows it as written.
                { 27, 1779800000, 1, -90, 0, "Gift to " + GalleryCharacters[1].toLatin1(), true } })
                              .bytes());
        ASSERT_TRUE(testsupport::waitUntil([&] { return pStore->transactionHistory().entries.size() == 5; }))
            << "the coin history did not arrive";
        snap(QStringLiteral("dialog-store-history"));
        Store.closeDialog();
    }

    // The team finder's own team and team list from the server, shown by the social dialog's tab pages, each page's
    // document placed alone over the window; the teams are for levels 5 to 60, which holds the player's level 8.
    testsupport::TFakeTeamFinderSettings OwnTeam;
    OwnTeam.minimumLevel = 5;
    OwnTeam.maximumLevel = 60;
    OwnTeam.vocationMask = 0x1E;
    OwnTeam.teamSize = 5;
    OwnTeam.freeSlots = 2;
    OwnTeam.startTime = 1;
    OwnTeam.activityType = 1;
    // The boss of the generated static data, which takes the place of the race tables above once the assets load.
    OwnTeam.first = 2;
    testsupport::TFakeTeamFinderTeam Hunt { 12, "Mira Quellstone", OwnTeam, 1 };
    Hunt.settings.activityType = 4;
    Hunt.settings.vocationMask = 0x06;
    testsupport::TFakeTeamFinderTeam Boss { 13, "Tobias Fenwright", OwnTeam, 0 };
    Boss.settings.teamSize = 0xFFFF;
    m_World.broadcast(testsupport::TFakeServerMessage::teamFinderTeamLeader(OwnTeam,
                          { { 1, "Orrin Talvesk", 28, 1, 3 }, { 2, "Mira Quellstone", 40, 4, 1 },
                              { 3, "Tobias Fenwright", 12, 2, 2 } })
                          .bytes()
        + testsupport::TFakeServerMessage::teamFinderTeamMember({ Hunt, Boss }).bytes() + galleryFriendData());
    // The bestiary's classifications and the bonus effects, one locked and one assigned, for the cyclopedia's tabs.
    m_World.broadcast(galleryBestiaryData());
    // The starter house as the player's own, with a transfer offered to another character.
    m_World.broadcast(testsupport::TFakeServerMessage(199)
                          .u16(1)
                          .u32(1).boolean(true).u8(3)
                          .string("Orrin Talvesk").u32(1790000000).boolean(true).u8(0).u8(0)
                          .u32(1790500000).string("Mira Quellstone").boolean(false).u64(150000).boolean(false)
                          .u8(0)
                          .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->cyclopedia().housesTab().proxy().housesModel().rowCount() == 1
            && m_pClient->primaryGameSession()->getHousesStorage()->houseInformation(1).state == 3;
    })) << "the house data did not arrive";
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_pClient->cyclopedia().bonusEffectsTab().monsterBonusEffects().size() == 2
            && m_pClient->primaryGameSession()->getMonsterRaceStorage()->monsterClassificationSummary().size() == 3;
    })) << "the bestiary's data did not arrive";
    // The player's skill wheel with a socketed gem and four more, and unrevealed gems of each quality; the wheel being
    // edited starts as the server's, as the skill-wheel dialog makes it.
    {
        testsupport::TFakeServerMessage Wheel(95);
        Wheel.u32(GalleryPlayerId).boolean(true).u8(1).u8(3).u16(40).u16(0);
        for (int Tile = 0; Tile < 36; ++Tile) {
            Wheel.u16(0);
        }
        Wheel.u16(0).u8(1).u8(2);
        Wheel.u8(5);
        Wheel.u8(1).boolean(false).u8(0).u8(0).u8(31);
        Wheel.u8(2).boolean(false).u8(2).u8(1).u8(31).u8(32);
        Wheel.u8(3).boolean(true).u8(2).u8(2).u8(30).u8(7).u8(4);
        Wheel.u8(4).boolean(false).u8(1).u8(1).u8(7).u8(31);
        Wheel.u8(5).boolean(false).u8(3).u8(0).u8(32);
        m_World.broadcast(Wheel.bytes() + testsupport::TFakeServerMessage::resourceBalance(81, 3).bytes()
            + testsupport::TFakeServerMessage::resourceBalance(82, 1).bytes()
            + testsupport::TFakeServerMessage::resourceBalance(83, 0).bytes());
        const auto pWheel = m_pClient->primaryGameSession()->getCharacterConfigurationManager()->getSkillWheelStorage();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return pWheel->getGemInventory().size() == 5 && pWheel->getUnrevealedGems(0) == 3;
        })) << "the skill wheel did not arrive";
        pWheel->setCurrentSkillWheel(*pWheel->getServerSkillWheel());
    }
    // The bosstiary's grades, three bosses of the three rarities and the boss slots: the first slot holds a boss,
    // the second is open with two bosses to choose from, and the generated boss is boosted.
    testsupport::TFakeServerMessage Grades(97);
    for (const quint16 Value : { 5, 15, 30, 10, 30, 60, 1, 3, 5, 10, 30, 60, 20, 50, 100, 40, 80, 160 }) {
        Grades.u16(Value);
    }
    m_World.broadcast(Grades.bytes()
        + testsupport::TFakeServerMessage(115)
              .u16(3)
              .u32(2).u8(0).u32(12).u8(1).boolean(true)
              .u32(901).u8(1).u32(64).u8(3).boolean(false)
              .u32(902).u8(2).u32(0).u8(0).boolean(false)
              .bytes()
        + testsupport::TFakeServerMessage(98)
              .u32(420).u32(1000).u16(25).u16(30)
              .boolean(true).u32(901).u8(1).u32(64).u16(25).u8(0).u8(3).u32(1500000).boolean(false)
              .boolean(true).u32(0)
              .boolean(true).u32(2).u8(0).u32(12).u16(50).u8(2).u8(1).u32(0).boolean(true)
              .boolean(true).u16(2).u32(2).u8(0).u32(902).u8(2)
              .bytes());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto pBosstiary = m_pClient->primaryGameSession()->getBosstiaryStorage();
        return pBosstiary->bosstiaryEntries().size() == 3 && pBosstiary->bossSlots().assignableBosses.size() == 2;
    })) << "the bosstiary's data did not arrive";
    // The social dialog at each of its tabs, as its button and hotkeys open it: every page in the dialog's own page
    // area.
    {
        using Social = zarno::gamewindow::TSocialDialogController;
        const std::pair<const char*, Social::EDialogTab> SocialTabs[] = { { "dialog-social", Social::FriendList },
            { "tab-friends-invites", Social::Invites }, { "tab-friends-account-search", Social::AccountSearch },
            { "tab-friends-badges", Social::Badges }, { "tab-friends-configuration", Social::FriendsConfiguration },
            { "tab-team-join", Social::JoinTeam }, { "tab-team-assemble", Social::AssembleTeam } };
        auto& Dialog = m_pClient->social();
        for (const auto& [pName, Tab] : SocialTabs) {
            Dialog.showDialog(Tab);
            ASSERT_NE(Dialog.dialogItem(), nullptr) << pName;
            if (Tab == Social::AccountSearch) {
                // The search's answer, as the server sends it once the player searched on the open tab.
                QObject* pSearch = Dialog.property("accountSearchController").value<QObject*>();
                m_World.broadcast(galleryAccountSearch());
                ASSERT_TRUE(testsupport::waitUntil([&] { return pSearch->property("showAccountInfo").toBool(); }))
                    << "the account search's answer did not arrive";
            }
            snap(QString::fromLatin1(pName));
            // Without a chosen start time its "not selected" text is said once, not on both time lines.
            if (Tab == Social::JoinTeam || Tab == Social::AssembleTeam) {
                const QQuickItem* pDate
                    = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("localDate"));
                const QQuickItem* pTime
                    = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("serverTime"));
                ASSERT_TRUE(pDate != nullptr && pTime != nullptr) << pName;
                EXPECT_FALSE(pTime->isVisible() && pTime->property("text") == pDate->property("text"))
                    << pName << " says " << qPrintable(pDate->property("text").toString()) << " twice";
            }
        }
        Dialog.closeDialog();
    }
    // The skill-wheel dialog as the server's wheel opens it at the wheel, then at the gem atelier. The notice that
    // the presets were adjusted is answered by its Ok button, as the player answers it.
    {
        using Wheel = zarno::gamewindow::TSkillWheelDialogController;
        auto& SkillWheel = *m_pClient->m_pSkillWheelDialogController;
        SkillWheel.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::GAMEACTION_ShowSkillWheelDialog));
        ASSERT_NE(SkillWheel.dialogItem(), nullptr) << "the skill wheel did not open";
        SkillWheel.wheelPage().confirmationDialog().onDialogButtonClicked(
            QVariant(static_cast<int>(zarno::gamewindow::TMessageDialogButton::OK)), false);
        snap(QStringLiteral("dialog-skill-wheel-open"));
        SkillWheel.requestTabSwitch(Wheel::GemAtelier);
        ASSERT_EQ(SkillWheel.dialogTab(), Wheel::GemAtelier) << "the skill wheel did not switch to the gem atelier";
        snap(QStringLiteral("tab-skill-wheel-gem-atelier"));
        SkillWheel.closeDialog();
    }

    // The cyclopedia at each of its tabs, each tab's view in the frame's content area. Every opening forgets the
    // bestiary and the bonus effects, so the server sends them again.
    {
        using Tab = zarno::gamewindow::TCyclopediaDialogController::DialogTab;
        const std::pair<const char*, Tab> CyclopediaTabs[] = { { "dialog-cyclopedia-items", Tab::ItemInfo },
            { "dialog-cyclopedia-bestiary", Tab::Monsters }, { "dialog-cyclopedia-charms", Tab::BonusEffects },
            { "dialog-cyclopedia-map", Tab::Map }, { "dialog-cyclopedia-houses", Tab::Houses },
            { "dialog-cyclopedia-character-info", Tab::CharacterInfo },
            { "dialog-cyclopedia-bosstiary", Tab::Bosstiary }, { "dialog-cyclopedia-boss-slots", Tab::BossSlots } };
        auto& Cyclopedia = m_pClient->cyclopedia();
        for (const auto& [Name, Shown] : CyclopediaTabs) {
            Cyclopedia.showDialog(Shown);
            ASSERT_NE(Cyclopedia.dialogItem(), nullptr) << Name;
            if (Shown == Tab::ItemInfo) {
                ASSERT_NO_FATAL_FAILURE(chooseFirstCategory(QString::fromLatin1(Name)));
                // The server's inspection of the chosen armour, for the tab's object window.
                testsupport::TFakeServerMessage Inspection(118);
                Inspection.u8(0).u8(1).u32(0).u8(1).string("bramble mail").u16(GalleryBrambleMail).u8(0);
                Inspection.u8(3).string("Protection").string("9").string("Weight").string("72.00 oz");
                Inspection.string("Level").string("20");
                m_World.broadcast(Inspection.bytes());
                ASSERT_TRUE(testsupport::waitUntil([&] { return Cyclopedia.itemInfoTab().inspectData() != nullptr; }))
                    << "the inspection of the chosen armour did not arrive";
            }
            if (Shown == Tab::CharacterInfo) {
                // The answer to the tab's requests, read before the bestiary's data below.
                m_World.broadcast(galleryCharacterInfo());
            }
            m_World.broadcast(galleryBestiaryData());
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return Cyclopedia.bonusEffectsTab().monsterBonusEffects().size() == 2; }))
                << Name << ": the bestiary's data did not arrive";
            snap(QString::fromLatin1(Name));
            if (Shown == Tab::Monsters) {
                ASSERT_NO_FATAL_FAILURE(showBonusEffectChoiceOpen());
            }
        }
        Cyclopedia.requestClose();
    }

    // The blessings as the server shows them, then their history.
    m_World.broadcast(galleryBlessingsData());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->blessings().dialogItem() != nullptr; }))
        << "the blessings dialog did not open on the server's word";
    snap(QStringLiteral("dialog-blessings"));
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pClient->blessings().dialogItem(), "toggleHistory"));
    snap(QStringLiteral("dialog-blessings-history"));
    m_pClient->blessings().requestClose();

    // The pick dialog of the wall's due pick-items reward.
    auto& PickItems = m_pClient->rewardWall().pickItemsDialog();
    PickItems.showDialog();
    ASSERT_NE(PickItems.dialogItem(), nullptr) << "the due pick-items reward opened no pick dialog";
    snap(QStringLiteral("dialog-pick-items"));
    PickItems.closeDialog();

    const TGalleryContext Context { &m_Engine, m_Window.contentItem(), m_pOptions, m_Base.filePath(NoticeDocument) };
    for (const auto& Row : galleryOwnDialogs()) {
        const std::unique_ptr<TDialogControllerBase> pDialog = Row.second(Context);
        ASSERT_NE(pDialog->dialogItem(), nullptr) << Row.first;
        snap(QString::fromLatin1(Row.first));
        pDialog->closeDialog();
    }

    // The tutorial overlay over a marker with a hint and a drag-and-drop trail to a second marker.
    {
        namespace gw = zarno::gamewindow;
        gw::TTutorialOverlayController Overlay(&m_Engine, m_Window.contentItem(), m_Window.contentItem(), nullptr);
        zarno::qmlcomponents::TTutorialMarkerQuickItem Source(m_Window.contentItem());
        Source.setMarkerID(9001);
        Source.setPosition(QPointF(300, 300));
        Source.setSize(QSizeF(40, 40));
        zarno::qmlcomponents::TTutorialMarkerQuickItem Destination(m_Window.contentItem());
        Destination.setMarkerID(9002);
        Destination.setPosition(QPointF(600, 200));
        Destination.setSize(QSizeF(60, 60));
        Overlay.handleGameAction(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(true));
        auto pHint = std::make_shared<zarno::input::TGameActionAddHintAtTutorialMarker>();
        pHint->setMarkerId(9002);
        pHint->setText(QStringLiteral("Drop the <b>lantern</b> into the chest"));
        // Above the chest and reaching east, away from the lantern south-west of it and the pointer's way between.
        pHint->setTextAnchor(QStringLiteral("topLeft"));
        pHint->setBorder(true);
        Overlay.handleGameAction(pHint);
        Overlay.handleGameAction(
            std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(9001, 9002, 1));
        // The game window's own markers are followed too.
        ASSERT_EQ(Overlay.itemControllers().count(9001), 1u);
        ASSERT_EQ(Overlay.itemControllers().count(9002), 1u);
        ASSERT_NE(Overlay.itemControllers().at(9002)->item(), nullptr);
        snap(QStringLiteral("overlay-tutorial"));
        Overlay.handleGameAction(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(false));
    }

    // The sidebar panels that only show on request: the hit points and mana, as its option turns it on, and the
    // premium advertisement, which a premium player shows with its hotkey's action and expands with its button to
    // read the features the server advertises.
    m_pOptions->setBoolOption(zarno::config::EClientOption::statusPanelEnabled, true);
    snap(QStringLiteral("panel-hitpoints-mana"));
    m_pOptions->setBoolOption(zarno::config::EClientOption::statusPanelEnabled, false);
    m_World.broadcast(galleryPremiumFeatures());
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_TogglePremiumPanel));
    QQuickItem* pPremiumButton
        = zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("premiumPanelToggleButton"));
    ASSERT_TRUE(pPremiumButton != nullptr && pPremiumButton->isVisible()) << "the action showed no premium panel";
    const auto premiumFeatures = [this] {
        return zarno::qmlcomponents::findDescendantItem(m_Window.contentItem(), QStringLiteral("premiumMessageColumn"));
    };
    // The feature column holds its repeater and a row per feature.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return premiumFeatures() != nullptr
            && premiumFeatures()->childItems().size() == static_cast<int>(std::size(GalleryPremiumFeatures)) + 1;
    })) << "the server's premium features did not reach the panel";
    QMetaObject::invokeMethod(pPremiumButton, "clicked");
    ASSERT_TRUE(premiumFeatures()->isVisible()) << "the button did not expand the premium panel";
    snap(QStringLiteral("panel-premium"));

    // The planted names reached the views that show names from outside, so the checks above saw them.
    for (const char* pView : { "start-screen", "dialog-create-account-worlds", "character-selection", "game-window",
             "widget-container", "widget-npc-trade-goods", "widget-player-trade", "widget-party-hunt-analyser",
             "dialog-edit-vip", "dialog-server-modal-choices", "dialog-store-history", "widget-damage-input-analyser", "widget-loot-tracker",
             "widget-bosstiary-tracker", "dialog-character-trade-overview", "dialog-market",
             "widget-hunting-session-analyser", "widget-boss-cooldowns", "dialog-cyclopedia-bosstiary",
             "dialog-cyclopedia-boss-slots", "dialog-main-character-change" }) {
        EXPECT_TRUE(m_ViewsShowingAPlantedName.contains(QLatin1String(pView))) << pView << " showed no planted name";
    }
}
