#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>

namespace zarno::gamewindow {

// What the cyclopedia map shows about its selection; the selection type picks the view's panel.
class ICyclopediaMapSelectionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType selectionType READ selectionType
            CONSTANT)

public:
    using QObject::QObject;
    ~ICyclopediaMapSelectionInfo() override;

    virtual zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType selectionType() const = 0;
};

} // namespace zarno::gamewindow
