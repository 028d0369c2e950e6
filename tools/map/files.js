import { readFileSync, writeFileSync } from "node:fs";
import { PNG } from "pngjs";

const inWorldFolder = (name) => new URL(`../../assets/World/${name}`, import.meta.url);

export const readJson = (name) => JSON.parse(readFileSync(inWorldFolder(name), "utf8"));

// Lengths are rounded to a tenth of a unit, and a list of numbers stays on one line.
export function writeJson(name, value) {
  const round = (_, each) => (typeof each === "number" ? Math.round(each * 10) / 10 : each);
  const oneLine = (list) => list.replace(/\s+/g, "").replaceAll(",", ", ");
  const text = JSON.stringify(value, round, 2).replace(/\[[-\d.,\s]+\]/g, oneLine);
  writeFileSync(inWorldFolder(name), `${text}\n`);
}

export function writeGreyPng(name, { width, height, pixels }) {
  const options = { colorType: 0, inputColorType: 0, inputHasAlpha: false, deflateStrategy: 0 };
  const picture = { width, height, data: Buffer.from(pixels) };
  writeFileSync(inWorldFolder(name), PNG.sync.write(picture, options));
}
