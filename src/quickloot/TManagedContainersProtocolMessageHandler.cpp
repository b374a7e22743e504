/*
 * Turns quick-loot and container requests into protobuf messages handed on as Qt signals, and
 * turns the server's container update into storage contents. The six select, clear and open calls
 * share sendContainerAction, which checks the category; the fallback setting has no category and
 * builds its own message. The quick-loot list takes another path: a loaded configuration or a
 * changed list triggers a private slot that sends the entire active list. Any of the four
 * collaborators may be null, and the step that needs it is then skipped.
 */
#include "quickloot/TManagedContainersProtocolMessageHandler.h"

#include "config/ICharacterConfigurationLoadState.h"
#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "quickloot/QuickLootLogging.h"
#include "quickloot/TManagedContainerStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include <stdexcept>
#include <utility>

namespace zarno::quickloot {

namespace protocol = zarno::protobuf::protocol;

TManagedContainersProtocolMessageHandler::TManagedContainersProtocolMessageHandler(
    std::shared_ptr<TManagedContainerStorage> pStorage,
    std::shared_ptr<zarno::config::ICharacterConfigurationLoadState> pConfigurationLoadState,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelistStorage,
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper)
    : m_pStorage(std::move(pStorage))
    , m_pConfigurationLoadState(std::move(pConfigurationLoadState))
    , m_pBlackWhitelistStorage(std::move(pBlackWhitelistStorage))
    , m_pContextHelper(std::move(pContextHelper))
{
    // Without a load state the slot below would return at once, so the list's signal is left
    // unconnected too.
    if (!m_pConfigurationLoadState)
        return;
    QObject::connect(m_pConfigurationLoadState.get(),
        &zarno::config::ICharacterConfigurationLoadState::configurationLoadedForCharacter, this,
        &TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    if (m_pBlackWhitelistStorage) {
        // Both signals lead to the same slot, which takes no arguments and reads the current list
        // itself. Since this object is the receiver, Qt drops the connections when it is
        // destroyed.
        QObject::connect(m_pBlackWhitelistStorage.get(),
            &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    }
}

TManagedContainersProtocolMessageHandler::~TManagedContainersProtocolMessageHandler() = default;

void TManagedContainersProtocolMessageHandler::quickLoot(
    const TContext& pLocation, const TContext& pObject, bool AllCorpses)
{
    protocol::GameclientMessageQuickLoot Message;
    // Without a helper the message still goes out, but with neither object nor position set.
    if (m_pContextHelper) {
        m_pContextHelper->fillObjectIdentifier(pObject, *Message.mutable_object());
        m_pContextHelper->fillObjectPosition(pLocation, *Message.mutable_position());
    }
    // Only a map field holds several corpses; from a slot the server loots the one object.
    const int LocationKind = pLocation ? pLocation->contextType() : -1;
    // A missing location gives -1, which matches neither kind, so the flag is false even when
    // AllCorpses is true.
    Message.set_all_on_field(AllCorpses && (LocationKind == 10 || LocationKind == 11));
    Q_EMIT sendQuickLoot(Message);
}

void TManagedContainersProtocolMessageHandler::selectLootContainer(
    EObjectCategory Category, const TContext& pLocation, const TContext& pObject)
{
    sendContainerAction(protocol::LOOT_CONTAINER_SELECT, Category, pLocation, pObject);
}

void TManagedContainersProtocolMessageHandler::clearLootContainer(EObjectCategory Category)
{
    // The null contexts keep object and position out of the message; the category alone names what
    // to clear.
    sendContainerAction(protocol::LOOT_CONTAINER_CLEAR, Category, nullptr, nullptr);
}

void TManagedContainersProtocolMessageHandler::openLootContainer(EObjectCategory Category)
{
    sendContainerAction(protocol::LOOT_CONTAINER_OPEN, Category, nullptr, nullptr);
}

void TManagedContainersProtocolMessageHandler::selectObtainContainer(
    EObjectCategory Category, const TContext& pLocation, const TContext& pObject)
{
    sendContainerAction(protocol::OBTAIN_CONTAINER_SELECT, Category, pLocation, pObject);
}

void TManagedContainersProtocolMessageHandler::clearObtainContainer(EObjectCategory Category)
{
    sendContainerAction(protocol::OBTAIN_CONTAINER_CLEAR, Category, nullptr, nullptr);
}

void TManagedContainersProtocolMessageHandler::openObtainContainer(EObjectCategory Category)
{
    sendContainerAction(protocol::OBTAIN_CONTAINER_OPEN, Category, nullptr, nullptr);
}

void TManagedContainersProtocolMessageHandler::setLootContainerFallback(bool UseMainBackpackAsFallback)
{
    protocol::GameclientMessageManagedContainer Message;
    // No category is set here, which is why this action does not go through sendContainerAction
    // and its category check.
    Message.set_action(protocol::LOOT_CONTAINER_FALLBACK);
    Message.set_fallback(UseMainBackpackAsFallback);
    Q_EMIT sendManagedContainer(Message);
}

void TManagedContainersProtocolMessageHandler::sendBlackWhitelist(
    qint32 Mode, const std::vector<quint16>& ObjectTypeIds)
{
    protocol::GameclientMessageQuickLootBlackWhitelist Message;
    // The mode is translated before anything is emitted, so an unknown mode throws without a
    // message leaving.
    switch (Mode) {
    case TQuickLootBlackWhitelistStorage::Blacklist:
        Message.set_list_type(protocol::LOOT_LIST_TYPE_BLACKLIST);
        break;
    case TQuickLootBlackWhitelistStorage::Whitelist:
        Message.set_list_type(protocol::LOOT_LIST_TYPE_WHITELIST);
        break;
    default:
        throw std::runtime_error("unhandled enum value");
    }
    // An empty list adds nothing, yet the message is still sent with its list type, which is how
    // the server learns that the list was emptied.
    for (const quint16 ObjectTypeId : ObjectTypeIds)
        Message.add_type_ids(ObjectTypeId);
    Q_EMIT sendQuickLootBlackWhitelist(Message);
}

void TManagedContainersProtocolMessageHandler::sendContainerAction(
    int Action, EObjectCategory Category, const TContext& pLocation, const TContext& pObject)
{
    // The category's number is carried over unchanged into the protocol enum, so both enums must
    // give a category the same number.
    const int CategoryValue = static_cast<int>(Category);
    if (!protocol::EObjectCategory_IsValid(CategoryValue)) {
        qCWarning(lcQuickLoot) << "no managed container for category" << CategoryValue;
        return;
    }
    protocol::GameclientMessageManagedContainer Message;
    // Action travels as a plain int and the cast checks nothing; callers must pass an
    // EManagedContainerAction value, as the six public methods do.
    Message.set_action(static_cast<protocol::EManagedContainerAction>(Action));
    Message.set_category(static_cast<protocol::EObjectCategory>(CategoryValue));
    // Calling mutable_object or mutable_position already marks the field as present, so clear and
    // open, which have no context, must not reach these lines.
    if (m_pContextHelper && (pLocation || pObject)) {
        m_pContextHelper->fillObjectIdentifier(pObject, *Message.mutable_object());
        m_pContextHelper->fillObjectPosition(pLocation, *Message.mutable_position());
    }
    Q_EMIT sendManagedContainer(Message);
}

void TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage(
    zarno::protobuf::protocol::GameserverMessageUpdateManagedContainers Message)
{
    // The map is completed before the storage is touched, so an exception from the conversion
    // leaves the stored containers and the fallback as they were.
    TManagedContainerStorage::TManagedContainers Containers;
    for (const auto& Info : Message.containers()) {
        // rawEnumValue gets the presence flag and the field number besides the parsed value, and
        // its result goes to fromProtobuf, which throws for a category it does not know.
        const auto Category = zarno::protocol::fromProtobuf(
            static_cast<zarno::protobuf::protocol::EObjectCategory>(zarno::protobuf::protocol::rawEnumValue(
                Info, Info.has_category(), Info.category(), Info.kCategoryFieldNumber)));
        // Ids are cut to 16 bits, so 65537 would be stored as 1. If a category appears twice, the
        // later entry replaces the earlier one.
        Containers[Category]
            = { static_cast<quint16>(Info.loot_container_id()), static_cast<quint16>(Info.obtain_container_id()) };
    }
    if (!m_pStorage)
        return;
    m_pStorage->setManagedContainers(Containers);
    m_pStorage->setUseMainBackpackAsFallback(Message.use_main_backpack_as_fallback());
}

void TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged()
{
    // List changes made before the character's configuration has loaded are not sent; the load
    // signal brings control back here later.
    if (!m_pConfigurationLoadState || !m_pConfigurationLoadState->isConfigurationLoaded())
        return;
    const auto& pList = m_pBlackWhitelistStorage;
    if (!pList)
        return;
    const auto& Active = pList->activeList();
    try {
        // The set is copied into a vector in its iteration order, which depends on the hash and is
        // not sorted by id.
        sendBlackWhitelist(pList->listMode(), std::vector<quint16>(Active.begin(), Active.end()));
    } catch (const std::exception& Error) {
        // Reached from the list's change signal: the failure ends here.
        qCWarning(lcQuickLoot) << "quick-loot list not sent:" << Error.what();
    }
}

} // namespace zarno::quickloot

#include "moc_TManagedContainersProtocolMessageHandler.cpp"
