#include "appearances/TAppearanceType.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/CreatureMarkFlags.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "shared/text/WordCapitalization.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::creatures::TCreature;

TEST(Creature, MonstersShowTheirNameCapitalisedPlayersAsSent)
{
    TCreature Creature;
    Creature.setName("rat");
    Creature.setType(TCreature::CREATURE_TYPE_MONSTER);
    EXPECT_EQ(Creature.getName(), "Rat");
    Creature.setType(TCreature::CREATURE_TYPE_PLAYER);
    EXPECT_EQ(Creature.getName(), "rat");

    const struct
    {
        const char* text;
        const char* capitalised;
    } Cases[] = { { "", "" }, { "a giant spider", "A Giant Spider" }, { "  two  blanks ", "  Two  Blanks " },
        { "ölbaum", "Ölbaum" } };
    for (const auto& Case : Cases)
        EXPECT_EQ(zarno::shared::capitalizeWords(QString::fromUtf8(Case.text)), QString::fromUtf8(Case.capitalised));
}

TEST(Creature, ANewCreatureIsHealthyAndInSharedExperienceDistance)
{
    const auto pFirst = TCreature::create(1);
    const auto pSecond = TCreature::create(2);
    EXPECT_EQ(pFirst->getHealthPercent(), 100);
    EXPECT_FLOAT_EQ(pFirst->getManaFraction(), 1.0f);
    EXPECT_TRUE(pFirst->isInSharedExperienceDistance());
    EXPECT_FALSE(pFirst->isDead());
    EXPECT_EQ(pFirst->getLight().color, QColor(0, 0, 102));
    EXPECT_EQ(pFirst->getPlaceholderInstance()->isCreature(), true);
    EXPECT_GT(pSecond->getSequenceNumber(), pFirst->getSequenceNumber());
    pFirst->renewSequenceNumber();
    EXPECT_GT(pFirst->getSequenceNumber(), pSecond->getSequenceNumber());
}

TEST(Creature, FlagsAnnounceOnlyChanges)
{
    TCreature Creature;
    QSignalSpy Guild(&Creature, &TCreature::playerGuildFlagChanged);
    QSignalSpy Party(&Creature, &TCreature::playerPartyFlagChanged);
    QSignalSpy Inspection(&Creature, &TCreature::inspectionStateChanged);
    QSignalSpy Killer(&Creature, &TCreature::playerKillerMarkChanged);
    for (int Round = 0; Round < 2; ++Round) {
        Creature.setGuildFlag(2);
        Creature.setPartyFlag(4);
        Creature.setInspectionState(5);
        Creature.setPlayerKillerFlag(1);
    }
    EXPECT_EQ(Guild.count(), 1);
    EXPECT_EQ(Party.count(), 1);
    EXPECT_EQ(Inspection.count(), 1);
    EXPECT_EQ(Killer.count(), 1);
    EXPECT_TRUE(Creature.getInspectionBit0());
    EXPECT_FALSE(Creature.getInspectionBit1());
    EXPECT_TRUE(Creature.getInspectionBit2());
}

TEST(Creature, PartyAndGuildStates)
{
    const struct
    {
        quint8 party;
        bool leader, member, sharedState, sharedOn;
    } Cases[] = {
        { 0, false, false, false, false },
        { 1, true, true, false, false }, // leader
        { 2, false, false, false, false }, // member without a shared-experience state
        { 4, true, true, true, false }, // leader, shared experience off
        { 5, false, true, true, true },
        { 10, true, true, true, true },
        { 11, false, false, false, false },
    };
    TCreature Creature;
    for (const auto& Case : Cases) {
        Creature.setPartyFlag(Case.party);
        EXPECT_EQ(Creature.isPartyLeader(), Case.leader) << int(Case.party);
        EXPECT_EQ(Creature.isPartyMember(), Case.member) << int(Case.party);
        EXPECT_EQ(Creature.hasPartySharedExperienceState(), Case.sharedState) << int(Case.party);
        EXPECT_EQ(Creature.isSharedExperienceOn(), Case.sharedOn) << int(Case.party);
    }
    for (quint8 Guild = 0; Guild <= 5; ++Guild) {
        Creature.setGuildFlag(Guild);
        EXPECT_EQ(Creature.hasGuildWarOrOtherFlag(), Guild != 0 && Guild != 4) << int(Guild);
    }
}

TEST(Creature, MarksFollowTheSwitches)
{
    TCreature Creature;
    EXPECT_FALSE(Creature.hasVisibleMarks());
    Creature.setSquareMark(Qt::white);
    Creature.setMarker(QColor(255, 0, 0));
    Creature.setTemporaryMark(QColor(0, 0, 255), 1000);

    zarno::creatures::creatureMarkFlags() = { 1, 1, 1, 0 }; // everything shown, the mouse target highlighted
    EXPECT_EQ(Creature.getMarks(), (std::vector<QColor> { Qt::white, QColor(255, 0, 0), QColor(0, 0, 255) }));
    EXPECT_EQ(Creature.getMarksForDrawing(), (std::vector<QColor> { QColor(255, 0, 0), QColor(0, 0, 255) }));
    Creature.setSquareMark(QColor(255, 0, 0));
    EXPECT_EQ(Creature.getMarksForDrawing().size(), 3U);

    zarno::creatures::creatureMarkFlags() = { 0, 1, 0, 0 }; // only the combat frames
    EXPECT_EQ(Creature.getMarks(), (std::vector<QColor> { QColor(0, 0, 255) }));
    // The temporary mark goes with the first animation step at its end (1000 ms after it was set).
    Creature.animate(1999);
    EXPECT_TRUE(Creature.hasVisibleMarks());
    Creature.animate(2000);
    EXPECT_FALSE(Creature.hasVisibleMarks());

    zarno::creatures::creatureMarkFlags() = { 1, 1, 1, 1 };
    Creature.clearSquareMark();
    Creature.clearMarker();
    EXPECT_FALSE(Creature.hasVisibleMarks());
}

namespace {

// An outfit without sprite sequences; only its type's standing animation matters here.
class TPhasedOutfit : public zarno::appearances::TOutfitAppearanceInstance
{
public:
    explicit TPhasedOutfit(const zarno::appearances::TAppearanceType& Type)
        : TOutfitAppearanceInstance(Type, zarno::appearances::TAnimationInfo {})
    {
    }
    void setLook(quint8, quint8, quint8, bool) override { }
    void setMovementProgress(const qint64&, const qint64&) override { }
};

} // namespace

TEST(Creature, OutfitAnimationPhasesComeFromTheStandingAnimation)
{
    zarno::appearances::TAppearanceTypeSpritesInfo Standing;
    Standing.animation.phases = { { 100, 200 }, { 300, 300 } };
    zarno::appearances::TAppearanceType Type;
    Type.id = 130;
    Type.kind = zarno::appearances::EAppearanceKind::OUTFIT;
    Type.addFrameGroup(zarno::appearances::EFrameGroup::OUTFIT_IDLE, Standing);
    const zarno::appearances::TAppearanceType Outfit = Type.completeFrameGroups();

    const auto pCreature = TCreature::create(7);
    EXPECT_EQ(pCreature->getOutfitAnimationPhase(0), nullptr);
    pCreature->setOutfitInstance(std::make_shared<TPhasedOutfit>(Outfit));
    const auto pSecond = pCreature->getOutfitAnimationPhase(1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->minimumDuration, 300);
    EXPECT_EQ(pCreature->getOutfitAnimationPhase(0)->maximumDuration, 200);
    EXPECT_EQ(pCreature->getOutfitAnimationPhase(2), nullptr);
}
