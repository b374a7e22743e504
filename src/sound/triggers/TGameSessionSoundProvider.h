#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace zarno::sound {

class TSoundStorage;

// Gives the client's sound controller the effect sounds of one game session.
class TGameSessionSoundProvider : public QObject
{
    Q_OBJECT

public:
    explicit TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> pSoundStorage);
    ~TGameSessionSoundProvider() override;

    const std::shared_ptr<TSoundStorage>& soundStorage() const { return m_pSoundStorage; }

Q_SIGNALS:
    void soundsToPlayChanged();

private Q_SLOTS:
    void onSoundsToPlayChanged();

private:
    std::shared_ptr<TSoundStorage> m_pSoundStorage;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::sound
