#pragma once

#include <QString>

// The one place that names the game enumerations the player sees in many views.
namespace zarno::shared {

// Unknown vocations, and vocation 0 (none), read "none".
QString vocationDisplayName(bool Promoted, const quint8& Vocation);
// Empty for no group (0) and unknown groups.
QString spellGroupDisplayName(const quint8& SpellGroup);
QString worldPvpTypeDisplayName(quint32 WorldType);
// The untranslated key of a news category in the news data. Throws std::invalid_argument for a category this
// client does not know, which a server may well send: callers catch.
QString newsCategoryName(quint32 Category);

} // namespace zarno::shared
