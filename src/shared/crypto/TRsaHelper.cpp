#include "shared/crypto/TRsaHelper.h"

#include <crypto++/integer.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

#include <stdexcept>

namespace shared {

namespace {
constexpr long PublicExponent = 65537;
constexpr int MaximumFillerAttempts = 1000;
} // namespace

struct TRsaHelper::TPrivate
{
    CryptoPP::RSAFunction PublicKey;
    CryptoPP::AutoSeededRandomPool RandomPool;
};

TRsaHelper::TRsaHelper()
    : m_pPrivate(std::make_unique<TPrivate>())
{
}

TRsaHelper::~TRsaHelper() = default;

void TRsaHelper::setPublicKey(const QByteArray& Modulus)
{
    CryptoPP::RSAFunction Candidate;
    Candidate.Initialize(CryptoPP::Integer(reinterpret_cast<const CryptoPP::byte*>(Modulus.constData()),
                             static_cast<size_t>(Modulus.size())),
        CryptoPP::Integer(PublicExponent));
    // Validate a candidate first so that a rejected modulus never replaces a working key.
    if (!Candidate.Validate(m_pPrivate->RandomPool, 3)) {
        throw std::runtime_error("Rsa public key validation failed");
    }
    m_pPrivate->PublicKey = Candidate;
}

QByteArray TRsaHelper::encrypt(const QByteArray& Block)
{
    const CryptoPP::Integer& Modulus = m_pPrivate->PublicKey.GetModulus();
    if (Modulus.IsZero()) {
        throw std::logic_error("Rsa public key was not initialized yet");
    }
    const size_t KeyLength = (Modulus - CryptoPP::Integer::One()).ByteCount();
    const auto BlockLength = static_cast<size_t>(Block.size());
    // A block that does not fit would come out as a value the server can never decipher back.
    if (BlockLength > KeyLength) {
        throw std::invalid_argument("Rsa block is longer than the key");
    }
    CryptoPP::SecByteBlock Filled(KeyLength);
    std::fill(Filled.begin(), Filled.end(), CryptoPP::byte(0));
    std::copy(Block.cbegin(), Block.cend(), Filled.begin());
    // The value must stay below the modulus, or the server deciphers something else: the caller's bytes must
    // allow that (they start with a zero byte), and filler that overshoots is drawn again.
    if (CryptoPP::Integer(Filled.data(), Filled.size()) >= Modulus) {
        throw std::invalid_argument("Rsa block value is not below the modulus");
    }
    CryptoPP::Integer Message;
    for (int Attempt = 0;; ++Attempt) {
        m_pPrivate->RandomPool.GenerateBlock(Filled.data() + BlockLength, KeyLength - BlockLength);
        Message.Decode(Filled.data(), Filled.size());
        if (Message < Modulus) {
            break;
        }
        if (Attempt == MaximumFillerAttempts) {
            throw std::invalid_argument("Rsa block value is not below the modulus");
        }
    }
    const CryptoPP::Integer Cipher = m_pPrivate->PublicKey.ApplyFunction(Message);
    QByteArray Result(static_cast<int>(KeyLength), Qt::Uninitialized);
    Cipher.Encode(reinterpret_cast<CryptoPP::byte*>(Result.data()), KeyLength);
    return Result;
}

} // namespace shared
