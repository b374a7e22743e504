#pragma once

#include "network/EConnectionType.h"

#include <QString>

#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
template <typename TElement> class RepeatedPtrField;
} // namespace google::protobuf

namespace zarno::protobuf::protocol {
enum CONNECTION_TYPE : int;
}

namespace zarno::protocol {

class TEnumConversionTable;

// The one place where enumeration values cross between the protocol records and the client's own types. Every
// converter refuses a value it does not know by throwing; nothing falls back to a default.

// Tables built before first use, pairs (protocol value, internal value).
const TEnumConversionTable& connectionTypeTable();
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

zarno::network::EConnectionType fromProtobuf(zarno::protobuf::protocol::CONNECTION_TYPE Value);
zarno::protobuf::protocol::CONNECTION_TYPE toProtobuf(zarno::network::EConnectionType Value);

// Value checks of the converters whose internal enumeration belongs to a game area; each returns the value it
// accepts and throws with the refusal text otherwise. The areas' typed converters are built on them.
qint32 convertChatmessageMode(qint32 Value);
// The internal value's low byte is the protocol value.
qint32 convertChatmessageModeToProtobuf(qint32 Value);
qint32 convertBuddyStatus(qint32 Value);
qint32 convertObjectCategory(qint32 Value);
qint32 convertStoreCurrency(qint32 Value);
qint32 convertWorldType(qint32 Value);
qint32 convertBlessing(qint32 Value);
qint32 convertScreenshotEventKind(qint32 Value);
quint8 convertVocation(qint32 Value);
qint32 convertPreyOfferKind(qint32 Value);
bool convertPreyFlag(qint32 Value);

std::vector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& Texts);

// Equal when both serialize to the same bytes; tells whether a move's source and target are the same place.
bool areProtobufMessagesEqual(const google::protobuf::MessageLite& First, const google::protobuf::MessageLite& Second);

} // namespace zarno::protocol
