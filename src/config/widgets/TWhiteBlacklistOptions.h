/*
 * Holds two name lists and compares them element by element, so order, letter case and duplicates
 * all count as a difference.
 */
#pragma once

#include <QString>

#include <vector>

namespace zarno::config {

struct TWhiteBlacklistOptions
{
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;

    bool operator==(const TWhiteBlacklistOptions& Other) const
    {
        return blacklistedNames == Other.blacklistedNames && whitelistedNames == Other.whitelistedNames;
    }
    bool operator!=(const TWhiteBlacklistOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
