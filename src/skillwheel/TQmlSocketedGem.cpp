#include "skillwheel/TQmlSocketedGem.h"

#include "shared/net/ImageUrls.h"
#include "skillwheel/GemPresentation.h"

#include <utility>

namespace zarno::skillwheel {

namespace {

// The bezels of matching sockets come first; an empty socket or a gem of another quality than the level asks for
// uses the second set, 12 cells on.
constexpr int MismatchedSocketBezelOffset = 12;

} // namespace

TQmlSocketedGem::TQmlSocketedGem(
    int Quarter, int VesselLevel, int Vocation, std::optional<::skillwheel::gems::TInventoryGem> Gem, QObject* pParent)
    : QObject(pParent)
    , m_Quarter(Quarter)
    , m_VesselLevel(VesselLevel)
    , m_Vocation(Vocation)
    , m_Gem(std::move(Gem))
{
}

TQmlSocketedGem::~TQmlSocketedGem() = default;

int TQmlSocketedGem::gemId() const
{
    return m_Gem ? static_cast<int>(m_Gem->gemId) : -1;
}

QUrl TQmlSocketedGem::gemImageSource() const
{
    return m_Gem ? gemPictureUrl(gemQualityOf(*m_Gem), m_Quarter, m_Vocation) : QUrl();
}

QUrl TQmlSocketedGem::socketBezelSource() const
{
    if (m_VesselLevel == 0) {
        return QUrl();
    }
    int Number = 3 * m_Quarter + m_VesselLevel;
    if (!m_Gem || gemQualityOf(*m_Gem) + 1 != m_VesselLevel) {
        Number += MismatchedSocketBezelOffset;
    }
    return QUrl(zarno::shared::skillWheelSocketIconUrl(Number));
}

} // namespace zarno::skillwheel

#include "moc_TQmlSocketedGem.cpp"
