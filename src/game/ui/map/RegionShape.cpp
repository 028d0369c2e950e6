/*
 * Draws one region from a mesh of tiles textured with a distance field, and decides which points
 * belong to it. The mesh is built once, around the land's centre; each draw refreshes only its
 * vertex colours and the material, whose widths depend on the zoom. Hit tests add the centre back,
 * because the layout's outlines are in map coordinates. While an event is open the look is a
 * stored copy instead of the live fields.
 */
#include "game/ui/map/RegionShape.hpp"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

#include "engine/scene/Object.hpp"
#include "engine/ui/Painter.hpp"
#include "game/state/Shared.hpp"
#include "game/ui/map/MapMark.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {
namespace {

constexpr float borderWidth = 1.8F;
constexpr float outlineWidth = 4;
constexpr float rimWidth = 3.9F;  // The distance field ends at 4.
constexpr float rimOpacity = 0.72F;
constexpr float stripePeriod = 18;
constexpr Vec2 acrossStripes{0.7071F, -0.7071F};
constexpr float thumbReach = 30;

std::array<float, 4> Channels(core::Color color) {
  return {color.r, color.g, color.b, color.a};
}

}  // namespace

// The land is looked up through the member because the parameter has been moved from by then. The
// shared layout has to be kept, since `land` refers into it.
RegionShape::RegionShape(Object& owner, std::shared_ptr<const MapLayout> layout, const std::string& region)
    : Graphic(owner), layout(std::move(layout)), land(this->layout->LandOf(region)) {
  color = land.color;
  blocksTouches = true;
  owner.placement = {.position = land.rect.Center(), .size = land.rect.Size()};
  for (const core::Rect& tile : land.tiles) {
    // A tile takes the same share of the texture area as of the land: one that starts halfway
    // across the land starts halfway across `uv`.
    const core::Rect uv{land.uv.At(land.rect.ShareOf(tile.min)), land.uv.At(land.rect.ShareOf(tile.max))};
    mesh.AddRect(tile.Moved(-land.rect.Center()), uv, {});
  }
}

void RegionShape::SetOutlined(bool value) {
  if (std::exchange(outlined, value) == value) {
    return;
  }
  Object& sheet = *Owner().Parent();
  // Goes through all outlined shapes under the sheet, not just this one, so clearing one outline
  // attaches the remaining ones afresh.
  for (const RegionShape* shape : sheet.GetAllBelow<RegionShape>()) {
    if (shape->outlined) {
      shape->Owner().SetParent(sheet);
    }
  }
}

void RegionShape::Draw(engine::Painter& painter) {
  const auto [fill, extra] = heldLook.value_or(CurrentLook());
  for (engine::Vertex& vertex : mesh.vertices) {
    vertex.color = fill;
    vertex.extra = extra;
  }
  painter.DrawMesh(mesh, MaterialFor(painter));
}

bool RegionShape::Covers(Vec2 point, const core::Rect& rect) {
  // Dividing by the scale keeps the margin constant in world units: at scale 2 it is 15 local
  // units. Asking for the nearest land gives a touch between two regions to one of them, though
  // both margins may hold it.
  const float reach = thumbReach / Owner().ToWorld().xAxis.x;
  return rect.Inset(-reach).Contains(point) && layout->LandNear(point + land.rect.Center(), reach) == &land;
}

// Its land and the border around it, which an outline makes broader.
bool RegionShape::Shows(Vec2 point, const core::Rect& rect) {
  const float zoom = Owner().ToWorld().xAxis.x;
  const float halfBorder = (outlined ? outlineWidth : borderWidth) / 2 * MarkScaleAt(zoom) / zoom;
  // The distance is negative inside, so one comparison takes in the interior and the outer half of
  // the border.
  return rect.Inset(-halfBorder).Contains(point) && land.DistanceTo(point + land.rect.Center()) <= halfBorder;
}

// Behind an event the pulse and the stripes cannot be made out, and would only keep the screen redrawing.
void RegionShape::OnCreate() {
  Shared& shared = Service<Shared>();
  Listen(shared.eventOpen.changed, [this, &shared] {
    // CurrentLook reads the live fields, so the copy keeps the pulse and stripes as they were when
    // the event opened.
    heldLook = shared.eventOpen.Value() ? std::optional(CurrentLook()) : std::nullopt;
  });
  // The end of the game releases the look without waiting for the event to close.
  for (VoidEvent* ending : {&shared.winEvent, &shared.loseEvent}) {
    Listen(*ending, [this] { heldLook.reset(); });
  }
}

RegionShape::Look RegionShape::CurrentLook() const {
  // Only the fraction of the offset matters to a repeating pattern, and it fits a colour channel:
  // 2.25 becomes 0.25 and -0.25 becomes 0.75.
  const core::Color extra{stripeOffset - std::floor(stripeOffset), striped ? 1.0F : 0.0F, controlRim, 0};
  return {color.ToBytes(), extra.ToBytes()};
}

engine::Material RegionShape::MaterialFor(const engine::Painter& painter) const {
  const float zoom = painter.ToCanvas().xAxis.x;
  const float pixelsPerMarkUnit = painter.PixelsPerUnit() * MarkScaleAt(zoom);
  const float halfBorder = (outlined ? outlineWidth : borderWidth) / 2 * pixelsPerMarkUnit;
  // The dot product of this vector with a canvas position counts stripe periods. At zoom 4 a
  // period is 18 * 4 * 0.5 = 36 units, so stripes widen more slowly than the land.
  const Vec2 stripes = acrossStripes / (stripePeriod * zoom * MarkScaleAt(zoom));
  // Measured from the parent, so the stripes move with the map and run on unbroken between shapes
  // that share that parent.
  const float firstStripe = -glm::dot(Owner().Parent()->WorldPosition(), stripes);
  return {shader,
          field,
          {{"scale", {painter.PixelsPerUnit(), halfBorder, rimWidth * pixelsPerMarkUnit}},
           {"stripes", {stripes.x, stripes.y, firstStripe, stripePeriod * pixelsPerMarkUnit}},
           {"borderColor", Channels(outlined ? palette::cream : palette::border)},
           {"rimColor", Channels(palette::controlled.WithAlpha(rimOpacity))}}};
}

}  // namespace game
