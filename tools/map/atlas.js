// Packs pictures into one of the given width, each as high up as it fits, the tallest first.
export function pack(pictures, width) {
  const places = new Map();
  for (const picture of pictures.toSorted((a, b) => b.height - a.height)) {
    places.set(picture, findPlace(picture, [...places.values()], width));
  }
  const height = Math.max(...[...places.values()].map((place) => place.y + place.height));
  const atlas = { width, height, pixels: new Uint8ClampedArray(width * height) };
  places.forEach((place, picture) => paste(picture, place, atlas));
  return { atlas, places };
}

const overlap = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

function findPlace({ width, height }, taken, atlasWidth) {
  const columns = [0, ...taken.map((each) => each.x + each.width)];
  const rows = [0, ...taken.map((each) => each.y + each.height)];
  return rows
    .flatMap((y) => columns.map((x) => ({ x, y, width, height })))
    .sort((a, b) => a.y - b.y || a.x - b.x)
    .find((place) => place.x + width <= atlasWidth && !taken.some((each) => overlap(place, each)));
}

function paste({ width, height, pixels }, place, atlas) {
  for (let row = 0; row < height; row++) {
    const line = pixels.subarray(row * width, (row + 1) * width);
    atlas.pixels.set(line, (place.y + row) * atlas.width + place.x);
  }
}
