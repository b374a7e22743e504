/*
 * Ties the per-character stores to the character being played. A store's change signal reaches
 * onConfigurationChanged, which sets one shared flag; the next save writes the stores under the
 * current character id and clears the flag if every write succeeded. When another character
 * appears, the old one is saved before the id changes and the new files are read.
 */
#pragma once

#include "config/ICharacterConfigurationLoadState.h"
#include "gameactions/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace zarno::shared {
// Forward declarations suffice for the shared pointers below; the implementation includes the full
// types, which it needs to convert each store to ICharacterConfigurationBase.
class TZarnoFileSystemHelper;
}
namespace zarno::creatures {
class TCreature;
}
namespace zarno::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
class TGainWasteStorage;
class TImpactStorage;
class TDamageInputStorage;
class THuntingSessionStorage;
class TProgressStorage;
class TCyclopediaMapCharacterConfigurationStorage;
} // namespace zarno::cyclopedia
namespace zarno::questlog {
class TQuestLogStorage;
}
namespace zarno::quickloot {
class TQuickLootBlackWhitelistStorage;
}
namespace zarno::game {
class TStatusbarStorage;
class TOutfitDialogStorage;
} // namespace zarno::game
namespace zarno::skillwheel {
class TSkillWheelStorage;
}

namespace zarno::config {

// Gives the manager a store's name, its JSON form and its change signal. The name becomes the file
// name, so two stores with one name would overwrite each other's file.
class ICharacterConfigurationBase;
class TSidebarOptions;
class TActionBarOptions;

// Owns the fifteen per-character stores of one game session and keeps one JSON file per store in the
// character's directory. Files are read when the player's character becomes known and written only after
// the user changed something.
class TCharacterConfigurationManager : public ICharacterConfigurationLoadState
{
    Q_OBJECT

public:
    // The stores' signals are connected only if all fifteen are present. With one missing, the
    // others can still be loaded, but their changes do not set the flag and so are not written.
    TCharacterConfigurationManager(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<zarno::questlog::TQuestLogStorage> pQuestLogStorage,
        std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> pGainWasteStorage,
        std::shared_ptr<zarno::cyclopedia::TImpactStorage> pImpactStorage,
        std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgressStorage,
        std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<TSidebarOptions> pSidebarOptions, std::shared_ptr<TActionBarOptions> pActionBarOptions,
        std::shared_ptr<zarno::game::TStatusbarStorage> pStatusbarStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
            pCyclopediaMapConfigurationStorage,
        std::shared_ptr<zarno::game::TOutfitDialogStorage> pOutfitDialogStorage,
        std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> pSkillWheelStorage);
    // Saves pending changes while the members still hold the stores, and logs exceptions instead
    // of letting them leave the destructor. The call runs this class's saveConfiguration even if a
    // derived class overrides it.
    ~TCharacterConfigurationManager() override;

    // Drops the std::runtime_error of writeConfiguration; a caller that must know whether the
    // write succeeded calls that one instead.
    virtual void saveConfiguration();
    // saveConfiguration, raising std::runtime_error with the first store's write error once every store was tried.
    void writeConfiguration();
    // Does not save first: a direct caller must do so, or the files read replace the previous
    // character's unsaved values. Id 0 reads no files but still counts as loaded and emits the
    // load signal.
    virtual void loadConfigurationForCharacter(uint32_t CharacterId);
    // Becomes true with the first load and stays true, even while a later character's files are
    // being read.
    bool isConfigurationLoaded() const override;
    // The character whose configuration was loaded last; 0 before the first.
    uint32_t currentCharacterId() const { return m_CurrentCharacterId; }

    // The getters share ownership and return null for a store the manager was built without. The
    // quest log and outfit dialog stores have none.
    virtual std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> getItemPriceStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> getItemTrackingStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> getGainWasteStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::TImpactStorage> getImpactStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> getDamageInputStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::TProgressStorage> getProgressStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> getHuntingSessionStorage() const;
    virtual std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage>
    getQuickLootBlackWhitelistStorage() const;
    virtual std::shared_ptr<TSidebarOptions> getSidebarOptions() const;
    virtual std::shared_ptr<TActionBarOptions> getActionBarOptions() const;
    virtual std::shared_ptr<zarno::game::TStatusbarStorage> getStatusbarStorage() const;
    virtual std::shared_ptr<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
    getCyclopediaMapConfigurationStorage() const;
    virtual std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> getSkillWheelStorage() const;

public Q_SLOTS:
    // Saving comes first because the id names the directory: going from character 17 to 42,
    // pending changes are written to 17 before 42 is loaded. The same id again, or an expired
    // pointer, saves but does not reload.
    virtual void onPlayerCreatureLoaded(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

Q_SIGNALS:
    // Emitted after the flag is set, so a directly connected slot can save at once.
    void configurationChangedFromUserInput();
    // Carries the actions of the sidebar, item tracking and impact stores as well as the manager's
    // own error messages. Two of these connections match the signature as text, so the parameter
    // type must stay spelled in full.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onConfigurationChanged();

private:
    // The stores in the order they are read and written.
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> allStores() const;
    // ErrorText needs a %1 for the reason. On failure the player is told and false is returned,
    // but DirectoryPath is still filled, so callers can go on.
    bool getCharacterDirectory(const QString& ErrorText, QString& DirectoryPath);
    void reportError(const QString& Text);

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<zarno::questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<zarno::cyclopedia::TImpactStorage> m_pImpactStorage;
    std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TActionBarOptions> m_pActionBarOptions;
    std::shared_ptr<zarno::game::TStatusbarStorage> m_pStatusbarStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
        m_pCyclopediaMapConfigurationStorage;
    std::shared_ptr<zarno::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    // Also the name of the character's directory, in decimal; while it is 0 nothing is written.
    uint32_t m_CurrentCharacterId = 0;
    bool m_IsLoaded = false;
    // One flag for all stores: after a single failed write it stays set, and the next save writes
    // every store again.
    bool m_IsChangedFromUserInput = false;
};

} // namespace zarno::config
