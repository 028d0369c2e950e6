// The water: lit from the middle of the screen, ruled like a ledger, with the land's glow and shadow on it.
precision highp float;

uniform sampler2D field;
uniform vec4 scale;  // x: pixels per map unit; zw: the map's size.
varying vec2 uv;
varying vec2 place;

const vec3 lit = vec3(0.110, 0.322, 0.376);
const vec3 deep = vec3(0.043, 0.125, 0.173);
const vec3 shallows = vec3(0.247, 0.541, 0.549);
const vec3 shadow = vec3(0.024, 0.078, 0.110);
const vec3 ruling = vec3(0.969, 0.922, 0.741);
const float lightRadius = 1250.0;
const float ruleStep = 102.3;
const float fieldOutside = 16.0;
const float fieldInside = 2.0;

float within(float limit, float distance) {
  return clamp((limit - distance) * scale.x + 0.5, 0.0, 1.0);
}

void main() {
  float dusk = min(length(place) / lightRadius, 1.0);
  vec3 color = mix(lit, deep, dusk * (0.7 + 0.3 * dusk));

  vec2 fromRule = abs(fract(uv * scale.zw / ruleStep + 0.32) - 0.5) * ruleStep;
  color += ruling * 0.05 * clamp(1.25 - min(fromRule.x, fromRule.y) * scale.x, 0.0, 1.0);

  float fromShore = fieldOutside - texture2D(field, uv).r * (fieldOutside + fieldInside);
  color = mix(color, shallows, 0.1 * within(14.0, fromShore) + 0.15 * within(6.5, fromShore));
  gl_FragColor = vec4(mix(color, shadow, 0.75 * within(0.0, fromShore)), 1.0);
}
