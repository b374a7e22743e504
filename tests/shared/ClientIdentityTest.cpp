/*
 * Pins the client identifier to 40 lower-case hex digits that are equal on two calls, and the
 * operating system code to 3.
 */
#include "shared/crash/ClientIdentity.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(ClientIdentity, IdentifierIsStableLowerCaseHex)
{
    const QString Identifier = shared::clientIdentifier();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{40}$").match(Identifier).hasMatch()) << Identifier.toStdString();
    EXPECT_EQ(shared::clientIdentifier(), Identifier);
    EXPECT_EQ(shared::currentOperatingSystem(), 3);
}
