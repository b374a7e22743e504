#pragma once

#include "qmlcomponents/appearance/TOutfitColorQmlType.h"

#include <QObject>

namespace zarno::gamewindow {

// One look of a creature as QML sees it: the outfit identifier, the four colour indices, both add-ons and whether
// an object is shown in place of an outfit. Every change is told by one signal, outfitChanged(), so that a renderer
// bound to the properties redraws. Owners that copy a record make a new object and assignFrom the source, so that
// two records never share one outfit. GUI thread only.
class TOutfitQmlModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint outfitID READ outfitID WRITE setOutfitID NOTIFY outfitChanged)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitColorQmlType* colors READ colors WRITE setColors NOTIFY outfitChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY outfitChanged)

public:
    explicit TOutfitQmlModel(QObject* pParent = nullptr);
    ~TOutfitQmlModel() override;

    uint outfitID() const { return m_OutfitID; }
    // Kept in 16 bits, as the wire carries it.
    void setOutfitID(uint OutfitID);
    // The member colour object, never null.
    zarno::qmlcomponents::TOutfitColorQmlType* colors();
    // Copies the four indices of pColors; null is ignored.
    void setColors(zarno::qmlcomponents::TOutfitColorQmlType* pColors);
    bool firstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool FirstAddOn);
    bool secondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool SecondAddOn);
    bool isObjectOutfit() const { return m_IsObjectOutfit; }
    void setIsObjectOutfit(bool IsObjectOutfit);

    // Copies the whole look, component by component, each with the rule of its property.
    void assignFrom(const TOutfitQmlModel& Other);

Q_SIGNALS:
    void outfitChanged();

private:
    void setOutfitFlag(bool& Stored, bool Value);

    quint16 m_OutfitID = 0;
    zarno::qmlcomponents::TOutfitColorQmlType m_Colors;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    bool m_IsObjectOutfit = false;
};

} // namespace zarno::gamewindow
