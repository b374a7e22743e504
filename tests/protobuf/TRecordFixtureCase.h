#pragma once

// One row of a table of byte fixtures: a record built in code against the bytes worked out by hand from its
// field table. The bytes must be exactly what the record serialises to and must parse back without
// leftovers, and an alternative input (a repeated scalar in packed form, a oneof given twice) must parse to
// that same record.

#include "ProtocolTestHelpers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace protocoltest {

struct TRecordFixtureCase
{
    std::string Name;
    std::function<std::string()> Serialise;
    // Parses the bytes and returns the record serialised again, or nothing when parsing fails or leaves
    // unknown fields behind.
    std::function<std::optional<std::string>(const std::string&)> Reparse;
    std::string Hex;
    std::string AlternativeHex;
};

inline void PrintTo(const TRecordFixtureCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

template <typename TRecord>
TRecordFixtureCase recordFixture(
    std::string Name, std::function<void(TRecord&)> Fill, std::string Hex, std::string AlternativeHex = {})
{
    return { std::move(Name),
        [Fill] {
            TRecord Record;
            Fill(Record);
            return Record.SerializeAsString();
        },
        [](const std::string& Bytes) -> std::optional<std::string> {
            TRecord Record;
            if (!Record.ParseFromString(Bytes) || !Record.unknown_fields().empty())
                return std::nullopt;
            return Record.SerializeAsString();
        },
        std::move(Hex), std::move(AlternativeHex) };
}

inline void expectRecordFixture(const TRecordFixtureCase& Case)
{
    const std::string Expected = toHex(fromHex(Case.Hex));
    EXPECT_EQ(toHex(Case.Serialise()), Expected);
    EXPECT_EQ(toHex(Case.Reparse(fromHex(Case.Hex)).value_or("")), Expected);
    if (!Case.AlternativeHex.empty())
        EXPECT_EQ(toHex(Case.Reparse(fromHex(Case.AlternativeHex)).value_or("")), Expected);
}

inline std::string testName(const std::string& Text)
{
    std::string Name;
    for (const char Character : Text)
        Name.push_back(std::isalnum(static_cast<unsigned char>(Character)) ? Character : '_');
    return Name;
}

} // namespace protocoltest
