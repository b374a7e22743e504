/*
 * Turns tables of client messages into checks of the exact bytes they are written as. A case
 * builds an envelope, a client pipeline writes it, and the result is compared with hand-written
 * hex, or must be a refusal that names given texts. The small builders below make positions,
 * object identifiers and envelopes, so that a table row shows little more than its values.
 */
#pragma once

#include "ClientPipelineFixture.h"

#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/TUnencryptedRawMessageStream.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// Tables of client messages and the bytes their layouts give, shared by the layout tests of every family.

using TLayoutEnvelope = std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>;

// One client message and its bytes, written by hand from the layout (spaces only group the fields).
struct TLayoutCase
{
    const char* pName;
    // Runs when the case is checked, so building happens under the case's trace and inside the try
    // block of expectRefusals.
    std::function<TLayoutEnvelope()> Build;
    const char* pHex;
};

// The cases share the pipeline they are given, so a message that left bytes behind would spoil the
// next case. The expected hex is stripped of spaces and lowered because toHex() writes lowercase
// digits.
inline void expectLayouts(const std::vector<TLayoutCase>& Cases, const TClientPipeline& Pipeline)
{
    for (const TLayoutCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const QByteArray Expected = QByteArray(Case.pHex).replace(' ', "").toLower();
        EXPECT_EQ(Pipeline.bytes(Case.Build()).toHex(), Expected);
    }
}

// Takes a new pipeline with default settings for the whole table.
inline void expectLayouts(const std::vector<TLayoutCase>& Cases)
{
    expectLayouts(Cases, TClientPipeline());
}

// One client message whose values do not fit the wire, and the texts its refusal must name.
struct TRefusalCase
{
    const char* pName;
    std::function<TLayoutEnvelope()> Build;
    // Each of these texts must occur in the error message; an empty list checks just the type of
    // the exception.
    std::vector<const char*> Named;
};

// Each message is refused whole: nothing reaches the stream, and the next message goes out unharmed.
inline void expectRefusals(const std::vector<TRefusalCase>& Cases)
{
    const TClientPipeline Pipeline;
    for (const TRefusalCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        try {
            Pipeline.bytes(Case.Build());
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& Error) {
            for (const char* pNamed : Case.Named) {
                EXPECT_TRUE(QString::fromLatin1(Error.what()).contains(QLatin1String(pNamed))) << Error.what();
            }
        }
        // The stream must not keep the bytes written before the bad value was met. The one-byte
        // message after it would show them, as its result must be exactly "65".
        EXPECT_EQ(Pipeline.pStream->size(), 0);
        auto pGoNorth = std::make_shared<zarno::protobuf::protocol::GameclientMessage>();
        pGoNorth->set_type(zarno::protobuf::protocol::GAMECLIENT_MESSAGE_TYPE_GONORTH);
        EXPECT_EQ(Pipeline.bytes(pGoNorth).toHex(), "65");
    }
}

// Without a Stack the field stays unset, which is not the same as setting it to 0.
inline zarno::protobuf::protocol::ObjectPosition onMap(
    quint32 X, quint32 Y, quint32 Z, std::optional<quint32> Stack = std::nullopt)
{
    zarno::protobuf::protocol::ObjectPosition Position;
    auto* pMap = Position.mutable_worldmap();
    pMap->mutable_coordinate()->set_x(X);
    pMap->mutable_coordinate()->set_y(Y);
    pMap->mutable_coordinate()->set_z(Z);
    if (Stack) {
        pMap->set_stack_position(*Stack);
    }
    return Position;
}

inline zarno::protobuf::protocol::ObjectPosition inInventory(int Slot)
{
    zarno::protobuf::protocol::ObjectPosition Position;
    // The cast lets a test name the slot by its number, as it appears in the bytes.
    Position.mutable_inventory()->set_inventory_position(
        static_cast<zarno::protobuf::protocol::EInventoryPosition>(Slot));
    return Position;
}

inline zarno::protobuf::protocol::ObjectPosition inContainer(quint32 Id, quint32 Slot)
{
    zarno::protobuf::protocol::ObjectPosition Position;
    Position.mutable_container()->set_container_id(Id);
    Position.mutable_container()->set_slot(Slot);
    return Position;
}

inline zarno::protobuf::protocol::ObjectIdentifier objectId(
    quint32 TypeId, std::optional<quint32> Subtype = std::nullopt)
{
    zarno::protobuf::protocol::ObjectIdentifier Identifier;
    Identifier.set_type_id(TypeId);
    if (Subtype) {
        Identifier.set_subtype(*Subtype);
    }
    return Identifier;
}

inline zarno::protobuf::protocol::Coordinate coordinateOf(quint32 X, quint32 Y, quint32 Z)
{
    zarno::protobuf::protocol::Coordinate Result;
    Result.set_x(X);
    Result.set_y(Y);
    Result.set_z(Z);
    return Result;
}

// The record type is given by the caller, which is what allows a lambda with "auto&" as parameter.
// Each call of the result fills a new record.
template <typename TRecord> std::function<TLayoutEnvelope()> with(std::function<void(TRecord&)> Fill)
{
    return [Fill] {
        TRecord Record;
        Fill(Record);
        return envelope(Record);
    };
}

// The envelope First builds, also holding a second payload.
template <typename TRecord>
std::function<TLayoutEnvelope()> alsoHolding(std::function<TLayoutEnvelope()> First, std::function<void(TRecord&)> Fill)
{
    // Adds the payload to the envelope but leaves its type alone, so the type remains the one
    // First has set.
    return [First, Fill] {
        TLayoutEnvelope pMessage = First();
        Fill(*pMessage->MutableExtension(TRecord::payload));
        return pMessage;
    };
}
