/*
 * Wraps one character list in a model filled at construction; the holder is the model's QObject
 * parent, so the model lives exactly as long as its holder.
 */
#include "gamewindow/social/TAccountCharacterListData.h"

#include "gamewindow/social/TAccountCharactersModel.h"

namespace zarno::gamewindow {

TAccountCharacterListData::TAccountCharacterListData(
    const std::vector<zarno::friends::TAccountCharacterListEntry>& Characters, QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TAccountCharactersModel(Characters, this))
{
}

TAccountCharacterListData::~TAccountCharacterListData() = default;

QObject* TAccountCharacterListData::accountCharactersModel() const
{
    return m_pModel;
}

} // namespace zarno::gamewindow
