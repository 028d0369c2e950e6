// Places the point that each ribbon passes through halfway. The two ribbons of a link keep to
// their own left, so both show when routes run both ways.
import { distance } from "./geometry.js";
import { mapRect } from "./projection.js";

const landBend = 0.1;
const seaLaneOffset = 8;

// What the bars leave of the unzoomed map, and the corner behind the chairman and the abilities. A link
// whose short way crosses the map's edge is drawn off one side and in at the other.
const isBehindBars = ([x, y]) => y <= -408 || y >= 408 || (x < -490 && y < -305);
const isInView = ([x, y]) => Math.abs(x) < 930 && !isBehindBars([x, y]);

// The same place on the map, and the end of a link moved to lie the short way from its start.
const onMap = ([x, y]) => [x - mapRect.width * Math.round(x / mapRect.width), y];
export const shortWayTo = (start, [x, y]) => [
  x - mapRect.width * Math.round((x - start[0]) / mapRect.width),
  y,
];
const crossesEdge = (points) => points.some(([x]) => Math.abs(x) > mapRect.width / 2);

// A unit of ribbon over land or another node costs this many units of open water.
const landCost = 7;
const nodeCost = 12;
const nodeRadius = 34;
const searchStep = 6;
// How far to either side of the straight line a midpoint is sought, as a share of it and at most,
// and how far along it: wide enough for a ribbon to round a continent rather than cross it.
const searchWidth = { share: 0.7, most: 480 };
const searchSlides = [-0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3];
// The longest detour, against the straight line: so many times as long, and a little.
const longestDetour = { times: 1.5, plus: 40 };
const curveSamples = 96;

// A point beside the middle of the line from `start` to `end`, in units along it and to its left.
function beside(start, end, ahead, left) {
  const [dx, dy] = [0, 1].map((axis) => (end[axis] - start[axis]) / distance(start, end));
  return [
    (start[0] + end[0]) / 2 + dx * ahead - dy * left,
    (start[1] + end[1]) / 2 + dy * ahead + dx * left,
  ];
}

function curve(start, middle, end) {
  const control = [0, 1].map((axis) => 2 * middle[axis] - (start[axis] + end[axis]) / 2);
  return Array.from({ length: curveSamples + 1 }, (_, i) => {
    const t = i / curveSamples;
    return [0, 1].map(
      (k) => (1 - t) ** 2 * start[k] + 2 * t * (1 - t) * control[k] + t * t * end[k],
    );
  });
}

function costOf(unwrapped, isLand, otherNodes, longest) {
  const crossing = crossesEdge(unwrapped);
  const points = unwrapped.map(onMap);
  if (crossing ? points.some(isBehindBars) : !points.every(isInView)) {
    return Infinity;
  }
  const steps = unwrapped.slice(1).map((point, i) => distance(unwrapped[i], point));
  if (steps.reduce((sum, step) => sum + step, 0) > longest) {
    return Infinity;
  }
  const rate = (point) =>
    1 +
    (isLand(point) ? landCost : 0) +
    (otherNodes.some((node) => distance(node, point) < nodeRadius) ? nodeCost : 0);
  return steps.reduce((sum, step, i) => sum + step * rate(points[i + 1]), 0);
}

export const landMidpoint = (start, end) => beside(start, end, 0, distance(start, end) * landBend);

export function seaMidpoint(start, mapEnd, isLand, nodes) {
  const end = shortWayTo(start, mapEnd);
  const otherNodes = nodes.filter((node) => node !== start && node !== mapEnd);
  const straight = distance(start, end);
  const steps = Math.floor(Math.min(straight * searchWidth.share, searchWidth.most) / searchStep);
  const slides = searchSlides.map((share) => share * straight);
  const longest = straight * longestDetour.times + longestDetour.plus;
  let best = { cost: Infinity };
  for (const ahead of slides) {
    for (let step = -steps; step <= steps; step++) {
      const left = step * searchStep;
      const points = curve(start, beside(start, end, ahead, left), end);
      const cost = costOf(points, isLand, otherNodes, longest) + Math.abs(ahead) / 2;
      if (cost < best.cost) {
        best = { cost, ahead, left };
      }
    }
  }
  return onMap(beside(start, end, best.ahead, best.left + seaLaneOffset));
}
