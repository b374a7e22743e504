#pragma once

#include "player/TModifiedSpellInfoIterator.h"
#include "player/TSpellModification.h"
#include "player/tables/ESpell.h"
#include "player/tables/TSpellInfo.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace zarno::game {

// Every spell with the modifications the game server sent for the current character. Created once by the
// client core and shared by all sessions; lives on the GUI thread.
class TSpellInfoStorage : public QObject
{
    Q_OBJECT

public:
    TSpellInfoStorage();
    ~TSpellInfoStorage() override;

    // Throws std::out_of_range for a spell that is not in the table; callers reached from QML or slots use
    // findSpellInfo.
    virtual TSpellInfo spellInfo(ESpell Spell) const;
    virtual std::optional<TSpellInfo> findSpellInfo(ESpell Spell) const;
    virtual int spellCount() const;
    virtual TModifiedSpellInfoIterator begin() const;
    virtual TModifiedSpellInfoIterator end() const;
    // Replaces all modifications held before and always announces it, even when nothing changed.
    virtual void setSpellModifications(TSpellModifications&& Modifications);
    // On leaving a session: back to the static records, without announcement.
    virtual void clearSpellModifications();
    // The text that casts the spell with the given parameter; empty for an unknown spell.
    virtual QString spellFormula(ESpell Spell, const QString& Parameters) const;
    // Which spell a typed text casts (0 for none) and its parameter (the whole trimmed text for none).
    virtual std::pair<ESpell, QString> parseSpellFormula(const QString& Text) const;

    static void accumulateSpellModifiers(TSpellInfo& Info, const TSpellModifications& Modifications);

Q_SIGNALS:
    void spellModificationsApplied();

private:
    TSpellModifications m_SpellModifications;
};

} // namespace zarno::game
