#pragma once

#include <QByteArray>

namespace testsupport {

// The fake server's own XTEA (ECB, little-endian words), written apart from the client's helper so that a
// mistake in one cannot cancel itself out in the other.
class TFakeXtea
{
public:
    // Key: 16 bytes. Data: a multiple of 8 bytes, else the trailing partial block is left as it is.
    static QByteArray encrypt(const QByteArray& Data, const QByteArray& Key);
    static QByteArray decrypt(const QByteArray& Data, const QByteArray& Key);
};

} // namespace testsupport
