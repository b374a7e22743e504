/*
 * Counts the pieces of one item in a ring of minute buckets. The constructor books the first
 * sighting in the running minute, later pieces go into the last bucket, and startMinute opens the
 * next one.
 */
#include "cyclopedia/analysers/TAnalyserItemHistory.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"

namespace zarno::cyclopedia {

TAnalyserItemHistory::TAnalyserItemHistory(
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance, QString Name)
    : instance(std::move(pInstance))
    , minuteCounts(LeadingEmptyMinutes, 0)
    , name(std::move(Name))
{
    // Reads the member because the parameter has already been moved from. A null instance also
    // counts as 1 and leaves the object type at 0.
    const auto pCumulative
        = std::dynamic_pointer_cast<zarno::appearances::TCumulativeObjectAppearanceInstance>(instance);
    totalCount = pCumulative ? pCumulative->count() : 1;
    minuteCounts.push_back(totalCount);
    if (instance) {
        objectType = instance->appearanceType().id;
    }
}

void TAnalyserItemHistory::startMinute()
{
    if (minuteCounts.size() >= static_cast<size_t>(MinuteCountCapacity)) {
        minuteCounts.pop_front();
    }
    minuteCounts.push_back(0);
}

void TAnalyserItemHistory::addToRunningMinute(qint32 Amount)
{
    minuteCounts.back() += Amount;
    totalCount += Amount;
}

int TAnalyserItemHistory::countOfLastHour() const
{
    int Count = 0;
    // A stack of 3 starts as 15 zeros and a 3, which gives 3. It leaves the sum at the 60th
    // startMinute, when the full ring first drops a bucket and the 3 slides to index 14.
    for (size_t Index = LeadingEmptyMinutes; Index < minuteCounts.size(); ++Index) {
        Count += minuteCounts[Index];
    }
    return Count;
}

} // namespace zarno::cyclopedia
