#pragma once

#include <QBuffer>

namespace zarno::network {

// The plain message bytes of received packets, read by the protocol translation; also the write buffer of the
// client message processor. Appended bytes queue up behind those not yet read.
class TUnencryptedRawMessageStream : public QBuffer
{
    Q_OBJECT

public:
    explicit TUnencryptedRawMessageStream(QObject* pParent = nullptr);
    ~TUnencryptedRawMessageStream() override;

    virtual void appendData(const QByteArray& Data);
    // Drops every byte before the read position and moves it to 0.
    virtual void discardConsumedData();
    virtual QByteArray readRemainingData();
    // Drops everything, read or not, for a fresh start after a failed packet.
    virtual void discardAllData();
};

} // namespace zarno::network
