/*
 * Builds an in-memory session out of hand-made object types, real storages and a message handler
 * that records instead of sending. The session's overridden getters hand out the same objects its
 * public members hold, so a test prepares or checks state through the members while the code under
 * test reads it through the getters. The object types are reached through the appearance factory,
 * the action bar options through the configuration manager. Two lookups in the static rune and
 * spell tables choose an entry by its properties, not by id, and throw when none fits.
 */
#pragma once

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "player/TCooldownStorage.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"
#include "support/TIdleGameSession.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

// The game session the action bar tests give their bars: object types, containers, cooldowns and the character's
// action bar options, and no server.
namespace gamewindowtest {

// Object types by id with the flags the bar reads; every type can be carried.
class TActionBarTestAppearances : public zarno::appearances::TAppearancesManager
{
public:
    static constexpr quint16 Stack = 200;
    static constexpr quint16 Ring = 201;
    // Rings that change into their counterpart while worn: a still one and an animated one.
    static constexpr quint16 StillRing = 210;
    // The worn types get no counterpart of their own, so the link runs one way: 210 names 211 and
    // 212 names 213.
    static constexpr quint16 StillRingWorn = 211;
    static constexpr quint16 GlowingRing = 212;
    static constexpr quint16 GlowingRingWorn = 213;

    TActionBarTestAppearances()
    {
        add(Stack, [](zarno::appearances::TAppearanceType& Type) { Type.cumulative = true; });
        add(Ring, [](zarno::appearances::TAppearanceType& Type) {
            Type.hasClothesSlot = true;
            Type.clothesSlot = 9;
        });
        for (const auto& [Id, Counterpart] : { std::pair<quint16, quint16> { StillRing, StillRingWorn },
                 std::pair<quint16, quint16> { GlowingRing, GlowingRingWorn } }) {
            // The init-capture copies the id, since C++17 does not let a lambda capture a
            // structured binding directly.
            add(Id, [Counterpart = Counterpart](zarno::appearances::TAppearanceType& Type) {
                Type.hasClothesSlot = true;
                Type.clothesSlot = 9;
                Type.hasExpireCounterpart = true;
                Type.expireCounterpartId = Counterpart;
            });
            add(Counterpart, [](zarno::appearances::TAppearanceType& Type) {
                Type.hasClothesSlot = true;
                Type.clothesSlot = 9;
            });
        }
        // Has to follow the loop: add() replaces the whole entry, so a flag set earlier would be
        // lost.
        m_Types[GlowingRing].frameGroups.begin()->second.animated = true;
        // Needs no flags beyond those add() sets, but must be registered, or appearanceType()
        // would throw for the rune's object.
        add(rune().objectTypeId, [](zarno::appearances::TAppearanceType&) {});
    }
    // A rune of the static table with a level, a magic level and mana to ask for, not for every vocation.
    static const zarno::game::TRuneInfo& rune()
    {
        for (const auto& [Id, Info] : zarno::game::staticRuneInfoTable()) {
            // The first match in table order wins. A vocation count below 4 also lets an empty set
            // through.
            if (Info.minimumLevel > 0 && Info.magicLevel > 0 && Info.manaCost > 0 && Info.allowedVocations.size() < 4)
                return Info;
        }
        throw std::logic_error("no such rune");
    }
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        // Throws std::out_of_range for an id that was not added; the kind is ignored here and in
        // hasAppearanceType().
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) > 0;
    }

private:
    // Flag runs before completeFrameGroups(), so the frame groups are completed with the flags
    // already set. Adding an id twice keeps the later type.
    void add(quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flag)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.take = true;
        Flag(Type);
        m_Types[Id] = Type.completeFrameGroups();
    }
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

// Counts the name requests instead of sending them.
class TActionBarTestContainerHandler : public zarno::container::TContainerProtocolMessageHandler
{
public:
    TActionBarTestContainerHandler()
        : TContainerProtocolMessageHandler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Replaces the base method without calling it, so the null collaborators from the constructor
    // are not touched on this path.
    void requestGetObjectsInfo(std::set<zarno::appearances::TObjectAppearanceInstanceTypeID,
        zarno::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>
            Identities) override
    {
        Requests.push_back(Identities.size());
    }
    // One entry for each request, holding how many identities it asked for: a request for three
    // and then one for one leave { 3, 1 }.
    std::vector<size_t> Requests;
};

// Overrides the getters for the services listed here; every other one stays as the idle session
// has it.
class TActionBarTestSession : public testsupport::TIdleGameSession
{
public:
    explicit TActionBarTestSession(zarno::game::TSpellInfoStorage* pSpells)
        : pCooldowns(std::make_shared<zarno::game::TCooldownStorage>(pSpells, nullptr))
    {
        // Receives the very options object that pActionBarOptions points to, so a test changes
        // settings through that object. Assigning another pointer to the member later does not
        // repeat this hand-over.
        pConfiguration = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pActionBarOptions, nullptr, nullptr,
            nullptr, nullptr);
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }
    std::shared_ptr<zarno::game::TCooldownStorage> getCooldownStorage() const override { return pCooldowns; }
    std::shared_ptr<zarno::container::TContainerStorage> getContainerStorage() const override { return pContainers; }
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return pObjectInfos;
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return pFactory;
    }
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override
    {
        return pContainerHandler;
    }
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pConfiguration;
    }

    std::shared_ptr<zarno::game::TPlayerData> pPlayer = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::game::TCooldownStorage> pCooldowns;
    std::shared_ptr<zarno::container::TContainerStorage> pContainers
        = std::make_shared<zarno::container::TContainerStorage>();
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfos
        = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<TActionBarTestAppearances>());
    // Kept under its derived type so that tests can read Requests; the getter returns it as the
    // base type.
    std::shared_ptr<TActionBarTestContainerHandler> pContainerHandler
        = std::make_shared<TActionBarTestContainerHandler>();
    std::shared_ptr<zarno::config::TActionBarOptions> pActionBarOptions
        = std::make_shared<zarno::config::TActionBarOptions>();
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pConfiguration;
};

// A spell of the static table without parameters, for the vocation wanted (0: any vocation).
inline const zarno::game::TSpellInfo& plainSpell(bool AllVocations)
{
    // AllVocations true asks for exactly four allowed vocations, false for any other number, none
    // included. The spell must also cost mana and have no parameter hints.
    for (const auto& [Id, Info] : zarno::game::staticSpellInfoTable()) {
        if (Info.parameterHints.isEmpty() && Info.manaCost > 0 && (Info.allowedVocations.size() == 4) == AllVocations) {
            return Info;
        }
    }
    throw std::logic_error("no such spell");
}

} // namespace gamewindowtest
