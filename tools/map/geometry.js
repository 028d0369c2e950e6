// A point is [x, y]; a ring is a list of points; a shape is a list of rings, filled even-odd.

export const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

export const edges = (ring) => ring.map((point, i) => [point, ring[(i + 1) % ring.length]]);

export const translate = (shape, dx, dy) =>
  shape.map((ring) => ring.map(([x, y]) => [x + dx, y + dy]));

export const area = (ring) =>
  Math.abs(edges(ring).reduce((sum, [a, b]) => sum + a[0] * b[1] - b[0] * a[1], 0)) / 2;

export function distanceToSegment([x, y], [ax, ay], [bx, by]) {
  const [dx, dy] = [bx - ax, by - ay];
  const along = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy || 1);
  const t = Math.min(Math.max(along, 0), 1);
  return Math.hypot(x - ax - t * dx, y - ay - t * dy);
}

// The smallest rectangle of whole units that leaves `margin` around the points.
export function bounds(points, margin = 0) {
  const low = (axis) =>
    Math.floor(points.reduce((v, p) => Math.min(v, p[axis]), Infinity) - margin);
  const high = (axis) =>
    Math.ceil(points.reduce((v, p) => Math.max(v, p[axis]), -Infinity) + margin);
  return { x: low(0), y: low(1), width: high(0) - low(0), height: high(1) - low(1) };
}

// Drops the points that lie within `tolerance` of the line through those that stay.
export function coarsen(line, tolerance) {
  const offsets = line.map((point) => distanceToSegment(point, line[0], line.at(-1)));
  const farthest = offsets.indexOf(Math.max(...offsets));
  if (offsets[farthest] <= tolerance) {
    return [line[0], line.at(-1)];
  }
  return [
    ...coarsen(line.slice(0, farthest + 1), tolerance).slice(0, -1),
    ...coarsen(line.slice(farthest), tolerance),
  ];
}
