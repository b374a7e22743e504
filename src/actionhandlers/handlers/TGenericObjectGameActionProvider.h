#pragma once

#include "gameactions/IObjectGameActionProvider.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::creatures {
class TCreature;
class TCreatureStorage;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
} // namespace zarno::creatures

namespace zarno::quickloot {
class TQuickLootBlackWhitelistStorage;
class TQuickLootOptions;
} // namespace zarno::quickloot

namespace zarno::input {

class IGameAction;
class IGameActionContext;
class TGenericChatGameActionProvider;

// Which game actions make sense for an object at a place or for a creature, in the order the menus and the mouse
// table expect them. Building a list changes nothing: the actions are only offered.
class TGenericObjectGameActionProvider : public IObjectGameActionProvider
{
public:
    TGenericObjectGameActionProvider(std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TGenericChatGameActionProvider> pChatProvider,
        std::shared_ptr<zarno::creatures::TPartyGameActionProvider> pPartyProvider,
        std::shared_ptr<zarno::creatures::TInspectPlayerGameActionProvider> pInspectPlayerProvider,
        std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootListStorage);
    virtual ~TGenericObjectGameActionProvider();

    // Until it is set, a flagged container slot offers no quick loot.
    virtual void setLootOptions(std::shared_ptr<zarno::quickloot::TQuickLootOptions> pLootOptions);
    std::shared_ptr<zarno::creatures::TCreature> findCreature(qint32 CreatureId) const override;
    // An unknown creature gives only the copy-name entry (37).
    void addCreatureActions(TActions& Actions, qint32 CreatureId) const override;
    virtual void addDefaultCreatureAction(TActions& Actions, const zarno::creatures::TCreature& Creature) const;
    // Throws std::logic_error for a default action the table does not know.
    void addObjectActions(TActions& Actions, const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance,
        const std::shared_ptr<IGameActionContext>& pLocation, bool Stash, bool Market) const override;
    std::shared_ptr<IGameActionContext> objectContextFor(
        const zarno::appearances::TAppearanceInstance& Instance) const override;

private:
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TGenericChatGameActionProvider> m_pChatProvider;
    std::shared_ptr<zarno::creatures::TPartyGameActionProvider> m_pPartyProvider;
    std::shared_ptr<zarno::creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerProvider;
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootListStorage;
    std::shared_ptr<zarno::quickloot::TQuickLootOptions> m_pLootOptions;
};

} // namespace zarno::input
