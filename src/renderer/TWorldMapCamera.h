#pragma once

#include "worldmap/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>

namespace zarno::renderer {

// Maps world pixels to view pixels, anchored at the subfield coordinate shown at the view's top-left corner.
// A floor above is drawn one field up and to the left per floor, so the floor enters the translation.
class TWorldMapCamera : public QObject
{
    Q_OBJECT

public:
    TWorldMapCamera();
    ~TWorldMapCamera() override;

    // Rebuilds both matrices; announces a change only when they differ from the stored ones.
    virtual void updateMatrices();
    // Stores a corner that differs in x, y or z and rebuilds the matrices; the same corner changes nothing.
    virtual void setTopLeft(const zarno::worldmap::TWorldMapSubfieldCoordinate& TopLeft);
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate topLeft() const;
    virtual QMatrix4x4 matrix() const;
    virtual QMatrix4x4 translationMatrix() const;
    virtual float scaleFactor() const;

Q_SIGNALS:
    void cameraViewportChanged();

private:
    QMatrix4x4 m_Matrix;
    QMatrix4x4 m_TranslationMatrix;
    zarno::worldmap::TWorldMapSubfieldCoordinate m_TopLeft;
    float m_ScaleFactor = 1.0F;
};

} // namespace zarno::renderer
