#pragma once

#include "network/EConnectionsUsed.h"

#include <QUrl>

#include <map>

namespace zarno::network {

// Per-address bookkeeping of the connection pair: which address is protected, when it may be tried next, how
// often it failed since it last delivered an encrypted packet, and whether it is in use.
class TDualConnectionUrlInfo
{
public:
    // Equal URLs give one entry, which then counts as unprotected.
    TDualConnectionUrlInfo(const QUrl& ProtectedUrl, const QUrl& UnprotectedUrl);
    virtual ~TDualConnectionUrlInfo();

    // A working connection clears the back-off of its address.
    virtual void onEncryptedPacketReceived(const QUrl& Url, qint64 Now);
    // The protected address is due at once, the others a millisecond later, so it is tried first.
    virtual void resetConnectionAttemptTimes(qint64 Now);
    // The first address in URL order that is not in use and due; an empty URL when there is none.
    virtual QUrl getNextUrlToConnect(qint64 Now) const;
    virtual EConnectionsUsed getConnectionsUsed() const;
    virtual qint32 getTotalConnectionAttempts() const;
    // False for a URL without an entry.
    virtual bool isProtected(const QUrl& Url) const;
    virtual void setConnected(const QUrl& Url);
    // Counts a loss; with back-off the address is due again after 1, 2, 4, 8, then 16 seconds.
    virtual void setDisconnected(const QUrl& Url, qint64 Now, bool BackOff);

private:
    struct TEntry
    {
        bool Protected = false;
        qint64 NextAttemptTime = 0;
        qint32 Attempts = 0;
        bool InUse = false;
    };

    TEntry* find(const QUrl& Url);
    const TEntry* find(const QUrl& Url) const;

    std::map<QUrl, TEntry> m_Entries;
};

} // namespace zarno::network
