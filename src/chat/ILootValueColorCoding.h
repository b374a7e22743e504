#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::chat {

// Colours the name of a looted object by what a piece of it is worth, for the loot lines of the chat. The hunting
// analysers' item prices implement it.
class ILootValueColorCoding
{
public:
    virtual ~ILootValueColorCoding() = default;

    // The text in the colour markup "{#rrggbb|text}" of the object type's loot value tier.
    virtual QString colorCodeByLootValue(const QString& Text, quint16 TypeId) = 0;
};

} // namespace zarno::chat
