#include "characterconfiguration/TCharacterConfigurationManager.h"

#include "config/ConfigLogging.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "player/TStatusbarStorage.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "shared/io/DamagedFiles.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "skillwheel/TSkillWheelStorage.h"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace zarno::config {

namespace {
const char* const PublishGameActionSignal = SIGNAL(publishGameAction(std::shared_ptr<zarno::input::IGameAction>));
} // namespace

TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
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
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMapConfigurationStorage,
    std::shared_ptr<zarno::game::TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> pSkillWheelStorage)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pActionBarOptions(std::move(pActionBarOptions))
    , m_pStatusbarStorage(std::move(pStatusbarStorage))
    , m_pCyclopediaMapConfigurationStorage(std::move(pCyclopediaMapConfigurationStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pSkillWheelStorage(std::move(pSkillWheelStorage))
{
    // A half-built set of stores is never connected. The members are asked, not allStores(), which leaves the
    // missing ones out.
    const std::vector<std::shared_ptr<ICharacterConfigurationBase>> Members { m_pItemPriceStorage,
        m_pItemTrackingStorage, m_pQuestLogStorage, m_pGainWasteStorage, m_pImpactStorage, m_pDamageInputStorage,
        m_pHuntingSessionStorage, m_pProgressStorage, m_pQuickLootBlackWhitelistStorage, m_pSidebarOptions,
        m_pActionBarOptions, m_pStatusbarStorage, m_pCyclopediaMapConfigurationStorage, m_pOutfitDialogStorage,
        m_pSkillWheelStorage };
    if (std::find(Members.begin(), Members.end(), nullptr) != Members.end()) {
        return;
    }
    for (const auto& pStore : Members) {
        connect(pStore.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TCharacterConfigurationManager::onConfigurationChanged);
    }
    connect(m_pSidebarOptions.get(), &TSidebarOptions::publishGameAction, this,
        &TCharacterConfigurationManager::publishGameAction);
    // By signature, as both stores declare it.
    connect(m_pItemTrackingStorage.get(), PublishGameActionSignal, this, PublishGameActionSignal);
    connect(m_pImpactStorage.get(), PublishGameActionSignal, this, PublishGameActionSignal);
}

TCharacterConfigurationManager::~TCharacterConfigurationManager()
{
    try {
        saveConfiguration();
    } catch (const std::exception& Error) {
        qCCritical(lcConfig).noquote() << "Saving the character configuration failed:" << Error.what();
    }
}

std::vector<std::shared_ptr<ICharacterConfigurationBase>> TCharacterConfigurationManager::allStores() const
{
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> Stores { m_pItemPriceStorage, m_pItemTrackingStorage,
        m_pQuestLogStorage, m_pGainWasteStorage, m_pImpactStorage, m_pDamageInputStorage, m_pHuntingSessionStorage,
        m_pProgressStorage, m_pQuickLootBlackWhitelistStorage, m_pSidebarOptions, m_pActionBarOptions,
        m_pStatusbarStorage, m_pCyclopediaMapConfigurationStorage, m_pOutfitDialogStorage, m_pSkillWheelStorage };
    // A session may be made without a store its client does not have yet (the item prices): it is left out rather
    // than read or written through an empty pointer.
    Stores.erase(std::remove(Stores.begin(), Stores.end(), nullptr), Stores.end());
    return Stores;
}

void TCharacterConfigurationManager::reportError(const QString& Text)
{
    qCCritical(lcConfig).noquote() << Text;
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionAddTextMessage>(input::GAMEACTION_AddSystemTextMessage, Text));
}

bool TCharacterConfigurationManager::getCharacterDirectory(const QString& ErrorText, QString& DirectoryPath)
{
    try {
        DirectoryPath = m_pFileSystemHelper->getCharacterDataSubdirectory(QString::number(m_CurrentCharacterId)).path();
        return true;
    } catch (const std::runtime_error& Error) {
        reportError(ErrorText.arg(QString::fromStdString(Error.what())));
    }
    // The per-store accesses still run and fail on their own; the player has been told once.
    DirectoryPath = m_pFileSystemHelper->getFilePath(
        zarno::shared::EDirectory::CHARACTER_DATA, QString::number(m_CurrentCharacterId));
    return false;
}

void TCharacterConfigurationManager::saveConfiguration()
{
    try {
        writeConfiguration();
    } catch (const std::runtime_error&) {
        // Each store that could not be written was logged; the changed flag stays for the next save.
    }
}

void TCharacterConfigurationManager::writeConfiguration()
{
    if (!m_IsChangedFromUserInput || m_CurrentCharacterId == 0) {
        return;
    }
    QString DirectoryPath;
    getCharacterDirectory(QStringLiteral("Error while writing character configuration. %1"), DirectoryPath);
    const QDir Directory(DirectoryPath);
    QString FirstError;
    for (const auto& pStore : allStores()) {
        const QString Path = Directory.filePath(pStore->getConfigurationName() + QStringLiteral(".json"));
        try {
            m_pFileSystemHelper->writeJsonDocument(Path, QJsonDocument(pStore->toJson()));
        } catch (const std::runtime_error& Error) {
            if (FirstError.isEmpty()) {
                FirstError = QString::fromStdString(Error.what());
            }
            qCWarning(lcConfig).noquote()
                << "Could not save the character configuration" << Path << ":" << Error.what();
        }
    }
    // A failed store keeps the flag so that the next save tries again instead of losing the change.
    m_IsChangedFromUserInput = !FirstError.isEmpty();
    if (!FirstError.isEmpty()) {
        throw std::runtime_error(FirstError.toStdString());
    }
}

void TCharacterConfigurationManager::loadConfigurationForCharacter(uint32_t CharacterId)
{
    m_CurrentCharacterId = CharacterId;
    // The other stores are new with each session; the item prices live for the whole run. A character without a file
    // of its own must start from their defaults, not value loot with the last character's prices and save them.
    if (m_pItemPriceStorage) {
        m_pItemPriceStorage->fromJson(QJsonObject());
    }
    if (CharacterId != 0) {
        QString DirectoryPath;
        getCharacterDirectory(QStringLiteral("Error while reading character configuration. %1"), DirectoryPath);
        const QDir Directory(DirectoryPath);
        for (const auto& pStore : allStores()) {
            const QString Path = Directory.filePath(pStore->getConfigurationName() + QStringLiteral(".json"));
            try {
                const QJsonDocument Document = m_pFileSystemHelper->readJsonDocumentOrThrow(Path);
                if (Document.isObject()) {
                    pStore->fromJson(Document.object());
                } else {
                    // JSON that is no object holds nothing the store reads, and the next save replaces it: it is
                    // kept aside as a file that could not be read. A missing file reads as an empty document and
                    // has nothing to keep.
                    zarno::shared::keepCopyOfDamagedFile(Path);
                }
            } catch (const std::runtime_error&) {
                // Already logged by the reader; the store keeps what it has. The next save after a change replaces
                // the file, so a copy of what could not be read stays beside it.
                zarno::shared::keepCopyOfDamagedFile(Path);
            }
        }
    }
    m_IsLoaded = true;
    Q_EMIT configurationLoadedForCharacter();
}

bool TCharacterConfigurationManager::isConfigurationLoaded() const
{
    return m_IsLoaded;
}

void TCharacterConfigurationManager::onPlayerCreatureLoaded(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    // Called by the creature storage's signal: nothing may escape into the event loop.
    try {
        saveConfiguration();
        const auto pCreature = pPlayer.lock();
        if (pCreature && pCreature->getID() != m_CurrentCharacterId) {
            loadConfigurationForCharacter(pCreature->getID());
        }
    } catch (const std::exception& Error) {
        qCCritical(lcConfig).noquote() << "Loading the character configuration failed:" << Error.what();
    }
}

void TCharacterConfigurationManager::onConfigurationChanged()
{
    m_IsChangedFromUserInput = true;
    Q_EMIT configurationChangedFromUserInput();
}

std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> TCharacterConfigurationManager::getItemPriceStorage() const
{
    return m_pItemPriceStorage;
}

std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> TCharacterConfigurationManager::getItemTrackingStorage() const
{
    return m_pItemTrackingStorage;
}

std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> TCharacterConfigurationManager::getGainWasteStorage() const
{
    return m_pGainWasteStorage;
}

std::shared_ptr<zarno::cyclopedia::TImpactStorage> TCharacterConfigurationManager::getImpactStorage() const
{
    return m_pImpactStorage;
}

std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> TCharacterConfigurationManager::getDamageInputStorage() const
{
    return m_pDamageInputStorage;
}

std::shared_ptr<zarno::cyclopedia::TProgressStorage> TCharacterConfigurationManager::getProgressStorage() const
{
    return m_pProgressStorage;
}

std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage>
TCharacterConfigurationManager::getHuntingSessionStorage() const
{
    return m_pHuntingSessionStorage;
}

std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage>
TCharacterConfigurationManager::getQuickLootBlackWhitelistStorage() const
{
    return m_pQuickLootBlackWhitelistStorage;
}

std::shared_ptr<TSidebarOptions> TCharacterConfigurationManager::getSidebarOptions() const
{
    return m_pSidebarOptions;
}

std::shared_ptr<TActionBarOptions> TCharacterConfigurationManager::getActionBarOptions() const
{
    return m_pActionBarOptions;
}

std::shared_ptr<zarno::game::TStatusbarStorage> TCharacterConfigurationManager::getStatusbarStorage() const
{
    return m_pStatusbarStorage;
}

std::shared_ptr<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
TCharacterConfigurationManager::getCyclopediaMapConfigurationStorage() const
{
    return m_pCyclopediaMapConfigurationStorage;
}

std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> TCharacterConfigurationManager::getSkillWheelStorage() const
{
    return m_pSkillWheelStorage;
}

} // namespace zarno::config
