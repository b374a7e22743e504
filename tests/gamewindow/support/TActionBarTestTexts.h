#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <map>
#include <string>

namespace gamewindowtest {

// Translates a text identifier to itself, or to "identifier(%1|%2…)" for the action bar's identifiers that take
// arguments, so that a test sees which text was chosen and what was filled in. Installed while it lives.
class TActionBarTestTexts : public QTranslator
{
public:
    TActionBarTestTexts() { QCoreApplication::installTranslator(this); }
    ~TActionBarTestTexts() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        static const std::map<std::string, int> ArgumentCounts = { { "actionbar_button_identifier", 2 },
            { "actionbar_tooltip_spell_action", 1 }, { "actionbar_tooltip_object_name_with_tier", 2 },
            { "actionbar_tooltip_use_object", 1 }, { "actionbar_tooltip_use_object_on_yourself", 1 },
            { "actionbar_tooltip_use_object_on_target", 1 }, { "actionbar_tooltip_use_object_with_crosshair", 1 },
            { "actionbar_tooltip_equip_object", 1 }, { "actionbar_tooltip_unequip_object", 1 },
            { "actionbar_tooltip_text_action", 1 }, { "time_second_short", 1 }, { "time_minutes_and_seconds_short", 2 },
            { "actionbar_contextmenu_edit", 1 }, { "actionbar_contextmenu_assign", 1 },
            { "actionbar_assign_spell_dialog_caption", 1 } };
        const QString Id = QString::fromLatin1(SourceText);
        const auto Found = ArgumentCounts.find(SourceText);
        if (Found == ArgumentCounts.end()) {
            return Id;
        }
        QStringList Placeholders;
        for (int Index = 1; Index <= Found->second; ++Index) {
            Placeholders.append(QStringLiteral("%%1").arg(Index));
        }
        return Id + QLatin1Char('(') + Placeholders.join(QLatin1Char('|')) + QLatin1Char(')');
    }
};

} // namespace gamewindowtest
