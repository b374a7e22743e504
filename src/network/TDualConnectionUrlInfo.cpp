/*
 * Decides which address may be connected next, from a due time, a loss count and an in-use flag
 * kept per URL. Callers pass the current time in, so no clock is read here. setConnected takes an
 * entry out of the choice, and setDisconnected frees it again and sets its next due time. Entries
 * are created only in the constructor; calls with an unknown URL change nothing.
 */
#include "network/TDualConnectionUrlInfo.h"

#include <algorithm>

namespace zarno::network {

namespace {

constexpr qint64 BaseBackOffMs = 1000;
// 2^4: the delay stops growing at 16 seconds.
constexpr qint32 LargestBackOffExponent = 4;

} // namespace

TDualConnectionUrlInfo::TDualConnectionUrlInfo(const QUrl& ProtectedUrl, const QUrl& UnprotectedUrl)
{
    m_Entries[ProtectedUrl] = TEntry { true, 0, 0, false };
    // Inserted second, so equal URLs end as one unprotected entry.
    m_Entries[UnprotectedUrl] = TEntry { false, 0, 0, false };
}

TDualConnectionUrlInfo::~TDualConnectionUrlInfo() = default;

void TDualConnectionUrlInfo::onEncryptedPacketReceived(const QUrl& Url, qint64 Now)
{
    if (TEntry* pEntry = find(Url)) {
        // setConnected leaves the count alone, so an address that accepts connections but never
        // delivers an encrypted packet keeps its back-off growing up to the limit.
        pEntry->Attempts = 0;
        pEntry->NextAttemptTime = Now;
    }
}

void TDualConnectionUrlInfo::resetConnectionAttemptTimes(qint64 Now)
{
    for (auto& [Url, Entry] : m_Entries) {
        // At Now itself only the protected entry passes the due test of getNextUrlToConnect. Loss
        // counts and in-use flags stay as they are.
        Entry.NextAttemptTime = Entry.Protected ? Now : Now + 1;
    }
}

QUrl TDualConnectionUrlInfo::getNextUrlToConnect(qint64 Now) const
{
    for (const auto& [Url, Entry] : m_Entries) {
        if (!Entry.InUse && Entry.NextAttemptTime <= Now) {
            return Url;
        }
    }
    return QUrl();
}

EConnectionsUsed TDualConnectionUrlInfo::getConnectionsUsed() const
{
    bool ProtectedInUse = false;
    bool UnprotectedInUse = false;
    for (const auto& [Url, Entry] : m_Entries) {
        if (Entry.InUse) {
            (Entry.Protected ? ProtectedInUse : UnprotectedInUse) = true;
        }
    }
    if (ProtectedInUse && UnprotectedInUse) {
        return EConnectionsUsed::Both;
    }
    if (ProtectedInUse) {
        return EConnectionsUsed::ProtectedOnly;
    }
    return UnprotectedInUse ? EConnectionsUsed::UnprotectedOnly : EConnectionsUsed::None;
}

qint32 TDualConnectionUrlInfo::getTotalConnectionAttempts() const
{
    qint32 Total = 0;
    for (const auto& [Url, Entry] : m_Entries) {
        Total += Entry.Attempts;
    }
    return Total;
}

bool TDualConnectionUrlInfo::isProtected(const QUrl& Url) const
{
    const TEntry* pEntry = find(Url);
    return pEntry && pEntry->Protected;
}

void TDualConnectionUrlInfo::setConnected(const QUrl& Url)
{
    if (TEntry* pEntry = find(Url)) {
        pEntry->InUse = true;
    }
}

void TDualConnectionUrlInfo::setDisconnected(const QUrl& Url, qint64 Now, bool BackOff)
{
    TEntry* pEntry = find(Url);
    if (!pEntry) {
        return;
    }
    const qint32 Previous = pEntry->Attempts;
    pEntry->Attempts = Previous + 1;
    // Previous is the count before this loss: the first loss waits 1000 << 0 = 1000 ms, the third
    // 1000 << 2 = 4000 ms. The clamp also keeps the shift in range however large the count grows.
    pEntry->NextAttemptTime = BackOff ? Now + (BaseBackOffMs << std::clamp(Previous, 0, LargestBackOffExponent)) : Now;
    pEntry->InUse = false;
}

TDualConnectionUrlInfo::TEntry* TDualConnectionUrlInfo::find(const QUrl& Url)
{
    const auto Found = m_Entries.find(Url);
    return Found == m_Entries.end() ? nullptr : &Found->second;
}

const TDualConnectionUrlInfo::TEntry* TDualConnectionUrlInfo::find(const QUrl& Url) const
{
    const auto Found = m_Entries.find(Url);
    return Found == m_Entries.end() ? nullptr : &Found->second;
}

} // namespace zarno::network
