#pragma once

#include <QObject>
#include <QString>

namespace skillwheel {
class TSkillWheel;
}

namespace zarno::gamewindow {

// The information panel of one tile (the selected or the hovered one): its points, what its small perk gives and
// what its medium perk is, with the two stages of a spell augmentation. Refilled in place.
class TTileInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentSkillPoints MEMBER m_CurrentSkillPoints NOTIFY changed FINAL)
    Q_PROPERTY(int maximumSkillPoints MEMBER m_MaximumSkillPoints NOTIFY changed FINAL)
    Q_PROPERTY(bool canBeDecreased MEMBER m_CanBeDecreased NOTIFY changed FINAL)
    Q_PROPERTY(bool canBeIncreased MEMBER m_CanBeIncreased NOTIFY changed FINAL)
    Q_PROPERTY(QString smallPerkSumInfo MEMBER m_SmallPerkSumInfo NOTIFY changed FINAL)
    Q_PROPERTY(QString smallPerkHover MEMBER m_SmallPerkHover NOTIFY changed FINAL)
    Q_PROPERTY(int mediumPerkCount MEMBER m_MediumPerkCount NOTIFY changed FINAL)
    Q_PROPERTY(bool mediumPerkUnlocked MEMBER m_MediumPerkUnlocked NOTIFY changed FINAL)
    Q_PROPERTY(QString mediumPerkInfo MEMBER m_MediumPerkInfo NOTIFY changed FINAL)
    Q_PROPERTY(QString mediumPerkHover MEMBER m_MediumPerkHover NOTIFY changed FINAL)
    Q_PROPERTY(QString mediumPerkAdditional MEMBER m_MediumPerkAdditional NOTIFY changed FINAL)
    Q_PROPERTY(QString aug1Info MEMBER m_Aug1Info NOTIFY changed FINAL)
    Q_PROPERTY(QString aug2Info MEMBER m_Aug2Info NOTIFY changed FINAL)
    Q_PROPERTY(QString aug1InfoHover MEMBER m_Aug1InfoHover NOTIFY changed FINAL)
    Q_PROPERTY(QString aug2InfoHover MEMBER m_Aug2InfoHover NOTIFY changed FINAL)

public:
    explicit TTileInformation(QObject* pParent = nullptr);
    ~TTileInformation() override;

    // Tile 0 to 35 of the wheel's grid.
    void fillTileInformation(const ::skillwheel::TSkillWheel& Wheel, unsigned Tile);
    void clearTileInformation();

Q_SIGNALS:
    void changed();

private:
    int m_CurrentSkillPoints = 0;
    int m_MaximumSkillPoints = 0;
    bool m_CanBeDecreased = false;
    bool m_CanBeIncreased = false;
    QString m_SmallPerkSumInfo;
    QString m_SmallPerkHover;
    int m_MediumPerkCount = 0;
    bool m_MediumPerkUnlocked = false;
    QString m_MediumPerkInfo;
    QString m_MediumPerkHover;
    QString m_MediumPerkAdditional;
    QString m_Aug1Info;
    QString m_Aug2Info;
    QString m_Aug1InfoHover;
    QString m_Aug2InfoHover;
};

} // namespace zarno::gamewindow
