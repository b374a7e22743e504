#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::container {

// What a container widget shows of one open container, as the container render provider builds it.
struct TContainerRenderInfo
{
    QString Caption;
    quint32 NumberOfPages = 0;
    quint32 CurrentPage = 0;
    quint32 NumberOfSlots = 0;
    quint32 NumberOfFilledSlots = 0;
    quint32 FirstIndex = 0;
    bool HasParent = false;
    bool IsSearchable = false;
    bool IsUpdatable = false;
    bool IsNewContainer = false;
    bool HasPossiblyMorePages = false;
    bool IsConfigurable = false;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pContainerObject;
    std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> Objects;
    // One per slot of the page, or empty when no slot has a marker.
    QList<qint32> TutorialMarkers;
};

} // namespace zarno::container
