#pragma once

#include "sessiondumpgen/TSessiondumpDemo.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace starterdata {

// The documents and pictures the client reads from the assets' external resource file beside the pictures: the
// tutorial (its catalogue, the recording it lists and the recording's hints), the default minimap tiles that the
// tutorial's arrival hints show, the balancing notice and the news style sheet. Written into a folder with a
// resource list that rcc compiles into that file. Placeholders, not game content.
class TStarterResourceWriter
{
public:
    using TDemo = sessiondumpgen::TSessiondumpDemo;

    // Resource paths, relative to the resource root.
    static const QString ResourceListFile;
    static const QString TutorialCatalogPath;
    static const QString TutorialRecordingPath;
    static const QString TutorialHintsPath;
    static const QString DefaultMinimapFolder;
    static const QString BalancingNoticePath;
    static const QString NewsStyleSheetPath;

    // The tutorial holds at its one condition until the player moves the loose object from its field to the field
    // north-west of the player, then reports its progress.
    static constexpr qint64 TutorialConditionTime = 600;
    static constexpr qint64 TutorialProgressTime = 700;
    static constexpr int TutorialTargetX = TDemo::CentreX - 1;
    static constexpr int TutorialTargetY = TDemo::CentreY - 2;
    static const QString TutorialProgress;

    // The one default minimap tile: the main land where a character arrives after the tutorial. Its corner's x
    // and y have five digits, as default tile names must.
    static constexpr int MainLandTileX = 32768;
    static constexpr int MainLandTileY = 32768;
    static constexpr int MainLandTileZ = 7;

    static constexpr int BalancingNoticeId = 1;

    static QByteArray tutorialCatalog();
    static QByteArray tutorialHints();
    // The notice dates its changes DateOfChanges (seconds since the epoch): the build's time, so that a freshly
    // built client shows it after a login.
    static QByteArray balancingNotice(qint64 DateOfChanges);
    static QByteArray newsStyleSheet();
    static QImage mainLandColors();
    static QImage mainLandWaypointCosts();

    // Writes every file and the resource list into Folder; throws std::runtime_error naming a file that could not
    // be written.
    static void write(const QDir& Folder, qint64 DateOfChanges);
};

} // namespace starterdata
