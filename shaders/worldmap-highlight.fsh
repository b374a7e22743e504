// Mixes the sprite's pixels toward the highlight colour by the colour's pulsing alpha. Texture pixels are
// premultiplied, so the colour is weighted by each pixel's coverage and transparent pixels stay transparent.
uniform sampler2D qt_Texture;
uniform lowp float qt_Opacity;
uniform lowp vec4 highlightColor;
// The node's rectangle (x, y, width, height) in item coordinates.
uniform highp vec4 positionAndSize;

varying highp vec2 vTexCoord;

void main()
{
    lowp vec4 Pixel = texture2D(qt_Texture, vTexCoord);
    lowp vec3 Mixed = mix(Pixel.rgb, highlightColor.rgb * Pixel.a, highlightColor.a);
    gl_FragColor = vec4(Mixed, Pixel.a) * qt_Opacity;
}
