#pragma once

#include "skillwheel/GemPresentation.h"

#include <QObject>
#include <QString>

namespace skillwheel {
class TSkillWheel;
}

namespace zarno::gamewindow {

// The information panel of one domain's vessel: the socketed gem with its modifiers, what the vessel level
// activates and the bonus of a gem that matches it.
class TVesselInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numberOfActiveMods MEMBER m_NumberOfActiveMods NOTIFY changed FINAL)
    Q_PROPERTY(QString gemName MEMBER m_GemName NOTIFY changed FINAL)
    Q_PROPERTY(QString gemInfo MEMBER m_GemInfo NOTIFY changed FINAL)
    Q_PROPERTY(QString mod1Info MEMBER m_Mod1Info NOTIFY changed FINAL)
    Q_PROPERTY(QString mod2Info MEMBER m_Mod2Info NOTIFY changed FINAL)
    Q_PROPERTY(QString mod3Name MEMBER m_Mod3Name NOTIFY changed FINAL)
    Q_PROPERTY(QString mod3Info MEMBER m_Mod3Info NOTIFY changed FINAL)
    Q_PROPERTY(bool hasVesselBonus MEMBER m_HasVesselBonus NOTIFY changed FINAL)
    Q_PROPERTY(QString vesselActivation MEMBER m_VesselActivation NOTIFY changed FINAL)
    Q_PROPERTY(QString vesselBonus MEMBER m_VesselBonus NOTIFY changed FINAL)
    Q_PROPERTY(QString vesselBonusInfo MEMBER m_VesselBonusInfo NOTIFY changed FINAL)

public:
    explicit TVesselInformation(QObject* pParent = nullptr);
    ~TVesselInformation() override;

    // GemObjects are the session's gem item types, which name the gem.
    void fillVesselInformation(
        const ::skillwheel::TSkillWheel& Wheel, int Quarter, const zarno::skillwheel::TGemObjectTypes& GemObjects);
    void clearVesselInformation();

Q_SIGNALS:
    void changed();

private:
    int m_NumberOfActiveMods = 0;
    QString m_GemName;
    QString m_GemInfo;
    QString m_Mod1Info;
    QString m_Mod2Info;
    QString m_Mod3Name;
    QString m_Mod3Info;
    bool m_HasVesselBonus = false;
    QString m_VesselActivation;
    QString m_VesselBonus;
    QString m_VesselBonusInfo;
};

} // namespace zarno::gamewindow
