#pragma once

namespace shared {

// The identifier comparators of TPartialUpdateVectorAbstractListModel for row types that name their identifier
// through identifier().
template <typename T> struct TPartialUpdateVectorAbstractListModelIdentifierLess
{
    bool operator()(const T& Left, const T& Right) const { return Left.identifier() < Right.identifier(); }
};

template <typename T> struct TPartialUpdateVectorAbstractListModelIdentifierEqual
{
    bool operator()(const T& Left, const T& Right) const { return Left.identifier() == Right.identifier(); }
};

} // namespace shared
