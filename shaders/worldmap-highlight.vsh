// Highlighted world-map sprite: positions come from the textured-rectangle geometry of the sprite node.
attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;

uniform highp mat4 qt_Matrix;

varying highp vec2 vTexCoord;

void main()
{
    vTexCoord = aTexCoord;
    gl_Position = qt_Matrix * aVertex;
}
