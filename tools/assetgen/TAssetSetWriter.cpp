/*
 * Assembles the starter asset set part by part and writes it under a base directory. The public
 * methods other than write() return single parts as byte arrays and leave the disk alone. The file
 * names, the sheet table and the tone table each serve both the files and their catalogue entries,
 * which keeps the two in step. A file that cannot be written ends the run with an exception, and
 * files written before it stay in place.
 */
#include "assetgen/TAssetSetWriter.h"

#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TCurrencySprites.h"
#include "assetgen/TPackedFileWriter.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "assetgen/TStarterSoundSet.h"
#include "assetgen/TStaticDataBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>
#include <string>

namespace assetgen {

const QString TAssetSetWriter::AppearancesFile = QStringLiteral("appearances.dat");
const QString TAssetSetWriter::StaticDataFile = QStringLiteral("staticdata.dat");
const QString TAssetSetWriter::SoundMetadataFile = QStringLiteral("sounds.dat");

namespace {

// Sprite type 0 has 32 x 32 cells, type 3 64 x 64 (the only two the starter sheets use).
int assetSetCellSide(int SpriteType)
{
    // A type other than 3 falls back to 32, so a sheet with a new cell size needs its own case
    // here.
    return SpriteType == 3 ? 64 : 32;
}

void assetSetWriteFile(const QDir& Directory, const QString& Name, const QByteArray& Data)
{
    const QString Path = Directory.filePath(Name);
    if (!Directory.mkpath(QFileInfo(Path).path())) {
        throw std::runtime_error("cannot create the folder of " + Path.toStdString());
    }
    QFile File(Path);
    // Truncate empties an existing file, so a shorter new version leaves no old tail behind. A
    // write that takes fewer bytes than given counts as a failure, just like a failed open.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Data) != Data.size()) {
        throw std::runtime_error("cannot write " + Path.toStdString());
    }
}

} // namespace

QByteArray TAssetSetWriter::contentCatalog()
{
    QJsonArray Entries;
    Entries.append(QJsonObject { { "type", "appearances" }, { "file", AppearancesFile } });
    for (const TAppearancesFileBuilder::TSheet& Sheet : TAppearancesFileBuilder::sheets()) {
        // The sprite ids are widened because a JSON value is built from int, qint64 or double, and
        // a quint32 converts to each of these equally well, which is ambiguous.
        Entries.append(QJsonObject { { "type", "sprite" }, { "file", QString::fromLatin1(Sheet.file) },
            { "spritetype", Sheet.spriteType }, { "firstspriteid", static_cast<qint64>(Sheet.firstSpriteID) },
            { "lastspriteid", static_cast<qint64>(Sheet.lastSpriteID) } });
    }
    Entries.append(QJsonObject { { "type", "staticdata" }, { "file", StaticDataFile } });
    return QJsonDocument(Entries).toJson();
}

QByteArray TAssetSetWriter::soundCatalog()
{
    QJsonArray Entries { QJsonObject { { "type", "sounds" }, { "file", SoundMetadataFile } } };
    for (const TStarterSoundSet::TTone& Tone : TStarterSoundSet::tones()) {
        Entries.append(QJsonObject { { "type", "sound" }, { "file", QString::fromLatin1(Tone.file) } });
    }
    return QJsonDocument(Entries).toJson();
}

QByteArray TAssetSetWriter::appearances()
{
    return TAppearancesFileBuilder::starter().bytes();
}

QByteArray TAssetSetWriter::staticData()
{
    TStaticDataBuilder::TOutfit Plain;
    // Both look types must be outfit ids that starter() puts into the appearances file, here 131
    // and 130 for the boss, or the creatures would refer to outfits the set does not contain.
    Plain.lookType = TAppearancesFileBuilder::PlainOutfit;
    TStaticDataBuilder::TOutfit Masked;
    Masked.lookType = TAppearancesFileBuilder::MaskedOutfit;
    return TStaticDataBuilder()
        .monster(StarterMonsterRace, QStringLiteral("moss crawler"), Plain)
        .boss(StarterBossRace, QStringLiteral("Thornmother"), Masked, false)
        .achievement(1, QStringLiteral("First Steps"), QStringLiteral("You walked the starter meadow."), 1)
        .house(1, QStringLiteral("Lantern Cottage"), 1000, 1, 12, 100, 200, 7, false, QStringLiteral("Brackenmoor"),
            false)
        .quest(1, QStringLiteral("The Lost Lantern"))
        .bytes();
}

QByteArray TAssetSetWriter::packedSpritesheet(int SpriteType, quint32 FirstSpriteID)
{
    const int Side = assetSetCellSide(SpriteType);
    QImage Sheet = TSpritesheetImageWriter::sheet(Side, Side);
    // Painting has to come before the PNG encoding below. It changes only the sheet that starts at
    // sprite 1, since the currency sprites lie between 36 and 113; sheets starting at 145 and 181
    // keep their flat cells.
    TCurrencySprites::paintInto(Sheet, Side, FirstSpriteID);
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Sheet.save(&Buffer, "PNG");
    return TPackedFileWriter::pack(Png);
}

void TAssetSetWriter::write(const QDir& BaseDirectory)
{
    const QDir Assets(BaseDirectory.filePath(QStringLiteral("assets")));
    const QDir Sounds(BaseDirectory.filePath(QStringLiteral("sounds")));
    assetSetWriteFile(Assets, AppearancesFile, appearances());
    // Sheet files are packed; the catalogue names them without the ".lzma" the client looks for beside the name.
    for (const TAppearancesFileBuilder::TSheet& Sheet : TAppearancesFileBuilder::sheets()) {
        assetSetWriteFile(
            Assets, QString::fromLatin1(Sheet.file) + QStringLiteral(".lzma"), packedSpritesheet(Sheet.spriteType, Sheet.firstSpriteID));
    }
    assetSetWriteFile(Assets, StaticDataFile, staticData());
    for (const TStarterSoundSet::TTone& Tone : TStarterSoundSet::tones()) {
        // Tones go out unpacked, under the same names that soundCatalog() lists.
        assetSetWriteFile(Sounds, QString::fromLatin1(Tone.file), TStarterSoundSet::wav(Tone));
    }
    assetSetWriteFile(Sounds, SoundMetadataFile, TStarterSoundSet::metadata());
    // The catalogues last: a catalogue never names a file that is not there yet.
    assetSetWriteFile(Assets, QStringLiteral("catalog-content.json"), contentCatalog());
    // Reached only after everything above has been written; an exception earlier on leaves an
    // already existing sound catalogue as it was.
    assetSetWriteFile(Sounds, QStringLiteral("catalog-sound.json"), soundCatalog());
}

} // namespace assetgen
