#pragma once

#include <cstdint>

namespace zarno::creatures {

// A creature known to the client. For the player's own creature the identifier is the character identifier,
// which also names the character's configuration directory.
class TCreature
{
public:
    explicit TCreature(uint32_t ID)
        : m_ID(ID)
    {
    }
    virtual ~TCreature() = default;

    uint32_t getID() const { return m_ID; }

private:
    uint32_t m_ID;
};

} // namespace zarno::creatures
