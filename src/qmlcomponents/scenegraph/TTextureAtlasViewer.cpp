/*
 * Each size query reads its environment variable afresh, so the item stores nothing, though QML
 * sees both properties as constant.
 */
#include "qmlcomponents/scenegraph/TTextureAtlasViewer.h"

namespace zarno::qmlcomponents {

namespace {

int atlasSizeOfViewer(const char* VariableName)
{
    bool IsNumber = false;
    const int Size = qEnvironmentVariable(VariableName).toInt(&IsNumber, 10);
    // A parsed number is returned without a range check, so "0" gives 0.
    return IsNumber ? Size : 512;
}

} // namespace

TTextureAtlasViewer::TTextureAtlasViewer(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTextureAtlasViewer::~TTextureAtlasViewer() = default;

int TTextureAtlasViewer::atlasWidth() const
{
    return atlasSizeOfViewer("QSG_ATLAS_WIDTH");
}

int TTextureAtlasViewer::atlasHeight() const
{
    return atlasSizeOfViewer("QSG_ATLAS_HEIGHT");
}

} // namespace zarno::qmlcomponents
