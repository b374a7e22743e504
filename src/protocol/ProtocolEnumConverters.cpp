#include "protocol/ProtocolEnumConverters.h"

#include "protobuf/protocol_enums.pb.h"
#include "protocol/TEnumConversionTable.h"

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

[[noreturn]] void refuse(const char* pFormat, qint32 Value)
{
    throw std::runtime_error(QString::fromLatin1(pFormat).arg(Value).toStdString());
}

bool isChatmessageMode(qint32 Value)
{
    return isBetween(Value, 0, 40) || isBetween(Value, 42, 44) || isBetween(Value, 48, 54);
}

} // namespace

const TEnumConversionTable& connectionTypeTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 1);
    return Table;
}

const TEnumConversionTable& clientTypeTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 7);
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

const TEnumConversionTable& vocationFilterTable()
{
    static const auto Table = TEnumConversionTable::identity(-1, 4);
    return Table;
}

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

const TEnumConversionTable& monsterRaceValuesATable()
{
    static const TEnumConversionTable Table { { 0, 1 }, { 1, 2 }, { 2, 0 } };
    return Table;
}

const TEnumConversionTable& monsterRaceValuesBTable()
{
    static const TEnumConversionTable Table { { 0, 1 }, { 1, 2 } };
    return Table;
}

const TEnumConversionTable& playerValuesWithGapTable()
{
    static const TEnumConversionTable Table { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 6 } };
    return Table;
}

zarno::network::EConnectionType fromProtobuf(zarno::protobuf::protocol::CONNECTION_TYPE Value)
{
    return static_cast<zarno::network::EConnectionType>(connectionTypeTable().toInternal(Value));
}

zarno::protobuf::protocol::CONNECTION_TYPE toProtobuf(zarno::network::EConnectionType Value)
{
    return static_cast<zarno::protobuf::protocol::CONNECTION_TYPE>(
        connectionTypeTable().toProtocol(static_cast<qint32>(Value)));
}

qint32 convertChatmessageMode(qint32 Value)
{
    if (!isChatmessageMode(Value)) {
        refuse("EChatmessageMode %1 couldn't be converted", Value);
    }
    return Value;
}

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

qint32 convertWorldType(qint32 Value)
{
    if (!isBetween(Value, 0, 4)) {
        throw std::invalid_argument("invalid protocol world type enum value");
    }
    return Value;
}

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

quint8 convertVocation(qint32 Value)
{
    if (!isBetween(Value, 0, 4)) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<quint8>(Value);
}

qint32 convertPreyOfferKind(qint32 Value)
{
    if (!isBetween(Value, 0, 3)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

bool convertPreyFlag(qint32 Value)
{
    if (!isBetween(Value, 0, 1)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value == 1;
}

std::vector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& Texts)
{
    std::vector<QString> Result;
    Result.reserve(static_cast<std::size_t>(Texts.size()));
    for (const std::string& Text : Texts) {
        Result.push_back(QString::fromStdString(Text));
    }
    return Result;
}

bool areProtobufMessagesEqual(const google::protobuf::MessageLite& First, const google::protobuf::MessageLite& Second)
{
    return First.SerializePartialAsString() == Second.SerializePartialAsString();
}

} // namespace zarno::protocol
