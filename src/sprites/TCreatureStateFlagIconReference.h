#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::sprites {

// One further state-flag icon of a creature's overlay: an icon of the other-player set or of the other-creature
// set. Icon number 0 means no icon; n is picture n - 1 of the set's strip.
class TCreatureStateFlagIconReference
{
public:
    enum class EIconSet : quint8 {
        OtherPlayerIcons = 0,
        OtherCreatureIcons = 1,
    };

    TCreatureStateFlagIconReference() = default;
    TCreatureStateFlagIconReference(EIconSet IconSet, quint8 IconNumber)
        : m_IconSet(IconSet)
        , m_IconNumber(IconNumber)
    {
    }

    EIconSet iconSet() const { return m_IconSet; }
    quint8 iconNumber() const { return m_IconNumber; }

    // "image://<strip of the set>/<number - 1>"; empty without an icon.
    QString iconUrl() const;
    bool hasIcon() const { return m_IconNumber != 0; }
    bool isPresentCreatureIcon() const { return m_IconSet == EIconSet::OtherCreatureIcons && hasIcon(); }
    bool isPlayerIcon() const { return m_IconSet == EIconSet::OtherPlayerIcons; }
    // Creature icon 5 marks a fiendish monster.
    bool isFiendishCreatureIcon() const { return m_IconSet == EIconSet::OtherCreatureIcons && m_IconNumber == 5; }

    bool operator==(const TCreatureStateFlagIconReference& Other) const
    {
        return m_IconSet == Other.m_IconSet && m_IconNumber == Other.m_IconNumber;
    }
    bool operator!=(const TCreatureStateFlagIconReference& Other) const { return !(*this == Other); }

private:
    EIconSet m_IconSet = EIconSet::OtherPlayerIcons;
    quint8 m_IconNumber = 0;
};

} // namespace zarno::sprites
