// Writes the map's layout and its two distance fields; README.md describes them.
import { pack } from "./atlas.js";
import { Field } from "./field.js";
import { readJson, writeGreyPng, writeJson } from "./files.js";
import { regions, seas } from "./geography.js";
import { bounds, coarsen, translate } from "./geometry.js";
import { buildRegionShapes } from "./land.js";
import { mapRect, project } from "./projection.js";
import { landMidpoint, seaMidpoint } from "./ribbons.js";
import { cover } from "./tiles.js";

const landRange = { inside: 4, outside: 4 };
const landTexelsPerUnit = 2;
const landTileSize = 20;
const atlasWidth = 2048;
const outlineTolerance = 1;

const shoreRange = { inside: 2, outside: 16 };
const shoreTileSize = 40;
const shadow = { dx: 3, dy: -5, steps: 16 };

const toList = ({ x, y, width, height }) => [x, y, width, height];

function anchorOf(name) {
  const lonLat = regions[name]?.anchor ?? seas[name];
  if (!lonLat) {
    throw new Error(`geography.js does not place "${name}"`);
  }
  return project(lonLat);
}

function drawRegion(name, shape) {
  const rect = bounds(shape.flat(), landRange.outside + 1);
  const field = new Field(rect, landTexelsPerUnit, landRange.outside).add(shape);
  return { name, shape, field, picture: field.toPicture(landRange) };
}

function describeRegion({ name, shape, field }, place) {
  const showsLand = (tile) => field.span(tile).least < landRange.outside - 1;
  return {
    name,
    anchor: anchorOf(name),
    color: regions[name].color,
    rect: toList(field.rect),
    atlasRect: toList(place),
    tiles: cover(field.rect, landTileSize, showsLand).flatMap(toList),
    outlines: shape.map((ring) => coarsen(ring, outlineTolerance).slice(1).flat()),
  };
}

// The land swept along its shadow: one look-up tells the sea where both shadow and glow fall.
function drawShore(land) {
  const field = new Field(mapRect, 1, shoreRange.outside);
  for (let step = 1; step <= shadow.steps; step++) {
    const share = step / shadow.steps;
    field.add(translate(land, shadow.dx * share, shadow.dy * share));
  }
  return field;
}

function describeSea(shore, ground) {
  const isCoastal = (tile) => shore.span(tile).least < shoreRange.outside;
  const isInland = (tile) => ground.span(tile).greatest < 0;
  const tiles = (isWanted) => cover(mapRect, shoreTileSize, isWanted).flatMap(toList);
  return {
    coastTiles: tiles((tile) => isCoastal(tile) && !isInland(tile)),
    openTiles: tiles((tile) => !isCoastal(tile)),
  };
}

function describeRibbons(world, isLand) {
  const nodes = [...world.regions, ...world.seas];
  const anchors = new Map(nodes.map(({ name }) => [name, anchorOf(name)]));
  return nodes.flatMap(({ name: origin, connections }) =>
    connections.map((dest) => {
      const ends = [anchors.get(origin), anchors.get(dest)];
      const bySea = origin in seas || dest in seas;
      const midPoint = bySea
        ? seaMidpoint(...ends, isLand, [...anchors.values()])
        : landMidpoint(...ends);
      return { origin, dest, midPoint };
    }),
  );
}

const world = readJson("world.json");
const shapes = buildRegionShapes();
const drawn = world.regions.map(({ name }) => drawRegion(name, shapes[name]));
const { atlas, places } = pack(
  drawn.map(({ picture }) => picture),
  atlasWidth,
);
const land = Object.values(shapes).flat();
const ground = new Field(mapRect, 1, 1).add(land);
const shore = drawShore(land);

writeGreyPng("land.png", atlas);
writeGreyPng("shore.png", shore.toPicture(shoreRange));
writeJson("layout.json", {
  rect: toList(mapRect),
  atlasSize: [atlas.width, atlas.height],
  regions: drawn.map((region) => describeRegion(region, places.get(region.picture))),
  seas: world.seas.map(({ name }) => ({ name, anchor: anchorOf(name) })),
  ...describeSea(shore, ground),
  ribbons: describeRibbons(world, (point) => ground.at(point) < 0),
});
