#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Save a text to a file the user picks.
class TGameActionSaveTextToFile : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 282;

    TGameActionSaveTextToFile(const QString& Text, const QString& FileName)
        : gameactions::TGameActionSimple(Type)
        , m_Text(Text)
        , m_FileName(FileName)
    {
    }

    const QString& text() const { return m_Text; }
    const QString& fileName() const { return m_FileName; }
    // Shown in the chat once the file is written; empty for none. A failed write shows nothing.
    const QString& savedNotice() const { return m_SavedNotice; }
    void setSavedNotice(const QString& Notice) { m_SavedNotice = Notice; }

private:
    QString m_Text;
    QString m_FileName;
    QString m_SavedNotice;
};

} // namespace zarno::input
