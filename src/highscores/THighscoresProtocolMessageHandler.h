#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace zarno::highscores {

class THighscoresStorage;

// Stores the highscore pages the game server sends and builds the requests for them.
class THighscoresProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    enum ERequestType { HIGHSCORES_REQUEST_REGULAR = 0, HIGHSCORES_REQUEST_OWNCHARACTER = 1 };
    static constexpr quint32 EntriesPerPage = 20;

    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage);
    ~THighscoresProtocolMessageHandler() override;

    // Page counts from 1, World is empty for all worlds. A world type outside 0 to 4 throws std::invalid_argument,
    // a vocation filter outside -1 to 4 std::runtime_error; nothing is sent then.
    void requestHighscores(ERequestType RequestType, quint32 Page, qint32 Category, const QString& World,
        qint32 Vocation, const std::vector<qint32>& WorldTypes);

Q_SIGNALS:
    void sendHighscoresMessage(zarno::protobuf::protocol::GameclientMessageHighscores HighscoresMessage);

public Q_SLOTS:
    // A reply with an error changes only the result. Values outside their ranges throw; the fields replaced before
    // keep their new values and no signal is emitted.
    void handleHighscoresMessage(zarno::protobuf::protocol::GameserverMessageHighscores HighscoresMessage);

private:
    std::shared_ptr<THighscoresStorage> m_pStorage;
};

} // namespace zarno::highscores
