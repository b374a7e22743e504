#pragma once

#include <QtGlobal>

#include <tuple>

namespace zarno::news {

// What one news query asks for; also the key under which the request uploader counts its sends.
struct TNewsQueryParameters
{
    quint32 offset = 0;
    quint32 count = 0;
    bool isReturner = false;
    bool showRewardNews = false;

    bool operator==(const TNewsQueryParameters& Other) const
    {
        return offset == Other.offset && count == Other.count && isReturner == Other.isReturner
            && showRewardNews == Other.showRewardNews;
    }
    bool operator!=(const TNewsQueryParameters& Other) const { return !(*this == Other); }
    // Ordered by count, then offset, then the two flags.
    bool operator<(const TNewsQueryParameters& Other) const
    {
        return std::tie(count, offset, isReturner, showRewardNews)
            < std::tie(Other.count, Other.offset, Other.isReturner, Other.showRewardNews);
    }
};

} // namespace zarno::news
