/*
 * Resolves the texts and icon of a news category once, at construction, from a table written as a
 * switch. The getters then return the stored strings, which fits their CONSTANT properties; a
 * translation installed later does not reach an existing object.
 */
#include "news/TQmlNewsCategory.h"

#include <stdexcept>

namespace zarno::news {

namespace {

struct TNewsCategoryTexts
{
    const char* name;
    const char* description;
    const char* imageUrl;
};

TNewsCategoryTexts newsCategoryTexts(ENewsCategory Category)
{
    switch (Category) {
    case ClientFeatures:
        return { "news_category_clientfeatures", "news_category_clientfeatures_tooltip",
            "/images/news/icon-news-client-features.png" };
    case UsefulInfo:
        return { "news_category_usefulinfo", "news_category_usefulinfo_tooltip",
            "/images/news/icon-news-useful-info.png" };
    case GameContents:
        return { "news_category_gamecontents", "news_category_gamecontents_tooltip",
            "/images/news/icon-news-game-content.png" };
    case MajorUpdates:
        return { "news_category_majorupdates", "news_category_majorupdates_tooltip",
            "/images/news/icon-news-major-updates.png" };
    case Support:
        return { "news_category_support", "news_category_support_tooltip", "/images/news/icon-news-support.png" };
    }
    // Without a default case, compilers that check enum switches can report a category that has no
    // case; a value cast from outside the enumeration ends here.
    throw std::invalid_argument("Unexpected enum value - this code is missing a case clause!");
}

} // namespace

TQmlNewsCategory::TQmlNewsCategory(ENewsCategory Category)
    : m_Category(Category)
{
    const TNewsCategoryTexts Texts = newsCategoryTexts(Category);
    // Name and description are translation identifiers; the image path is used as it stands.
    m_Name = qtTrId(Texts.name);
    m_Description = qtTrId(Texts.description);
    m_ImageUrl = QString::fromLatin1(Texts.imageUrl);
}

TQmlNewsCategory::~TQmlNewsCategory() = default;

} // namespace zarno::news
