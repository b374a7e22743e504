/*
 * Draws one object, scaled to fit the item if needed. The property accessors forward to an info
 * object, whose change signals come back through the connections made in the constructor, request
 * a refresh and notify QML. The rebuild asks for the object's instance, collects its sprite
 * records, keeps the first and turns it into sprite commands. It then chooses scale and corner and
 * shows the commands through the item's own camera, which exists from componentComplete on.
 */
#include "qmlcomponents/appearance/TSingleObjectAppearanceInstanceRenderer.h"

#include "appearances/instances/TAppearanceInstanceGenericStorage.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "renderer/IScenegraphDrawCommand.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "sprites/ISpriteIdentifier.h"

#include <algorithm>

namespace zarno::qmlcomponents {

namespace {

// Side of one map field in pixels; it matches the shift by 5 used below to turn a pixel position
// into a field.
constexpr int SingleObjectFieldSide = 32;

} // namespace

TSingleObjectAppearanceInstanceRenderer::TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
    , m_pInfo(std::make_unique<TObjectAppearanceInstanceInfoQmlType>())
{
    // Connected before the relay of propertyChanged, so on a direct call the refresh is requested
    // before QML hears of the new type.
    m_Connections.add(
        connect(m_pInfo.get(), &TAppearanceInstanceInfoQmlType::typeIDChanged, this, [this] { requestRefresh(); }));
    m_Connections.add(connect(m_pInfo.get(), &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
        &TSingleObjectAppearanceInstanceRenderer::propertyChanged));
    m_Connections.add(
        connect(m_pInfo.get(), &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this, [this] {
            requestRefresh();
            Q_EMIT propertyChanged();
        }));
    requestRefresh();
    Q_EMIT propertyChanged();
}

TSingleObjectAppearanceInstanceRenderer::~TSingleObjectAppearanceInstanceRenderer()
{
    // Disconnecting first keeps the lambdas, which use this object, from running while its members
    // are being destroyed.
    m_Connections.disconnectAll();
}

int TSingleObjectAppearanceInstanceRenderer::typeID() const
{
    return m_pInfo->typeID();
}

void TSingleObjectAppearanceInstanceRenderer::setTypeID(int TypeID)
{
    // Emits nothing itself; refresh and notification follow from the info object's signals.
    m_pInfo->setTypeID(TypeID);
}

int TSingleObjectAppearanceInstanceRenderer::cumulativeCount() const
{
    return m_pInfo->cumulativeCount();
}

void TSingleObjectAppearanceInstanceRenderer::setCumulativeCount(int Count)
{
    m_pInfo->setCumulativeCount(Count);
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TSingleObjectAppearanceInstanceRenderer::liquidType() const
{
    return m_pInfo->liquidType();
}

void TSingleObjectAppearanceInstanceRenderer::setLiquidType(
    TObjectAppearanceInstanceInfoQmlType::ELiquidType LiquidType)
{
    m_pInfo->setLiquidType(LiquidType);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection TSingleObjectAppearanceInstanceRenderer::hookDirection() const
{
    return m_pInfo->hookDirection();
}

void TSingleObjectAppearanceInstanceRenderer::setHookDirection(
    TObjectAppearanceInstanceInfoQmlType::EHookDirection HookDirection)
{
    m_pInfo->setHookDirection(HookDirection);
}

uint TSingleObjectAppearanceInstanceRenderer::decoItemObjectID() const
{
    return m_pInfo->decoItemObjectID();
}

void TSingleObjectAppearanceInstanceRenderer::setDecoItemObjectID(uint ObjectID)
{
    m_pInfo->setDecoItemObjectID(ObjectID);
}

void TSingleObjectAppearanceInstanceRenderer::componentComplete()
{
    // Created before the base class handler runs, so that a rebuild started from there finds it;
    // without a camera the rebuild returns early.
    m_pCamera = std::make_unique<zarno::renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

std::vector<TAppearanceInstanceInfoQmlType*> TSingleObjectAppearanceInstanceRenderer::collectAppearanceInstanceInfos()
{
    return { m_pInfo.get() };
}

void TSingleObjectAppearanceInstanceRenderer::rebuildScenegraphDrawCommands()
{
    // The old picture is dropped before anything is checked, so each early return below leaves no
    // sprite commands and a null root command.
    m_SpriteCommands.clear();
    setRootDrawCommand(nullptr);
    const auto pInstance = instanceOf(*m_pInfo);
    // The cast yields null both for a missing instance and for one of another kind, so one test
    // covers both.
    const auto* pWorld = dynamic_cast<const zarno::appearances::TWorldMapAppearanceInstance*>(pInstance.get());
    if (!storage() || !pWorld || !m_pCamera)
        return;

    const QPoint Position = m_pInfo->position();
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo> Records;
    // The shift divides by 32 and rounds down: pixel 70 lies in field 2, pixel 31 in field 0. The
    // layer is fixed at 0.
    pWorld->appendSpriteDrawInfos(
        zarno::worldmap::TWorldMapCoordinate(Position.x() >> 5, Position.y() >> 5, 0), Records);
    // Must come before the resize, which would otherwise add a default record to an empty list and
    // draw that.
    if (Records.empty())
        return;
    // The object alone: neither displaced nor raised by a stack.
    Records.resize(1);
    Records.front().displacement = zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    const QRect Drawn = makeSpriteCommands(Records, m_SpriteCommands);
    if (m_SpriteCommands.empty())
        return;

    const bool FieldSized = m_pInfo->spriteSize() == QSize(SingleObjectFieldSide, SingleObjectFieldSide);
    const bool Fits = width() >= Drawn.width() && height() >= Drawn.height();
    // A field-sized object is measured by its full field rather than by its drawn pixels, as long
    // as those fit the item unscaled.
    const QRect Shown = (FieldSized && Fits) ? QRect(0, 0, SingleObjectFieldSide, SingleObjectFieldSide) : Drawn;
    // Before layout the item (or an empty picture) has no size: scaling and centring would divide by zero, so
    // the plain scale at (0, 0) stays until both are known.
    const bool Measurable = width() > 0 && height() > 0 && Shown.width() > 0 && Shown.height() > 0;
    float Scale = scaleFactor();
    bool Reduced = false;
    if (Measurable
        && (width() < Shown.width() * double(scaleFactor()) || height() < Shown.height() * double(scaleFactor()))) {
        // The tightest limit wins, so the proportions are kept. A 64 x 64 picture in a 40 x 80
        // item at scale factor 1 compares 1, 1.25 and 0.625 and is drawn at 0.625.
        Scale = std::min(
            { scaleFactor(), float(height()) / float(Shown.height()), float(width()) / float(Shown.width()) });
        Reduced = true;
    }
    // A field-sized object that needed no reduction stays at (0, 0), whereas a reduced one is
    // centred. A scale of 0 also falls back to (0, 0).
    const bool Centred = Measurable && Scale > 0.0F && (Reduced || (!FieldSized && Fits));
    showThroughCamera(*m_pCamera, Centred ? centeredTopLeft(Shown, Scale) : QPoint(0, 0), Scale, m_SpriteCommands);
    updateCompleteBoundingRect(Drawn);
}

} // namespace zarno::qmlcomponents
