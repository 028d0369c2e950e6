#pragma once

#include "game/state/GameComponent.hpp"

// What the world tells the map that draws it. All of these are optional: the rules run the same without them.

namespace game {

class Node;

enum class LabIcon { None, Laboratory, LocalLaboratory };

// Shows what stands in a region. Attach it as the region's `labIcon`; it is told again every tick.
class RegionMarker : public GameComponent {
 public:
  using GameComponent::GameComponent;

  virtual void ShowLabIcon(LabIcon icon) = 0;
};

// Shows what has just happened in a region. Attach it as the region's `regionParticleSystem`.
class RegionParticles : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // The police or the cartel severity has moved into another band.
  virtual void OnPoliceSeverityChange(Region& region, bool isPolice, bool hasIncreased) = 0;

  // A region has been secured.
  virtual void OnControlChange() = 0;
};

// The ribbon for the step from one node to another, in that direction only. The node map finds every ribbon
// that is built with the scene.
class ConnectionRibbon : public GameComponent {
 public:
  ConnectionRibbon(Object& owner, Node& origin, Node& dest)
      : GameComponent(owner), origin(&origin), dest(&dest) {}

  Node& Origin() const { return *origin; }
  Node& Dest() const { return *dest; }

  // Each route along the ribbon holds one usage: an inactive one while it is paused.
  virtual void IncreaseActiveUsage() = 0;
  virtual void DecreaseActiveUsage() = 0;
  virtual void IncreaseInactiveUsage() = 0;
  virtual void DecreaseInactiveUsage() = 0;

  virtual void ShowBuilderUsage(bool inUse) = 0;
  virtual void SetFocused() = 0;
  virtual void SetUnfocused() = 0;

  // How long the map draws it. A ribbon that is not drawn has no length.
  virtual float DrawnLength() { return 0; }

  // Makes the plane of a route that begins with this ribbon, flying between the two anchors. The route
  // destroys the returned object when it ends.
  virtual Object& AddPlane(Object& start, Object& end) = 0;

 protected:
  void Join(Node& newOrigin, Node& newDest) {
    origin = &newOrigin;
    dest = &newDest;
  }

 private:
  Node* origin;
  Node* dest;
};

}  // namespace game
