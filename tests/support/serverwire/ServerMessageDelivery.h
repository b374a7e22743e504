#pragma once

#include "protobuf/ProtocolForward.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// What a delivery returns besides the text of what was thrown: nothing, or what was logged meanwhile.
enum class EDeliveryReport
{
    Thrown,
    ThrownOrLogged
};

// Translates one message from its wire bytes as the server translator does, which must read all of them, and hands
// the record to Deliver. Returns the text of what Deliver threw, or else what Report asks for.
std::string deliverServerMessage(const QByteArray& Wire,
    const std::function<void(std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>)>& Deliver,
    EDeliveryReport Report);

// One refused field: a message that the storage takes, then the same kind of message with the field set to a number
// its enumeration lacks, and a picture of what the storage holds (none where the refusal's text is all there is to
// see).
struct TRefusedRow
{
    const char* field;
    QByteArray accepted;
    QByteArray refused;
    std::function<std::string()> stored;
};

// Each row's accepted message reaches the storage and its refused one the handler's refusal, the storage keeping
// what it held. Receive delivers one message and returns what was thrown or logged; Refusal is the text of the
// handler's error, empty where the handler ignores such a value without one. A row needs a picture of the storage
// or a refusal text: without either it fails, since it would check nothing.
void expectRefused(const std::vector<TRefusedRow>& Rows, const std::function<std::string(const QByteArray&)>& Receive,
    const std::string& Refusal);

} // namespace testsupport
