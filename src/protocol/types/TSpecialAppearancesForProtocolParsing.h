#pragma once

#include <QtGlobal>

#include <array>
#include <unordered_set>

namespace zarno::appearances {

// The object ids whose wire form carries extra fields, so that protocol readers test membership instead of
// looking every object up. Built once per load by the appearances manager.
class TSpecialAppearancesForProtocolParsing
{
public:
    using TIdSet = std::unordered_set<quint16>;
    // In the order the protocol translators number them.
    enum ESet : int {
        Cumulative = 0,
        Liquid,
        Container,
        ShowOffSocket,
        Upgradeable,
        Wearout,
        Expire,
        ExpireStop,
        DecoItemKit,
        SetCount
    };

    TSpecialAppearancesForProtocolParsing() = default;
    // Throws std::invalid_argument when an id is in two sets that exclude each other.
    explicit TSpecialAppearancesForProtocolParsing(std::array<TIdSet, SetCount> Sets);

    void checkConsistency() const;

    bool contains(ESet Set, quint16 Id) const { return m_Sets[Set].count(Id) != 0; }
    bool isCumulative(quint16 Id) const { return contains(Cumulative, Id); }
    bool isLiquid(quint16 Id) const { return contains(Liquid, Id); }
    bool isContainer(quint16 Id) const { return contains(Container, Id); }
    bool isShowOffSocket(quint16 Id) const { return contains(ShowOffSocket, Id); }
    bool isUpgradeable(quint16 Id) const { return contains(Upgradeable, Id); }
    bool isWearout(quint16 Id) const { return contains(Wearout, Id); }
    bool isExpire(quint16 Id) const { return contains(Expire, Id); }
    bool isExpireStop(quint16 Id) const { return contains(ExpireStop, Id); }
    bool isDecoItemKit(quint16 Id) const { return contains(DecoItemKit, Id); }
    const std::array<TIdSet, SetCount>& sets() const { return m_Sets; }

private:
    std::array<TIdSet, SetCount> m_Sets;
};

} // namespace zarno::appearances
