#pragma once

#include <QObject>

#include <memory>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace zarno::minimap {

// The minimap as the Quick items see it ("MinimapManager" in the QML root context): the static map data of the
// cyclopedia under the tiles the player has explored.
class TMinimapManager : public QObject, public std::enable_shared_from_this<TMinimapManager>
{
    Q_OBJECT

public:
    explicit TMinimapManager(
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    ~TMinimapManager() override;

    const std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>& cyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }

private:
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace zarno::minimap
