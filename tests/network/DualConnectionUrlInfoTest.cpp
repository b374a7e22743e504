#include "network/TDualConnectionUrlInfo.h"

#include <gtest/gtest.h>

#include <QUrl>

using zarno::network::EConnectionsUsed;
using zarno::network::TDualConnectionUrlInfo;

namespace {

// The unprotected URL sorts before the protected one, so the order of trying cannot come from the map's order.
const QUrl ProtectedUrl(QStringLiteral("tcp://127.0.0.1:7200"));
const QUrl UnprotectedUrl(QStringLiteral("tcp://127.0.0.1:7100"));

} // namespace

TEST(DualConnectionUrlInfo, TheProtectedAddressIsTriedFirstAndTheOtherAMillisecondLater)
{
    TDualConnectionUrlInfo Info(ProtectedUrl, UnprotectedUrl);
    Info.resetConnectionAttemptTimes(5000);
    EXPECT_EQ(Info.getNextUrlToConnect(5000), ProtectedUrl);
    Info.setConnected(ProtectedUrl);
    EXPECT_EQ(Info.getNextUrlToConnect(5000), QUrl());
    EXPECT_EQ(Info.getNextUrlToConnect(5001), UnprotectedUrl);
    EXPECT_EQ(Info.getConnectionsUsed(), EConnectionsUsed::ProtectedOnly);
    Info.setConnected(UnprotectedUrl);
    EXPECT_EQ(Info.getConnectionsUsed(), EConnectionsUsed::Both);
    Info.setDisconnected(ProtectedUrl, 5001, false);
    EXPECT_EQ(Info.getConnectionsUsed(), EConnectionsUsed::UnprotectedOnly);
    EXPECT_EQ(Info.getTotalConnectionAttempts(), 1);
    // A URL without an entry changes nothing and is not protected.
    const QUrl Stranger(QStringLiteral("tcp://127.0.0.1:7300"));
    Info.setDisconnected(Stranger, 5001, true);
    EXPECT_FALSE(Info.isProtected(Stranger));
    EXPECT_EQ(Info.getTotalConnectionAttempts(), 1);
}

TEST(DualConnectionUrlInfo, EqualUrlsGiveOneUnprotectedEntry)
{
    TDualConnectionUrlInfo Info(ProtectedUrl, ProtectedUrl);
    EXPECT_FALSE(Info.isProtected(ProtectedUrl));
    Info.resetConnectionAttemptTimes(0);
    EXPECT_EQ(Info.getNextUrlToConnect(0), QUrl());
    EXPECT_EQ(Info.getNextUrlToConnect(1), ProtectedUrl);
    Info.setConnected(ProtectedUrl);
    EXPECT_EQ(Info.getConnectionsUsed(), EConnectionsUsed::UnprotectedOnly);
}

TEST(DualConnectionUrlInfo, BackOffDoublesUpToSixteenSecondsAndAnEncryptedPacketResetsIt)
{
    TDualConnectionUrlInfo Info(ProtectedUrl, UnprotectedUrl);
    qint64 Now = 100000;
    for (const qint64 Delay : { 1000, 2000, 4000, 8000, 16000, 16000 }) {
        SCOPED_TRACE(Delay);
        Info.setConnected(UnprotectedUrl);
        Info.setDisconnected(UnprotectedUrl, Now, true);
        Info.setConnected(ProtectedUrl); // keeps the protected address out of the answers
        EXPECT_EQ(Info.getNextUrlToConnect(Now + Delay - 1), QUrl());
        EXPECT_EQ(Info.getNextUrlToConnect(Now + Delay), UnprotectedUrl);
        Now += Delay;
    }
    EXPECT_EQ(Info.getTotalConnectionAttempts(), 6);
    Info.onEncryptedPacketReceived(UnprotectedUrl, Now);
    EXPECT_EQ(Info.getTotalConnectionAttempts(), 0);
    Info.setDisconnected(UnprotectedUrl, Now, true);
    EXPECT_EQ(Info.getNextUrlToConnect(Now + 999), QUrl());
    EXPECT_EQ(Info.getNextUrlToConnect(Now + 1000), UnprotectedUrl);
}
