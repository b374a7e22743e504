/*
 * Checks two client guards: a named marker that counts as held while some holder exists, and an
 * event filter that keeps a window open. The marker tests point XDG_RUNTIME_DIR at a fresh
 * temporary directory, so a client running on the same machine cannot change the result. The
 * window test sends two close requests past one filter, before and after its flag is cleared.
 */
#include "client/TPreventCloseEventFilter.h"
#include "client/TRunningInstanceMarker.h"
#include "support/TScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

using zarno::client::TRunningInstanceMarker;

namespace {

TEST(RunningInstanceMarker, VisibleWhileAnyHolderLives)
{
    QTemporaryDir RuntimeDirectory;
    const testsupport::TScopedEnvironmentVariable Runtime(
        "XDG_RUNTIME_DIR", QFile::encodeName(RuntimeDirectory.path()));
    const QString Name = QStringLiteral("marker-test");
    EXPECT_FALSE(TRunningInstanceMarker::isHeld(Name));
    {
        // Held by pointer so that the first holder can end before the second, which nested scopes
        // alone could not do.
        auto pFirst = std::make_unique<TRunningInstanceMarker>(Name);
        EXPECT_TRUE(TRunningInstanceMarker::isHeld(Name));
        {
            // A second client starts normally next to the first.
            TRunningInstanceMarker Second(Name);
            pFirst.reset();
            EXPECT_TRUE(TRunningInstanceMarker::isHeld(Name)) << "the second client still runs";
        }
        EXPECT_FALSE(TRunningInstanceMarker::isHeld(Name));
    }
    EXPECT_TRUE(TRunningInstanceMarker::markerFilePath(Name).startsWith(RuntimeDirectory.path()));
}

TEST(RunningInstanceMarker, UnusableRuntimeDirectoryIsAnError)
{
    QTemporaryDir RuntimeDirectory;
    const testsupport::TScopedEnvironmentVariable Runtime(
        "XDG_RUNTIME_DIR", QFile::encodeName(RuntimeDirectory.path()));
    // A directory where the marker file should be: it cannot be opened for writing.
    QDir(RuntimeDirectory.path()).mkpath(QStringLiteral("blocked.lock"));
    // The marker's file name is its own name plus ".lock", so "blocked" meets the directory made
    // above.
    EXPECT_THROW(TRunningInstanceMarker(QStringLiteral("blocked")), std::runtime_error);
}

TEST(PreventCloseEventFilter, SwallowsCloseRequestsUntilReleased)
{
    QWindow Window;
    zarno::client::TPreventCloseEventFilter Filter;
    Window.installEventFilter(&Filter);
    QSignalSpy Prevented(&Filter, &zarno::client::TPreventCloseEventFilter::preventedClose);
    Window.show();

    Window.close();
    EXPECT_TRUE(Window.isVisible());
    EXPECT_EQ(Prevented.count(), 1);

    Filter.m_PreventClose = false;
    Window.close();
    EXPECT_FALSE(Window.isVisible());
    // Still 1: the signal reports swallowed requests, not the one let through.
    EXPECT_EQ(Prevented.count(), 1);
}

} // namespace
