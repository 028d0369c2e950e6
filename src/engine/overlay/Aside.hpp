#pragma once

#include "engine/scene/Object.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

// Moves what a stage names to stand aside to the right, as far as it must to leave room on its left and as
// far as the screen allows, and puts it back where it was placed once the stage is over or it is put away.
class Aside {
 public:
  // Puts back what stood aside before.
  void Take(Object* object);
  void Release() { Take(nullptr); }

  const Object* Taken() const { return object; }
  // Where it stands now, or an empty rectangle.
  Rect Bounds() const;

  // A share of the way towards the place that leaves `room` free on its left, `margin` off the screen's edge.
  void Glide(float room, float margin, const Rect& screen, float share);
  bool Arrived() const;

 private:
  float Goal(float room, float margin, const Rect& screen) const;

  Ref<Object> object;
  Vec2 home;
  float shift = 0;  // On the canvas.
  float goal = 0;
};

}  // namespace engine
