/*
 * Holds four outfit colour indices and moves them between QML, JSON and other objects of this
 * type. Writes by index and writes by colour go through two separate helpers: the first cuts the
 * number to a byte and limits it, the second stores what the colour conversion gives. Filling from
 * JSON checks the whole object first and then uses the index setters, so the limit holds there
 * too. Changes are reported on a single signal.
 */
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"

#include "shared/text/ColorCodes.h"
#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <algorithm>

namespace zarno::qmlcomponents {

namespace {

// Highest index that a write by number can store.
constexpr quint8 LastOutfitColorIndex = 133;

// The four keys are shared by writing, checking and reading; changing one makes JSON saved with
// the old key fail the check.
const QString HeadKey = QStringLiteral("head");
const QString TorsoKey = QStringLiteral("torso");
const QString DetailKey = QStringLiteral("detail");
const QString LegsKey = QStringLiteral("legs");

} // namespace

TOutfitColorQmlType::TOutfitColorQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TOutfitColorQmlType::~TOutfitColorQmlType() = default;

void TOutfitColorQmlType::copyFrom(TOutfitColorQmlType* pOther)
{
    // Null leaves the colours alone and sends no signal.
    if (pOther == nullptr) {
        return;
    }
    m_Head = pOther->m_Head;
    m_Torso = pOther->m_Torso;
    m_Legs = pOther->m_Legs;
    m_Detail = pOther->m_Detail;
    // Sent once for all four and without comparing, so copying equal colours, or the object onto
    // itself, is announced as well.
    Q_EMIT colorChanged();
}

QJsonObject TOutfitColorQmlType::toJsonObject() const
{
    // The bytes go in as JSON numbers, which the integer check accepts when the object is read
    // back.
    return QJsonObject { { HeadKey, m_Head }, { TorsoKey, m_Torso }, { DetailKey, m_Detail }, { LegsKey, m_Legs } };
}

void TOutfitColorQmlType::fromJsonObject(QJsonObject JsonObject)
{
    // All or nothing: if one key fails the check, none of the four indices changes.
    if (!canBeFilledFromJsonObject(JsonObject)) {
        return;
    }
    // The setters announce separately, so one call can send up to four signals, and a slot run by
    // the first sees the other three indices still old.
    setHeadColorIndex(JsonObject.value(HeadKey).toInt());
    setTorsoColorIndex(JsonObject.value(TorsoKey).toInt());
    setDetailColorIndex(JsonObject.value(DetailKey).toInt());
    setLegsColorIndex(JsonObject.value(LegsKey).toInt());
}

bool TOutfitColorQmlType::canBeFilledFromJsonObject(QJsonObject JsonObject) const
{
    ::shared::TJsonObjectValidator Validator(JsonObject);
    // Checks type and not range: 300 passes here and is cut down later by the index setter.
    for (const QString& Key : { HeadKey, TorsoKey, DetailKey, LegsKey }) {
        if (!Validator.value(Key).isInteger().isValid()) {
            return false;
        }
    }
    return true;
}

QColor TOutfitColorQmlType::headColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Head);
}

void TOutfitColorQmlType::setHeadColor(const QColor& Color)
{
    writeColorOfOutfitColor(m_Head, Color);
}

QColor TOutfitColorQmlType::torsoColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Torso);
}

void TOutfitColorQmlType::setTorsoColor(const QColor& Color)
{
    writeColorOfOutfitColor(m_Torso, Color);
}

QColor TOutfitColorQmlType::legsColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Legs);
}

void TOutfitColorQmlType::setLegsColor(const QColor& Color)
{
    writeColorOfOutfitColor(m_Legs, Color);
}

QColor TOutfitColorQmlType::detailColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Detail);
}

void TOutfitColorQmlType::setDetailColor(const QColor& Color)
{
    writeColorOfOutfitColor(m_Detail, Color);
}

void TOutfitColorQmlType::setHeadColorIndex(int Index)
{
    writeIndexOfOutfitColor(m_Head, Index);
}

void TOutfitColorQmlType::setTorsoColorIndex(int Index)
{
    writeIndexOfOutfitColor(m_Torso, Index);
}

void TOutfitColorQmlType::setLegsColorIndex(int Index)
{
    writeIndexOfOutfitColor(m_Legs, Index);
}

void TOutfitColorQmlType::setDetailColorIndex(int Index)
{
    writeIndexOfOutfitColor(m_Detail, Index);
}

void TOutfitColorQmlType::writeIndexOfOutfitColor(quint8& Stored, int Index)
{
    // Values wrap before they are limited: 300 becomes 44, while -1 becomes 255 and ends as 133.
    const auto LowByte = static_cast<quint8>(Index);
    // Compares the byte before the limit: with 133 stored, 133 and 389 (the same low byte) return
    // silently, while 200 goes on.
    if (LowByte == Stored) {
        return;
    }
    // A value beyond the palette still announces itself, even when the limit gives the stored index back.
    Stored = std::min(LowByte, LastOutfitColorIndex);
    Q_EMIT colorChanged();
}

void TOutfitColorQmlType::writeColorOfOutfitColor(quint8& Stored, const QColor& Color)
{
    // The index is stored as converted, without the limit used for numbers, and the signal depends
    // on the index, not on the exact shade.
    const quint8 Index = zarno::shared::eightBitHSVFromColor(Color);
    if (Index != Stored) {
        Stored = Index;
        Q_EMIT colorChanged();
    }
}

} // namespace zarno::qmlcomponents
