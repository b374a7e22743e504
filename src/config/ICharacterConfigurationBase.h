#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zarno::config {

// One per-character store: a group of settings saved as its own JSON file, named after the store,
// in the character's directory.
class ICharacterConfigurationBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QString getConfigurationName() const = 0;
    virtual QJsonObject toJson() const = 0;
    // Must accept any object: files come from disk and may be old, edited or damaged.
    virtual void fromJson(const QJsonObject& Object) = 0;

Q_SIGNALS:
    // Only for changes the user made, never while loading.
    void configurationChangedFromUserInput();
};

} // namespace zarno::config
