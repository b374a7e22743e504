#pragma once

#include "renderer/IScenegraphDrawCommand.h"

namespace zarno::renderer {

// Id and incomplete flag of every command. A command built by a producer takes the next id of the process; a
// clone keeps its source's id, so the renderer can tell an unchanged command from a new one.
class TScenegraphDrawCommandBase : public IScenegraphDrawCommand
{
public:
    TScenegraphDrawCommandBase();

    int type() const override { return 0; }
    // Same type and same id.
    bool isEqual(const IScenegraphDrawCommand& Other) const override;
    int id() const override { return m_Id; }
    bool hasChilds() const override { return false; }
    bool isIncomplete() const override { return m_Incomplete; }
    void setIncomplete(bool Incomplete) { m_Incomplete = Incomplete; }

    // The id the next command built will take. Commands are built on the GUI thread only.
    static int nextScenegraphDrawCommandId() { return s_NextId; }
    // Lets a test start the counter anywhere in its range, its top included.
    static void setNextScenegraphDrawCommandId(int Id) { s_NextId = Id < 0 ? 0 : Id; }

protected:
    TScenegraphDrawCommandBase(const TScenegraphDrawCommandBase& Other) = default;
    // A command reused for new content is a new command to whoever compares ids.
    void renewAsNewCommand();
    TScenegraphDrawCommandBase& operator=(const TScenegraphDrawCommandBase&) = delete;

private:
    static int takeNextId();

    static int s_NextId;

    int m_Id;
    bool m_Incomplete = false;
};

} // namespace zarno::renderer
