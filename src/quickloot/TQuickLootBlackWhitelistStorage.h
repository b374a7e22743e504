#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <QtGlobal>

#include <cstddef>
#include <unordered_set>

namespace zarno::quickloot {

// The character's quick-loot list, store "lootBlackWhitelist": a blacklist (types quick loot never takes) or a
// whitelist (the only types it takes). Both lists are kept, so switching the mode loses neither; the mode chooses
// the active one. Every change the user makes emits configurationChangedFromUserInput.
class TQuickLootBlackWhitelistStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    enum EListMode : qint32 {
        Blacklist = 0,
        Whitelist = 1,
    };

    // 32-bit FNV-1a over the identifier's two bytes, low byte first.
    struct TObjectTypeIdHash
    {
        std::size_t operator()(quint16 ObjectTypeId) const;
    };
    using TObjectTypeIds = std::unordered_set<quint16, TObjectTypeIdHash>;

    static constexpr std::size_t MaximumListSize = 500;

    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    // Throws std::runtime_error for a mode other than the two lists.
    QJsonObject toJson() const override;
    // Never fails: values of the wrong type are skipped and identifiers beyond the 500th dropped.
    void fromJson(const QJsonObject& Object) override;

    // False without change when the active list is full or already holds the type.
    virtual bool add(quint16 ObjectTypeId);
    virtual bool contains(quint16 ObjectTypeId) const;
    virtual void remove(quint16 ObjectTypeId);

    // The dialog that switches the mode or empties the list tells the change itself, once it is complete.
    virtual qint32 listMode() const;
    virtual void setListMode(qint32 Mode);
    virtual const TObjectTypeIds& activeList() const;
    virtual void clearActiveList();
    const TObjectTypeIds& blacklist() const { return m_Blacklist; }
    const TObjectTypeIds& whitelist() const { return m_Whitelist; }

private:
    TObjectTypeIds& activeListForChange();

    qint32 m_ListMode = Blacklist;
    TObjectTypeIds m_Blacklist;
    TObjectTypeIds m_Whitelist;
};

} // namespace zarno::quickloot
