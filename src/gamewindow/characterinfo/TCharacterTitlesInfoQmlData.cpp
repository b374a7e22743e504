/*
 * Copies the current title and the title list out of the storage once, at construction. Only
 * hasCurrentTitle asks the storage again on a later read.
 */
#include "gamewindow/characterinfo/TCharacterTitlesInfoQmlData.h"

#include "cyclopedia/characterinfo/TCharacterTitlesInfoStorage.h"

#include <algorithm>

namespace zarno::gamewindow {

TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(
    std::shared_ptr<zarno::cyclopedia::TCharacterTitlesInfoStorage> pTitles)
    : m_pTitles(std::move(pTitles))
    , m_CurrentTitle(qtTrId("charinfo_character_title_no_title"))
{
    m_TitlesProxy.sort(0, Qt::AscendingOrder);
    // Without a storage the table stays empty and the "no title" text set above remains.
    if (!m_pTitles) {
        return;
    }
    const std::vector<zarno::cyclopedia::TCharacterTitle> Titles = m_pTitles->titles;
    const quint8 CurrentId = m_pTitles->currentTitleId;
    const auto Current = std::find_if(Titles.begin(), Titles.end(),
        [CurrentId](const zarno::cyclopedia::TCharacterTitle& Title) { return Title.id == CurrentId; });
    // Id 0 stands for no title even if the list has such an entry. If the current id is 7 and the
    // list lacks 7, the name stays "no title" and currentTitleId 0, while hasCurrentTitle is true.
    if (Current != Titles.end() && Current->id != 0) {
        m_CurrentTitle = Current->name;
        m_IsCurrentTitleActive = Current->isUnlocked;
        m_CurrentTitleId = Current->id;
    }
    m_TitlesProxy.titlesModel().setItems(Titles);
    m_TitlesProxy.setTitleFilter(TTitlesSortProxyModel::ShowAllTitles);
    m_TitlesProxy.setNameFilter(QString());
    m_TitlesProxy.invalidate();
}

TCharacterTitlesInfoQmlData::~TCharacterTitlesInfoQmlData() = default;

bool TCharacterTitlesInfoQmlData::hasCurrentTitle() const
{
    return m_pTitles && m_pTitles->currentTitleId != 0;
}

} // namespace zarno::gamewindow
