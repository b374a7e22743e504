/*
 * Keeps two lists of button type numbers, the enabled one in display order and the disabled one
 * ascending, and shows them to QML as translated texts. A call from QML goes the other way:
 * withButtonType turns the text back into a number, hands it to a lambda that edits the lists, and
 * keeps exceptions from leaving. Edits stay in the page until writeToClientOptions copies both
 * lists into the options. The signal changed follows the edit, since QML re-reads the lists on it.
 */
#include "config/pages/TButtonBarQMLOptionsPage.h"

#include "config/ConfigLogging.h"
#include "config/TClientOptions.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zarno::config {

namespace {

// The button type is the index, so the order is fixed: type 3 gives
// "optionsmenu_buttonbar_button_vip". A new type needs its id at its own position; with too few
// entries the rest would be null pointers.
constexpr std::array<const char*, TButtonBarOptions::ButtonTypeCount> ButtonBarPageTextIds = {
    "optionsmenu_buttonbar_button_skills",
    "optionsmenu_buttonbar_button_battle",
    "optionsmenu_buttonbar_button_party",
    "optionsmenu_buttonbar_button_vip",
    "optionsmenu_buttonbar_button_spells",
    "optionsmenu_buttonbar_button_skill_wheel_dialog",
    "optionsmenu_buttonbar_button_quests",
    "optionsmenu_buttonbar_button_questtracker",
    "optionsmenu_buttonbar_button_unjustified",
    "optionsmenu_buttonbar_button_prey",
    "optionsmenu_buttonbar_button_preywidget",
    "optionsmenu_buttonbar_button_dailyreward",
    "optionsmenu_buttonbar_button_analytics",
    "optionsmenu_buttonbar_button_compendium",
    "optionsmenu_buttonbar_button_cyclopedia",
    "optionsmenu_buttonbar_button_bosstiary_dialog",
    "optionsmenu_buttonbar_button_bossslots_dialog",
    "optionsmenu_buttonbar_button_bosstiarytracker",
    "optionsmenu_buttonbar_button_bestiarytracker",
    "optionsmenu_buttonbar_button_imbuement_tracker_widget",
    "optionsmenu_buttonbar_button_exaltation_forge_dialog",
    "optionsmenu_buttonbar_button_social",
    "optionsmenu_buttonbar_button_lenshelp",
    "optionsmenu_buttonbar_button_highscores",
};

// Keeps the order of Buttons, but as stray types are skipped, a position in the result need not be
// the same position in Buttons.
QStringList buttonBarPageTexts(const std::vector<int>& Buttons)
{
    QStringList Texts;
    for (const int Button : Buttons) {
        // The file reader admits known buttons only; a stray type is left out rather than thrown into QML.
        if (Button >= 0 && Button < TButtonBarOptions::ButtonTypeCount) {
            Texts << TButtonBarQMLOptionsPage::buttonDisplayText(Button);
        }
    }
    return Texts;
}

// std::remove only moves the kept values forward, so erase must cut off the tail. The others keep
// their order, and an absent button changes nothing.
void buttonBarPageRemoveAll(std::vector<int>& Buttons, int Button)
{
    Buttons.erase(std::remove(Buttons.begin(), Buttons.end(), Button), Buttons.end());
}

} // namespace

QString TButtonBarQMLOptionsPage::buttonDisplayText(int ButtonType)
{
    // The subscript of std::array does not check its index, so the range is tested before the
    // lookup.
    if (ButtonType < 0 || ButtonType >= TButtonBarOptions::ButtonTypeCount) {
        throw std::invalid_argument("Invalid button type");
    }
    return qtTrId(ButtonBarPageTextIds[ButtonType]);
}

int TButtonBarQMLOptionsPage::buttonTypeOfDisplayText(const QString& DisplayText)
{
    // Compares against the texts of the translation now in use, so a text kept from before a
    // language change may not be found. If two types shared a text, the lower type would win.
    for (int Type = 0; Type < TButtonBarOptions::ButtonTypeCount; ++Type) {
        if (buttonDisplayText(Type) == DisplayText) {
            return Type;
        }
    }
    throw std::invalid_argument("Invalid button type");
}

void TButtonBarQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    m_EnabledButtons = Options.getButtonBarOptions().enabledButtons;
    m_DisabledButtons = Options.getButtonBarOptions().disabledButtons;
    // Must come before the signal, so that QML does not see a button in both lists.
    normalise();
    Q_EMIT changed();
}

void TButtonBarQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    TButtonBarOptions ButtonBarOptions;
    // The numbers are written, not the texts: a stray type that QML is not shown still goes back
    // to the options.
    ButtonBarOptions.enabledButtons = m_EnabledButtons;
    ButtonBarOptions.disabledButtons = m_DisabledButtons;
    Options.setButtonBarOptions(ButtonBarOptions);
}

QStringList TButtonBarQMLOptionsPage::enabledButtons() const
{
    return buttonBarPageTexts(m_EnabledButtons);
}

QStringList TButtonBarQMLOptionsPage::disabledButtons() const
{
    return buttonBarPageTexts(m_DisabledButtons);
}

// Makes the disabled list ascending and free of duplicates, then drops from the enabled list
// whatever is also disabled, so disabled wins. Enabled {4, 1, 7} with disabled {7, 3, 3} becomes
// {4, 1} and {3, 7}.
void TButtonBarQMLOptionsPage::normalise()
{
    // The sort comes first because std::unique drops only adjacent duplicates and
    // std::binary_search needs sorted input.
    std::sort(m_DisabledButtons.begin(), m_DisabledButtons.end());
    m_DisabledButtons.erase(std::unique(m_DisabledButtons.begin(), m_DisabledButtons.end()), m_DisabledButtons.end());
    m_EnabledButtons.erase(
        std::remove_if(m_EnabledButtons.begin(), m_EnabledButtons.end(),
            [this](
                int Button) { return std::binary_search(m_DisabledButtons.begin(), m_DisabledButtons.end(), Button); }),
        m_EnabledButtons.end());
}

void TButtonBarQMLOptionsPage::withButtonType(
    const char* Operation, const QString& ButtonName, const std::function<void(int)>& Change)
{
    if (ButtonName.isEmpty()) {
        return;
    }
    // The try block covers Change as well as the lookup, so an exception from either is logged
    // under the Operation name.
    try {
        Change(buttonTypeOfDisplayText(ButtonName));
    } catch (const std::exception& Error) {
        qCWarning(lcConfig) << Operation << "ignored:" << Error.what();
    }
}

void TButtonBarQMLOptionsPage::enableButton(const QString& ButtonName)
{
    withButtonType("enableButton", ButtonName, [this](int Button) {
        // Erasing leaves the disabled list sorted, so no normalise is needed for it; the button
        // joins at the end of the bar.
        buttonBarPageRemoveAll(m_DisabledButtons, Button);
        m_EnabledButtons.push_back(Button);
        Q_EMIT changed();
    });
}

void TButtonBarQMLOptionsPage::disableButton(const QString& ButtonName)
{
    withButtonType("disableButton", ButtonName, [this](int Button) {
        buttonBarPageRemoveAll(m_EnabledButtons, Button);
        m_DisabledButtons.push_back(Button);
        // Puts the appended button in its sorted place: disabling 5 with {2, 9} gives {2, 9, 5},
        // then {2, 5, 9}. A button already disabled is reduced to one entry.
        normalise();
        Q_EMIT changed();
    });
}

void TButtonBarQMLOptionsPage::moveEnabledButtonUp(const QString& ButtonName)
{
    withButtonType("moveEnabledButtonUp", ButtonName, [this](int Button) { moveEnabledButton(Button, -1); });
}

void TButtonBarQMLOptionsPage::moveEnabledButtonDown(const QString& ButtonName)
{
    withButtonType("moveEnabledButtonDown", ButtonName, [this](int Button) { moveEnabledButton(Button, 1); });
}

void TButtonBarQMLOptionsPage::moveEnabledButton(int ButtonType, int Step)
{
    const auto Found = std::find(m_EnabledButtons.begin(), m_EnabledButtons.end(), ButtonType);
    if (Found == m_EnabledButtons.end()) {
        return;
    }
    // Both positions are signed, so a step before the front shows as -1. In {4, 1, 7}, moving 7 by
    // -1 swaps positions 2 and 1 to give {4, 7, 1}; moving 4 by -1 returns without a signal.
    const auto Position = Found - m_EnabledButtons.begin();
    const auto Other = Position + Step;
    if (Other < 0 || Other >= static_cast<std::ptrdiff_t>(m_EnabledButtons.size())) {
        return;
    }
    std::swap(m_EnabledButtons[Position], m_EnabledButtons[Other]);
    Q_EMIT changed();
}

} // namespace zarno::config
