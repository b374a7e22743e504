#pragma once

#include "imbuing/TImbuedObjectInformation.h"

#include <QList>
#include <QObject>

namespace zarno::imbuing {

// The running imbuements of the objects the player wears, as the server last reported them.
class TImbuementDurationsStorage : public QObject
{
    Q_OBJECT

public:
    TImbuementDurationsStorage();
    ~TImbuementDurationsStorage() override;

    const QList<TImbuedObjectInformation>& imbuedObjects() const { return m_ImbuedObjects; }
    // Replaces the whole list and always announces imbuedObjectsChanged(), also for an empty list.
    void setImbuedObjects(QList<TImbuedObjectInformation> ImbuedObjects);

Q_SIGNALS:
    void imbuedObjectsChanged();

private:
    QList<TImbuedObjectInformation> m_ImbuedObjects;
};

} // namespace zarno::imbuing
