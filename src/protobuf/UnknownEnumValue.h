#pragma once

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarno::protobuf::protocol {

// A number read from outside that its enumeration does not declare cannot be set (the generated setters assert and
// the enums are closed). It is kept where a parse of the record keeps it, as a varint of the field's number among
// the record's unknown fields, so that a handler can still tell it from an absent field and refuse it.
inline void appendUnknownVarint(std::string& UnknownFields, int FieldNumber, std::int64_t Value)
{
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::StringOutputStream Output(&UnknownFields);
    google::protobuf::io::CodedOutputStream Coded(&Output);
    Coded.WriteTag(WireFormatLite::MakeTag(FieldNumber, WireFormatLite::WIRETYPE_VARINT));
    // Negative numbers as protobuf writes an int32: sign-extended to 64 bits.
    Coded.WriteVarint64(static_cast<std::uint64_t>(Value));
}

// Every varint kept under the field's number, in the order they were kept; the reading stops where the kept bytes
// end early.
inline std::vector<std::uint64_t> unknownVarints(const std::string& UnknownFields, int FieldNumber)
{
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream Input(
        reinterpret_cast<const std::uint8_t*>(UnknownFields.data()), static_cast<int>(UnknownFields.size()));
    std::vector<std::uint64_t> Found;
    for (std::uint32_t Tag = Input.ReadTag(); Tag != 0; Tag = Input.ReadTag()) {
        const bool Wanted = WireFormatLite::GetTagFieldNumber(Tag) == FieldNumber
            && WireFormatLite::GetTagWireType(Tag) == WireFormatLite::WIRETYPE_VARINT;
        std::uint64_t Value = 0;
        if (Wanted ? !Input.ReadVarint64(&Value) : !WireFormatLite::SkipField(&Input, Tag)) {
            break;
        }
        if (Wanted) {
            Found.push_back(Value);
        }
    }
    return Found;
}

// The last varint kept under the field's number, as a parse takes the last of repeated scalar values; nothing
// when there is none or the kept bytes end early.
inline std::optional<std::uint64_t> findUnknownVarint(const std::string& UnknownFields, int FieldNumber)
{
    const std::vector<std::uint64_t> Found = unknownVarints(UnknownFields, FieldNumber);
    if (Found.empty()) {
        return std::nullopt;
    }
    return Found.back();
}

// An enum field's number as it was read: the declared value when the field is set, else an undeclared one kept
// among the unknown fields, else the field's default.
template <typename TRecord, typename TEnum>
int rawEnumValue(const TRecord& Record, bool Has, TEnum Value, int FieldNumber)
{
    if (!Has) {
        if (const auto Kept = findUnknownVarint(Record.unknown_fields(), FieldNumber)) {
            return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(*Kept)));
        }
    }
    return static_cast<int>(Value);
}

// Whether an enum field was read at all: set to a declared value, or an undeclared one kept among the unknown fields.
template <typename TRecord> bool hasEnumValue(const TRecord& Record, bool Has, int FieldNumber)
{
    return Has || findUnknownVarint(Record.unknown_fields(), FieldNumber).has_value();
}

// The numbers of a repeated enum field that its enumeration does not declare, in the order they were read.
template <typename TRecord> std::vector<int> undeclaredEnumValues(const TRecord& Record, int FieldNumber)
{
    std::vector<int> Values;
    for (const std::uint64_t Kept : unknownVarints(Record.unknown_fields(), FieldNumber)) {
        Values.push_back(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(Kept))));
    }
    return Values;
}

} // namespace zarno::protobuf::protocol
