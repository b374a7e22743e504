/*
 * Declares a list model over character entries, one row per entry, with separate roles for
 * identity, level, outfit parts and online state, so a delegate can draw the outfit from plain
 * values.
 */
#pragma once

#include "friends/TAccountCharacterListEntry.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <vector>

namespace zarno::gamewindow {

// The characters of a searched account, main character first.
class TAccountCharactersModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TAccountCharacterListEntry>
{
public:
    // Numbered upwards from just above Qt::UserRole, clear of Qt's own roles.
    enum ERole {
        CharacterIDRole = Qt::UserRole + 1,
        CharacterNameRole,
        IsMainCharacterRole,
        CharacterTitleRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIDRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        Addon1Role,
        Addon2Role,
        IsOnlineRole,
    };

    // The rows are set here from the vector in its given order; nothing in this class sorts them.
    explicit TAccountCharactersModel(
        const std::vector<zarno::friends::TAccountCharacterListEntry>& Characters, QObject* pParent = nullptr);
    ~TAccountCharactersModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TAccountCharacterListEntry& Item, int Role) const override;
};

} // namespace zarno::gamewindow
