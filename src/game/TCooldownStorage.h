#pragma once

#include <QObject>

namespace zarno::game {

class TSpellInfoStorage;
class TPassiveAbilityInfoStorage;

// When the own character may cast each spell, spell group and multi-use action again, per game session. It asks
// the client's spell and passive-ability tables for durations and groups; the client owns both tables and
// outlives every session.
class TCooldownStorage : public QObject
{
    Q_OBJECT

public:
    TCooldownStorage(TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TCooldownStorage() override;

    TSpellInfoStorage* getSpellInfoStorage() const;
    TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const;

private:
    TSpellInfoStorage* m_pSpellInfoStorage;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
};

} // namespace zarno::game
