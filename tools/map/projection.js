import { geoPatterson } from "d3-geo-projection";

// The map is as large as a 16:9 canvas, with its origin at the centre and y up.
export const mapRect = { x: -960, y: -540, width: 1920, height: 1080 };

const patterson = geoPatterson().rotate([-11, 0]).scale(293).translate([0, 92]);

export function project(lonLat) {
  const [x, y] = patterson(lonLat);
  return [x, -y];
}
