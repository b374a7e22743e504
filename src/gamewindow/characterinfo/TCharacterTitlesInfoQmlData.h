/*
 * Gives QML a fixed picture of a character's titles. The properties are constant and have no
 * change signal, so newer titles reach a bound page only through a new object.
 */
#pragma once

#include "gamewindow/characterinfo/TTitlesSortProxyModel.h"

#include <QObject>

#include <memory>

namespace zarno::cyclopedia {
class TCharacterTitlesInfoStorage;
}

namespace zarno::gamewindow {

// The titles page: the current title and the table of all titles.
class TCharacterTitlesInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ currentTitle CONSTANT FINAL)
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle CONSTANT FINAL)
    Q_PROPERTY(bool isCurrentTitleActive READ isCurrentTitleActive CONSTANT FINAL)
    Q_PROPERTY(uint currentTitleId READ currentTitleId CONSTANT FINAL)
    Q_PROPERTY(QObject* titlesModel READ titlesModel CONSTANT FINAL)

public:
    explicit TCharacterTitlesInfoQmlData(std::shared_ptr<zarno::cyclopedia::TCharacterTitlesInfoStorage> pTitles);
    ~TCharacterTitlesInfoQmlData() override;

    QString currentTitle() const { return m_CurrentTitle; }
    // True for a current title that is not in the list too.
    bool hasCurrentTitle() const;
    bool isCurrentTitleActive() const { return m_IsCurrentTitleActive; }
    uint currentTitleId() const { return m_CurrentTitleId; }
    // Points at a member, so the model is valid only as long as this object lives.
    QObject* titlesModel() { return &m_TitlesProxy; }
    TTitlesSortProxyModel& titlesProxy() { return m_TitlesProxy; }

private:
    // May be null; hasCurrentTitle then answers false.
    std::shared_ptr<zarno::cyclopedia::TCharacterTitlesInfoStorage> m_pTitles;
    QString m_CurrentTitle;
    // Stays true unless the current title is found in the list and is locked there.
    bool m_IsCurrentTitleActive = true;
    // Stays 0 when the current title is not in the list.
    uint m_CurrentTitleId = 0;
    TTitlesSortProxyModel m_TitlesProxy;
};

} // namespace zarno::gamewindow
