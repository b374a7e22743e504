#pragma once

#include "input/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace zarno::game {

// The logged-in character's own values for one game session. The player protocol message handler writes
// them; views and storages read them.
class TPlayerData : public QObject
{
    Q_OBJECT

public:
    TPlayerData();
    ~TPlayerData() override;

    virtual int32_t getLevel() const;
    virtual void setLevel(int32_t Level);
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    virtual uint8_t getVocation() const;
    virtual void setVocation(uint8_t Vocation);
    virtual bool isPromoted() const;
    virtual void setPromoted(bool Promoted);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    int32_t m_Level = 0;
    uint8_t m_Vocation = 0;
    bool m_Promoted = false;
};

} // namespace zarno::game
