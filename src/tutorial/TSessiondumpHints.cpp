/*
 * Loads a recording's hints from a JSON document into one list sorted by time stamp. The document
 * constructor checks the outline, reads both outfits, then turns each entry under "actions" into a
 * hint and inserts it with addHint. Whether a hint is finished is known by the hint alone, so
 * getNextUnfinishedHint searches from the front each time, and finishHintsBefore moves that place
 * on by finishing hints.
 */
#include "tutorial/TSessiondumpHints.h"

#include "appearances/sprites/TAnimationInfo.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"
#include "shared/text/ColorCodes.h"
#include "tutorial/SessiondumpHintFactory.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace zarno::tutorial {

namespace {

[[noreturn]] void refuseSessiondumpHintsDocument()
{
    throw std::invalid_argument("Invalid sessiondump hints json document");
}

qint32 sessiondumpHintsOutfitInteger(const QJsonObject& OutfitObject, const QString& Key)
{
    ::shared::TJsonObjectValidator Validator(OutfitObject);
    ::shared::TJsonValueValidator Value = Validator.value(Key);
    // A JSON number comes out as a double, so the test for an integer has to come before the cast.
    if (!Value.isInteger().isValid())
        refuseSessiondumpHintsDocument();
    return qint32(Value.jsonValue().toDouble());
}

// A colour index goes through the palette and back: an index beyond the palette becomes its first colour.
quint8 sessiondumpHintsOutfitColor(const QJsonObject& OutfitObject, const QString& Key)
{
    // Only the low byte counts: 256 becomes 0 and -1 becomes 255 before the palette is asked.
    const int Index = sessiondumpHintsOutfitInteger(OutfitObject, Key) & 0xFF;
    return zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(Index));
}

// Keys are plain decimal digits of an unsigned 32-bit number: no sign, no blanks.
qint64 sessiondumpHintsTimestamp(const QString& Key)
{
    const bool AllDigits = !Key.isEmpty()
        && std::all_of(Key.begin(), Key.end(), [](QChar Letter) { return Letter >= '0' && Letter <= '9'; });
    bool Ok = false;
    // Ok stays false when the digit test fails, because toUInt is then not called. It is false on
    // overflow too: 4294967295 passes, 4294967296 is refused.
    const quint32 Timestamp = AllDigits ? Key.toUInt(&Ok, 10) : 0;
    if (!Ok)
        throw std::invalid_argument("Invalid timeststamp in sessiondump hints json document");
    return qint64(Timestamp);
}

} // namespace

TSessiondumpHints::TSessiondumpHints(const QJsonDocument& Document)
{
    const QJsonObject Root = Document.object();
    // A missing or wrongly typed member yields an undefined value or an empty object instead of an
    // error, so the whole outline can be looked up first and judged in one test.
    const QJsonValue Outfit = Root.value(QStringLiteral("outfit"));
    const QJsonValue Male = Outfit.toObject().value(QStringLiteral("male"));
    const QJsonValue Female = Outfit.toObject().value(QStringLiteral("female"));
    const QJsonValue Actions = Root.value(QStringLiteral("actions"));
    if (!Outfit.isObject() || !Male.isObject() || !Female.isObject() || !Actions.isObject())
        refuseSessiondumpHintsDocument();
    m_MaleOutfit = readOutfit(Male.toObject());
    m_FemaleOutfit = readOutfit(Female.toObject());

    // QJsonObject keeps its keys sorted as strings, so "0500" comes before "500" and equal times keep that order.
    const QJsonObject ActionsObject = Actions.toObject();
    for (auto It = ActionsObject.begin(); It != ActionsObject.end(); ++It) {
        // The key's time goes to every hint in its array. A bad key throws even when its array is
        // empty.
        const qint64 Timestamp = sessiondumpHintsTimestamp(It.key());
        if (!It.value().isArray())
            refuseSessiondumpHintsDocument();
        const QJsonArray HintObjects = It.value().toArray();
        for (const QJsonValue& HintObject : HintObjects) {
            if (!HintObject.isObject())
                refuseSessiondumpHintsDocument();
            // An empty pointer from the factory drops the entry without refusing the document, and
            // keeps null out of the list.
            if (auto pHint = createSessiondumpHint(HintObject.toObject(), Timestamp))
                addHint(pHint);
        }
    }
}

TSessiondumpOutfit TSessiondumpHints::readOutfit(const QJsonObject& OutfitObject)
{
    TSessiondumpOutfit Outfit;
    // Only the low 16 bits are kept, so an id of 65664 becomes 128.
    Outfit.outfitTypeId = quint16(sessiondumpHintsOutfitInteger(OutfitObject, QStringLiteral("id")) & 0xFFFF);
    Outfit.configuration.head = sessiondumpHintsOutfitColor(OutfitObject, QStringLiteral("head"));
    Outfit.configuration.torso = sessiondumpHintsOutfitColor(OutfitObject, QStringLiteral("torso"));
    Outfit.configuration.legs = sessiondumpHintsOutfitColor(OutfitObject, QStringLiteral("legs"));
    Outfit.configuration.detail = sessiondumpHintsOutfitColor(OutfitObject, QStringLiteral("detail"));
    const qint32 Addons = sessiondumpHintsOutfitInteger(OutfitObject, QStringLiteral("addons"));
    // Bit 0 is the first add-on and bit 1 the second: 3 sets both, 2 only the second, and 4
    // neither, as higher bits are ignored.
    Outfit.configuration.firstAddon = (Addons & 1) != 0;
    Outfit.configuration.secondAddon = (Addons & 2) != 0;
    return Outfit;
}

TSessiondumpHints::TSessiondumpHints(const TSessiondumpOutfit& MaleOutfit, const TSessiondumpOutfit& FemaleOutfit)
    : m_MaleOutfit(MaleOutfit)
    , m_FemaleOutfit(FemaleOutfit)
{
}

TSessiondumpHints::~TSessiondumpHints() = default;

std::shared_ptr<zarno::appearances::TAppearanceInstance> TSessiondumpHints::createOutfit(
    bool Male, const std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory>& pFactory) const
{
    const TSessiondumpOutfit& Outfit = Male ? m_MaleOutfit : m_FemaleOutfit;
    return pFactory->createOutfit(Outfit.outfitTypeId, zarno::creatures::ECreatureLookDirection::NORTH,
        Outfit.configuration, zarno::appearances::TAnimationInfo {});
}

std::vector<std::shared_ptr<TSessiondumpHintBase>> TSessiondumpHints::hints() const
{
    return m_Hints;
}

void TSessiondumpHints::addHint(const std::shared_ptr<TSessiondumpHintBase>& pHint)
{
    m_Hints.push_back(pHint);
    // The new hint starts at the back and moves forward past later times only: with 500 and 1000
    // stored, another 500 lands between them. The comparison dereferences its entries, so pHint
    // must not be null.
    std::stable_sort(m_Hints.begin(), m_Hints.end(),
        [](const std::shared_ptr<TSessiondumpHintBase>& pFirst, const std::shared_ptr<TSessiondumpHintBase>& pSecond) {
            return pFirst->getTimestamp() < pSecond->getTimestamp();
        });
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::getNextUnfinishedHint() const
{
    const auto It = std::find_if(m_Hints.begin(), m_Hints.end(),
        [](const std::shared_ptr<TSessiondumpHintBase>& pHint) { return !pHint->isFinished(); });
    return It == m_Hints.end() ? nullptr : *It;
}

void TSessiondumpHints::finishHintsBefore(qint64 Time)
{
    // The list is sorted, so the first unfinished hint at or after Time ends the walk. With hints
    // at 100, 200 and 300 and Time 200, only the one at 100 is finished. Each pass relies on
    // setFinished, or the search would return the same hint again.
    for (auto pHint = getNextUnfinishedHint(); pHint && pHint->getTimestamp() < Time; pHint = getNextUnfinishedHint())
        pHint->setFinished();
}

} // namespace zarno::tutorial
