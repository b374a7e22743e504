/*
 * Checks how the launcher is found and started, the marker file that forces a patch, and the image
 * paths shared with QML. The file tests build small directory trees in temporary folders; the
 * marker test works in the program's own base directory and therefore cleans up after itself.
 */
#include "shared/platform/LauncherHelpers.h"
#include "shared/SharedQmlNames.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

using zarno::shared::ELauncherStartMode;

// The extra text "P" is passed on for PATCH alone; the other modes ignore it. The cast values 0
// and 5 give an empty list.
TEST(LauncherHelpers, ArgumentsOfEachMode)
{
    const std::vector<std::pair<ELauncherStartMode, QStringList>> Cases = {
        { ELauncherStartMode::FIRST_LAUNCH, { "--first-launch" } },
        { ELauncherStartMode::SKIP_SELF_UPDATE, { "--skip-selfupdate" } },
        { ELauncherStartMode::SHOW_UI, { "--show-ui" } },
        { ELauncherStartMode::PATCH, { "--patch", "P" } },
        { static_cast<ELauncherStartMode>(0), {} },
        { static_cast<ELauncherStartMode>(5), {} },
    };
    for (const auto& [Mode, Expected] : Cases) {
        EXPECT_EQ(zarno::shared::getLauncherArguments(Mode, "P"), Expected) << static_cast<int>(Mode);
    }
}

TEST(LauncherHelpers, LauncherIsSearchedUpwardsFromTheStartDirectory)
{
    testsupport::TTemporaryBaseDirectory Tree;
    Tree.writeFile("Zarno.exe", "launcher");
    QDir(Tree.path()).mkpath("client/bin/Zarno.exe"); // a directory of that name does not count
    // The search begins in client/bin, where the entry of that name is a directory and is passed
    // over, and climbs to the root of the tree, where the file is.
    const QString Found = zarno::shared::findLauncherExecutable(QDir(Tree.filePath("client/bin")));
    EXPECT_EQ(Found, QFileInfo(Tree.filePath("Zarno.exe")).absoluteFilePath());
}

// A launcher in the working directory must never be started: only the installation tree counts.
TEST(LauncherHelpers, WorkingDirectoryIsNeverSearched)
{
    testsupport::TTemporaryBaseDirectory Elsewhere;
    // If this script were run, it would leave a file named "started" in the working directory,
    // which the last check looks for.
    Elsewhere.writeFile("Zarno.exe", "#!/bin/sh\ntouch started\n");
    // Without the execute permission the script could not start on Unix-like systems, and the test
    // would prove nothing there.
    QFile::setPermissions(Elsewhere.filePath("Zarno.exe"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    testsupport::TTemporaryBaseDirectory Installation;

    // The program's working directory comes back however the test ends, before the folder is removed.
    const std::shared_ptr<void> BackHome(
        nullptr, [Previous = QDir::currentPath()](void*) { QDir::setCurrent(Previous); });
    // A shared_ptr runs its deleter even when it holds null, so BackHome restores the old
    // directory. Being declared after the temporary folders, it is destroyed before them.
    ASSERT_TRUE(QDir::setCurrent(Elsewhere.path()));
    EXPECT_TRUE(zarno::shared::findLauncherExecutable(QDir(Installation.filePath("bin"))).isEmpty());
    // The test program's own tree holds no launcher either.
    EXPECT_FALSE(zarno::shared::startLauncher(ELauncherStartMode::SHOW_UI, QString()));
    EXPECT_FALSE(Elsewhere.exists("started"));
}

TEST(LauncherHelpers, ForcePatchMarkerIsLeftEmpty)
{
    const QString Marker = zarno::shared::getBaseDirectory().filePath("FORCE_PATCH");
    {
        // The inner block closes the file, so the old content is on disk before the marker is
        // created over it.
        QFile File(Marker);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("stale");
    }
    zarno::shared::createForcePatchMarker();
    EXPECT_TRUE(QFileInfo::exists(Marker));
    EXPECT_EQ(QFileInfo(Marker).size(), 0);
    QFile::remove(Marker);
}

TEST(LauncherHelpers, MissingAngleDirectoryFallsBackToTheApplicationDirectory)
{
    EXPECT_EQ(zarno::shared::getAngleDirectory(true).absolutePath(),
        QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

// Slots 1 to 11 have an image; 0 and 12, just outside that range, give an empty path.
TEST(SharedQmlNames, ImagePaths)
{
    EXPECT_EQ(zarno::shared::inventorySlotImagePath(11), "/images/inventory-store-inbox.png");
    EXPECT_EQ(zarno::shared::inventorySlotImagePath(1), "/images/inventory-head.png");
    EXPECT_TRUE(zarno::shared::inventorySlotImagePath(0).isEmpty());
    EXPECT_TRUE(zarno::shared::inventorySlotImagePath(12).isEmpty());
    EXPECT_EQ(zarno::shared::imageProviderUrl("P", QString::number(17)), "image://P/17");
    // Pins the last entry of the list, so adding one behind it means changing this line.
    EXPECT_EQ(
        zarno::shared::RESOURCE_SPRITE_IMAGES.back(), std::make_pair(9, QString(":images/icon-map-house-status.png")));
}

} // namespace
