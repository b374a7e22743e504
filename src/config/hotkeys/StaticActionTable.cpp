/*
 * Keeps one process-wide table, null until set; callers get shared ownership, so a table they hold
 * survives its replacement.
 */
#include "config/hotkeys/StaticActionTable.h"

namespace zarno::config {

namespace {

std::shared_ptr<const TStaticActionTable>& tableHolder()
{
    static std::shared_ptr<const TStaticActionTable> pTable;
    return pTable;
}

} // namespace

void setStaticActionTable(std::shared_ptr<const TStaticActionTable> pTable)
{
    tableHolder() = std::move(pTable);
}

std::shared_ptr<const TStaticActionTable> staticActionTable()
{
    return tableHolder();
}

} // namespace zarno::config
