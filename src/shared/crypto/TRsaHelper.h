#pragma once

#include <QByteArray>

#include <memory>

namespace shared {

// Raw RSA (exponent 65537, no padding) over the login blocks of the game-server connection. The caller lays
// out the block; the helper fills it up with random bytes to the modulus length and exponentiates.
class TRsaHelper
{
public:
    // Default public modulus of the game server (1024 bits, 256 hexadecimal digits, most significant first).
    // Deployments and tests replace it through config.ini, section NETWORK, key gameServerRsaModulus.
    static constexpr const char DefaultGameServerModulusHex[]
        = "A1DB87705F7D902C1C72ABB80156D1505C5790062D9BFAE547435BBBEFDD33B26ECBD9EA5ABE7AD1B53D06F7A53233A041B7912D839A"
          "8E61A19C2FDDD1792EFB"
          "F8B597E4EA728CB4A3CB415CE3A879A6D03F318AAA9AC13565B05263EFCBB14E676D80CA9522CF1C12E1D44772AC0347A9A0C41E3DCB"
          "D4CD028792CEB80F87AB";

    TRsaHelper();
    TRsaHelper(const TRsaHelper&) = delete;
    TRsaHelper& operator=(const TRsaHelper&) = delete;
    virtual ~TRsaHelper();

    // Modulus as big-endian bytes. A key that does not validate raises std::runtime_error
    // "Rsa public key validation failed" and the key in force stays.
    virtual void setPublicKey(const QByteArray& Modulus);
    // Block of at most the modulus length whose filled value stays below the modulus (callers start it with a
    // zero byte); the result is always exactly the modulus length.
    virtual QByteArray encrypt(const QByteArray& Block);

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace shared
