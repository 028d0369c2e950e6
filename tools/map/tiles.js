// Covers the wanted tiles of a rectangle with few rectangles that do not overlap, so that the game
// shades only the pixels that need it.
export function cover(rect, tileSize, isWanted) {
  const covering = [];
  for (let y = rect.y; y < rect.y + rect.height; y += tileSize) {
    const height = Math.min(tileSize, rect.y + rect.height - y);
    for (const run of runsOfRow({ ...rect, y, height }, tileSize, isWanted)) {
      const below = covering.find(
        (each) => each.x === run.x && each.width === run.width && each.y + each.height === y,
      );
      if (below) {
        below.height += height;
      } else {
        covering.push(run);
      }
    }
  }
  return covering;
}

function runsOfRow(row, tileSize, isWanted) {
  const runs = [];
  for (let x = row.x; x < row.x + row.width; x += tileSize) {
    const tile = { ...row, x, width: Math.min(tileSize, row.x + row.width - x) };
    if (!isWanted(tile)) {
      continue;
    }
    const last = runs.at(-1);
    if (last && last.x + last.width === x) {
      last.width += tile.width;
    } else {
      runs.push(tile);
    }
  }
  return runs;
}
