#pragma once

namespace zarno::quickloot {

// The player's quick-loot choices that the action providers ask about.
class TQuickLootOptions
{
public:
    virtual ~TQuickLootOptions();

    // Whether objects in a flagged container slot may be looted (the fallback to the main container).
    virtual bool lootsFromContainerSlots() const;
    virtual void setFallback(bool Fallback);

private:
    bool m_Fallback = false;
};

} // namespace zarno::quickloot
