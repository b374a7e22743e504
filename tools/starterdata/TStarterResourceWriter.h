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
    // north-west of the player, then shows the recorded move and reports its progress.
    static constexpr qint64 TutorialConditionTime = 600;
    static constexpr qint64 TutorialProgressTime = 700;
    static constexpr int TutorialTargetX = TDemo::LooseObjectTargetX;
    static constexpr int TutorialTargetY = TDemo::LooseObjectTargetY;
    static_assert(TutorialConditionTime < TDemo::ObjectMoveTime, "the recording moves the object before it is asked");
    static const QString TutorialProgress;
    // The boxes of the move, each on a side where nothing else stands. The object lies west of its target and
    // north-west of the player's figure, whose name reaches up towards both fields: the object's box stands west of
    // it and reaches down, the target's above it and reaches east. Neither covers the other field, the way between
    // them, the demonstrating pointer with its labels east of it, nor the figure with its name, in a small window
    // too, where the boxes wrap their texts to the room the map leaves them.
    static const QString TutorialObjectText;
    static const QString TutorialObjectTextAnchor;
    static const QString TutorialTargetText;
    static const QString TutorialTargetTextAnchor;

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
