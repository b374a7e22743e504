/*
 * Carries enumeration values, store targets and store pictures between protocol records and client
 * types. Plain values pass through range checks or conversion tables, and typed wrappers cast the
 * result once it has been accepted. The store functions combine several tables: they convert the
 * kind first, then use it to choose which further fields to read or write. Refusals are thrown as
 * exceptions whose type depends on the path: runtime_error, invalid_argument or logic_error. The
 * tables are function-local statics, the only state kept between calls.
 */
#include "protocol/ProtocolEnumConverters.h"

#include "enumconversion/TEnumConversionTable.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "protocol/types/TStoreVisualisation.h"

#include <google/protobuf/repeated_field.h>

#include <initializer_list>
#include <stdexcept>

namespace zarno::protocol {

namespace {

bool isBetween(qint32 Value, qint32 First, qint32 Last)
{
    return Value >= First && Value <= Last;
}

bool isOneOf(qint32 Value, std::initializer_list<qint32> Values)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

// Puts the number in decimal in place of %1, so a format without that marker would lose it. Being
// noreturn, it lets the callers go on to their plain return once a check has passed.
[[noreturn]] void refuse(const char* pFormat, qint32 Value)
{
    throw std::runtime_error(QString::fromLatin1(pFormat).arg(Value).toStdString());
}

// Shared by both directions, so a mode added here is accepted for reading and for writing at once.
// Negative numbers fall outside all three ranges and are refused too.
bool isChatmessageMode(qint32 Value)
{
    return isBetween(Value, 0, 40) || isBetween(Value, 42, 44) || isBetween(Value, 48, 54);
}

qint32 convertChatmessageMode(qint32 Value)
{
    if (!isChatmessageMode(Value)) {
        refuse("EChatmessageMode %1 couldn't be converted", Value);
    }
    return Value;
}

// Masks before checking: 261 (0x105) gives 5 and passes, while 297 (0x129) gives 41, which is no
// mode. The refusal names the whole number received, 297, not the masked one. The reading
// direction has no mask, so 261 is refused there.
qint32 convertChatmessageModeToProtobuf(qint32 Value)
{
    const qint32 LowByte = Value & 0xFF;
    if (!isChatmessageMode(LowByte)) {
        refuse("EChatmessageMode %1 couldn't be converted", Value);
    }
    return LowByte;
}

qint32 convertBuddyStatus(qint32 Value)
{
    if (!isBetween(Value, 0, 5)) {
        refuse("EBuddyStatus %1 couldn't be converted", Value);
    }
    return Value;
}

qint32 convertObjectCategory(qint32 Value)
{
    if (!isBetween(Value, 1, 25) && !isBetween(Value, 28, 31)) {
        refuse("EObjectCategory %1 couldn't be converted", Value);
    }
    return Value;
}

qint32 convertStoreCurrency(qint32 Value)
{
    if (!isBetween(Value, 0, 2)) {
        refuse("Protobuf EStoreCurrency %1 couldn't be converted", Value);
    }
    return Value;
}

// Throws invalid_argument, which derives from logic_error: a handler that catches only
// runtime_error, enough for the converters above, does not catch this one.
qint32 convertWorldType(qint32 Value)
{
    if (!isBetween(Value, 0, 4)) {
        throw std::invalid_argument("invalid protocol world type enum value");
    }
    return Value;
}

// Accepts one bit at a time, 1 to 256. A combination such as 3 (1 + 2) is refused, and so is 0, so
// a set of blessings has to be split before it comes here.
qint32 convertBlessing(qint32 Value)
{
    if (!isOneOf(Value, { 1, 2, 4, 8, 16, 32, 64, 128, 256 })) {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

qint32 convertScreenshotEventKind(qint32 Value)
{
    if (!isBetween(Value, 1, 13)) {
        throw std::runtime_error("unhandled enum value");
    }
    return Value;
}

// The check comes before the narrowing cast; the other way round, 256 would turn into 0 and pass
// as a valid vocation.
quint8 convertVocation(qint32 Value)
{
    if (!isBetween(Value, 0, 4)) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<quint8>(Value);
}

// Serves both store offer states and prey bonuses, so widening the range for one widens it for the
// other.
qint32 convertFourValueKind(qint32 Value)
{
    if (!isBetween(Value, 0, 3)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

// Last is the highest accepted number and comes from the caller: 6 for slot states, 2 for the
// automatic extension. With 2, a value of 3 throws.
qint32 convertPreyKind(qint32 Value, qint32 Last)
{
    if (!isBetween(Value, 0, Last)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

bool convertTwoValueFlag(qint32 Value)
{
    if (!isBetween(Value, 0, 1)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value == 1;
}

// A store target or picture the client cannot express is a fault in the program's own tables, not in the data
// read: the store's converters refuse it as a logic error.
qint32 storeValueToInternal(const TEnumConversionTable& Table, qint32 Value)
{
    // Only runtime_error, the table's refusal, is translated; other exception types pass through
    // unchanged. The table's own message is replaced by fixed text, so the refused number is not
    // reported.
    try {
        return Table.toInternal(Value);
    } catch (const std::runtime_error&) {
        throw std::logic_error("unhandled enum value");
    }
}

qint32 storeValueToProtocol(const TEnumConversionTable& Table, qint32 Value)
{
    try {
        return Table.toProtocol(Value);
    } catch (const std::runtime_error&) {
        throw std::logic_error("unhandled enum value");
    }
}

} // namespace

// This table and those below are built on the first call and live until the program ends, so
// callers may hold the reference. The language makes that first construction happen once even when
// several threads arrive together.
const TEnumConversionTable& clientTypeTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 7);
    return Table;
}

const TEnumConversionTable& missileSoundKindTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 2);
    return Table;
}

const TEnumConversionTable& soundSourceTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

const TEnumConversionTable& characterInfoKindTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 12);
    return Table;
}

const TEnumConversionTable& damageTypeTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 11);
    return Table;
}

const TEnumConversionTable& cyclopediaMapAreaStateTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

const TEnumConversionTable& cyclopediaMapViewpointStateTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 1);
    return Table;
}

const TEnumConversionTable& characterInfoErrorTypeTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

const TEnumConversionTable& vocationFilterTable()
{
    static const auto Table = TEnumConversionTable::identity(-1, 4);
    return Table;
}

// Written out pair by pair because the numbers have gaps: 2 is followed by 10, 21 by 30, 72 by 80.
// An identity range from 0 to 83 would also accept numbers such as 3 or 40.
const TEnumConversionTable& resourceKindTable()
{
    static const TEnumConversionTable Table { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 10, 10 }, { 20, 20 }, { 21, 21 },
        { 30, 30 }, { 50, 50 }, { 60, 60 }, { 70, 70 }, { 71, 71 }, { 72, 72 }, { 80, 80 }, { 81, 81 }, { 82, 82 },
        { 83, 83 } };
    return Table;
}

const TEnumConversionTable& sessionEndInformationTable()
{
    static const TEnumConversionTable Table { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 99, 99 },
        { 100, 100 } };
    return Table;
}

const TEnumConversionTable& characterTradeHighlightCategoryTable()
{
    static const TEnumConversionTable Table { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 },
        { 7, 7 }, { 13, 13 }, { 8, 8 }, { 9, 9 }, { 10, 10 }, { 11, 11 }, { 12, 12 }, { 14, 14 } };
    return Table;
}

const TEnumConversionTable& storeOpenKindTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 5);
    return Table;
}

const TEnumConversionTable& storeCategoryDeepLinkTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 7);
    return Table;
}

const TEnumConversionTable& storeOfferDeepLinkTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 13);
    return Table;
}

const TEnumConversionTable& storeOpenParametersField7Table()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

const TEnumConversionTable& storeOpenParametersField8Table()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

const TEnumConversionTable& storeVisualisationKindTable()
{
    static const TEnumConversionTable Table { { 0, 0 }, { 1, 1 }, { 3, 3 }, { 2, 2 }, { 4, 4 } };
    return Table;
}

const TEnumConversionTable& storeVisualisationOutfitSexTable()
{
    static const TEnumConversionTable Table { { 1, 1 }, { 2, 2 } };
    return Table;
}

const TEnumConversionTable& depotSearchRetrieveSourceTable()
{
    static const TEnumConversionTable Table { { 1, 1 }, { 2, 2 } };
    return Table;
}

const TEnumConversionTable& friendsGroupTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

// The numbers are rotated, not kept: protocol 0, 1 and 2 become 1, 2 and 0, and going back,
// internal 0 becomes protocol 2. A plain cast in place of the table would give a different value
// without any error.
const TEnumConversionTable& monsterRaceValuesATable()
{
    static const TEnumConversionTable Table { { 0, 1 }, { 1, 2 }, { 2, 0 } };
    return Table;
}

// Shifts by one: protocol 0 becomes 1 and 1 becomes 2. Internal 0 has no protocol number, so
// converting it back is refused, unlike in the table above.
const TEnumConversionTable& monsterRaceValuesBTable()
{
    static const TEnumConversionTable Table { { 0, 1 }, { 1, 2 } };
    return Table;
}

// Equal up to 4, then protocol 5 becomes internal 6. Internal 5 has no pair and cannot be written
// to a record.
const TEnumConversionTable& playerValuesWithGapTable()
{
    static const TEnumConversionTable Table { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 6 } };
    return Table;
}

const TEnumConversionTable& preyHuntingTaskStateTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 5);
    return Table;
}

const TEnumConversionTable& monsterDifficultyTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 5);
    return Table;
}

// The protocol enumeration converts to qint32 by itself; the cast to the client type comes only
// after the check has passed, as in the wrappers that follow.
zarno::chat::EChatmessageMode fromProtobuf(zarno::protobuf::protocol::EChatmessageMode Value)
{
    return static_cast<zarno::chat::EChatmessageMode>(convertChatmessageMode(Value));
}

zarno::protobuf::protocol::EChatmessageMode toProtobuf(zarno::chat::EChatmessageMode Value)
{
    return static_cast<zarno::protobuf::protocol::EChatmessageMode>(
        convertChatmessageModeToProtobuf(static_cast<qint32>(Value)));
}

zarno::creatures::EVipState fromProtobuf(zarno::protobuf::protocol::EBuddyStatus Value)
{
    return static_cast<zarno::creatures::EVipState>(convertBuddyStatus(Value));
}

zarno::appearances::EObjectCategory fromProtobuf(zarno::protobuf::protocol::EObjectCategory Value)
{
    return static_cast<zarno::appearances::EObjectCategory>(convertObjectCategory(Value));
}

zarno::store::EStoreCurrency fromProtobuf(zarno::protobuf::protocol::EStoreCurrency Value)
{
    return static_cast<zarno::store::EStoreCurrency>(convertStoreCurrency(Value));
}

zarno::qmlcomponents::TZarnoEnumsQmlType::EWorldType fromProtobuf(zarno::protobuf::protocol::WORLD_TYPE Value)
{
    return static_cast<zarno::qmlcomponents::TZarnoEnumsQmlType::EWorldType>(convertWorldType(Value));
}

qint32 fromProtobuf(zarno::protobuf::protocol::EBlessing Value)
{
    return convertBlessing(Value);
}

qint32 fromProtobuf(zarno::protobuf::protocol::SCREENSHOT_EVENT Value)
{
    return convertScreenshotEventKind(Value);
}

zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation fromProtobuf(zarno::protobuf::protocol::EVocation Value)
{
    return static_cast<zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation>(convertVocation(Value));
}

qint32 fromProtobuf(zarno::protobuf::protocol::EVocationFilter Value)
{
    return vocationFilterTable().toInternal(Value);
}

qint32 fromProtobuf(zarno::protobuf::protocol::EStoreOfferState Value)
{
    return convertFourValueKind(Value);
}

zarno::prey::EPreyBonusType fromProtobuf(zarno::protobuf::protocol::EPreyBonus Value)
{
    return static_cast<zarno::prey::EPreyBonusType>(convertFourValueKind(Value));
}

zarno::prey::EPreyHuntingTaskState fromProtobuf(zarno::protobuf::protocol::EPreyHuntingTaskState Value)
{
    return static_cast<zarno::prey::EPreyHuntingTaskState>(preyHuntingTaskStateTable().toInternal(Value));
}

bool fromProtobuf(zarno::protobuf::protocol::EPreyOnlockOption Value)
{
    return convertTwoValueFlag(Value);
}

zarno::prey::EPreyState fromProtobuf(zarno::protobuf::protocol::EPreyState Value)
{
    return static_cast<zarno::prey::EPreyState>(convertPreyKind(Value, 6));
}

zarno::prey::EPreyAutomaticExtendType fromProtobuf(zarno::protobuf::protocol::EPreyAutoExtend Value)
{
    return static_cast<zarno::prey::EPreyAutomaticExtendType>(convertPreyKind(Value, 2));
}

zarno::protobuf::protocol::EPreyAutoExtend toProtobuf(zarno::prey::EPreyAutomaticExtendType Value)
{
    return static_cast<zarno::protobuf::protocol::EPreyAutoExtend>(convertPreyKind(static_cast<qint32>(Value), 2));
}

int convertMonsterDifficulty(zarno::protobuf::protocol::EMonsterDifficulty Value)
{
    return monsterDifficultyTable().toInternal(Value);
}

// Reads the same table from its other side, so a kind added there works in both directions.
zarno::protobuf::protocol::ECharacterinfoData toProtobuf(zarno::cyclopedia::ECharacterInfoDataType Value)
{
    return static_cast<zarno::protobuf::protocol::ECharacterinfoData>(
        characterInfoKindTable().toProtocol(static_cast<qint32>(Value)));
}

zarno::cyclopedia::ECharacterInfoDataType fromProtobuf(zarno::protobuf::protocol::ECharacterinfoData Value)
{
    return static_cast<zarno::cyclopedia::ECharacterInfoDataType>(characterInfoKindTable().toInternal(Value));
}

zarno::friends::EFriendGroup convertFriendGroup(zarno::protobuf::protocol::EFriendsystemGroup Value)
{
    return static_cast<zarno::friends::EFriendGroup>(friendsGroupTable().toInternal(Value));
}

zarno::protobuf::protocol::EFriendsystemGroup convertFriendGroupToProtocol(zarno::friends::EFriendGroup Value)
{
    return static_cast<zarno::protobuf::protocol::EFriendsystemGroup>(
        friendsGroupTable().toProtocol(static_cast<qint32>(Value)));
}

zarno::protobuf::protocol::StoreOpenParameters convertStoreOpenParametersToProtocol(
    const zarno::store::TStoreOpenParameters& Value)
{
    using namespace zarno::protobuf::protocol;
    StoreOpenParameters Result;
    // Kind is the protocol number after conversion, which is why it can be compared with the
    // protocol constants in the switch below. An unknown kind throws here, before any field is
    // written.
    const qint32 Kind = storeValueToProtocol(storeOpenKindTable(), Value.kind);
    Result.set_type(static_cast<EStoreOpenType>(Kind));
    // Sort order and source are written for every kind, the main page included, so both need valid
    // numbers even when no target follows.
    Result.set_sort_order(
        static_cast<EStoreSortOrder>(storeValueToProtocol(storeOpenParametersField7Table(), Value.sortOrder)));
    Result.set_deeplink_source(
        static_cast<EStoreDeeplinkSource>(storeValueToProtocol(storeOpenParametersField8Table(), Value.source)));
    switch (Kind) {
    case STORE_CATEGORY_DEEPLINK:
        Result.set_category_deeplink(static_cast<EStoreCategoryDeeplink>(
            storeValueToProtocol(storeCategoryDeepLinkTable(), Value.categoryKind)));
        break;
    case STORE_CATEGORY_NAME_DEEPLINK:
        // Both texts sit in a nested message that the first mutable call creates; the second call
        // returns the same one. Calling it marks the message present even when both texts are
        // empty.
        Result.mutable_category_and_filter()->set_category_name(Value.name.toStdString());
        Result.mutable_category_and_filter()->set_filter_name(Value.filterTag.toStdString());
        break;
    case STORE_OFFER_DEEPLINK:
        Result.set_offer_deeplink(
            static_cast<EStoreOfferDeeplink>(storeValueToProtocol(storeOfferDeepLinkTable(), Value.serviceKind)));
        break;
    case STORE_OFFERID_DEEPLINK:
        Result.set_offer_id(Value.offerId);
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        Result.set_search_text(Value.name.toStdString());
        break;
    default:
        break;
    }
    return Result;
}

zarno::store::TStoreOpenParameters convertStoreOpenParametersFromProtocol(
    const zarno::protobuf::protocol::StoreOpenParameters& Value)
{
    using namespace zarno::protobuf::protocol;
    zarno::store::TStoreOpenParameters Result;
    // Every enumeration as sent, so that a number the record lacks is refused rather than read as the default.
    const int Kind = rawEnumValue(Value, Value.has_type(), Value.type(), Value.kTypeFieldNumber);
    // The raw protocol number goes on to the switch and the converted one into the result. Looking
    // it up first means an unknown number throws before any target field is read.
    Result.kind = storeValueToInternal(storeOpenKindTable(), Kind);
    switch (Kind) {
    case STORE_CATEGORY_DEEPLINK:
        Result.categoryKind = storeValueToInternal(storeCategoryDeepLinkTable(),
            rawEnumValue(
                Value, Value.has_category_deeplink(), Value.category_deeplink(), Value.kCategoryDeeplinkFieldNumber));
        break;
    case STORE_CATEGORY_NAME_DEEPLINK:
        // Reading an absent nested message yields protobuf's default instance, so a record of this
        // kind without the texts gives the fields' defaults rather than an error.
        Result.name = QString::fromStdString(Value.category_and_filter().category_name());
        Result.filterTag = QString::fromStdString(Value.category_and_filter().filter_name());
        break;
    case STORE_OFFER_DEEPLINK:
        Result.serviceKind = storeValueToInternal(storeOfferDeepLinkTable(),
            rawEnumValue(Value, Value.has_offer_deeplink(), Value.offer_deeplink(), Value.kOfferDeeplinkFieldNumber));
        break;
    case STORE_OFFERID_DEEPLINK:
        Result.offerId = Value.offer_id();
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        Result.name = QString::fromStdString(Value.search_text());
        break;
    default:
        break;
    }
    // The source is taken along with a target; the main page has none.
    if (Kind != STORE_MAIN_PAGE) {
        Result.source = storeValueToInternal(storeOpenParametersField8Table(),
            rawEnumValue(
                Value, Value.has_deeplink_source(), Value.deeplink_source(), Value.kDeeplinkSourceFieldNumber));
    }
    Result.sortOrder = storeValueToInternal(storeOpenParametersField7Table(),
        rawEnumValue(Value, Value.has_sort_order(), Value.sort_order(), Value.kSortOrderFieldNumber));
    return Result;
}

// Fills only the fields that belong to the picture's kind; the rest keep the defaults of a fresh
// TStoreVisualisation, so readers should look at kind first.
zarno::store::TStoreVisualisation convertStoreVisualisation(const zarno::protobuf::protocol::StoreVisualisation& Value)
{
    using namespace zarno::protobuf::protocol;
    zarno::store::TStoreVisualisation Result;
    const int Kind = rawEnumValue(Value, Value.has_type(), Value.type(), Value.kTypeFieldNumber);
    Result.kind = storeValueToInternal(storeVisualisationKindTable(), Kind);
    // Shared by the single outfit and the both-gender outfit. It writes through a reference to
    // Result, so the add-ons are set only for these two kinds and keep their defaults for the
    // others.
    const auto takeColors = [&Result](const OutfitColor& Colors) {
        Result.headColor = static_cast<quint8>(Colors.head());
        Result.torsoColor = static_cast<quint8>(Colors.torso());
        Result.legsColor = static_cast<quint8>(Colors.legs());
        Result.detailColor = static_cast<quint8>(Colors.detail());
        // The store always shows an outfit complete.
        Result.firstAddOn = true;
        Result.secondAddOn = true;
    };
    switch (Kind) {
    case STORE_VISUALISATION_GRAPHIC:
        Result.imageIdentifier = QString::fromStdString(Value.image_identifier());
        break;
    // Mount, outfit and object kinds all store their number in appearanceTypeId, so it means
    // nothing without kind.
    case STORE_VISUALISATION_MOUNT_APPEARANCE:
        Result.appearanceTypeId = static_cast<quint16>(Value.mount_appearance_id());
        break;
    case STORE_VISUALISATION_OUTFIT_APPEARANCE:
        Result.appearanceTypeId = static_cast<quint16>(Value.outfit().outfit_id());
        takeColors(Value.outfit().colors());
        break;
    case STORE_VISUALISATION_OBJECT_APPEARANCE:
        Result.appearanceTypeId = static_cast<quint16>(Value.object_appearance_id());
        break;
    // This kind fills the male and female ids instead of appearanceTypeId, which keeps its
    // default. The braces give the Outfits reference a scope of its own, since a jump to a later
    // label may not cross its initialisation.
    case STORE_VISUALISATION_BOTH_GENDER_OUTFIT: {
        const BothGenderOutfits& Outfits = Value.both_gender_outfits();
        Result.maleAppearanceTypeId = static_cast<quint16>(Outfits.male_outfit_id());
        Result.femaleAppearanceTypeId = static_cast<quint16>(Outfits.female_outfit_id());
        takeColors(Outfits.colors());
        Result.genderToShow = storeValueToInternal(storeVisualisationOutfitSexTable(),
            rawEnumValue(
                Outfits, Outfits.has_gender_to_show(), Outfits.gender_to_show(), Outfits.kGenderToShowFieldNumber));
        break;
    }
    default:
        break;
    }
    return Result;
}

// Copies the texts in order, duplicates and empty ones included, reading them as UTF-8. Reserving
// up front avoids regrowth; the cast is there because the protobuf size is a signed int.
std::vector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& Texts)
{
    std::vector<QString> Result;
    Result.reserve(static_cast<std::size_t>(Texts.size()));
    for (const std::string& Text : Texts) {
        Result.push_back(QString::fromStdString(Text));
    }
    return Result;
}

// Compares whole serialized forms, so a field explicitly set to its default can differ from the
// same field left unset. The Partial variant also works for a message whose required fields are
// missing, where the plain one would report an error. Each call builds two strings.
bool areProtobufMessagesEqual(const google::protobuf::MessageLite& First, const google::protobuf::MessageLite& Second)
{
    return First.SerializePartialAsString() == Second.SerializePartialAsString();
}

} // namespace zarno::protocol
