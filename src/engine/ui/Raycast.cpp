/*
 * Picks the camera to look through and finds what a ray meets. Colliders are flat rectangles of
 * constant depth, so each is tested by meeting its plane first and then looking the point up in
 * its object's own rectangle.
 */
#include "engine/ui/Raycast.hpp"

#include <algorithm>

#include "engine/scene/SceneTree.hpp"

namespace engine {

Camera* Camera::Main(SceneTree& tree) {
  const std::vector<Camera*> cameras = tree.Top().GetAllBelow<Camera>();
  const auto first = std::ranges::find_if(cameras, &Camera::IsActive);
  return first != cameras.end() ? *first : nullptr;
}

std::optional<RaycastHit> Raycast(SceneTree& tree, const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : tree.Top().GetAllBelow<Collider>()) {
    // Counted in lengths of `direction`: from depth -10 to a collider at 0, with a z of 1, it is
    // 10.
    const float distance = (collider->depth - ray.origin.z) / ray.direction.z;
    const Vec3 point = ray.origin + ray.direction * distance;
    const Vec2 local = collider->Owner().ToWorld().Inverse()(point);
    const Rect rect = collider->Owner().LocalRect();
    if (collider->IsActive() && distance >= 0 && distance <= maxDistance && rect.Contains(local)) {
      nearest = {collider, point, rect.ShareOf(local)};
      // Each hit shortens the reach, so a later collider wins only if it is as near or nearer.
      maxDistance = distance;
    }
  }
  return nearest;
}

}  // namespace engine
