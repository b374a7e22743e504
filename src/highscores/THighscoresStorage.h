#pragma once

#include "highscores/THighscoreEntry.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

namespace zarno::highscores {

class THighscoresProtocolMessageHandler;

using EWorldType = zarno::qmlcomponents::TZarnoEnumsQmlType::EWorldType;

// The last highscore page the game server sent in a session. Only the protocol handler writes it.
class THighscoresStorage : public QObject
{
    Q_OBJECT

public:
    // The server's result codes.
    enum EResult {
        HIGHSCORES_NO_ERROR = 0,
        HIGHSCORES_CONNECTION_OR_DATABASE_ERROR = 1,
        HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE = 2
    };
    // What the ranked value is.
    enum EValueType { HIGHSCORES_SKILL_LEVEL = 0, HIGHSCORES_POINTS = 1, HIGHSCORES_SCORE = 2 };

    THighscoresStorage();
    ~THighscoresStorage() override;

    EResult result() const { return m_Result; }
    const std::vector<QString>& worlds() const { return m_Worlds; }
    // Empty for all worlds.
    const QString& selectedWorld() const { return m_SelectedWorld; }
    const std::vector<EWorldType>& worldTypes() const { return m_WorldTypes; }
    // (vocation filter value -1 to 4, display name), in the order sent.
    const std::vector<std::pair<qint32, QString>>& vocationFilters() const { return m_VocationFilters; }
    qint32 selectedVocation() const { return m_SelectedVocation; }
    // (category identifier, display name), in the order sent.
    const std::vector<std::pair<qint32, QString>>& categories() const { return m_Categories; }
    quint32 selectedCategory() const { return m_SelectedCategory; }
    const std::vector<THighscoreEntry>& entries() const { return m_Entries; }
    // Counted from 1.
    quint32 currentPage() const { return m_CurrentPage; }
    quint32 pageCount() const { return m_PageCount; }
    // -1 for none.
    qint32 selectedIndex() const { return m_SelectedIndex; }
    bool showLoyaltyTitle() const { return m_ShowLoyaltyTitle; }
    EValueType valueType() const { return m_ValueType; }
    // Unix seconds of the server's last refresh of its data.
    quint32 lastUpdateTime() const { return m_LastUpdateTime; }

Q_SIGNALS:
    void highScoresError();
    void highScoresUpdated();

private:
    friend class THighscoresProtocolMessageHandler;

    EResult m_Result = HIGHSCORES_NO_ERROR;
    std::vector<QString> m_Worlds;
    QString m_SelectedWorld;
    std::vector<EWorldType> m_WorldTypes;
    std::vector<std::pair<qint32, QString>> m_VocationFilters;
    qint32 m_SelectedVocation = -1;
    std::vector<std::pair<qint32, QString>> m_Categories;
    quint32 m_SelectedCategory = 0;
    std::vector<THighscoreEntry> m_Entries;
    quint32 m_CurrentPage = 0;
    quint32 m_PageCount = 0;
    qint32 m_SelectedIndex = 0;
    bool m_ShowLoyaltyTitle = false;
    EValueType m_ValueType = HIGHSCORES_SKILL_LEVEL;
    quint32 m_LastUpdateTime = 0;
};

} // namespace zarno::highscores
