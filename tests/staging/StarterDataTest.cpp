#include "ClientStageDir.h"
#include "appearances/TAppearancesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "assets/TContentCatalog.h"
#include "assets/TSoundCatalog.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sessiondump/TSessiondumpCatalog.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/io/ZarnoFileNames.h"
#include "skillwheel/GemPresentation.h"
#include "starterdata/TStarterResourceWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QResource>
#include <QTextStream>

#include <map>
#include <set>

namespace {

const QString DocumentSourceRoot = QStringLiteral(CLIENT_SOURCE_DIR "/src");
const QString StagedResourceFile = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");

// Every resource path of the sources that is no picture and no QML document, with the first file that names it:
// ":/data/a.json" and "qrc:/data/a.json" both name ":/data/a.json". A path that ends in "/" is the start of a path
// built at run time and is left out.
std::map<QString, QString> namedResourceDocuments()
{
    static const QRegularExpression Quoted(QStringLiteral(R"re("(?:qrc)?(:/[^"\s]*[^"\s/])")re"));
    static const QRegularExpression Skipped(QStringLiteral(R"re(\.(png|jpg|jpeg|gif|svg|qml)$)re"));
    std::map<QString, QString> Named;
    QDirIterator Files(DocumentSourceRoot, { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
    while (Files.hasNext()) {
        QFile File(Files.next());
        if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "cannot read " << qPrintable(File.fileName());
            continue;
        }
        QTextStream Lines(&File);
        while (!Lines.atEnd()) {
            const QString Line = Lines.readLine();
            if (Line.trimmed().startsWith(QLatin1String("//"))) {
                continue;
            }
            auto Matches = Quoted.globalMatch(Line);
            while (Matches.hasNext()) {
                const QString Path = Matches.next().captured(1);
                if (!Skipped.match(Path).hasMatch()) {
                    Named.emplace(Path, File.fileName().mid(DocumentSourceRoot.size() + 1));
                }
            }
        }
    }
    return Named;
}

QByteArray stagedFile(const QString& RelativePath)
{
    QFile File(QStringLiteral(CLIENT_STAGE_DIR "/") + RelativePath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The resource path of a "qrc:" address, empty for any other address.
QString resourcePathOf(const QUrl& Url)
{
    return Url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + Url.path() : QString();
}

class StarterDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(StagedResourceFile)) << "the staged resource file is missing";
    }
    static void TearDownTestSuite() { QResource::unregisterResource(StagedResourceFile); }
};

} // namespace

// Every document, folder and sound that the code names by a resource path is in the staged resources (the resource
// file of the assets and the program's own).
TEST_F(StarterDataTest, EveryNamedResourceDocumentIsInTheResources)
{
    const std::map<QString, QString> Named = namedResourceDocuments();
    // The scan itself works: it finds a file, a folder and a document of the assets' resource file.
    for (const char* pKnown : { ":/sounds/empty.wav", ":/minimap/default", ":/css/news.css" }) {
        EXPECT_EQ(Named.count(QString::fromLatin1(pKnown)), 1u) << "the scan missed " << pKnown;
    }
    for (const auto& [Path, NamedIn] : Named) {
        EXPECT_TRUE(QFileInfo::exists(Path)) << "missing " << qPrintable(Path) << " (named in " << qPrintable(NamedIn)
                                             << ")";
    }
}

// The tutorial catalogue lists a recording, and every recording and hints document it names is in the resources,
// the recording as large as the catalogue says.
TEST_F(StarterDataTest, TheTutorialCatalogueNamesOnlyStagedRecordingsAndHints)
{
    QFile Document(zarno::shared::TUTORIAL_RESOURCE_PATH + QStringLiteral("/tutorial-catalog.json"));
    ASSERT_TRUE(Document.open(QIODevice::ReadOnly)) << "the tutorial catalogue is missing";
    zarno::sessiondump::TSessiondumpCatalog Catalogue;
    zarno::sessiondump::parseSessiondumpCatalog(Catalogue, QJsonDocument::fromJson(Document.readAll()));
    ASSERT_FALSE(Catalogue.entries.empty()) << "the tutorial catalogue lists no recording";
    for (const auto& Entry : Catalogue.entries) {
        const QString Recording = resourcePathOf(Entry.url);
        ASSERT_FALSE(Recording.isEmpty()) << qPrintable(Entry.url.toString());
        EXPECT_EQ(QFileInfo(Recording).size(), Entry.fileSize) << qPrintable(Recording);
        EXPECT_GT(Entry.durationMilliseconds, 0);
        ASSERT_TRUE(Entry.hasHints);
        QFile Hints(resourcePathOf(Entry.hintsUrl));
        ASSERT_TRUE(Hints.open(QIODevice::ReadOnly)) << qPrintable(Entry.hintsUrl.toString());
        EXPECT_TRUE(QJsonDocument::fromJson(Hints.readAll()).isObject());
    }
}

// The minimap's default import takes the staged main-land tile: a meadow with a lake that cannot be walked in its
// middle.
TEST_F(StarterDataTest, TheMinimapTakesTheDefaultMainLandTile)
{
    using starterdata::TStarterResourceWriter;
    zarno::minimap::TMinimapTileStorage Storage;
    Storage.loadDefaultTilesFromDirectory(QStringLiteral(":/minimap/default"));
    const zarno::minimap::TMinimapTileID Corner(
        TStarterResourceWriter::MainLandTileX, TStarterResourceWriter::MainLandTileY, TStarterResourceWriter::MainLandTileZ);
    const auto Found = Storage.getTiles().find(Corner);
    ASSERT_NE(Found, Storage.getTiles().end()) << "no default minimap tile of the main land";
    const zarno::minimap::TMinimapTile& Tile = *Found->second;
    const zarno::worldmap::TWorldMapCoordinate Meadow(Corner.x + 2, Corner.y + 2, Corner.z);
    const zarno::worldmap::TWorldMapCoordinate Lake(Corner.x + 128, Corner.y + 128, Corner.z);
    EXPECT_EQ(Tile.getColor(Meadow), QColor(0, 153, 0));
    EXPECT_EQ(Tile.getWaypointCost(Meadow), 100);
    EXPECT_EQ(Tile.getWaypointCost(Lake), zarno::minimap::TMinimapTile::ImpassableWaypointCost);
}

// Every file the staged asset and sound catalogues name is staged beside them (sprite sheets packed, as the client
// looks for them).
TEST_F(StarterDataTest, TheStagedCataloguesNameOnlyStagedFiles)
{
    zarno::assets::TContentCatalog Content;
    ASSERT_TRUE(Content.loadFromJson(QJsonDocument::fromJson(stagedFile(QStringLiteral("assets/catalog-content.json")))));
    zarno::assets::TSoundCatalog Sounds;
    ASSERT_TRUE(Sounds.loadFromJson(QJsonDocument::fromJson(stagedFile(QStringLiteral("sounds/catalog-sound.json")))));
    for (const zarno::assets::TAsset& Entry : Content.entries) {
        const QString Packed = QStringLiteral(CLIENT_STAGE_DIR "/assets/") + Entry.file + QStringLiteral(".lzma");
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(CLIENT_STAGE_DIR "/assets/") + Entry.file) || QFileInfo::exists(Packed))
            << "assets/" << qPrintable(Entry.file);
    }
    for (const zarno::assets::TAsset& Entry : Sounds.entries) {
        EXPECT_FALSE(stagedFile(QStringLiteral("sounds/") + Entry.file).isEmpty()) << "sounds/" << qPrintable(Entry.file);
    }
}

// The staged appearances hold the objects that views draw by a fixed id, named, and one gem object for each gem
// quality and wheel vocation, as the skill wheel and the gem atelier look them up.
TEST_F(StarterDataTest, TheStagedAppearancesHoldTheObjectsViewsDrawByTheirIds)
{
    zarno::appearances::TAppearancesManager Appearances;
    const auto pSheets = assetgen::TAppearancesFileBuilder::spritesheets();
    Appearances.loadAppearances(stagedFile(QStringLiteral("assets/appearances.dat")), pSheets);
    Appearances.postprocessAppearances(*pSheets);
    for (const quint16 Id : { 3031, 37109, 37110, 37160 }) {
        ASSERT_TRUE(Appearances.hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, Id)) << Id;
        EXPECT_FALSE(Appearances.appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Id).name.isEmpty()) << Id;
    }
    const auto Gems = Appearances.skillWheelGemAppearanceTypes();
    std::set<int> GemIds;
    for (int Quality = 0; Quality < 3; ++Quality) {
        for (int Vocation = 0; Vocation < 4; ++Vocation) {
            const int Id = zarno::skillwheel::gemObjectTypeId(Gems, Quality, Vocation);
            EXPECT_NE(Id, 0) << "no gem object of quality " << Quality << " and vocation " << Vocation;
            EXPECT_FALSE(zarno::skillwheel::gemObjectName(Gems, Quality, Vocation).isEmpty());
            GemIds.insert(Id);
        }
    }
    EXPECT_EQ(GemIds.size(), 12u);
}

namespace {

// The sprite of a staged object's first picture; 0 when the object is not there.
quint32 stagedObjectSprite(const zarno::protobuf::appearances::Appearances& File, quint32 Id)
{
    for (const auto& Object : File.object()) {
        if (Object.id() == Id && Object.frame_group_size() > 0 && Object.frame_group(0).sprite_info().sprite_id_size() > 0) {
            return Object.frame_group(0).sprite_info().sprite_id(0);
        }
    }
    return 0;
}

// The colour a player sees of a picture: the mean of its drawn pixels, each as much as it covers.
QColor meanDrawnColor(const QImage& Picture)
{
    qreal Red = 0;
    qreal Green = 0;
    qreal Blue = 0;
    qreal Cover = 0;
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            const QColor Pixel = Picture.pixelColor(X, Y);
            Red += Pixel.redF() * Pixel.alphaF();
            Green += Pixel.greenF() * Pixel.alphaF();
            Blue += Pixel.blueF() * Pixel.alphaF();
            Cover += Pixel.alphaF();
        }
    }
    return Cover > 0 ? QColor::fromRgbF(Red / Cover, Green / Cover, Blue / Cover) : QColor();
}

} // namespace

// The coins and the forge's currencies of the staged assets read as what they are wherever a view draws them: each a
// thing on a clear ground (not a tile of colour), gold coins gold, the platinum coin a pale silver, the sliver a pale
// blue, the exalted core an orange glow and the dust lilac.
TEST_F(StarterDataTest, TheStagedCoinsAndCurrenciesLookLikeWhatTheyAre)
{
    zarno::protobuf::appearances::Appearances File;
    const QByteArray Appearances = stagedFile(QStringLiteral("assets/appearances.dat"));
    ASSERT_TRUE(File.ParseFromArray(Appearances.constData(), Appearances.size()));
    const auto pPacked = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(
        QStringLiteral(CLIENT_STAGE_DIR "/assets/sheet-small.png.lzma"));
    QImage Sheet = zarno::sprites::TSpritesheetDecompressor::decodeSpritesheet(pPacked, QSize(384, 384));
    ASSERT_EQ(Sheet.size(), QSize(384, 384)) << "the staged small sheet is missing";
    Sheet = Sheet.convertToFormat(QImage::Format_ARGB32);

    const struct
    {
        quint32 object;
        const char* what;
        int leastHue;
        int mostHue;
        // A metal without colour of its own has none of the hue's range; it is pale instead.
        bool pale;
    } Currencies[] = {
        { 200, "the gold coin", 38, 55, false },
        { 3031, "the gold coin the views show", 38, 55, false },
        { 201, "the platinum coin", 0, 359, true },
        { 37109, "the sliver", 180, 200, false },
        { 37110, "the exalted core", 15, 35, false },
        { 37160, "the dust", 250, 275, false },
    };
    for (const auto& Currency : Currencies) {
        SCOPED_TRACE(Currency.what);
        const quint32 Sprite = stagedObjectSprite(File, Currency.object);
        ASSERT_GE(Sprite, 1u);
        ASSERT_LE(Sprite, 144u) << "not on the small sheet";
        const int Cell = static_cast<int>(Sprite) - 1;
        const QImage Picture = Sheet.copy(Cell % 12 * 32, Cell / 12 * 32, 32, 32);
        for (const QPoint Corner : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31) }) {
            EXPECT_EQ(Picture.pixelColor(Corner).alpha(), 0) << "a tile, not a thing: corner " << Corner.x() << ","
                                                             << Corner.y();
        }
        const QColor Seen = meanDrawnColor(Picture);
        ASSERT_TRUE(Seen.isValid()) << "nothing drawn";
        EXPECT_GE(Seen.valueF(), 0.6) << qPrintable(Seen.name());
        if (Currency.pale) {
            EXPECT_LE(Seen.hsvSaturationF(), 0.15) << qPrintable(Seen.name());
        } else {
            EXPECT_GE(Seen.hsvSaturationF(), 0.35) << qPrintable(Seen.name());
            EXPECT_GE(Seen.hsvHue(), Currency.leastHue) << qPrintable(Seen.name());
            EXPECT_LE(Seen.hsvHue(), Currency.mostHue) << qPrintable(Seen.name());
        }
    }
}
