#include "trade/TCharacterTradeStorage.h"

namespace zarno::trade {

TCharacterTradeStorage::TCharacterTradeStorage()
{
    qRegisterMetaType<ECharacterTradeDataType>();
}

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

void TCharacterTradeStorage::setBaseData(const TBaseData& BaseData)
{
    m_BaseData = BaseData;
    Q_EMIT infoUpdated(ECharacterTradeDataType::BaseData);
}

void TCharacterTradeStorage::setItemHighlights(const std::vector<TItemHighlight>& Items)
{
    m_ItemHighlights = Items;
    Q_EMIT infoUpdated(ECharacterTradeDataType::ItemHighlights);
}

void TCharacterTradeStorage::setStoreItems(const std::vector<TStoreItem>& StoreItems)
{
    m_StoreItems = StoreItems;
    Q_EMIT infoUpdated(ECharacterTradeDataType::StoreItemHighlights);
}

void TCharacterTradeStorage::setTextualCategories(const std::vector<TTextualCategory>& Categories)
{
    m_TextualCategories = Categories;
    Q_EMIT infoUpdated(ECharacterTradeDataType::TextualHighlights);
}

void TCharacterTradeStorage::setSummary(const TSummary& Summary)
{
    m_Summary = Summary;
    Q_EMIT infoUpdated(ECharacterTradeDataType::Summary);
}

void TCharacterTradeStorage::clearHighlights()
{
    m_ItemHighlights.clear();
    m_TextualCategories.clear();
    m_StoreItems.clear();
}

void TCharacterTradeStorage::clearSummary()
{
    m_Summary = TSummary();
}

} // namespace zarno::trade
