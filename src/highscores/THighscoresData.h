#pragma once

#include "highscores/THighscoresEntriesModel.h"

#include <QObject>

namespace zarno::highscores {

// One received highscore page as the dialog's view reads it.
class THighscoresData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* highscoreEntryModel READ highscoreEntryModel CONSTANT)

public:
    explicit THighscoresData(QObject* pParent = nullptr);
    ~THighscoresData() override;

    QObject* highscoreEntryModel() { return &m_Model; }
    THighscoresEntriesModel& model() { return m_Model; }

private:
    THighscoresEntriesModel m_Model;
};

} // namespace zarno::highscores
