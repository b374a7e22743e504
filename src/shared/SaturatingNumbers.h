#pragma once

#include <limits>
#include <type_traits>

namespace zarno::shared {

// A double (a rate, a target, a graph point) as an integer of type TInteger: NaN and values below 0 give 0, values
// at or above the type's maximum give the maximum, anything else drops its fraction. A plain cast of an out-of-range
// double is undefined, and the values come from long sessions and from the wire.
template <typename TInteger> TInteger clampedFromDouble(double Value)
{
    static_assert(std::is_integral_v<TInteger>, "an integer type");
    if (!(Value > 0.0)) {
        return 0;
    }
    // The maximum of a 32-bit type is exact as a double; those of 64-bit types round up to the next power of two,
    // which is out of range itself, so >= keeps every cast below in range.
    constexpr TInteger Maximum = std::numeric_limits<TInteger>::max();
    if (Value >= static_cast<double>(Maximum)) {
        return Maximum;
    }
    return static_cast<TInteger>(Value);
}

// A + B, held at the type's limits instead of wrapping (unsigned) or overflowing (signed).
template <typename TInteger> TInteger saturatingAdd(TInteger A, TInteger B)
{
    static_assert(std::is_integral_v<TInteger>, "an integer type");
    TInteger Sum = 0;
    if (!__builtin_add_overflow(A, B, &Sum)) {
        return Sum;
    }
    if constexpr (std::is_signed_v<TInteger>) {
        return B < 0 ? std::numeric_limits<TInteger>::min() : std::numeric_limits<TInteger>::max();
    } else {
        return std::numeric_limits<TInteger>::max();
    }
}

// A * B, held at the type's maximum (or minimum) instead of wrapping or overflowing.
template <typename TInteger> TInteger saturatingMultiply(TInteger A, TInteger B)
{
    static_assert(std::is_integral_v<TInteger>, "an integer type");
    TInteger Product = 0;
    if (!__builtin_mul_overflow(A, B, &Product)) {
        return Product;
    }
    if constexpr (std::is_signed_v<TInteger>) {
        return (A < 0) != (B < 0) ? std::numeric_limits<TInteger>::min() : std::numeric_limits<TInteger>::max();
    } else {
        return std::numeric_limits<TInteger>::max();
    }
}

// A - B of two unsigned amounts as a signed number, held at the signed type's limits.
template <typename TSigned, typename TUnsigned> TSigned saturatingDifference(TUnsigned A, TUnsigned B)
{
    static_assert(std::is_signed_v<TSigned> && std::is_unsigned_v<TUnsigned>, "a signed result of unsigned amounts");
    TSigned Difference = 0;
    if (!__builtin_sub_overflow(A, B, &Difference)) {
        return Difference;
    }
    return A > B ? std::numeric_limits<TSigned>::max() : std::numeric_limits<TSigned>::min();
}

} // namespace zarno::shared
