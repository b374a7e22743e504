/*
 * Declares the preset as a QObject whose properties share one change signal, so a single
 * presetChanged makes QML read the whole preset again. The plain values live in the preset itself,
 * while the colours sit in two child objects that QML edits through the returned pointers. Data
 * enters through the setters, which announce changes one at a time, or in bulk through the JSON
 * methods and copyFrom.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zarno::qmlcomponents {

class TOutfitColorQmlType;

// A named outfit choice: outfit with colours and add-ons, mount with colours, and summon. Its JSON form is
// how presets are stored, exchanged through the clipboard and copied.
class TOutfitPresetQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY presetChanged)
    Q_PROPERTY(int outfitID READ outfitID WRITE setOutfitID NOTIFY presetChanged)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitColorQmlType* outfitColor READ outfitColor NOTIFY presetChanged)
    Q_PROPERTY(bool outfitFirstAddOn READ outfitFirstAddOn WRITE setOutfitFirstAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool outfitSecondAddOn READ outfitSecondAddOn WRITE setOutfitSecondAddOn NOTIFY presetChanged)
    Q_PROPERTY(int mountID READ mountID WRITE setMountID NOTIFY presetChanged)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitColorQmlType* mountColor READ mountColor NOTIFY presetChanged)
    Q_PROPERTY(int summonID READ summonID WRITE setSummonID NOTIFY presetChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY presetChanged)

public:
    explicit TOutfitPresetQmlType(QObject* pParent = nullptr);
    ~TOutfitPresetQmlType() override;

    Q_INVOKABLE QJsonObject toJsonObject() const;
    // Sets the values without announcing the preset; the colour objects announce their own changes.
    Q_INVOKABLE void fromJsonObject(QJsonObject JsonObject);
    // Everything but the object-outfit flag, then one announcement.
    Q_INVOKABLE void copyFrom(zarno::qmlcomponents::TOutfitPresetQmlType* pOther);
    // Changes nothing, so it can be asked before fromJsonObject, which repeats the same check
    // itself.
    Q_INVOKABLE bool canBeFilledFromJsonObject(QJsonObject JsonObject) const;

    QString name() const { return m_Name; }
    void setName(const QString& Name);
    int outfitID() const { return m_OutfitID; }
    void setOutfitID(int OutfitID);
    // The preset keeps ownership. Editing a colour through this pointer does not emit
    // presetChanged, since the preset connects nothing to its colour objects.
    TOutfitColorQmlType* outfitColor() const { return m_pOutfitColor; }
    bool outfitFirstAddOn() const { return m_OutfitFirstAddOn; }
    void setOutfitFirstAddOn(bool AddOn);
    bool outfitSecondAddOn() const { return m_OutfitSecondAddOn; }
    void setOutfitSecondAddOn(bool AddOn);
    int mountID() const { return m_MountID; }
    void setMountID(int MountID);
    TOutfitColorQmlType* mountColor() const { return m_pMountColor; }
    int summonID() const { return m_SummonID; }
    void setSummonID(int SummonID);
    bool isObjectOutfit() const { return m_IsObjectOutfit; }
    void setIsObjectOutfit(bool IsObjectOutfit);

Q_SIGNALS:
    void presetChanged();

private:
    // Stored must be one of the identifier members below; it is overwritten in place.
    void writeIdentifierOfPreset(quint16& Stored, int Value);

    QString m_Name;
    TOutfitColorQmlType* m_pOutfitColor = nullptr;
    TOutfitColorQmlType* m_pMountColor = nullptr;
    // Identifiers are held in 16 bits although the properties use int, so values outside 0 to
    // 65535 wrap.
    quint16 m_OutfitID = 0;
    quint16 m_MountID = 0;
    quint16 m_SummonID = 0;
    bool m_OutfitFirstAddOn = false;
    bool m_OutfitSecondAddOn = false;
    // Not written to JSON, so loading and copying leave it untouched.
    bool m_IsObjectOutfit = false;
};

} // namespace zarno::qmlcomponents
