#pragma once

#include <QByteArray>

namespace shared {

// SHA-256 and SHA-1 digests as raw bytes. Stateless: any number of helpers on any threads.
class THashHelper
{
public:
    virtual ~THashHelper() = default;

    virtual QByteArray sha256(const QByteArray& Data) const;
    virtual QByteArray sha1(const QByteArray& Data) const;
    // Compares raw digest bytes, so a digest in hexadecimal or of another length never matches.
    virtual bool verifySha256(const QByteArray& ExpectedDigest, const QByteArray& Data) const;
};

} // namespace shared
