/*
 * Takes over a classification's summary and builds its icon address from the classification id,
 * the same string that the cell shows as its name.
 */
#include "gamewindow/bestiary/TQmlMonsterClassificationSummary.h"

#include "shared/net/ImageUrls.h"

namespace zarno::gamewindow {

TQmlMonsterClassificationSummary::TQmlMonsterClassificationSummary(
    zarno::cyclopedia::TMonsterClassificationSummary Summary)
    : m_Summary(std::move(Summary))
{
}

TQmlMonsterClassificationSummary::~TQmlMonsterClassificationSummary() = default;

QString TQmlMonsterClassificationSummary::imageSource() const
{
    return zarno::shared::monsterClassificationIconUrl(m_Summary.classificationId);
}

} // namespace zarno::gamewindow
