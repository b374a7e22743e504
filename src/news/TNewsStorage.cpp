#include "news/TNewsStorage.h"

#include "shared/IClockService.h"

namespace zarno::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

void TNewsStorage::setReturnerFlags(bool IsReturner, bool ShowRewardNews)
{
    const bool Changed = m_HasReturnerFlags && (IsReturner != m_IsReturner || ShowRewardNews != m_ShowRewardNews);
    m_IsReturner = IsReturner;
    m_ShowRewardNews = ShowRewardNews;
    m_HasReturnerFlags = true;
    if (Changed) {
        Q_EMIT contentsChanged();
    }
}

} // namespace zarno::news
