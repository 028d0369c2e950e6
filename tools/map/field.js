import { bounds, distanceToSegment, edges } from "./geometry.js";

// Signed distances to a shape's edge over a rectangle of the map, negative inside. Row 0 is the
// top. Distances are exact up to `reach` and cut off there.
export class Field {
  constructor(rect, texelsPerUnit, reach) {
    Object.assign(this, { rect, texelsPerUnit, reach });
    this.width = rect.width * texelsPerUnit;
    this.height = rect.height * texelsPerUnit;
    this.distances = new Float32Array(this.width * this.height).fill(reach);
  }

  // Joins a shape to what the field already holds.
  add(shape) {
    const sides = shape.flatMap(edges);
    const distances = new Float32Array(this.distances.length).fill(this.reach);
    sides.forEach((side) => this.#measure(side, distances));
    this.#negateInside(sides, distances);
    this.distances = this.distances.map((held, i) => Math.min(held, distances[i]));
    return this;
  }

  at([x, y]) {
    const [column, row] = [this.#column(x), this.#row(y)];
    const inside = column >= 0 && column < this.width && row >= 0 && row < this.height;
    return inside ? this.distances[row * this.width + column] : this.reach;
  }

  // The least and the greatest distance within a rectangle.
  span(rect) {
    let [least, greatest] = [this.reach, -this.reach];
    this.#eachTexel(rect, (i) => {
      least = Math.min(least, this.distances[i]);
      greatest = Math.max(greatest, this.distances[i]);
    });
    return { least, greatest };
  }

  // Black at `outside` units from the shape, white at `inside` units within it.
  toPicture({ inside, outside }) {
    const grey = (distance) => (255 * (outside - distance)) / (inside + outside);
    const pixels = Uint8ClampedArray.from(this.distances, grey);
    return { width: this.width, height: this.height, pixels };
  }

  #column = (x) => Math.floor((x - this.rect.x) * this.texelsPerUnit);
  #row = (y) => Math.floor((this.rect.y + this.rect.height - y) * this.texelsPerUnit);
  #x = (column) => this.rect.x + (column + 0.5) / this.texelsPerUnit;
  #y = (row) => this.rect.y + this.rect.height - (row + 0.5) / this.texelsPerUnit;

  #eachTexel({ x, y, width, height }, visit) {
    const [left, right] = [
      Math.max(this.#column(x), 0),
      Math.min(this.#column(x + width), this.width),
    ];
    const [top, bottom] = [Math.max(this.#row(y + height), 0), Math.min(this.#row(y), this.height)];
    for (let row = top; row < bottom; row++) {
      for (let column = left; column < right; column++) {
        visit(row * this.width + column, [this.#x(column), this.#y(row)]);
      }
    }
  }

  #measure([a, b], distances) {
    this.#eachTexel(bounds([a, b], this.reach), (i, point) => {
      distances[i] = Math.min(distances[i], distanceToSegment(point, a, b));
    });
  }

  #negateInside(sides, distances) {
    for (let row = 0; row < this.height; row++) {
      const y = this.#y(row);
      const crossings = sides
        .filter(([a, b]) => a[1] > y !== b[1] > y)
        .map(([a, b]) => a[0] + ((y - a[1]) / (b[1] - a[1])) * (b[0] - a[0]))
        .sort((a, b) => a - b);
      for (let column = 0, passed = 0; column < this.width; column++) {
        while (crossings[passed] < this.#x(column)) {
          passed++;
        }
        if (passed % 2 === 1) {
          distances[row * this.width + column] *= -1;
        }
      }
    }
  }
}
