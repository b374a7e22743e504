#pragma once

#include "news/ENewsCategory.h"
#include "news/ENewsType.h"
#include "news/TNewsEntry.h"

#include <QString>

#include <memory>

class QJsonDocument;
class QJsonObject;

namespace zarno::news {

struct TNewsData;
struct TNewsQueryParameters;

// The news documents of the client web service. Replies are read leniently: missing or malformed keys read as their
// defaults, so any reply yields data; writing throws std::invalid_argument for a category or type outside the tables.

// Names are compared without regard to case; an unknown name is UsefulInfo.
ENewsCategory newsCategoryFromString(const QString& Name);
QString newsCategoryToString(ENewsCategory Category);
// An unknown name is Regular.
ENewsType newsTypeFromString(const QString& Name);
QString newsTypeToString(ENewsType Type);

// Empty when the object has no "id".
std::shared_ptr<TNewsEntry> newsEntryFromJson(const QJsonObject& Object);
// The read mark is not written.
QJsonObject newsEntryToJson(const TNewsEntry& Entry);
// Never empty.
std::shared_ptr<TNewsData> newsDataFromJson(const QJsonDocument& Document);
QJsonDocument newsDataToJson(const TNewsData& Data);

QJsonDocument createNewsQueryJson(const TNewsQueryParameters& Parameters);
QJsonDocument createViewedNewsJson(TNewsEntryID Id);

} // namespace zarno::news
