#pragma once

#include "friends/TAccountCharacterListEntry.h"

#include <QObject>

#include <vector>

namespace zarno::gamewindow {

class TAccountCharactersModel;

// Holds the characters of one search result; every result gets a new holder, so the view binds to a fresh model.
class TAccountCharacterListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountCharactersModel READ accountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(
        const std::vector<zarno::friends::TAccountCharacterListEntry>& Characters, QObject* pParent = nullptr);
    ~TAccountCharacterListData() override;

    QObject* accountCharactersModel() const;
    TAccountCharactersModel& model() const { return *m_pModel; }

private:
    TAccountCharactersModel* m_pModel = nullptr;
};

} // namespace zarno::gamewindow
