#include "engine/ui/Screen.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/ui/Painter.hpp"

namespace engine {

Screen::Screen(const Object& top) : whole(top.LocalRect()) {
  Collect(top, {.clip = whole});
  SortByLayer();
}

const Screen::Item* Screen::HitTest(Vec2 point) const {
  const auto topmost = std::find_if(items.rbegin(), items.rend(), [point](const Item& item) {
    const Surface& surface = item.surface;
    return item.graphic->blocksTouches && surface.takesTouches && surface.clip.Contains(point) &&
           item.graphic->Covers(surface.toCanvas.Inverse()(point), surface.rect);
  });
  return topmost != items.rend() ? &*topmost : nullptr;
}

void Screen::Draw(DrawList& list, float pixelSize) const {
  list.triangles.Clear();
  list.commands.clear();
  for (const Item& item : Unhidden()) {
    // Shadows and rims reach a little outside their rectangle, and meshes anywhere from an empty one.
    constexpr float overhang = 32;
    const Surface& surface = item.surface;
    const Rect bounds = surface.toCanvas.BoundsOf(surface.rect);
    const bool outOfSight = !bounds.IsEmpty() && bounds.Inset(-overhang).Intersection(surface.clip).IsEmpty();
    if (surface.alpha * item.graphic->color.a > 0 && !outOfSight) {
      Painter painter(list, surface, pixelSize);
      item.graphic->Draw(painter);
    }
  }
}

void Screen::Collect(const Object& object, const Surface& above) {
  if (!object.IsActive() || object.scale.x == 0 || object.scale.y == 0) {
    return;
  }
  Surface surface = above;
  surface.rect = object.placement.RectIn(above.rect);
  const Vec2 position = object.placement.AnchorIn(above.rect) + object.placement.position;
  surface.toCanvas = above.toCanvas * core::Affine::From(position, object.rotation, object.scale);

  const std::size_t firstOwn = items.size();
  for (const auto& component : object.Components()) {
    if (Element* element = component->IsActive() ? component->AsElement() : nullptr) {
      element->Influence(surface);
      if (Graphic* graphic = element->AsGraphic()) {
        items.push_back({graphic});
      }
    }
  }
  for (std::size_t own = firstOwn; own < items.size(); ++own) {
    items[own].surface = surface;
  }
  for (const auto& child : object.Children()) {
    Collect(*child, surface);
  }
}

// Layers are few, so counting the items on each puts them in order in two passes, keeping the order within a
// layer; a general sort of the whole screen took nearly a tenth of a still frame.
void Screen::SortByLayer() {
  constexpr int fewLayers = 64;
  const auto layerOf = [](const Item& item) { return item.surface.layer; };
  if (items.empty()) {
    return;
  }
  const auto [lowest, highest] = std::ranges::minmax_element(items, {}, layerOf);
  const int low = lowest->surface.layer;
  if (highest->surface.layer - low >= fewLayers) {
    std::ranges::stable_sort(items, {}, layerOf);
    return;
  }
  std::array<std::size_t, fewLayers + 1> starts{};
  for (const Item& item : items) {
    ++starts[static_cast<std::size_t>(item.surface.layer - low) + 1];
  }
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<Item> sorted(items.size());
  for (Item& item : items) {
    sorted[starts[static_cast<std::size_t>(item.surface.layer - low)]++] = item;
  }
  items = std::move(sorted);
}

bool Screen::HidesAllBehind(const Item& item) const {
  const Surface& surface = item.surface;
  const Rect covered = surface.toCanvas.BoundsOf(surface.rect).Intersection(surface.clip);
  return covered == whole && surface.alpha >= 1 && surface.toCanvas.IsUpright() && item.graphic->IsOpaque();
}

// What moves behind a backdrop is left out, so that it does not cause frames that look like the last.
std::span<const Screen::Item> Screen::Unhidden() const {
  const auto backdrop =
      std::find_if(items.rbegin(), items.rend(), [this](const Item& item) { return HidesAllBehind(item); });
  return {backdrop != items.rend() ? std::prev(backdrop.base()) : items.begin(), items.end()};
}

}  // namespace engine
