#pragma once

#include "store/TStoreCategory.h"
#include "store/TStoreOffer.h"
#include "store/TStoreTransactionDetails.h"
#include "store/TStoreTransactionHistory.h"

#include <QStringList>

namespace zarno::protobuf::protocol {
class StoreCategory;
class StoreOffer;
class GameserverMessageTransactionHistory;
class GameserverMessageTransactionDetails;
} // namespace zarno::protobuf::protocol

// The store's server records turned into the storage's records. Values outside their tables throw: the tables
// of a store enumeration std::logic_error "unhandled enum value", a category state, highlight state or history
// kind std::invalid_argument "Invalid enum value", a currency the converter's std::runtime_error.
namespace zarno::store {

// Sort orders 0 to 3, try-on kinds 0 to 2, detail kinds 0 and 1, child currencies 0 and 1, creature sexes 1 and 2.
int storeSortOrderFromProtocol(int Value);
int storeTryOnKindFromProtocol(int Value);
int storeTransactionDetailsKindFromProtocol(int Value);
int storeChildCurrencyFromProtocol(int Value);
int storeHirelingSexToProtocol(int Value);
// States 0 to 3 and history kinds 0 to 2.
quint8 storeCategoryStateFromProtocol(int Value);
quint8 storeHistoryKindFromProtocol(int Value);

// Without subcategories and without a parent: the parent travels as the argument of addCategory.
TStoreCategory storeCategoryFromProtocol(const zarno::protobuf::protocol::StoreCategory& Category);
// The reasons of a disabled quantity are indices into the message's reason texts; an index outside them adds none.
TStoreOffer storeOfferFromProtocol(
    const zarno::protobuf::protocol::StoreOffer& Offer, const QStringList& DisabledReasonTexts);
TStoreTransactionHistory storeTransactionHistoryFromProtocol(
    const zarno::protobuf::protocol::GameserverMessageTransactionHistory& Message);
TStoreTransactionDetails storeTransactionDetailsFromProtocol(
    const zarno::protobuf::protocol::GameserverMessageTransactionDetails& Message);

} // namespace zarno::store
