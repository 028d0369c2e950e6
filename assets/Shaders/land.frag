// A region, from its distance field: fill, rim of control, stripes and border in one pass.
precision highp float;

uniform sampler2D field;
uniform vec4 scale;  // x: pixels per map unit; y, z: how far inland the border and the rim reach, in pixels.
uniform vec4 stripes;  // xy: stripes per canvas unit; z: stripes at the canvas origin; w: pixels per stripe.
uniform vec4 borderColor;
uniform vec4 rimColor;
varying vec2 uv;
varying vec2 place;
varying vec4 tint;
varying vec4 extra;  // x: the stripes' offset; y: their strength; z: the rim's strength.

const float fieldReach = 4.0;
const float stripeShare = 0.36;
const float stripeShade = 0.2;

void main() {
  float pixelsInside = (texture2D(field, uv).r * 2.0 - 1.0) * fieldReach * scale.x;

  float fromStripe = abs(fract(dot(place, stripes.xy) + stripes.z - extra.x) - 0.5);
  float stripe = clamp((stripeShare / 2.0 - fromStripe) * stripes.w + 0.5, 0.0, 1.0) * extra.y;
  float rim = clamp(scale.z - pixelsInside, 0.0, 1.0) * extra.z * rimColor.a;
  vec3 fill = mix(tint.rgb, rimColor.rgb, rim) * (1.0 - stripeShade * stripe);

  vec3 color = mix(borderColor.rgb, fill, clamp(pixelsInside - scale.y + 0.5, 0.0, 1.0));
  gl_FragColor = vec4(color, 1.0) * clamp(pixelsInside + scale.y + 0.5, 0.0, 1.0);
}
