#pragma once

#include <QSet>
#include <QtGlobal>

#include <array>

namespace zarno::appearances {
class TSpecialAppearancesForProtocolParsing;
}

namespace zarno::protocol {

// The object type ids whose wire form carries extra fields, taken from the appearance catalogue once, so that
// the translators test membership instead of looking every object up. Each translator keeps its own copy.
class TAppearanceTypeSets
{
public:
    enum ESet : int {
        Cumulative = 0,
        Liquid = 1,
        Container = 2,
        ShowOffSocket = 3,
        Upgradeable = 4,
        Wearout = 5,
        Expire = 6,
        ExpireStop = 7,
        DecoKit = 8,
    };
    static constexpr int SetCount = 9;
    using TTypeIdSet = QSet<quint16>;

    TAppearanceTypeSets() = default;
    explicit TAppearanceTypeSets(std::array<TTypeIdSet, SetCount> Sets);
    // The appearances manager builds the sets once per load; a translator takes its copy from there.
    static TAppearanceTypeSets fromAppearances(const zarno::appearances::TSpecialAppearancesForProtocolParsing& Sets);

    bool contains(ESet Set, quint16 TypeId) const;
    const TTypeIdSet& set(ESet Set) const;

private:
    std::array<TTypeIdSet, SetCount> m_Sets;
};

} // namespace zarno::protocol
