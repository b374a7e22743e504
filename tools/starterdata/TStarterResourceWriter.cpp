/*
 * Generates a small set of client resources in memory and stores them below one folder. The JSON
 * documents, the style sheet and the minimap tile are each built by a function of their own from
 * constants and the demo recording; only the date of the balancing notice comes from outside. The
 * write method calls these builders, passes the results to two helpers that create folders and
 * throw on failure, and finishes with the resource list. The same relative paths serve as file
 * names, list entries and qrc addresses, so the three stay in step.
 */
#include "starterdata/TStarterResourceWriter.h"

#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TAssetSetWriter.h"
#include "minimap/TMinimapTile.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace starterdata {

// These paths carry no leading slash: QDir::filePath returns an absolute path unchanged, so a
// slash here would lead out of the output folder, and it would double the one in
// starterResourceUrl. The strings are built at start-up, so static initialisers in other source
// files must not read them.
const QString TStarterResourceWriter::ResourceListFile = QStringLiteral("starter.qrc");
const QString TStarterResourceWriter::TutorialCatalogPath = QStringLiteral("tutorial/tutorial-catalog.json");
const QString TStarterResourceWriter::TutorialRecordingPath = QStringLiteral("tutorial/starter-tutorial.session");
const QString TStarterResourceWriter::TutorialHintsPath = QStringLiteral("tutorial/starter-tutorial-hints.json");
const QString TStarterResourceWriter::DefaultMinimapFolder = QStringLiteral("minimap/default");
const QString TStarterResourceWriter::BalancingNoticePath = QStringLiteral("data/ImportantBalancingMessageData.json");
const QString TStarterResourceWriter::NewsStyleSheetPath = QStringLiteral("css/news.css");
const QString TStarterResourceWriter::TutorialProgress = QStringLiteral("TutorialEnd");
const QString TStarterResourceWriter::TutorialObjectText = QStringLiteral("tutorial_starter_move_object");
// The first word picks the side of the field and the second the edge the box starts from, so
// leftTop and the topLeft used for the target are different places and cannot be swapped.
const QString TStarterResourceWriter::TutorialObjectTextAnchor = QStringLiteral("leftTop");
const QString TStarterResourceWriter::TutorialTargetText = QStringLiteral("tutorial_starter_move_target");
const QString TStarterResourceWriter::TutorialTargetTextAnchor = QStringLiteral("topLeft");

namespace {

QString starterResourceUrl(const QString& Path)
{
    return QStringLiteral("qrc:/") + Path;
}

QJsonObject starterCoordinate(int X, int Y, int Z)
{
    return QJsonObject { { "x", X }, { "y", Y }, { "z", Z } };
}

// The new character's own look: the outfit with a colour mask, in its own colours, where the recording shows the
// plain one without colours.
QJsonObject starterTutorialOutfit()
{
    return QJsonObject { { "id", int(assetgen::TAppearancesFileBuilder::MaskedOutfit) }, { "head", 78 },
        { "torso", 69 }, { "legs", 58 }, { "detail", 76 }, { "addons", 0 } };
}

// The condition: move the loose object of the recording onto the field north-west of the player.
QJsonObject starterMoveCondition()
{
    using TWriter = TStarterResourceWriter;
    // Object type, source and destination have to agree with the recorded move, so they come from
    // the same constants as the recording. Both fields lie on the floor CentreZ.
    const QJsonObject Data { { "objecttypeid", int(assetgen::TAppearancesFileBuilder::PlainObject) }, { "amount", 1 },
        { "source",
            starterCoordinate(TWriter::TDemo::LooseObjectX, TWriter::TDemo::LooseObjectY, TWriter::TDemo::CentreZ) },
        { "destination",
            starterCoordinate(TWriter::TutorialTargetX, TWriter::TutorialTargetY, TWriter::TDemo::CentreZ) },
        { "texthint",
            QJsonObject {
                { "text", TWriter::TutorialObjectText }, { "textanchor", TWriter::TutorialObjectTextAnchor } } },
        { "destinationtexthint",
            QJsonObject {
                { "text", TWriter::TutorialTargetText }, { "textanchor", TWriter::TutorialTargetTextAnchor } } } };
    return QJsonObject { { "type", "CONDITION" }, { "conditiontype", "MOVE" }, { "conditiondata", Data } };
}

// Where the field (x, y) of the main-land tile lies: a meadow with a lake in its middle and a sandy road around it.
enum class EStarterGround { Meadow, Road, Lake };

// X and Y count from the tile's corner, not in world coordinates. Squared distances from the
// middle are compared, which needs no square root.
EStarterGround starterGroundAt(int X, int Y)
{
    const int Dx = X - zarno::minimap::TMinimapTile::SideLength / 2;
    const int Dy = Y - zarno::minimap::TMinimapTile::SideLength / 2;
    const int Distance = Dx * Dx + Dy * Dy;
    // Tested first, so water wins over the straight roads. The bound is exclusive: an offset of
    // (24, 32) gives 576 + 1024 = 1600, which is no longer lake but road.
    if (Distance < 40 * 40) {
        return EStarterGround::Lake;
    }
    // The ring covers squared distances from 1600 to 2115; at 2116, an offset of (46, 0), the
    // meadow begins unless the field is in column 20 or row 20.
    return Distance < 46 * 46 || X == 20 || Y == 20 ? EStarterGround::Road : EStarterGround::Meadow;
}

zarno::minimap::TMinimapTile starterMainLandTile()
{
    using zarno::worldmap::TWorldMapCoordinate;
    using TWriter = TStarterResourceWriter;
    zarno::minimap::TMinimapTile Tile(
        TWorldMapCoordinate(TWriter::MainLandTileX, TWriter::MainLandTileY, TWriter::MainLandTileZ));
    for (int Y = 0; Y < zarno::minimap::TMinimapTile::SideLength; ++Y) {
        for (int X = 0; X < zarno::minimap::TMinimapTile::SideLength; ++X) {
            // The tile is addressed by world coordinates, so the corner is added back to the local
            // position.
            const TWorldMapCoordinate Field(TWriter::MainLandTileX + X, TWriter::MainLandTileY + Y, TWriter::MainLandTileZ);
            switch (starterGroundAt(X, Y)) {
            case EStarterGround::Meadow:
                Tile.setFieldData(Field, QColor(0, 153, 0), 100, false);
                break;
            case EStarterGround::Road:
                Tile.setFieldData(Field, QColor(204, 153, 102), 90, false);
                break;
            case EStarterGround::Lake:
                Tile.setFieldData(Field, QColor(51, 102, 204), 0, true);
                break;
            }
        }
    }
    return Tile;
}

// The folder is created before the file is opened, because QFile does not create missing folders.
// Truncating keeps the tail of a longer file from an earlier run out of the new one, and a short
// write counts as a failure.
void starterWriteFile(const QDir& Folder, const QString& Path, const QByteArray& Data)
{
    const QString FullPath = Folder.filePath(Path);
    QFile File(FullPath);
    if (!Folder.mkpath(QFileInfo(FullPath).path()) || !File.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || File.write(Data) != Data.size()) {
        throw std::runtime_error("cannot write " + FullPath.toStdString());
    }
}

void starterWriteImage(const QDir& Folder, const QString& Path, const QImage& Image)
{
    const QString FullPath = Folder.filePath(Path);
    // The format is given outright, so it does not depend on the file name's ending. An empty
    // image cannot be saved and ends in the exception too.
    if (!Folder.mkpath(QFileInfo(FullPath).path()) || !Image.save(FullPath, "PNG")) {
        throw std::runtime_error("cannot write " + FullPath.toStdString());
    }
}

// Paths are inserted without XML escaping, so they must not contain characters such as & or <.
// With the prefix "/", an entry css/news.css is reached as qrc:/css/news.css, the form
// starterResourceUrl builds.
QByteArray starterResourceList(const QStringList& Paths)
{
    QByteArray List = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& Path : Paths) {
        List += "    <file>" + Path.toUtf8() + "</file>\n";
    }
    return List + "</qresource>\n</RCC>\n";
}

} // namespace

QByteArray TStarterResourceWriter::tutorialCatalog()
{
    // The size is measured on a freshly generated recording, while write stores the result of a
    // separate call. Both calls must yield the same number of bytes for the entry to fit the file.
    const QJsonObject Entry { { "url", starterResourceUrl(TutorialRecordingPath) },
        { "filesize", TDemo::tutorialRecording().size() }, { "durationMilliseconds", int(TDemo::EndTime) },
        { "hints", starterResourceUrl(TutorialHintsPath) } };
    return QJsonDocument(QJsonObject { { "sessiondumps", QJsonArray { Entry } } }).toJson();
}

QByteArray TStarterResourceWriter::tutorialHints()
{
    const QJsonObject Outfits { { "male", starterTutorialOutfit() }, { "female", starterTutorialOutfit() } };
    // JSON object names are strings, so the times become the keys "600" and "700". Each key holds
    // an array, which leaves room for several actions at one time.
    const QJsonObject Actions {
        { QString::number(TutorialConditionTime), QJsonArray { starterMoveCondition() } },
        { QString::number(TutorialProgressTime),
            QJsonArray { QJsonObject { { "type", "TUTORIAL_PROGRESS" }, { "tutorialprogress", TutorialProgress } } } },
    };
    return QJsonDocument(QJsonObject { { "outfit", Outfits }, { "actions", Actions } }).toJson();
}

QByteArray TStarterResourceWriter::balancingNotice(qint64 DateOfChanges)
{
    // The figures have to agree with each other by hand: 5% on top of 20 gives the 21 shown beside
    // it.
    const QJsonObject Crawler { { "race", int(assetgen::TAssetSetWriter::StarterMonsterRace) },
        { "dropChanceChange", "<b>+10%</b>" }, { "dropChanceChangeBefore", "110%" }, { "xpChange", "<b>+5%</b>" },
        { "xpChangeBefore", "21 (20)" } };
    const QJsonObject Notice { { "id", BalancingNoticeId }, { "dateOfCurrentChanges", DateOfChanges },
        { "prefixText",
            "The moss crawlers of the starter meadow were rebalanced. Read more on "
            "<a href=\"https://www.example.invalid/news/balancing\">the news page</a>." },
        { "postfixText", "Thank you for playing on the starter meadow." }, { "compareDate", "the last update" },
        { "monsters", QJsonArray { Crawler } } };
    return QJsonDocument(Notice).toJson();
}

QByteArray TStarterResourceWriter::newsStyleSheet()
{
    return QByteArrayLiteral("p { margin: 0 0 6px 0; }\n"
                             "a { color: #7fb2ff; }\n"
                             "h1, h2 { color: #e6c88c; font-weight: bold; }\n"
                             "ul { margin-left: 12px; }\n");
}

// Builds the tile anew on each call, as mainLandWaypointCosts does; the two pictures still match
// because the layout depends on constants only.
QImage TStarterResourceWriter::mainLandColors()
{
    return starterMainLandTile().getColorImage();
}

QImage TStarterResourceWriter::mainLandWaypointCosts()
{
    return starterMainLandTile().getWaypointCostImage();
}

void TStarterResourceWriter::write(const QDir& Folder, qint64 DateOfChanges)
{
    const zarno::worldmap::TWorldMapCoordinate Tile(MainLandTileX, MainLandTileY, MainLandTileZ);
    const QString ColorsPath = DefaultMinimapFolder + QLatin1Char('/') + zarno::shared::getMinimapColorImageFileName(Tile);
    const QString CostsPath
        = DefaultMinimapFolder + QLatin1Char('/') + zarno::shared::getMinimapWaypointCostImageFileName(Tile);
    // One tile supplies both pictures, so colours and costs describe the same ground.
    const zarno::minimap::TMinimapTile MainLand = starterMainLandTile();
    starterWriteImage(Folder, ColorsPath, MainLand.getColorImage());
    starterWriteImage(Folder, CostsPath, MainLand.getWaypointCostImage());
    starterWriteFile(Folder, TutorialRecordingPath, TDemo::tutorialRecording());
    starterWriteFile(Folder, TutorialHintsPath, tutorialHints());
    starterWriteFile(Folder, BalancingNoticePath, balancingNotice(DateOfChanges));
    starterWriteFile(Folder, NewsStyleSheetPath, newsStyleSheet());
    // The catalogue last: it never names a recording that is not there yet.
    starterWriteFile(Folder, TutorialCatalogPath, tutorialCatalog());
    // A new resource needs both a write call above and an entry here: rcc leaves out a file that
    // is not listed and fails on a listed one that is absent. Any exception above skips this step,
    // and files already written stay in the folder.
    starterWriteFile(Folder, ResourceListFile,
        starterResourceList({ ColorsPath, CostsPath, TutorialRecordingPath, TutorialHintsPath, BalancingNoticePath,
            NewsStyleSheetPath, TutorialCatalogPath }));
}

} // namespace starterdata
