/*
 * Takes over the id sets and lets construction succeed only when no id is in two of the sets that
 * exclude each other. The constructor moves the sets into the member first and the check then
 * reads that member, so a throw leaves no object behind. The check copies eight of the nine sets
 * under their message names and compares them pair by pair.
 */
#include "protocol/types/TSpecialAppearancesForProtocolParsing.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace zarno::appearances {

TSpecialAppearancesForProtocolParsing::TSpecialAppearancesForProtocolParsing(std::array<TIdSet, SetCount> Sets)
    : m_Sets(std::move(Sets))
{
    checkConsistency();
}

void TSpecialAppearancesForProtocolParsing::checkConsistency() const
{
    const auto sorted = [this](ESet Set) { return std::set<quint16>(m_Sets[Set].begin(), m_Sets[Set].end()); };
    // Byte-wise name order decides which of two conflicting sets the message names first; decoration kits may
    // be anything else as well.
    const std::map<std::string, std::set<quint16>> Named{
        {"container appearances", sorted(Container)},
        {"cumulative appearance", sorted(Cumulative)},
        {"expire appearances", sorted(Expire)},
        {"expirestop appearances", sorted(ExpireStop)},
        {"liquid appearance", sorted(Liquid)},
        {"showoffplattform appearances", sorted(ShowOffSocket)},
        {"upgradeable appearances", sorted(Upgradeable)},
        {"wearout appearances", sorted(Wearout)},
    };
    for (auto First = Named.begin(); First != Named.end(); ++First) {
        // Starting behind First visits each pair once, 28 pairs for eight names. An id in both
        // Liquid and Container is reported as "A container appearances can't be at the same time a
        // liquid appearance and vice versa", because "container" sorts before "liquid".
        for (auto Second = std::next(First); Second != Named.end(); ++Second) {
            for (const quint16 Id : First->second) {
                if (Second->second.count(Id) != 0) {
                    throw std::invalid_argument("A " + First->first + " can't be at the same time a " + Second->first
                                                + " and vice versa");
                }
            }
        }
    }
}

} // namespace zarno::appearances
