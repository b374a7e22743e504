/*
 * Stores the first visible button of each action bar and converts the map to and from JSON. A
 * change made through the setter is signalled, whereas fromJson replaces the map silently.
 */
#include "config/hotkeys/TActionBarOptions.h"

#include "shared/json/JsonValueReaders.h"

namespace zarno::config {

namespace {
const QString FirstVisibleButtonsKey = QStringLiteral("firstVisibleButtons");
}

QString TActionBarOptions::getConfigurationName() const
{
    return QStringLiteral("actionbars");
}

QJsonObject TActionBarOptions::toJson() const
{
    QJsonObject Buttons;
    for (const auto& [BarId, ButtonId] : m_FirstVisibleButtons) {
        // qint64 holds the whole uint32_t range, so large identifiers do not turn negative.
        Buttons.insert(QString::number(BarId), static_cast<qint64>(ButtonId));
    }
    return QJsonObject { { FirstVisibleButtonsKey, Buttons } };
}

void TActionBarOptions::fromJson(const QJsonObject& Object)
{
    const QJsonValue Value = Object.value(FirstVisibleButtonsKey);
    // Without a usable object the present values stay; an empty object clears them.
    if (!Value.isObject()) {
        return;
    }
    m_FirstVisibleButtons.clear();
    const QJsonObject Buttons = Value.toObject();
    for (auto It = Buttons.begin(); It != Buttons.end(); ++It) {
        // A name that is no number reads as bar 0, as the file format has always done.
        const auto BarId = static_cast<uint8_t>(It.key().toInt());
        // The bar number was cut to eight bits, so "256" also lands on bar 0, and the entry
        // visited last wins.
        m_FirstVisibleButtons[BarId] = static_cast<uint32_t>(::shared::jsonValueToInt(It.value()));
    }
}

uint32_t TActionBarOptions::getFirstVisibleButtonId(uint8_t ActionBarId) const
{
    const auto It = m_FirstVisibleButtons.find(ActionBarId);
    return It == m_FirstVisibleButtons.end() ? 0 : It->second;
}

void TActionBarOptions::setFirstVisibleButtonId(uint8_t ActionBarId, uint32_t ButtonId)
{
    // Storing the same value again emits nothing. A bar without an entry counts as changed even
    // for 0, although the getter already returned 0.
    const auto It = m_FirstVisibleButtons.find(ActionBarId);
    if (It != m_FirstVisibleButtons.end() && It->second == ButtonId) {
        return;
    }
    m_FirstVisibleButtons[ActionBarId] = ButtonId;
    Q_EMIT configurationChangedFromUserInput();
}

} // namespace zarno::config
