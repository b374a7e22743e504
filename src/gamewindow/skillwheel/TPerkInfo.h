#pragma once

#include <QString>

namespace zarno::gamewindow {

// One row of a summary list beside the skill wheel: a label, its effect and a help text, or a separator line.
struct TPerkInfo
{
    QString label;
    QString effect;
    // Rich text, shown as a help mark.
    QString additionalInfo;
    // A separator has three empty texts.
    bool isSeparator = false;

    static TPerkInfo separator() { return { QString(), QString(), QString(), true }; }
    bool operator==(const TPerkInfo& Other) const
    {
        return label == Other.label && effect == Other.effect && additionalInfo == Other.additionalInfo
            && isSeparator == Other.isSeparator;
    }
};

} // namespace zarno::gamewindow
