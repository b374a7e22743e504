// Asset files as a fuzzer picks them. Byte 0 chooses the kind, the rest is the file:
//   0: a content catalogue: JSON, then the catalogue, then sheet lookups and sprite placements;
//   1: a sprite-sheet file: unpacked as a packed file, then decoded as an image;
//   2: an appearances file: loaded, post-processed, looked up and instantiated;
//   3: a static data file: parsed, stored and its sorted tables checked;
//   4: a static map data file: parsed and stored.
// Nothing may crash, hang or grow without bound.

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "assets/TContentCatalog.h"
#include "cyclopedia/StaticData.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {

// The entry point at the end takes the first byte modulo 5 and hands the remaining bytes to one
// handler. A handler calls std::abort when a result breaks a rule the loaded data must keep; some
// results are discarded because only reaching them matters. Exceptions that stand for refused
// input are caught close to the call that throws them, and the checks then go on with whatever was
// loaded. Catalogue and appearance objects are built anew for an input, while the static data
// store, the temporary folder and the log rules outlive it.
void fuzzCatalog(const QByteArray& Text)
{
    const QJsonDocument Document = QJsonDocument::fromJson(Text);
    zarno::assets::TContentCatalog Catalog;
    try {
        Catalog.loadFromJson(Document);
    } catch (const std::invalid_argument&) {
        // A sheet listed twice; the manager reports the catalogue as invalid.
    }
    const auto pMetadata = Catalog.spritesheetsMetadataManager();
    // The probes include both ends of the 32-bit range, so ids that no sheet covers are looked up
    // too. The rectangle for such an id may be empty but not negative: a default QRect has width 0
    // and passes.
    const quint32 Probes[] = { 0, 1, 150, 65535, std::numeric_limits<quint32>::max() };
    for (const quint32 SpriteID : Probes) {
        const auto Metadata = pMetadata->spritesheetMetadataForSpriteID(SpriteID);
        const QRect Rect = zarno::sprites::spriteRectInSpritesheet(Metadata, SpriteID);
        if (Rect.width() < 0 || Rect.height() < 0) {
            std::abort();
        }
    }
    // Each sheet id must come from a catalogue entry. This also runs after a refused load, so
    // entries must not lag behind the sheets already registered.
    if (pMetadata->spritesheetIDs().size() > Catalog.entries.size()) {
        std::abort();
    }
}

void fuzzSpritesheet(const QByteArray& File)
{
    // One folder serves the whole process, and the same file is truncated for each input, so files
    // don't pile up.
    static QTemporaryDir Directory;
    const QString Path = Directory.filePath(QStringLiteral("sheet.lzma"));
    QFile Output(Path);
    if (!Output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::abort();
    }
    Output.write(File);
    // Closing flushes QFile's buffer. The blob opens the file by its path and could otherwise see
    // only part of it.
    Output.close();
    const auto pBlob = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Path);
    // The bound is the larger of the two sizes: a short input may grow up to MaximumUnpackedSize,
    // while an input longer than that may yield at most its own length.
    if (static_cast<quint64>(pBlob->getData().size()) > std::max<quint64>(
            static_cast<quint64>(File.size()), shared::TLZMACompressedReadOnlyMemoryBlob::MaximumUnpackedSize)) {
        std::abort();
    }
    zarno::sprites::TSpritesheetDecompressor::decodeSpritesheet(
        pBlob, QSize(zarno::sprites::SpritesheetSideLength, zarno::sprites::SpritesheetSideLength));
}

// Sheets for the sprite ids of the seeds: 1 to 144 small, 145 to 180 large.
std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> fuzzAppearancesSheets()
{
    auto pSheets = std::make_shared<zarno::sprites::TSpritesheetsMetadataManager>();
    zarno::sprites::TSpritesheetMetadata Small;
    Small.spritesheetID = QStringLiteral("small.bmp");
    Small.firstSpriteID = 1;
    Small.lastSpriteID = 144;
    pSheets->storeSpritesheetMetadata(Small);
    zarno::sprites::TSpritesheetMetadata Large;
    Large.spritesheetID = QStringLiteral("large.bmp");
    // The ranges adjoin without overlapping. This one holds 36 ids against 144, a quarter as many,
    // as fits sprites twice as wide and high on an equal sheet.
    Large.firstSpriteID = 145;
    Large.lastSpriteID = 180;
    Large.spriteType = 3;
    pSheets->storeSpritesheetMetadata(Large);
    return pSheets;
}

void instantiateAppearance(zarno::appearances::TAppearanceInstanceFactory& Factory,
    const zarno::appearances::TAppearanceType& Type)
{
    using namespace zarno::appearances;
    const zarno::worldmap::TWorldMapCoordinate Position(1001, 999, 7);
    std::vector<std::shared_ptr<TAppearanceInstance>> Instances;
    switch (Type.kind) {
    case EAppearanceKind::OBJECT:
        // All three object forms are made from the same type, whatever its flags say. If one
        // creation throws, the exception goes to the caller and the instances already made are not
        // updated.
        Instances.push_back(Factory.createObject(Type.id, Position, TAnimationInfo{}));
        Instances.push_back(Factory.createCumulativeObject(Type.id, 42, TAnimationInfo{}));
        Instances.push_back(Factory.createLiquidObject(Type.id, ELiquidType::INK, TAnimationInfo{}));
        break;
    case EAppearanceKind::OUTFIT: {
        TOutfitConfiguration Configuration;
        Configuration.firstAddon = true;
        Configuration.secondAddon = true;
        const auto pOutfit =
            Factory.createOutfit(Type.id, zarno::creatures::ECreatureLookDirection::EAST, Configuration, TAnimationInfo{});
        pOutfit->setLook(3, 1, 1, false);
        Instances.push_back(pOutfit);
        break;
    }
    case EAppearanceKind::EFFECT:
        Instances.push_back(Factory.createFieldEffect(Type.id, Position, 8, TAnimationInfo{}));
        break;
    case EAppearanceKind::MISSILE:
        // The target lies 3 fields lower in x and 4 higher in y on the same floor, so the path is
        // neither straight nor exactly diagonal.
        Instances.push_back(Factory.createMissile(
            Type.id, Position, 0, zarno::worldmap::TWorldMapCoordinate(998, 1003, 7), 4, TAnimationInfo{}));
        break;
    }
    for (const auto& pInstance : Instances) {
        // The times ascend, and each update builds on the state the previous one left. The last
        // step jumps by 99850, so catching up over a long gap is exercised as well.
        for (const qint64 Timestamp : {0, 150, 100000}) {
            pInstance->update(Timestamp);
            pInstance->currentSpriteInfo();
        }
    }
}

void fuzzAppearances(const QByteArray& File)
{
    using namespace zarno::appearances;
    const auto pSheets = fuzzAppearancesSheets();
    auto pManager = std::make_shared<TAppearancesManager>();
    try {
        pManager->loadAppearances(File, pSheets);
        // Skipped when loading throws, so the code below must also cope with types that were
        // loaded but not post-processed.
        pManager->postprocessAppearances(*pSheets);
    } catch (const std::exception&) {
        // Refused files: contradictory flags, unknown enumerations, missing counterparts or effect 13. What was
        // loaded before the refusal stays usable.
    }
    TAppearanceInstanceFactory Factory(pManager);
    int Visited = 0;
    pManager->forEachAppearanceType([&](const TAppearanceType& Type) {
        try {
            instantiateAppearance(Factory, Type);
        } catch (const std::invalid_argument&) {
            // A type whose frame group is missing cannot be drawn; the factory reports it.
        }
        // The 64th type makes this false, which bounds the work for a file with many types. Types
        // that threw count too.
        return ++Visited < 64;
    });
    // A lookup answers the manager's type, or the invisible placeholder for an id it does not hold.
    for (const quint16 Id : {quint16(0), quint16(1), quint16(13), quint16(65535)}) {
        const TAppearanceType& Type = Factory.appearanceType(EAppearanceKind::OBJECT, Id);
        const bool Known = pManager->hasAppearanceType(EAppearanceKind::OBJECT, Id);
        // For a known id the addresses are compared, so an equal copy would not pass.
        if (Known ? &Type != &pManager->appearanceType(EAppearanceKind::OBJECT, Id) : Type.id != 0) {
            std::abort();
        }
    }
    pManager->npcTradeAppearanceTypes();
    pManager->stashNpcNames();
}

template <typename TEntry, typename TKey> void expectAscending(const std::vector<TEntry>& Entries, TKey Key)
{
    // Equal neighbours pass: keys 3, 5, 5 are accepted, 5, 3 aborts. Starting at 1 leaves empty
    // and single-entry tables unchecked.
    for (size_t Index = 1; Index < Entries.size(); ++Index) {
        if (Key(Entries[Index]) < Key(Entries[Index - 1])) {
            std::abort();
        }
    }
}

void fuzzStaticData(const QByteArray& File)
{
    // Storing must come first, since the tables checked below are read back from the store.
    zarno::assets::storeStaticData(zarno::assets::parseStaticData(File));
    expectAscending(zarno::assets::staticMonsters(), [](const auto& Monster) { return Monster.raceId; });
    expectAscending(zarno::assets::staticBossMonsters(), [](const auto& Monster) { return Monster.raceId; });
    expectAscending(zarno::assets::staticAchievements(), [](const auto& Achievement) { return Achievement.id; });
    zarno::assets::houseForId(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    // An empty input has no kind byte, and Size - 1 would wrap around to a huge length.
    if (Size < 1) {
        return 0;
    }
    // The static initialiser sets the log rules once per process, not for every input.
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.shared.warning=false\nzarno.assets.warning=false"));
        return true;
    }();
    Q_UNUSED(Quiet)
    const QByteArray Rest(reinterpret_cast<const char*>(pData + 1), static_cast<int>(Size - 1));
    // The remainder gives every byte value a kind: 7 selects the appearances, 255 the catalogue.
    switch (pData[0] % 5) {
    case 0:
        fuzzCatalog(Rest);
        break;
    case 1:
        fuzzSpritesheet(Rest);
        break;
    case 2:
        fuzzAppearances(Rest);
        break;
    case 3:
        fuzzStaticData(Rest);
        break;
    default:
        zarno::assets::storeStaticMapData(zarno::assets::parseStaticMapData(Rest));
        break;
    }
    return 0;
}
