/*
 * Hands the values of one wheel tile to QML as read-only properties. The builder fills a TValues
 * by field name and passes it whole to the constructor, after which only getters remain. Since the
 * properties are CONSTANT and have no change signal, a tile whose points changed needs a new
 * object.
 */
#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QUrl>

namespace zarno::gamewindow {

// One tile of the wheel as the wheel view draws it; immutable, rebuilt with the whole list on every refresh.
class TSkillWheelTileQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::ESkillGridTile id READ id CONSTANT FINAL)
    Q_PROPERTY(double fillPercent READ fillPercent CONSTANT FINAL)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT FINAL)
    Q_PROPERTY(int mediumPerkId READ mediumPerkId CONSTANT FINAL)
    Q_PROPERTY(int smallPerkId READ smallPerkId CONSTANT FINAL)
    Q_PROPERTY(QUrl largeImage READ largeImage CONSTANT FINAL)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EGemModType modType READ modType CONSTANT FINAL)

public:
    using ETile = zarno::qmlcomponents::TZarnoEnumsQmlType::ESkillGridTile;
    using EModType = zarno::qmlcomponents::TZarnoEnumsQmlType::EGemModType;

    struct TValues
    {
        // The defaults mark a field as not set: the id lies past the real tiles, so a forgotten
        // one is not taken for tile 0, and the perk ids start at -1.
        ETile id = ETile::_ESkillGridTile_AfterLast;
        double fillPercent = 0.0;
        bool unlocked = false;
        int mediumPerkId = -1;
        int smallPerkId = -1;
        QUrl largeImage;
        EModType modType = EModType::GemModTypeNone;
    };

    explicit TSkillWheelTileQMLInfo(TValues Values);
    ~TSkillWheelTileQMLInfo() override;

    ETile id() const { return m_Values.id; }
    double fillPercent() const { return m_Values.fillPercent; }
    bool unlocked() const { return m_Values.unlocked; }
    int mediumPerkId() const { return m_Values.mediumPerkId; }
    int smallPerkId() const { return m_Values.smallPerkId; }
    QUrl largeImage() const { return m_Values.largeImage; }
    EModType modType() const { return m_Values.modType; }

private:
    TValues m_Values;
};

} // namespace zarno::gamewindow
