#pragma once

#include "player/dialogs/EEditListType.h"
#include "player/dialogs/TEditIdentifier.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace zarno::appearances

namespace zarno::game {

// The server's requests to edit a writable object's text, a list or the guild message become dialog requests;
// the player's edited text goes back as the matching client message. Keeps no state between messages.
class TEditTextProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEditTextProtocolMessageHandler(
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TEditTextProtocolMessageHandler() override;

    void sendEditTextMessage(TEditIdentifier EditIdentifier, const QString& Text);
    // Throws std::invalid_argument "Invalid enum value" for an unknown list type; nothing is sent then.
    void sendEditListMessage(TEditIdentifier EditIdentifier, const QString& Text, EEditListType EditListType);
    void sendEditGuildMessageMessage(const QString& Text);

Q_SIGNALS:
    void sendEditText(zarno::protobuf::protocol::GameclientMessageEditText EditTextMessage);
    void sendEditList(zarno::protobuf::protocol::GameclientMessageEditList EditListMessage);
    void sendEditGuildMessage(zarno::protobuf::protocol::GameclientMessageEditGuildMessage EditGuildMessageMessage);
    void requestEditTextDialog(zarno::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
        std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
        bool RecentlyTraded, QString TextDate);
    void requestEditListDialog(
        zarno::game::TEditIdentifier EditIdentifier, QString Text, zarno::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(QString Text);

public Q_SLOTS:
    void handleEditTextMessage(zarno::protobuf::protocol::GameserverMessageEditText EditTextMessage);
    // Throws std::invalid_argument "Invalid enum value" for an unknown list type; nothing is emitted then.
    void handleEditListMessage(zarno::protobuf::protocol::GameserverMessageEditList EditListMessage);
    void handleEditGuildMessageMessage(
        zarno::protobuf::protocol::GameserverMessageEditGuildMessage EditGuildMessageMessage);

private:
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::game
