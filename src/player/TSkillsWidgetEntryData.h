/*
 * Exposes one skill row to QML as read-only properties, while C++ code writes it through setters.
 * All properties share the single signal `changed`, so one write makes QML bindings on this row
 * read their properties again. Skill type, caption, separator type and the ability to show a bar
 * are settled by the constructor and have no setter. The bar itself appears only when that ability
 * and the owner's enabled flag are both true.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace zarno::game {

// One row of a skill list (skills widget, status bar, tooltips, character page): the row's skill type fixes its
// caption and whether it can show a progress bar; its owner fills in everything else through the setters.
class TSkillsWidgetEntryData : public QObject
{
    Q_OBJECT

public:
    // Besides describing what sets the row apart from its neighbours, the choice between NONE and
    // the others decides which caption table the constructor uses.
    enum ESeparatorType {
        NONE = 0,
        BIGGER_SPACE = 1,
        SEPARATOR = 2,
        CAPTION = 3,
        XP_BOOST_BUTTON = 4,
    };
    // Registers the enumerators with the meta-object system, which the property of this type needs
    // to be readable by name from QML.
    Q_ENUM(ESeparatorType)

    enum EValueColorType {
        DEFAULT = 0,
        MODIFIER_POSITIVE = 1,
        MODIFIER_NEGATIVE = 2,
        MODIFIER_ZERO = 3,
    };
    Q_ENUM(EValueColorType)

    Q_PROPERTY(QString caption READ caption NOTIFY changed FINAL)
    Q_PROPERTY(QString valueString READ valueString NOTIFY changed FINAL)
    Q_PROPERTY(EValueColorType valueStringColor READ valueStringColor NOTIFY changed FINAL)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed FINAL)
    Q_PROPERTY(bool progressBarVisible READ progressBarVisible NOTIFY changed FINAL)
    Q_PROPERTY(QColor progressBarColor READ progressBarColor NOTIFY changed FINAL)
    Q_PROPERTY(double progressBarValue READ progressBarValue NOTIFY changed FINAL)
    Q_PROPERTY(ESeparatorType separatorType READ separatorType NOTIFY changed FINAL)
    Q_PROPERTY(bool changeHighlight READ changeHighlight NOTIFY changed FINAL)
    Q_PROPERTY(bool showButton READ showButton NOTIFY changed FINAL)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed FINAL)
    Q_PROPERTY(QString iconTooltip READ iconTooltip NOTIFY changed FINAL)
    Q_PROPERTY(QString additionalValueString READ additionalValueString NOTIFY changed FINAL)
    Q_PROPERTY(bool entryVisible READ entryVisible NOTIFY changed FINAL)

    // A blank row, as QML creates it: no caption, no progress bar.
    TSkillsWidgetEntryData();
    // Takes no QObject parent, so whoever creates a row also has to see to its deletion or give it
    // a parent.
    TSkillsWidgetEntryData(int SkillType, ESeparatorType SeparatorType);
    ~TSkillsWidgetEntryData() override;

    // Static and public, so the caption of a value row can be had without building a row; header
    // captions come only through the constructor.
    static QString getSkillCaption(int SkillType);

    int skillType() const { return m_Type; }
    QString caption() const { return m_Caption; }
    QString valueString() const { return m_ValueString; }
    EValueColorType valueStringColor() const { return m_ValueStringColor; }
    QString tooltip() const { return m_Tooltip; }
    // Type 2 with the bar enabled gives true; type 1 gives false whatever the flag says.
    bool progressBarVisible() const { return m_HasProgressBar && m_ProgressBarEnabled; }
    QColor progressBarColor() const { return m_ProgressBarColor; }
    double progressBarValue() const { return m_ProgressBarValue; }
    ESeparatorType separatorType() const { return m_SeparatorType; }
    bool changeHighlight() const { return m_ChangeHighlight; }
    bool showButton() const { return m_ShowButton; }
    QString iconSource() const { return m_IconSource; }
    QString iconTooltip() const { return m_IconTooltip; }
    QString additionalValueString() const { return m_AdditionalValueString; }
    bool entryVisible() const { return m_EntryVisible; }

    // Each setter announces `changed` only when the value differs.
    void setValueString(const QString& Value);
    void setAdditionalValueString(const QString& Value);
    void setValueStringColor(EValueColorType Value);
    void setTooltip(const QString& Value);
    void setProgressBarColor(const QColor& Value);
    void setProgressBarValue(double Value);
    void setProgressBarEnabled(bool Value);
    void setChangeHighlight(bool Value);
    void setShowButton(bool Value);
    void setIconSource(const QString& Value);
    void setIconTooltip(const QString& Value);
    void setEntryVisible(bool Value);

    // Whether rows of this skill type carry a progress bar.
    static bool canShowProgressBar(int SkillType);

Q_SIGNALS:
    // Carries no argument: a listener in C++ cannot tell from it which value changed and has to
    // read what it needs.
    void changed();

private:
    static QString getGroupHeaderCaption(int SkillType);
    // Defined in the .cpp file, so it can be used only there; a setter written inline in this
    // header would not link.
    template <typename T> void assign(T& Field, const T& Value);

    // A blank row reports type 1 too, yet its caption is empty because the default constructor
    // looks nothing up.
    int m_Type = 1;
    QString m_Caption;
    QString m_ValueString;
    QString m_AdditionalValueString;
    EValueColorType m_ValueStringColor = DEFAULT;
    QColor m_ProgressBarColor;
    double m_ProgressBarValue = 0.0;
    bool m_HasProgressBar = false;
    // Starts off, so even a type with a bar shows none until the owner calls
    // setProgressBarEnabled(true).
    bool m_ProgressBarEnabled = false;
    ESeparatorType m_SeparatorType = NONE;
    QString m_Tooltip;
    QString m_IconSource;
    QString m_IconTooltip;
    bool m_ChangeHighlight = false;
    bool m_ShowButton = false;
    // The one flag that starts true: a row shows unless its owner hides it.
    bool m_EntryVisible = true;
};

} // namespace zarno::game
