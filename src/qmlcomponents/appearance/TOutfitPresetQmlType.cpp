/*
 * Turns a preset into JSON and back, and tells QML when one of its values changes. Incoming JSON
 * is checked as a whole by canBeFilledFromJsonObject before fromJsonObject writes the first
 * member, so a rejected object leaves the preset as it was. copyFrom takes the same road: the
 * source writes itself to JSON and the target reads it. The property setters compare first and
 * emit presetChanged on a real change. Writer, reader and check share the keys below, so they
 * agree on the names.
 */
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"

#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

namespace zarno::qmlcomponents {

namespace {

const QString NameKey = QStringLiteral("name");
const QString OutfitKey = QStringLiteral("outfit");
const QString MountKey = QStringLiteral("mount");
const QString SummonKey = QStringLiteral("summon");
const QString IdKey = QStringLiteral("id");
const QString FirstAddOnKey = QStringLiteral("firstAddOn");
const QString SecondAddOnKey = QStringLiteral("secondAddOn");
const QString ColorKey = QStringLiteral("color");

// Checks the type alone; narrowing to 16 bits comes later, when fromJsonObject stores the value.
bool isIntegerMemberOfPreset(const QJsonObject& Object, const QString& Key)
{
    return ::shared::TJsonObjectValidator(Object).value(Key).isInteger().isValid();
}

} // namespace

// The colour objects created here stay for the preset's lifetime. Loading and copying refill them
// in place, so pointers handed to QML remain usable.
TOutfitPresetQmlType::TOutfitPresetQmlType(QObject* pParent)
    : QObject(pParent)
    , m_pOutfitColor(new TOutfitColorQmlType(this))
    , m_pMountColor(new TOutfitColorQmlType(this))
{
}

TOutfitPresetQmlType::~TOutfitPresetQmlType()
{
    // Both objects are also children of this preset, so the QObject destructor that runs
    // afterwards deletes them and drops their pending deferred deletion.
    m_pOutfitColor->deleteLater();
    m_pMountColor->deleteLater();
    m_pOutfitColor = nullptr;
    m_pMountColor = nullptr;
}

QJsonObject TOutfitPresetQmlType::toJsonObject() const
{
    const QJsonObject Outfit { { IdKey, m_OutfitID }, { FirstAddOnKey, m_OutfitFirstAddOn },
        { SecondAddOnKey, m_OutfitSecondAddOn }, { ColorKey, m_pOutfitColor->toJsonObject() } };
    const QJsonObject Mount { { IdKey, m_MountID }, { ColorKey, m_pMountColor->toJsonObject() } };
    const QJsonObject Summon { { IdKey, m_SummonID } };
    return QJsonObject { { NameKey, m_Name }, { OutfitKey, Outfit }, { MountKey, Mount }, { SummonKey, Summon } };
}

void TOutfitPresetQmlType::fromJsonObject(QJsonObject JsonObject)
{
    // Without this check the conversions below would quietly turn a missing or mistyped member
    // into 0, false or an empty string.
    if (!canBeFilledFromJsonObject(JsonObject)) {
        return;
    }
    const QJsonObject Outfit = JsonObject.value(OutfitKey).toObject();
    const QJsonObject Mount = JsonObject.value(MountKey).toObject();
    m_Name = JsonObject.value(NameKey).toString();
    // Keeps the low 16 bits, so 65537 would be stored as 1.
    m_OutfitID = static_cast<quint16>(Outfit.value(IdKey).toInt());
    m_OutfitFirstAddOn = Outfit.value(FirstAddOnKey).toBool();
    m_OutfitSecondAddOn = Outfit.value(SecondAddOnKey).toBool();
    // A slot called directly by a colour change here sees the new name and outfit but still the
    // old mount and summon.
    m_pOutfitColor->fromJsonObject(Outfit.value(ColorKey).toObject());
    m_MountID = static_cast<quint16>(Mount.value(IdKey).toInt());
    m_pMountColor->fromJsonObject(Mount.value(ColorKey).toObject());
    m_SummonID = static_cast<quint16>(JsonObject.value(SummonKey).toObject().value(IdKey).toInt());
}

void TOutfitPresetQmlType::copyFrom(TOutfitPresetQmlType* pOther)
{
    if (pOther == nullptr) {
        return;
    }
    fromJsonObject(pOther->toJsonObject());
    // Needed because fromJsonObject does not emit this signal. It is sent even if both presets
    // were already equal.
    Q_EMIT presetChanged();
}

bool TOutfitPresetQmlType::canBeFilledFromJsonObject(QJsonObject JsonObject) const
{
    // A missing key yields an undefined value, which fails these type tests, so absent members are
    // refused like mistyped ones. Members under other keys are not looked at.
    if (!JsonObject.value(NameKey).isString() || !JsonObject.value(OutfitKey).isObject()) {
        return false;
    }
    const QJsonObject Outfit = JsonObject.value(OutfitKey).toObject();
    if (!isIntegerMemberOfPreset(Outfit, IdKey) || !Outfit.value(FirstAddOnKey).isBool()
        || !Outfit.value(SecondAddOnKey).isBool() || !Outfit.value(ColorKey).isObject()
        || !m_pOutfitColor->canBeFilledFromJsonObject(Outfit.value(ColorKey).toObject())) {
        return false;
    }
    if (!JsonObject.value(MountKey).isObject()) {
        return false;
    }
    const QJsonObject Mount = JsonObject.value(MountKey).toObject();
    if (!isIntegerMemberOfPreset(Mount, IdKey) || !Mount.value(ColorKey).isObject()
        || !m_pMountColor->canBeFilledFromJsonObject(Mount.value(ColorKey).toObject())) {
        return false;
    }
    return JsonObject.value(SummonKey).isObject()
        && isIntegerMemberOfPreset(JsonObject.value(SummonKey).toObject(), IdKey);
}

void TOutfitPresetQmlType::setName(const QString& Name)
{
    if (Name != m_Name) {
        m_Name = Name;
        Q_EMIT presetChanged();
    }
}

void TOutfitPresetQmlType::setOutfitID(int OutfitID)
{
    writeIdentifierOfPreset(m_OutfitID, OutfitID);
}

void TOutfitPresetQmlType::setOutfitFirstAddOn(bool AddOn)
{
    if (AddOn != m_OutfitFirstAddOn) {
        m_OutfitFirstAddOn = AddOn;
        Q_EMIT presetChanged();
    }
}

void TOutfitPresetQmlType::setOutfitSecondAddOn(bool AddOn)
{
    if (AddOn != m_OutfitSecondAddOn) {
        m_OutfitSecondAddOn = AddOn;
        Q_EMIT presetChanged();
    }
}

void TOutfitPresetQmlType::setMountID(int MountID)
{
    writeIdentifierOfPreset(m_MountID, MountID);
}

void TOutfitPresetQmlType::setSummonID(int SummonID)
{
    writeIdentifierOfPreset(m_SummonID, SummonID);
}

void TOutfitPresetQmlType::setIsObjectOutfit(bool IsObjectOutfit)
{
    if (IsObjectOutfit != m_IsObjectOutfit) {
        m_IsObjectOutfit = IsObjectOutfit;
        Q_EMIT presetChanged();
    }
}

// Narrows before comparing, so the comparison sees what would really be stored. With 5 stored, a
// Value of 65541 also narrows to 5 and emits nothing; -1 becomes 65535.
void TOutfitPresetQmlType::writeIdentifierOfPreset(quint16& Stored, int Value)
{
    const auto LowBits = static_cast<quint16>(Value);
    if (LowBits != Stored) {
        Stored = LowBits;
        Q_EMIT presetChanged();
    }
}

} // namespace zarno::qmlcomponents
