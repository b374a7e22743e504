#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

namespace assetgen {

// The starter asset set: a small, self-consistent installation of our own that the client loads like a real one.
// Written into a base directory exactly where the client looks: "assets/" holds the content catalogue, the
// appearances file, the packed sprite sheets and the static data; "sounds/" holds the sound catalogue, the
// sound metadata file and the generated tones it names. Placeholders, not game content.
class TAssetSetWriter
{
public:
    static const QString AppearancesFile;
    static const QString StaticDataFile;
    static const QString SoundMetadataFile;
    // The races of the static data: a monster (the start screen's boosted creature) and a boss (its boosted boss).
    static constexpr quint32 StarterMonsterRace = 1;
    static constexpr quint32 StarterBossRace = 2;

    // Writes the whole set; throws std::runtime_error naming the file that could not be written.
    static void write(const QDir& BaseDirectory);

    // The parts, also for tests that build a tree of their own.
    static QByteArray contentCatalog();
    static QByteArray soundCatalog();
    static QByteArray appearances();
    static QByteArray staticData();
    // A sheet's picture (384 x 384, one flat colour per sprite cell, the coins' and currencies' cells painted as what
    // they are) packed as sheet files are; its cells hold the sprites from FirstSpriteID on.
    static QByteArray packedSpritesheet(int SpriteType, quint32 FirstSpriteID);
};

} // namespace assetgen
