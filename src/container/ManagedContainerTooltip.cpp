#include "container/ManagedContainerTooltip.h"

#include "container/ObjectCategories.h"

#include <QStringList>

namespace zarno::container {

namespace {

// The caption runs straight into the first name: the caption text carries its own line break.
QString managedCategoryBlock(const QString& Caption, const std::set<zarno::appearances::EObjectCategory>& Categories)
{
    QStringList Names;
    for (const auto Category : Categories) {
        Names.append(zarno::gamewindow::marketCategoryName(static_cast<int>(Category)));
    }
    // Case-sensitive on purpose: upper-case names come before lower-case ones.
    Names.sort(Qt::CaseSensitive);
    return Caption + Names.join(QStringLiteral("<br>"));
}

} // namespace

QString makeManagedContainerTooltip(const std::set<zarno::appearances::EObjectCategory>& LootCategories,
    const std::set<zarno::appearances::EObjectCategory>& ObtainCategories)
{
    QString Tooltip;
    if (!LootCategories.empty()) {
        Tooltip += managedCategoryBlock(qtTrId("loot_categories_tooltip_caption"), LootCategories);
    }
    if (!LootCategories.empty() && !ObtainCategories.empty()) {
        Tooltip += QStringLiteral("<br><br>");
    }
    if (!ObtainCategories.empty()) {
        Tooltip += managedCategoryBlock(qtTrId("obtain_categories_tooltip_caption"), ObtainCategories);
    }
    return Tooltip;
}

} // namespace zarno::container
