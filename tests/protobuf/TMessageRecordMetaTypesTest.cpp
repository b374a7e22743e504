// Every message record that an envelope can carry travels by value through queued signals, so each one is a
// Qt meta type under its full C++ name, except the few records that only travel through direct connections.
// The records are taken from the extension registry itself, so a record added later is covered too.

#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_envelope.pb.h"

#include <QMetaType>

#include <google/protobuf/extension_set.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace zarno::protobuf::protocol;

const std::set<std::string> RecordsWithoutMetaType = {
    "GameclientMessageBuyToContainerChanged",
    "GameclientMessageConfigureShowOffSocket",
    "GameclientMessageConnectionPingBack",
    "GameclientMessageGatherAll",
    "GameclientMessageGemAtelier",
    "GameclientMessageInspectObject",
    "GameclientMessageInspectPlayer",
    "GameclientMessagePreyHuntingTaskAction",
    "GameclientMessageSetCreaturePodiumConfiguration",
    "GameclientMessageToggleWrapState",
    "GameclientMessageUnknown",
    "GameserverMessagePreyHuntingTaskBaseData",
    "GameserverMessagePreyHuntingTaskData",
    "GameserverMessageSoundTrigger",
    "GameserverMessageUnknown",
};

// The class names ("GameserverMessageTalk") of every record registered as an extension of the envelope.
std::vector<std::string> registeredRecords(const google::protobuf::MessageLite& Envelope)
{
    static const std::string Package = "zarno.protobuf.protocol.";
    std::vector<std::string> Names;
    google::protobuf::internal::GeneratedExtensionFinder Finder(&Envelope);
    for (int Number = 2; Number < 1000; ++Number) {
        google::protobuf::internal::ExtensionInfo Info;
        if (Finder.Find(Number, &Info))
            Names.push_back(Info.message_info.prototype->GetTypeName().substr(Package.size()));
    }
    return Names;
}

} // namespace

TEST(TMessageRecordMetaTypesTest, EveryMessageRecordIsAMetaTypeExceptTheDirectOnes)
{
    registerProtocolMetaTypes();
    std::vector<std::string> Records = registeredRecords(GameserverMessage::default_instance());
    const std::vector<std::string> ClientRecords = registeredRecords(GameclientMessage::default_instance());
    ASSERT_EQ(Records.size(), 181u);
    ASSERT_EQ(ClientRecords.size(), 151u);
    Records.insert(Records.end(), ClientRecords.begin(), ClientRecords.end());

    for (const std::string& Record : Records) {
        const std::string CppName = "zarno::protobuf::protocol::" + Record;
        const bool IsMetaType = QMetaType::type(CppName.c_str()) != QMetaType::UnknownType;
        EXPECT_EQ(IsMetaType, RecordsWithoutMetaType.count(Record) == 0) << CppName;
    }
}
