#pragma once

#include <glm/ext/vector_float3.hpp>

#include <optional>

#include "engine/scene/Object.hpp"

namespace engine {

using Vec3 = glm::vec3;

// Depth grows away from the viewer.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

// Looks straight at the scene from where its object stands.
class Camera final : public Component {
 public:
  using Component::Component;

  float depth = -10;

  // The first active camera, or null.
  static Camera* Main(SceneTree& tree);

  Ray ScreenPointToRay(Vec2 point) const { return {{Owner().ToWorld()(point), depth}}; }
};

// Stops the rays that meet its object's rectangle.
class Collider final : public Component {
 public:
  using Component::Component;

  float depth = 0;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec2 textureCoord;
};

// The nearest active collider along `ray`.
std::optional<RaycastHit> Raycast(SceneTree& tree, const Ray& ray, float maxDistance);

}  // namespace engine
