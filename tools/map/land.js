// Turns Natural Earth's countries into one projected shape for each region.
import { createRequire } from "node:module";
import clipping from "polygon-clipping";
import { feature } from "topojson-client";
import { presimplify, simplify } from "topojson-simplify";
import { regions, transfers } from "./geography.js";
import { area, bounds } from "./geometry.js";
import { mapRect, project } from "./projection.js";

// Finer coves (square degrees) and smaller islands and lakes (square units) drown in their border.
const smallestCove = 0.03;
const smallestRing = 11;

const wrapsAround = (polygon) => bounds(polygon[0]).width > mapRect.width * 0.75;

function loadCountries() {
  const atlas = createRequire(import.meta.url)("world-atlas/countries-50m.json");
  const topology = simplify(presimplify(atlas), smallestCove);
  const { features } = feature(topology, topology.objects.countries);
  return new Map(features.map(({ properties, geometry }) => [properties.name, geometry]));
}

function polygonsOf(countries, name) {
  if (!countries.has(name)) {
    throw new Error(`Natural Earth has no country named "${name}"`);
  }
  const { type, coordinates } = countries.get(name);
  return (type === "Polygon" ? [coordinates] : coordinates)
    .map((polygon) => polygon.map((ring) => ring.map(project)))
    .filter((polygon) => !wrapsAround(polygon));
}

function transfer(land, { from, to, within }) {
  const outline = [within.map(project)];
  if (to) {
    land[to] = clipping.union(land[to], clipping.intersection(land[from], outline));
  }
  land[from] = clipping.difference(land[from], outline);
}

const toShape = (polygons) => polygons.flat().filter((ring) => area(ring) >= smallestRing);

export function buildRegionShapes() {
  const countries = loadCountries();
  const land = {};
  for (const [name, region] of Object.entries(regions)) {
    land[name] = clipping.union(region.countries.flatMap((each) => polygonsOf(countries, each)));
  }
  transfers.forEach((each) => transfer(land, each));
  return Object.fromEntries(Object.entries(land).map(([name, each]) => [name, toShape(each)]));
}
