#pragma once

#include "trade/ECharacterTradeDataType.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace zarno::trade {

// What the server told about the auction the player prepares for the logged-in character, one part per
// configuration message. Each stored part is announced with infoUpdated.
class TCharacterTradeStorage : public QObject
{
    Q_OBJECT

public:
    struct TOutfit
    {
        quint16 OutfitId = 0;
        quint8 Head = 0;
        quint8 Torso = 0;
        quint8 Legs = 0;
        quint8 Detail = 0;
        bool FirstAddOn = false;
        bool SecondAddOn = false;
    };

    struct TCondition
    {
        QString Text;
        bool Fulfilled = false;
    };

    struct TBaseData
    {
        QString CharacterName;
        QString VocationText;
        TOutfit Outfit;
        QString WorldTypeText;
        quint16 Level = 0;
        qint32 MinimumAuctionEnd = 0;
        qint32 MaximumAuctionEnd = 0;
        qint32 MinimumBid = 0;
        std::vector<TCondition> Conditions;
    };

    struct TItemHighlight
    {
        quint16 ObjectTypeId = 0;
        quint8 UpgradeTier = 0;
        quint32 Amount = 0;
    };

    struct TTextualHighlight
    {
        quint32 HighlightId = 0;
        QString Text;
    };

    struct TTextualCategory
    {
        qint32 CategoryType = 0;
        QString CategoryName;
        std::vector<TTextualHighlight> Highlights;
    };

    struct TStoreItem
    {
        quint16 StoreItemId = 0;
        quint32 Count = 0;
    };

    struct TSummary
    {
        QStringList ErrorTexts;
        // 0: no summary.
        quint16 AuctionFee = 0;
    };

    TCharacterTradeStorage();
    ~TCharacterTradeStorage() override;

    const TBaseData& baseData() const { return m_BaseData; }
    const std::vector<TItemHighlight>& itemHighlights() const { return m_ItemHighlights; }
    const std::vector<TTextualCategory>& textualCategories() const { return m_TextualCategories; }
    const std::vector<TStoreItem>& storeItems() const { return m_StoreItems; }
    const TSummary& summary() const { return m_Summary; }

    // Each stores its part and announces it.
    void setBaseData(const TBaseData& BaseData);
    void setItemHighlights(const std::vector<TItemHighlight>& Items);
    void setStoreItems(const std::vector<TStoreItem>& StoreItems);
    void setTextualCategories(const std::vector<TTextualCategory>& Categories);
    void setSummary(const TSummary& Summary);

    // Silent: the next messages refill them.
    void clearHighlights();
    void clearSummary();

Q_SIGNALS:
    void infoUpdated(zarno::trade::ECharacterTradeDataType DataType);

private:
    TBaseData m_BaseData;
    std::vector<TItemHighlight> m_ItemHighlights;
    std::vector<TTextualCategory> m_TextualCategories;
    std::vector<TStoreItem> m_StoreItems;
    TSummary m_Summary;
};

} // namespace zarno::trade
