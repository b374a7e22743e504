/*
 * Turns a JSON hints document into a list and picks the one hint to show. Parsing reads each array
 * element into a hint and drops those without text. Choosing works on that list in document order
 * and takes the current time as an argument, so it reads no clock itself. The result is a copy
 * that does not depend on the list afterwards.
 */
#include "shared/THint.h"

#include "shared/SharedLogging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace shared {

namespace {

const QString HINT_STYLE = QStringLiteral("<style>a { color: #c0c0c0; }</style>");

QDateTime readDateTime(const QJsonObject& Object, const QString& Key)
{
    // A missing key or a value that is not a string becomes an empty string, which gives an
    // invalid time.
    const QDateTime Time = QDateTime::fromString(Object.value(Key).toString(), Qt::ISODateWithMs);
    return Time.isValid() ? Time : QDateTime();
}

THint readHint(const QJsonObject& Object)
{
    THint Hint;
    Hint.title = Object.value(QStringLiteral("title")).toString();
    Hint.richText = Object.value(QStringLiteral("richText")).toString();
    Hint.displayAfter = readDateTime(Object, QStringLiteral("displayAfter"));
    Hint.displayUntil = readDateTime(Object, QStringLiteral("displayUntil"));
    // Presence is kept apart from the value: a value that is not a boolean reads as false but
    // still keeps the hint out of the normal choice.
    Hint.hasEmergency = Object.contains(QStringLiteral("emergency"));
    Hint.emergency = Hint.hasEmergency && Object.value(QStringLiteral("emergency")).toBool(false);
    // An empty text must stay empty, because parseHints recognises hints to drop by it.
    if (!Hint.richText.isEmpty()) {
        Hint.richText.prepend(HINT_STYLE);
    }
    return Hint;
}

// Both bounds are inclusive, and an invalid time leaves its side open. Hints that name "emergency"
// are left to the first pass of chooseHint.
bool isDue(const THint& Hint, const QDateTime& Now)
{
    const bool TooEarly = Hint.displayAfter.isValid() && Now < Hint.displayAfter;
    const bool TooLate = Hint.displayUntil.isValid() && Hint.displayUntil < Now;
    return !TooEarly && !TooLate && !Hint.hasEmergency;
}

bool isDated(const THint& Hint)
{
    return Hint.displayAfter.isValid() || Hint.displayUntil.isValid();
}

} // namespace

std::vector<THint> parseHints(const QByteArray& Document)
{
    QJsonParseError Error;
    const QJsonDocument Json = QJsonDocument::fromJson(Document, &Error);
    if (Error.error != QJsonParseError::NoError) {
        qCWarning(lcShared).noquote().nospace()
            << "Could not parse hints file at offset " << Error.offset << ": " << Error.errorString();
        return {};
    }
    std::vector<THint> Hints;
    // A document whose top level is not an array gives an empty array here, so no hints and no
    // warning. Elements that are not objects become empty objects and drop out for lack of text.
    for (const QJsonValue& Element : Json.array()) {
        THint Hint = readHint(Element.toObject());
        if (!Hint.richText.isEmpty()) {
            Hints.push_back(std::move(Hint));
        }
    }
    return Hints;
}

std::unique_ptr<THint> chooseHint(const std::vector<THint>& Hints, const QDateTime& Now)
{
    for (const THint& Hint : Hints) {
        if (Hint.hasEmergency && Hint.emergency) {
            return std::make_unique<THint>(Hint);
        }
    }
    // Points into Hints, which stays unchanged during the call; only the chosen hint is copied.
    std::vector<const THint*> Due;
    for (const THint& Hint : Hints) {
        if (isDue(Hint, Now)) {
            Due.push_back(&Hint);
        }
    }
    for (const THint* pHint : Due) {
        if (isDated(*pHint)) {
            return std::make_unique<THint>(*pHint);
        }
    }
    // Must come before the modulo below, which would otherwise divide by zero.
    if (Due.empty()) {
        return nullptr;
    }
    // Spread over the undated hints by the clock; no random source needed.
    const quint32 Milliseconds = static_cast<quint32>(Now.toMSecsSinceEpoch());
    // Due holds only undated hints by now. With three of them, a clock value of 1000 gives 1000 %
    // 3 = 1, the second.
    return std::make_unique<THint>(*Due[Milliseconds % Due.size()]);
}

} // namespace shared
