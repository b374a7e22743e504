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

    // The character as the base data message shows it, with the conditions of its auction.
    struct TCharacterTradeRecord
    {
        QString CharacterName;
        QString VocationText;
        TOutfit Outfit;
        QString WorldTypeText;
        quint16 Level = 0;
        // Seconds since the epoch.
        quint32 MinimumAuctionEnd = 0;
        quint32 MaximumAuctionEnd = 0;
        quint32 MinimumBid = 0;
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

    struct TSummary
    {
        QStringList ErrorTexts;
        // 0: no summary.
        quint16 AuctionFee = 0;
    };

    TCharacterTradeStorage();
    ~TCharacterTradeStorage() override;

    const TCharacterTradeRecord& baseData() const { return m_BaseData; }
    // The character's items, then its store items (whose type id field carries the store item id).
    const std::vector<TItemHighlight>& firstItemList() const { return m_FirstItemList; }
    const std::vector<TItemHighlight>& secondItemList() const { return m_SecondItemList; }
    const std::vector<TTextualCategory>& textualHighlights() const { return m_TextualHighlights; }
    const TSummary& summary() const { return m_Summary; }

    // Each replaces its part and announces it, also with an empty one.
    void setBaseData(TCharacterTradeRecord BaseData);
    void setFirstItemList(std::vector<TItemHighlight> Items);
    void setSecondItemList(std::vector<TItemHighlight> Items);
    void setTextualHighlights(std::vector<TTextualCategory> Categories);
    void setSummary(TSummary Summary);

Q_SIGNALS:
    void infoUpdated(zarno::trade::ECharacterTradeDataType DataType);

private:
    TCharacterTradeRecord m_BaseData;
    std::vector<TItemHighlight> m_FirstItemList;
    std::vector<TItemHighlight> m_SecondItemList;
    std::vector<TTextualCategory> m_TextualHighlights;
    TSummary m_Summary;
};

} // namespace zarno::trade
