#pragma once

#include "protocol/types/EChatmessageMode.h"
#include "protocol/types/EObjectCategory.h"
#include "protocol/types/EVipState.h"
#include "protocol/types/ECharacterInfoDataType.h"
#include "enumconversion/ConnectionTypeConversion.h"
#include "protocol/types/EFriendGroup.h"
#include "protocol/types/EPreyAutomaticExtendType.h"
#include "protocol/types/EPreyBonusType.h"
#include "protocol/types/EPreyHuntingTaskState.h"
#include "protocol/types/EPreyState.h"
#include "protocol/types/EStoreCurrency.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QString>

#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
template <typename TElement> class RepeatedPtrField;
} // namespace google::protobuf

namespace zarno::protobuf::protocol {
enum EChatmessageMode : int;
enum EBuddyStatus : int;
enum EObjectCategory : int;
enum EStoreCurrency : int;
enum WORLD_TYPE : int;
enum EBlessing : int;
enum SCREENSHOT_EVENT : int;
enum EVocation : int;
enum EVocationFilter : int;
enum EStoreOfferState : int;
enum EPreyBonus : int;
enum EPreyOnlockOption : int;
enum EPreyHuntingTaskState : int;
enum EPreyState : int;
enum EPreyAutoExtend : int;
enum EMonsterDifficulty : int;
enum ECharacterinfoData : int;
enum EFriendsystemGroup : int;
class StoreOpenParameters;
class StoreVisualisation;
} // namespace zarno::protobuf::protocol

namespace zarno::store {
struct TStoreOpenParameters;
struct TStoreVisualisation;
} // namespace zarno::store

namespace zarno::protocol {

class TEnumConversionTable;

// The one place where enumeration values cross between the protocol records and the client's own types. Every
// converter refuses a value it does not know by throwing; nothing falls back to a default.

// Tables built before first use, pairs (protocol value, internal value); the connection type's table and converters
// sit below the transport (ConnectionTypeConversion.h), which needs them too.
const TEnumConversionTable& clientTypeTable();
const TEnumConversionTable& characterInfoKindTable();
const TEnumConversionTable& damageTypeTable();
const TEnumConversionTable& vocationFilterTable();
const TEnumConversionTable& resourceKindTable();
const TEnumConversionTable& sessionEndInformationTable();
const TEnumConversionTable& characterTradeHighlightCategoryTable();
const TEnumConversionTable& storeOpenKindTable();
const TEnumConversionTable& storeCategoryDeepLinkTable();
const TEnumConversionTable& storeOfferDeepLinkTable();
const TEnumConversionTable& storeOpenParametersField7Table();
const TEnumConversionTable& storeOpenParametersField8Table();
const TEnumConversionTable& storeVisualisationKindTable();
const TEnumConversionTable& storeVisualisationOutfitSexTable();
const TEnumConversionTable& depotSearchRetrieveSourceTable();
const TEnumConversionTable& friendsGroupTable();
const TEnumConversionTable& monsterRaceValuesATable();
const TEnumConversionTable& monsterRaceValuesBTable();
const TEnumConversionTable& playerValuesWithGapTable();
const TEnumConversionTable& preyHuntingTaskStateTable();
// The six monster difficulties, 0 (harmless) to 5 (challenging), kept as the server numbers them.
const TEnumConversionTable& monsterDifficultyTable();
// The sound of a graphical effect: when it plays (at once 0, on the missile's hit 1, with a further missile effect 2)
// and whose it is (unspecified 0, own 1, another player's 2, another creature's 3).
const TEnumConversionTable& missileSoundKindTable();
const TEnumConversionTable& soundSourceTable();
// The cyclopedia map's area states 0 to 3 and viewpoint states 0 and 1, and the character information's error
// codes 0 to 3, each kept as the server numbers them.
const TEnumConversionTable& cyclopediaMapAreaStateTable();
const TEnumConversionTable& cyclopediaMapViewpointStateTable();
const TEnumConversionTable& characterInfoErrorTypeTable();

// Throws std::runtime_error "EChatmessageMode %1 couldn't be converted" for 41, 45 to 47 and above 54.
zarno::chat::EChatmessageMode fromProtobuf(zarno::protobuf::protocol::EChatmessageMode Value);
// Only the low byte of the value is the mode.
zarno::protobuf::protocol::EChatmessageMode toProtobuf(zarno::chat::EChatmessageMode Value);
// Throws std::runtime_error "EBuddyStatus %1 couldn't be converted".
zarno::creatures::EVipState fromProtobuf(zarno::protobuf::protocol::EBuddyStatus Value);
// Throws std::runtime_error "EObjectCategory %1 couldn't be converted"; 0, 26 and 27 are no categories.
zarno::appearances::EObjectCategory fromProtobuf(zarno::protobuf::protocol::EObjectCategory Value);
// Throws std::runtime_error "Protobuf EStoreCurrency %1 couldn't be converted".
zarno::store::EStoreCurrency fromProtobuf(zarno::protobuf::protocol::EStoreCurrency Value);
// Throws std::invalid_argument "invalid protocol world type enum value".
zarno::qmlcomponents::TZarnoEnumsQmlType::EWorldType fromProtobuf(zarno::protobuf::protocol::WORLD_TYPE Value);
// The blessing's bit; throws std::invalid_argument "Invalid enum value" for anything but the nine single bits.
qint32 fromProtobuf(zarno::protobuf::protocol::EBlessing Value);
// The screenshot event, 1 to 13; throws std::runtime_error "unhandled enum value".
qint32 fromProtobuf(zarno::protobuf::protocol::SCREENSHOT_EVENT Value);
// Throws std::runtime_error "unhandled enum value".
zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation fromProtobuf(zarno::protobuf::protocol::EVocation Value);
// -1 (any) to 4, passed on as the server numbers them; throws std::runtime_error "unhandled enum value".
qint32 fromProtobuf(zarno::protobuf::protocol::EVocationFilter Value);
// The highlight state of a store offer or category, 0 to 3; throws std::invalid_argument "Invalid enum value".
qint32 fromProtobuf(zarno::protobuf::protocol::EStoreOfferState Value);
// Throws std::invalid_argument "Invalid enum value".
zarno::prey::EPreyBonusType fromProtobuf(zarno::protobuf::protocol::EPreyBonus Value);
// Through the hunting-task state table; throws std::runtime_error "unhandled enum value".
zarno::prey::EPreyHuntingTaskState fromProtobuf(zarno::protobuf::protocol::EPreyHuntingTaskState Value);
// Whether a prey or hunting-task slot unlocks only through the store; throws std::invalid_argument
// "Invalid enum value".
bool fromProtobuf(zarno::protobuf::protocol::EPreyOnlockOption Value);
// A prey slot's state, 0 to 6; throws std::invalid_argument "Invalid enum value".
zarno::prey::EPreyState fromProtobuf(zarno::protobuf::protocol::EPreyState Value);
// What happens when an active prey runs out, 0 to 2, both ways; throws std::invalid_argument "Invalid enum value".
zarno::prey::EPreyAutomaticExtendType fromProtobuf(zarno::protobuf::protocol::EPreyAutoExtend Value);
zarno::protobuf::protocol::EPreyAutoExtend toProtobuf(zarno::prey::EPreyAutomaticExtendType Value);
// Through the monster difficulty table; throws std::runtime_error "unhandled enum value".
int convertMonsterDifficulty(zarno::protobuf::protocol::EMonsterDifficulty Value);
// Through the character information kind table; throws std::runtime_error "unhandled enum value".
zarno::protobuf::protocol::ECharacterinfoData toProtobuf(zarno::cyclopedia::ECharacterInfoDataType Value);
zarno::cyclopedia::ECharacterInfoDataType fromProtobuf(zarno::protobuf::protocol::ECharacterinfoData Value);
// A friend group keeps its number both ways; anything but 0 to 3 throws std::runtime_error "unhandled enum value".
zarno::friends::EFriendGroup convertFriendGroup(zarno::protobuf::protocol::EFriendsystemGroup Value);
zarno::protobuf::protocol::EFriendsystemGroup convertFriendGroupToProtocol(zarno::friends::EFriendGroup Value);

// Store targets and pictures. Table values that a side does not know throw std::logic_error
// "unhandled enum value"; a record without a target reads as the main page.
zarno::protobuf::protocol::StoreOpenParameters convertStoreOpenParametersToProtocol(
    const zarno::store::TStoreOpenParameters& Value);
zarno::store::TStoreOpenParameters convertStoreOpenParametersFromProtocol(
    const zarno::protobuf::protocol::StoreOpenParameters& Value);
zarno::store::TStoreVisualisation convertStoreVisualisation(const zarno::protobuf::protocol::StoreVisualisation& Value);

std::vector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& Texts);

// Equal when both serialize to the same bytes; tells whether a move's source and target are the same place.
bool areProtobufMessagesEqual(const google::protobuf::MessageLite& First, const google::protobuf::MessageLite& Second);

} // namespace zarno::protocol
