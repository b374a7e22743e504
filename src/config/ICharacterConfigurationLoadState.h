#pragma once

#include <QObject>

namespace zarno::config {

// Whether the stores of the session's character have been read from the character's directory, and when that
// happens. A feature that acts on its store only once it holds the character's own settings asks this rather than
// the owner of all stores, which sits above the features.
class ICharacterConfigurationLoadState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isConfigurationLoaded() const = 0;

Q_SIGNALS:
    void configurationLoadedForCharacter();
};

} // namespace zarno::config
