/*
 * Both public calls run one transform, which walks a copy of the data in 8-byte blocks and works
 * on each by itself, so the caller's bytes stay as they were and no state passes between calls.
 */
#include "support/TFakeXtea.h"

#include <QtEndian>

namespace testsupport {

namespace {

constexpr quint32 Delta = 0x9E3779B9;

void loadKey(const QByteArray& Key, quint32 (&K)[4])
{
    Q_ASSERT(Key.size() == 16);
    for (int I = 0; I < 4; ++I) {
        K[I] = qFromLittleEndian<quint32>(Key.constData() + 4 * I);
    }
}

QByteArray transform(const QByteArray& Data, const QByteArray& Key, bool Encrypt)
{
    quint32 K[4];
    loadKey(Key, K);
    QByteArray Out = Data;
    // With 20 bytes the blocks start at 0 and 8; at 16 the test 24 <= 20 fails, so the last 4
    // bytes stay as copied.
    for (int Offset = 0; Offset + 8 <= Out.size(); Offset += 8) {
        char* Block = Out.data() + Offset;
        quint32 V0 = qFromLittleEndian<quint32>(Block);
        quint32 V1 = qFromLittleEndian<quint32>(Block + 4);
        if (Encrypt) {
            quint32 Sum = 0;
            for (int Cycle = 0; Cycle < 32; ++Cycle) {
                V0 += (((V1 << 4) ^ (V1 >> 5)) + V1) ^ (Sum + K[Sum & 3]);
                Sum += Delta;
                V1 += (((V0 << 4) ^ (V0 >> 5)) + V0) ^ (Sum + K[(Sum >> 11) & 3]);
            }
        } else {
            // Starts from the sum encryption ends with, 32 times Delta wrapped to 32 bits, and
            // undoes each cycle backwards: V1, then the sum, then V0.
            quint32 Sum = Delta * 32;
            for (int Cycle = 0; Cycle < 32; ++Cycle) {
                V1 -= (((V0 << 4) ^ (V0 >> 5)) + V0) ^ (Sum + K[(Sum >> 11) & 3]);
                Sum -= Delta;
                V0 -= (((V1 << 4) ^ (V1 >> 5)) + V1) ^ (Sum + K[Sum & 3]);
            }
        }
        qToLittleEndian<quint32>(V0, Block);
        qToLittleEndian<quint32>(V1, Block + 4);
    }
    return Out;
}

} // namespace

QByteArray TFakeXtea::encrypt(const QByteArray& Data, const QByteArray& Key)
{
    return transform(Data, Key, true);
}

QByteArray TFakeXtea::decrypt(const QByteArray& Data, const QByteArray& Key)
{
    return transform(Data, Key, false);
}

} // namespace testsupport
