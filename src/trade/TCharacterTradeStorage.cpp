/*
 * Keeps the latest copy of each part of the auction data and tells listeners which part was
 * replaced. A setter first moves the new value in and then emits infoUpdated, so a directly
 * connected listener already reads the new state. Nothing is compared: storing an equal value is
 * announced again.
 */
#include "trade/TCharacterTradeStorage.h"

#include <utility>

namespace zarno::trade {

TCharacterTradeStorage::TCharacterTradeStorage()
{
    // Makes the enumeration known to Qt's meta-type system, which queued connections need to copy
    // the signal's argument.
    qRegisterMetaType<ECharacterTradeDataType>();
}

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

void TCharacterTradeStorage::setBaseData(TCharacterTradeRecord BaseData)
{
    m_BaseData = std::move(BaseData);
    Q_EMIT infoUpdated(ECharacterTradeDataType::BaseData);
}

void TCharacterTradeStorage::setFirstItemList(std::vector<TItemHighlight> Items)
{
    m_FirstItemList = std::move(Items);
    Q_EMIT infoUpdated(ECharacterTradeDataType::FirstItemList);
}

void TCharacterTradeStorage::setSecondItemList(std::vector<TItemHighlight> Items)
{
    m_SecondItemList = std::move(Items);
    Q_EMIT infoUpdated(ECharacterTradeDataType::SecondItemList);
}

void TCharacterTradeStorage::setTextualHighlights(std::vector<TTextualCategory> Categories)
{
    m_TextualHighlights = std::move(Categories);
    Q_EMIT infoUpdated(ECharacterTradeDataType::TextualHighlights);
}

void TCharacterTradeStorage::setSummary(TSummary Summary)
{
    m_Summary = std::move(Summary);
    Q_EMIT infoUpdated(ECharacterTradeDataType::Summary);
}

} // namespace zarno::trade
