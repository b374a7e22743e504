#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QJsonDocument>
#include <QString>

namespace zarno::input {

// Save a JSON document to a file the user picks.
class TGameActionSaveJsonDocumentToFile : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 283;

    TGameActionSaveJsonDocumentToFile(const QJsonDocument& Document, const QString& FileName)
        : gameactions::TGameActionSimple(Type)
        , m_Document(Document)
        , m_FileName(FileName)
    {
    }

    const QJsonDocument& document() const { return m_Document; }
    const QString& fileName() const { return m_FileName; }
    // Shown in the chat once the file is written; empty for none. A failed write shows nothing.
    const QString& savedNotice() const { return m_SavedNotice; }
    void setSavedNotice(const QString& Notice) { m_SavedNotice = Notice; }

private:
    QJsonDocument m_Document;
    QString m_FileName;
    QString m_SavedNotice;
};

} // namespace zarno::input
