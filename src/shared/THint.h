#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QByteArray;

namespace shared {

// One hint of the downloaded hints document.
struct THint
{
    QString title;
    // Rich text, with a style that makes its links light grey.
    QString richText;
    // Invalid when the document gives no usable time.
    QDateTime displayAfter;
    QDateTime displayUntil;
    // Whether the document names "emergency" at all: a hint that says false is never shown.
    bool hasEmergency = false;
    bool emergency = false;
};

// The hints of a JSON array document, in order, without those that have no text. A document that does not
// parse logs a warning and gives none.
std::vector<THint> parseHints(const QByteArray& Document);

// An emergency hint whatever its dates; else the first dated hint that is due; else one of the undated hints
// picked by the current millisecond. Empty when none qualifies.
std::unique_ptr<THint> chooseHint(const std::vector<THint>& Hints, const QDateTime& Now);

} // namespace shared
