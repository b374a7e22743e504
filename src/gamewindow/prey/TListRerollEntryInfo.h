/*
 * Pairs a creature's name with its outfit in a read-only object for QML. The properties are
 * CONSTANT and have no change signal, so bindings are not told of a later change; a different
 * creature needs a new object.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
// The forward declaration is enough, because a shared_ptr member can be declared and destroyed
// with an incomplete type.
class TAppearanceInstance;
}

namespace zarno::gamewindow {

// One creature of a prey slot's grid selection, as QML draws it.
class TListRerollEntryInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId CONSTANT)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor CONSTANT)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor CONSTANT)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor CONSTANT)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor CONSTANT)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn CONSTANT)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn CONSTANT)

public:
    // No QObject parent is taken, so the creator has to see to the object's lifetime.
    TListRerollEntryInfo(QString Name, std::shared_ptr<zarno::appearances::TAppearanceInstance> pOutfit);
    ~TListRerollEntryInfo() override;

    QString monsterName() const { return m_Name; }
    uint monsterOutfitId() const;
    QColor monsterHeadColor() const;
    QColor monsterTorsoColor() const;
    QColor monsterLegsColor() const;
    QColor monsterDetailColor() const;
    bool monsterFirstAddOn() const;
    bool monsterSecondAddOn() const;

private:
    QString m_Name;
    // Shared ownership keeps the outfit alive for as long as this entry exists.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pOutfit;
};

} // namespace zarno::gamewindow
