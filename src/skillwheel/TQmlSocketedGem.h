#pragma once

#include "skillwheel/TInventoryGem.h"

#include <QObject>
#include <QUrl>

#include <optional>

namespace zarno::skillwheel {

// One vessel socket of the wheel being edited, for QML; replaced as a whole whenever the vessels change.
class TQmlSocketedGem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gemId READ gemId CONSTANT)
    Q_PROPERTY(QUrl gemImageSource READ gemImageSource CONSTANT)
    Q_PROPERTY(QUrl socketBezelSource READ socketBezelSource CONSTANT)

public:
    // Quarter 0 to 3, its vessel level 0 to 3, the wheel's vocation 0 to 3 and the gem in the quarter's slot.
    TQmlSocketedGem(int Quarter, int VesselLevel, int Vocation, std::optional<::skillwheel::gems::TInventoryGem> Gem,
        QObject* pParent = nullptr);
    ~TQmlSocketedGem() override;

    // -1 for an empty socket.
    int gemId() const;
    // Empty for an empty socket.
    QUrl gemImageSource() const;
    // Empty while the vessel is closed (level 0).
    QUrl socketBezelSource() const;

private:
    int m_Quarter;
    int m_VesselLevel;
    int m_Vocation;
    std::optional<::skillwheel::gems::TInventoryGem> m_Gem;
};

} // namespace zarno::skillwheel
