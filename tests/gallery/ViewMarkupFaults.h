#pragma once

#include "ViewFaults.h"

#include <QString>

#include <vector>

class QQuickItem;
class QUrl;

namespace gallerytest {

// A name as the gallery plants it into the names its fixtures set: the name with a bold tag and a picture on
// Picture. Shown as written it reads "Mira<b>a</b><img src=...>"; a view that draws it as markup shows a bold
// letter and fetches the picture.
QString plantedName(const QString& Name, const QUrl& Picture);

// Whether the text item draws its words' markup (rich or styled text, or Qt's automatic format taking them for rich
// text) rather than showing the tags as written.
bool drawsMarkup(const QQuickItem* pText);

// The words a text item or a tooltip shows as the player reads them: a plain text's as written, a rich one's without
// its markup and with its escapes turned back into characters; white space folded.
QString shownWords(const QQuickItem* pText);
QString tooltipWords(const QObject* pTooltip);

// Texts and tooltips below Root, shown or waiting for the pointer, that draw a planted name (any raw picture tag:
// the client's own markup never holds one) as markup, or that show markup (a tag or an escape code, apart from the
// planted names' own) as words.
void findMarkupFaults(const QQuickItem* pRoot, std::vector<TViewFault>& Faults);

} // namespace gallerytest
