#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// A market category as the views that show or filter objects by category read it.
class TQmlObjectCategory : public QObject
{
    Q_OBJECT
    // Translated on every read, so that a translator installed after the object was made still applies.
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int categoryIdentifier READ categoryIdentifier CONSTANT)

public:
    explicit TQmlObjectCategory(int CategoryIdentifier);
    ~TQmlObjectCategory() override;

    QString text() const;
    int categoryIdentifier() const { return m_CategoryIdentifier; }

    // Axes, clubs, distance weapons, swords, wands and all weapons.
    Q_INVOKABLE bool isHandWeaponCategory() const;

private:
    int m_CategoryIdentifier = 0;
};

} // namespace zarno::gamewindow
