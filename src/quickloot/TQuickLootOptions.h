#pragma once

namespace zarno::quickloot {

// The player's quick-loot choices that the action providers ask about. The session keeps the fallback equal to
// the server's "use main backpack as fallback" setting.
class TQuickLootOptions
{
public:
    virtual ~TQuickLootOptions();

    // Whether single objects in an opened monster corpse are offered for quick loot: they always have a place to
    // go while the main backpack stands in for missing loot containers.
    virtual bool lootsFromContainerSlots() const;
    virtual void setFallback(bool Fallback);

private:
    bool m_Fallback = false;
};

} // namespace zarno::quickloot
