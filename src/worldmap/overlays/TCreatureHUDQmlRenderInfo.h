/*
 * Declares the object that QML binds to for one creature's HUD. A whole record comes in through
 * update, and the properties read it back, each tied to a signal that tells bindings when to read
 * again. The arc switch and its measures share one signal, and the further icons are reached
 * through a constant pointer to a model whose rows change in its place.
 */
#pragma once

#include "worldmap/overlays/TCreatureHUDData.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace zarno::worldmap {

class TCreatureOtherIconModel;

// What one creature's heads-up display item binds to. Each new record announces only the values that changed.
class TCreatureHUDQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(double healthPercent READ healthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ manaPercent NOTIFY manaPercentChanged)
    Q_PROPERTY(double manaShieldPercent READ manaShieldPercent NOTIFY manaShieldPercentChanged)
    Q_PROPERTY(QColor healthColor READ healthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ showCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ showHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ showManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showManaShieldBar READ showManaShieldBar NOTIFY showManaShieldBarChanged)
    Q_PROPERTY(bool showBars READ showBars NOTIFY showBarsChanged)
    Q_PROPERTY(bool showArcs READ showArcs NOTIFY showArcsChanged)
    Q_PROPERTY(double arcDistance READ arcDistance NOTIFY showArcsChanged)
    Q_PROPERTY(double arcOpacity READ arcOpacity NOTIFY showArcsChanged)
    Q_PROPERTY(uint arcWidth READ arcWidth NOTIFY showArcsChanged)
    Q_PROPERTY(double arcHeight READ arcHeight NOTIFY showArcsChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QStringList horizontalCreatureIcons READ horizontalCreatureIcons NOTIFY horizontalCreatureIconsChanged)
    Q_PROPERTY(QStringList verticalCreatureIcons READ verticalCreatureIcons NOTIFY verticalCreatureIconsChanged)
    Q_PROPERTY(QObject* creatureOtherIcons READ creatureOtherIcons CONSTANT)
    Q_PROPERTY(bool isFiendishMonster READ isFiendishMonster NOTIFY fiendishMonsterChanged)

public:
    // Starts with a default record and an empty icon model, so the first update signals just what
    // differs from those defaults.
    TCreatureHUDQmlRenderInfo();
    // Defined in the source file, where TCreatureOtherIconModel is a complete type, since the
    // unique_ptr member needs that to delete it.
    ~TCreatureHUDQmlRenderInfo() override;

    void update(const TCreatureHUDData& Data);
    const TCreatureHUDData& data() const { return m_Data; }

    QString name() const;
    // The three percentages come out as fractions, 45 as 0.45, whether or not their bar is shown.
    double healthPercent() const;
    double manaPercent() const;
    double manaShieldPercent() const;
    QColor healthColor() const;
    bool showCreatureName() const;
    bool showHealthBar() const;
    bool showManaBar() const;
    bool showManaShieldBar() const;
    // TCreatureHUDRenderProvider fills the bars and arcs switches for the own player; records of
    // other creatures keep the defaults.
    bool showBars() const;
    bool showArcs() const;
    double arcDistance() const;
    double arcOpacity() const;
    uint arcWidth() const;
    double arcHeight() const;
    float scaleFactor() const;
    QStringList horizontalCreatureIcons() const;
    QStringList verticalCreatureIcons() const;
    QObject* creatureOtherIcons() const;
    // The same model as creatureOtherIcons, with its real type for C++ callers.
    TCreatureOtherIconModel* otherIconModel() const { return m_pOtherIconModel.get(); }
    bool isFiendishMonster() const;

Q_SIGNALS:
    void nameChanged();
    // Also sent when the health bar is switched on or off, so a slot can't assume that the number
    // itself changed.
    void healthPercentChanged();
    void manaPercentChanged();
    void manaShieldPercentChanged();
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void showManaShieldBarChanged();
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    void fiendishMonsterChanged();
    void showBarsChanged();
    void showArcsChanged();
    void scaleFactorChanged();

private:
    // Replaces the rows with the icons of the given set; update calls it when the set differs from
    // the previous one.
    void rebuildOtherIcons(const TCreatureIcons& Icons);

    TCreatureHUDData m_Data;
    // Owned here and lent to QML, so QML must not use it after this object is gone.
    std::unique_ptr<TCreatureOtherIconModel> m_pOtherIconModel;
};

// The name's colour: grey when greyed, else the health colour (full health without a health bar); every channel
// scaled by brightness / 255.
QColor creatureHUDHealthColor(const TCreatureHUDData& Data);

} // namespace zarno::worldmap
