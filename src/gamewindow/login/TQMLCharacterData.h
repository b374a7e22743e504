#pragma once

#include "trade/TCharacterTradeStorage.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace zarno::gamewindow {

class TOutfitQMLInformation;

// The character put up for auction, as the trade dialog shows it.
class TQMLCharacterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterVocation READ characterVocation NOTIFY characterDataChanged)
    Q_PROPERTY(int characterLevel READ characterLevel NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterWorldType READ characterWorldType NOTIFY characterDataChanged)
    Q_PROPERTY(QObject* outfitConfiguration READ outfitConfiguration NOTIFY characterDataChanged)

public:
    explicit TQMLCharacterData(QObject* pParent = nullptr);
    ~TQMLCharacterData() override;

    QString characterName() const { return m_BaseData.CharacterName; }
    QString characterVocation() const { return m_BaseData.VocationText; }
    int characterLevel() const { return m_BaseData.Level; }
    QString characterWorldType() const { return m_BaseData.WorldTypeText; }
    QObject* outfitConfiguration() const;
    const zarno::trade::TCharacterTradeStorage::TCharacterTradeRecord& baseData() const { return m_BaseData; }

    // Copies the record and announces it; then replaces the outfit object (the old one is deleted later, a view
    // may still read it in this turn) and announces again.
    void setBaseData(const zarno::trade::TCharacterTradeStorage::TCharacterTradeRecord& BaseData);

Q_SIGNALS:
    void characterDataChanged();

private:
    zarno::trade::TCharacterTradeStorage::TCharacterTradeRecord m_BaseData;
    QPointer<TOutfitQMLInformation> m_pOutfit;
};

} // namespace zarno::gamewindow
