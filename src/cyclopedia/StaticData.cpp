/*
 * Turns serialized protobuf bytes into plain records and keeps them in one process-wide set of
 * tables. Data passes in two steps: a parse function builds the records without touching the
 * tables, then the matching store function moves them in and sorts the vectors by id. The lookups
 * for houses and map entries bisect, so they depend on that sort. There is no locking, and the
 * list accessors return references into the tables, so a later store changes what those references
 * show.
 */
#include "cyclopedia/StaticData.h"

#include "appearances/OutfitColors.h"
#include "protobuf/staticdata.pb.h"

#include <QHash>

#include <algorithm>

namespace zarno::assets {

namespace {

namespace pb = zarno::protobuf::staticdata;

// The vectors are replaced as a whole by a store and are sorted ascending by id afterwards. The
// quests sit in a hash instead, because they are merged across stores and looked up by key.
struct TStaticTables
{
    std::vector<zarno::cyclopedia::TStaticMonster> monsters;
    std::vector<zarno::cyclopedia::TStaticMonster> bosses;
    std::vector<zarno::cyclopedia::TStaticAchievement> achievements;
    std::vector<zarno::cyclopedia::TStaticHouse> houses;
    QHash<quint32, zarno::cyclopedia::TStaticQuest> quests;
    std::vector<zarno::cyclopedia::TStaticMapEntry> map;
};

TStaticTables& tables()
{
    // Constructed on the first call, so the tables exist whenever they are first asked for,
    // whatever the order in which other static objects are initialised.
    static TStaticTables Tables;
    return Tables;
}

QString text(const std::string& Utf8)
{
    return QString::fromStdString(Utf8);
}

// A template because monsters and bosses arrive as different message types that share these field
// names. The unlisted flag is not touched here; the boss loop in parseStaticData fills it in.
template <typename TRecord> zarno::cyclopedia::TStaticMonster monsterFrom(const TRecord& Record)
{
    zarno::cyclopedia::TStaticMonster Monster;
    // The casts to quint16 keep the low 16 bits: a race id of 65537 would be stored as 1.
    Monster.raceId = static_cast<quint16>(Record.race_id());
    Monster.name = text(Record.name());
    // An outfit or colour message absent from the data reads as protobuf's default instance, so no
    // presence check is needed before the fields are used.
    const auto& Outfit = Record.outfit();
    Monster.lookType = static_cast<quint16>(Outfit.outfit_id());
    Monster.objectLookType = static_cast<quint16>(Outfit.object_appearance_id());
    const auto& Colors = Outfit.colors();
    Monster.colours
        = zarno::cyclopedia::normalizeOutfitColors(Colors.head(), Colors.torso(), Colors.legs(), Colors.detail());
    // The addons are a bit mask: 1 gives the first addon, 2 the second, 3 both and 0 none.
    Monster.addon1 = (Outfit.addons() & 1u) != 0;
    Monster.addon2 = (Outfit.addons() & 2u) != 0;
    return Monster;
}

zarno::cyclopedia::TStaticHouse houseFrom(const pb::House& Record)
{
    zarno::cyclopedia::TStaticHouse House;
    House.houseId = Record.house_id();
    House.name = text(Record.name());
    House.description = text(Record.description());
    // Narrowed to 16 bits for the size and 8 bits for the beds, so 255 is the largest bed count
    // that survives; 256 would become 0.
    House.size = static_cast<quint16>(Record.size());
    House.beds = static_cast<quint8>(Record.beds());
    House.rent = Record.rent();
    House.town = text(Record.town());
    House.guildhall = Record.guildhall();
    House.shop = Record.shop();
    const auto& Position = Record.position();
    House.position = zarno::worldmap::TWorldMapCoordinate(
        static_cast<qint32>(Position.x()), static_cast<qint32>(Position.y()), static_cast<qint32>(Position.z()));
    return House;
}

zarno::cyclopedia::TStaticMapEntry mapEntryFrom(const pb::HouseMapArea& Record)
{
    zarno::cyclopedia::TStaticMapEntry Entry;
    Entry.houseId = Record.house_id();
    const auto& Area = Record.area();
    const auto& TopLeft = Area.coordinate();
    const auto& Extent = Area.extent();
    Entry.area = zarno::worldmap::TWorldMapCuboid(static_cast<qint32>(TopLeft.x()), static_cast<qint32>(TopLeft.y()),
        static_cast<qint32>(TopLeft.z()), static_cast<qint32>(Extent.width()), static_cast<qint32>(Extent.height()),
        static_cast<qint32>(Extent.depth()));
    // The image stays as the entry's default when the field is absent. The bytes are copied, since
    // the string belongs to the message and ends with it when parsing is over.
    if (Area.field_data().has_serialized_fields()) {
        const std::string& Image = Area.field_data().serialized_fields();
        Entry.image = QByteArray(Image.data(), static_cast<int>(Image.size()));
    }
    return Entry;
}

template <typename TRecord, typename TById> void sortById(std::vector<TRecord>& Records, TById Id)
{
    // The sort is not stable: records that share an id end up next to each other in an unspecified
    // order.
    std::sort(Records.begin(), Records.end(), [&](const TRecord& A, const TRecord& B) { return Id(A) < Id(B); });
}

// The first record whose id is not below Id, or end.
template <typename TRecord, typename TById>
typename std::vector<TRecord>::const_iterator findById(const std::vector<TRecord>& Records, quint32 Id, TById RecordId)
{
    const auto Found = std::lower_bound(Records.begin(), Records.end(), Id,
        [&](const TRecord& Record, quint32 Wanted) { return static_cast<quint32>(RecordId(Record)) < Wanted; });
    // The bisection alone may stop at a neighbour, so the id is compared once more. With ids 2, 5
    // and 9, a search for 5 returns that record, while a search for 6 stops at 9, fails the
    // comparison and returns end. The records must already be sorted ascending by the same id.
    return Found != Records.end() && static_cast<quint32>(RecordId(*Found)) == Id ? Found : Records.end();
}

} // namespace

// The lists keep the order of the file here; sorting is left to storeStaticData. An empty input
// gives empty lists.
zarno::cyclopedia::TStaticContentInformation parseStaticData(const QByteArray& Data)
{
    pb::StaticData File;
    File.Clear();
    // The outcome is not looked at: a damaged file gives what was read before the damage.
    File.ParseFromArray(Data.constData(), Data.size());
    zarno::cyclopedia::TStaticContentInformation Information;
    Information.monsters.reserve(static_cast<size_t>(File.monsters_size()));
    for (const auto& Monster : File.monsters()) {
        Information.monsters.push_back(monsterFrom(Monster));
    }
    Information.achievements.reserve(static_cast<size_t>(File.achievements_size()));
    for (const auto& Record : File.achievements()) {
        Information.achievements.push_back(zarno::cyclopedia::TStaticAchievement { static_cast<quint16>(Record.id()),
            static_cast<quint8>(Record.grade()), text(Record.name()), text(Record.description()) });
    }
    Information.houses.reserve(static_cast<size_t>(File.houses_size()));
    for (const auto& House : File.houses()) {
        Information.houses.push_back(houseFrom(House));
    }
    Information.bossMonsters.reserve(static_cast<size_t>(File.boss_monsters_size()));
    for (const auto& Boss : File.boss_monsters()) {
        zarno::cyclopedia::TStaticMonster Monster = monsterFrom(Boss);
        // Only boss records carry this flag in the data; it is stored as a number, 1 for unlisted
        // and 0 for listed.
        Monster.unlisted = Boss.unlisted() ? 1 : 0;
        Information.bossMonsters.push_back(Monster);
    }
    Information.quests.reserve(static_cast<size_t>(File.quests_size()));
    for (const auto& Quest : File.quests()) {
        Information.quests.push_back(zarno::cyclopedia::TStaticQuest { Quest.id(), text(Quest.name()) });
    }
    return Information;
}

zarno::cyclopedia::TStaticMapData parseStaticMapData(const QByteArray& Data)
{
    pb::StaticMapData File;
    File.Clear();
    File.ParseFromArray(Data.constData(), Data.size());
    zarno::cyclopedia::TStaticMapData MapData;
    MapData.entries.reserve(static_cast<size_t>(File.house_map_areas_size()));
    for (const auto& Area : File.house_map_areas()) {
        MapData.entries.push_back(mapEntryFrom(Area));
    }
    return MapData;
}

// Taken by value so that a caller can move its lists in and the tables take them over without
// copying the records. Every vector is sorted right after it is replaced, before a lookup can
// bisect it.
void storeStaticData(zarno::cyclopedia::TStaticContentInformation Information)
{
    TStaticTables& Tables = tables();
    const auto ByRace = [](const zarno::cyclopedia::TStaticMonster& Monster) { return Monster.raceId; };
    Tables.monsters = std::move(Information.monsters);
    sortById(Tables.monsters, ByRace);
    Tables.bosses = std::move(Information.bossMonsters);
    sortById(Tables.bosses, ByRace);
    Tables.achievements = std::move(Information.achievements);
    sortById(Tables.achievements, [](const zarno::cyclopedia::TStaticAchievement& A) { return A.id; });
    Tables.houses = std::move(Information.houses);
    sortById(Tables.houses, [](const zarno::cyclopedia::TStaticHouse& House) { return House.houseId; });
    // The first entry of an id wins, both within one list and across stores: if quest 7 is stored
    // as "A" and later comes as "B", it stays "A". Quests missing from a later list are kept as
    // well.
    for (const zarno::cyclopedia::TStaticQuest& Quest : Information.quests) {
        if (!Tables.quests.contains(Quest.id)) {
            Tables.quests.insert(Quest.id, Quest);
        }
    }
}

// Touches only the map table, so the map data and the other static data can be stored in either
// order.
void storeStaticMapData(zarno::cyclopedia::TStaticMapData MapData)
{
    TStaticTables& Tables = tables();
    Tables.map = std::move(MapData.entries);
    sortById(Tables.map, [](const zarno::cyclopedia::TStaticMapEntry& Entry) { return Entry.houseId; });
}

const std::vector<zarno::cyclopedia::TStaticMonster>& staticMonsters()
{
    return tables().monsters;
}

const std::vector<zarno::cyclopedia::TStaticMonster>& staticBossMonsters()
{
    return tables().bosses;
}

const std::vector<zarno::cyclopedia::TStaticAchievement>& staticAchievements()
{
    return tables().achievements;
}

const std::vector<zarno::cyclopedia::TStaticHouse>& staticHouses()
{
    return tables().houses;
}

// Returns a copy, which a later store does not affect. The placeholder carries the requested id,
// so a caller cannot tell an unknown house by comparing ids.
zarno::cyclopedia::TStaticHouse houseForId(quint32 HouseId)
{
    const auto& Houses = tables().houses;
    const auto Found
        = findById(Houses, HouseId, [](const zarno::cyclopedia::TStaticHouse& House) { return House.houseId; });
    if (Found != Houses.end()) {
        return *Found;
    }
    zarno::cyclopedia::TStaticHouse Placeholder;
    Placeholder.houseId = HouseId;
    // Translated at each call, so the placeholder follows the translation installed at that
    // moment.
    Placeholder.name = qtTrId("dummy_unknown");
    Placeholder.description = Placeholder.name;
    Placeholder.town = Placeholder.name;
    return Placeholder;
}

zarno::cyclopedia::TStaticMapEntry staticMapDataForId(quint32 HouseId)
{
    const auto& Map = tables().map;
    const auto Found
        = findById(Map, HouseId, [](const zarno::cyclopedia::TStaticMapEntry& Entry) { return Entry.houseId; });
    if (Found != Map.end()) {
        return *Found;
    }
    zarno::cyclopedia::TStaticMapEntry Placeholder;
    // The requested id is kept here too, so the result can still be matched to its house.
    Placeholder.houseId = HouseId;
    return Placeholder;
}

// The ids come in the order of the hash, which is unspecified; a caller that shows them in a list
// has to sort them.
std::vector<quint32> questIds()
{
    const auto& Quests = tables().quests;
    return std::vector<quint32>(Quests.keyBegin(), Quests.keyEnd());
}

// An empty optional means an unknown quest, which keeps it apart from a known quest whose name is
// empty.
std::optional<QString> questName(quint32 QuestId)
{
    const auto& Quests = tables().quests;
    const auto Found = Quests.constFind(QuestId);
    if (Found == Quests.constEnd()) {
        return std::nullopt;
    }
    return Found->name;
}

} // namespace zarno::assets
