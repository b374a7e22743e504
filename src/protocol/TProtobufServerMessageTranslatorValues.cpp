// The value groups that recur in many server messages: outfits, skills, store parameters, boss slots and pairs.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

// The flags say which optional parts this message carries and decide how many bytes are taken, so
// a wrong flag shifts everything read afterwards. A non-zero look may be followed by colours and
// addons, a zero look only by an object look. With all three flags set, look 128 takes 2 + 4 + 1 =
// 7 bytes and look 0 takes 2 + 2 = 4.
void TProtobufServerMessageTranslator::readOutfitData(
    Outfit& Outfit, bool WithColors, bool WithAddons, bool WithObjectLook)
{
    const quint16 Look = m_pDeviceReader->readUInt16();
    if (Look != 0) {
        Outfit.set_outfit_id(Look);
        if (WithColors && !readOutfitColors(*Outfit.mutable_colors())) {
            // All four colours 0 is no colour at all.
            Outfit.clear_colors();
        }
        if (WithAddons) {
            // The byte is consumed even when it is 0; the field then just stays absent.
            if (const quint8 Addons = m_pDeviceReader->readUInt8()) {
                Outfit.set_addons(Addons);
            }
        }
        return;
    }
    // Without this flag a zero look ends the outfit here with no field set, which is the "no
    // outfit" case.
    if (WithObjectLook) {
        const quint16 ObjectLook = m_pDeviceReader->readUInt16();
        if (ObjectLook != 0) {
            Outfit.set_object_appearance_id(ObjectLook);
        } else {
            // Neither a look nor an object: an invisible outfit, told apart from "no outfit" by a present 0.
            Outfit.set_outfit_id(0);
        }
    }
}

// Fills the four fields in wire order, zeros included, and leaves the verdict to the caller: false
// means that every byte was 0, while 0, 0, 94, 0 gives true. Four bytes are consumed either way.
bool TProtobufServerMessageTranslator::readOutfitColors(OutfitColor& Colors)
{
    const quint8 Head = m_pDeviceReader->readUInt8();
    const quint8 Torso = m_pDeviceReader->readUInt8();
    const quint8 Legs = m_pDeviceReader->readUInt8();
    const quint8 Detail = m_pDeviceReader->readUInt8();
    Colors.set_head(Head);
    Colors.set_torso(Torso);
    Colors.set_legs(Legs);
    Colors.set_detail(Detail);
    return (Head | Torso | Legs | Detail) != 0;
}

void TProtobufServerMessageTranslator::readAvailableOutfit(AvailableOutfitData& Outfit, bool WithAddons)
{
    Outfit.set_id(m_pDeviceReader->readUInt16());
    Outfit.set_name(readString());
    if (WithAddons) {
        Outfit.set_addons(m_pDeviceReader->readUInt8());
    }
    // The raw byte stays in a local because it also decides whether an offer id follows; only a
    // value equal to STORE_SOLD has those four bytes.
    const quint8 Availability = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Outfit, &AvailableOutfitData::set_availability, EOutfitAvailability_IsValid, Availability,
        AvailableOutfitData::kAvailabilityFieldNumber);
    if (Availability == STORE_SOLD) {
        Outfit.set_store_offer_id(m_pDeviceReader->readUInt32());
    }
}

// The kind picks one parameter block, and the sort order and deeplink source follow for every
// kind. The switch looks at the raw byte, so the layout follows what was received.
void TProtobufServerMessageTranslator::readStoreOpenParameters(StoreOpenParameters& Parameters)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Parameters, &StoreOpenParameters::set_type, EStoreOpenType_IsValid, Kind,
        StoreOpenParameters::kTypeFieldNumber);
    switch (Kind) {
    case STORE_CATEGORY_DEEPLINK:
        setOrKeepEnum(Parameters, &StoreOpenParameters::set_category_deeplink, EStoreCategoryDeeplink_IsValid,
            m_pDeviceReader->readUInt8(), StoreOpenParameters::kCategoryDeeplinkFieldNumber);
        break;
    case STORE_CATEGORY_NAME_DEEPLINK: {
        auto& CategoryAndFilter = *Parameters.mutable_category_and_filter();
        // Category first, then filter: both are plain strings, so swapping the two reads would mix
        // them up unnoticed.
        CategoryAndFilter.set_category_name(readString());
        CategoryAndFilter.set_filter_name(readString());
        break;
    }
    case STORE_OFFER_DEEPLINK:
        setOrKeepEnum(Parameters, &StoreOpenParameters::set_offer_deeplink, EStoreOfferDeeplink_IsValid,
            m_pDeviceReader->readUInt8(), StoreOpenParameters::kOfferDeeplinkFieldNumber);
        break;
    case STORE_OFFERID_DEEPLINK:
        Parameters.set_offer_id(m_pDeviceReader->readUInt32());
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        Parameters.set_search_text(readString());
        break;
    // Kinds without a parameter block consume nothing here, and reading goes on with the sort
    // order.
    default:
        break;
    }
    setOrKeepEnum(Parameters, &StoreOpenParameters::set_sort_order, EStoreSortOrder_IsValid,
        m_pDeviceReader->readUInt8(), StoreOpenParameters::kSortOrderFieldNumber);
    setOrKeepEnum(Parameters, &StoreOpenParameters::set_deeplink_source, EStoreDeeplinkSource_IsValid,
        m_pDeviceReader->readUInt8(), StoreOpenParameters::kDeeplinkSourceFieldNumber);
}

// Three kinds have a single value and return at once. The two outfit kinds only note where their
// colours belong and break, so both share the colour reading at the end.
void TProtobufServerMessageTranslator::readStoreVisualisation(StoreVisualisation& Visualisation)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Visualisation, &StoreVisualisation::set_type, EStoreVisualisation_IsValid, Kind,
        StoreVisualisation::kTypeFieldNumber);
    OutfitColor* pColors = nullptr;
    switch (Kind) {
    case STORE_VISUALISATION_GRAPHIC:
        Visualisation.set_image_identifier(readString());
        return;
    case STORE_VISUALISATION_MOUNT_APPEARANCE:
        Visualisation.set_mount_appearance_id(m_pDeviceReader->readUInt16());
        return;
    case STORE_VISUALISATION_OUTFIT_APPEARANCE: {
        auto& Outfit = *Visualisation.mutable_outfit();
        Outfit.set_outfit_id(m_pDeviceReader->readUInt16());
        pColors = Outfit.mutable_colors();
        break;
    }
    case STORE_VISUALISATION_OBJECT_APPEARANCE:
        Visualisation.set_object_appearance_id(m_pDeviceReader->readUInt16());
        return;
    case STORE_VISUALISATION_BOTH_GENDER_OUTFIT: {
        auto& Outfits = *Visualisation.mutable_both_gender_outfits();
        setOrKeepEnum(Outfits, &BothGenderOutfits::set_gender_to_show, ECreatureSex_IsValid,
            m_pDeviceReader->readUInt8(), BothGenderOutfits::kGenderToShowFieldNumber);
        Outfits.set_male_outfit_id(m_pDeviceReader->readUInt16());
        Outfits.set_female_outfit_id(m_pDeviceReader->readUInt16());
        pColors = Outfits.mutable_colors();
        break;
    }
    // pColors is still null here, so this must return and not break: the lines below dereference
    // it.
    default:
        return;
    }
    // Unlike in readOutfitData, four zero colours are kept as a present record.
    pColors->set_head(m_pDeviceReader->readUInt8());
    pColors->set_torso(m_pDeviceReader->readUInt8());
    pColors->set_legs(m_pDeviceReader->readUInt8());
    pColors->set_detail(m_pDeviceReader->readUInt8());
}

// A slot has three lengths. After the flag a locked one holds only the boss points it takes to
// unlock, an unlocked one without a boss only the race id 0, and a filled one the race id and all
// fields after it.
void TProtobufServerMessageTranslator::readBossSlot(BossSlotData& Slot)
{
    const bool Unlocked = m_pDeviceReader->readBool();
    Slot.set_unlocked(Unlocked);
    if (!Unlocked) {
        Slot.set_unlock_boss_points(m_pDeviceReader->readUInt32());
        return;
    }
    // Creating the boss record before its id is known means that an empty unlocked slot still has
    // a boss, with race id 0; a locked slot has none.
    auto& Boss = *Slot.mutable_boss();
    Boss.set_race_id(m_pDeviceReader->readUInt32());
    if (Boss.race_id() == 0) {
        // An unlocked slot without a boss ends here.
        return;
    }
    setOrKeepEnum(Boss, &BosstiaryBossDetail::set_rarity, EProtocolBossRarity_IsValid, m_pDeviceReader->readUInt8(),
        BosstiaryBossDetail::kRarityFieldNumber);
    Slot.set_kills(m_pDeviceReader->readUInt32());
    Slot.set_loot_bonus(m_pDeviceReader->readUInt16());
    Slot.set_kill_bonus(m_pDeviceReader->readUInt8());
    setOrKeepEnum(Slot, &BossSlotData::set_unlock_grade, EProtocolBossUnlockGrade_IsValid, m_pDeviceReader->readUInt8(),
        BossSlotData::kUnlockGradeFieldNumber);
    Slot.set_reset_price(m_pDeviceReader->readUInt32());
    Slot.set_is_boosted(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readObjectIdentifier(ObjectIdentifier& Identifier)
{
    Identifier.set_type_id(m_pDeviceReader->readUInt16());
    Identifier.set_subtype(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readSkill(SkillInfo& Skill)
{
    Skill.set_value(m_pDeviceReader->readUInt16());
    Skill.set_base_value(m_pDeviceReader->readUInt16());
    Skill.set_loyalty_value(m_pDeviceReader->readUInt16());
    // Progress travels in hundredths: 4250 on the wire becomes 42.5.
    Skill.set_progress(static_cast<float>(m_pDeviceReader->readUInt16()) / 100.0F);
}

// For skills sent as two numbers only: the loyalty value is filled with the base value and the
// progress with 0, so a reader finds the same four fields set as after readSkill.
void TProtobufServerMessageTranslator::readSkillWithoutProgress(SkillInfo& Skill)
{
    Skill.set_value(m_pDeviceReader->readUInt16());
    const quint16 BaseValue = m_pDeviceReader->readUInt16();
    Skill.set_base_value(BaseValue);
    Skill.set_loyalty_value(BaseValue);
    Skill.set_progress(0.0F);
}

// Both values are sent as hundredths: 1250 becomes 12.5, and the largest, 65535, becomes 655.35.
void TProtobufServerMessageTranslator::readPercentSkill(PercentSkillInfo& Skill)
{
    Skill.set_value(static_cast<float>(m_pDeviceReader->readUInt16()) / 100.0F);
    Skill.set_base_value(static_cast<float>(m_pDeviceReader->readUInt16()) / 100.0F);
}

void TProtobufServerMessageTranslator::readChannelParticipants(ChatChannelParticipants& Participants)
{
    // The count is read once, in the loop's initialiser, and a count of 0 reads no names.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Participants.add_participants(readString());
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Participants.add_other_names(readString());
    }
}

// The overloads share one wire shape, two single bytes, and differ only in which fields get them;
// here the intensity comes before the colour.
void TProtobufServerMessageTranslator::readBytePair(GameserverMessageAmbientLight& Message)
{
    Message.set_intensity(m_pDeviceReader->readUInt8());
    Message.set_color(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readBytePair(GameserverMessageZarnoTime& Message)
{
    Message.set_hour(m_pDeviceReader->readUInt8());
    Message.set_minute(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readBytePair(UnjustifiedPointsInfo& Info)
{
    Info.set_progress(m_pDeviceReader->readUInt8());
    Info.set_kills_to_next_skull(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readByteAndText(ContainerFilterOption& Option)
{
    Option.set_id(m_pDeviceReader->readUInt8());
    Option.set_name(readString());
}

} // namespace zarno::protocol
