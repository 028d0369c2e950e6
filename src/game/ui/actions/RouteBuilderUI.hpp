#pragma once

#include <functional>
#include <string>

#include "engine/ui/Control.hpp"
#include "engine/ui/Text.hpp"
#include "game/world/Node.hpp"

namespace game {

// The path that the player draws from a laboratory, one region at a time, for a new route or in place of an
// old one. Building lasts as long as this component's layer is shown, and changes nothing in the world.
class RouteBuilderUI final : public GameComponent {
 public:
  struct View {
    engine::Text& instruction;
    engine::Button& confirmButton;
    engine::Button& undoButton;
    engine::Button& exitButton;
    Object& undoFace;
    Object& quitFace;      // Takes the undo face's place when there is nothing left to undo.
    Object& pathControls;  // Put away while the path's bill is up, which they would only peep out from.
  };

  RouteBuilderUI(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  // The name of the tutorial that is running; empty for none.
  std::function<std::string()> runningTutorial = [] { return std::string(); };

  Ref<Object> labManagementCanvas;  // Put away while building, to leave the map clear.

  const NodePath& NewRouteNodes() const { return newRouteNodes; }
  Node* PathEnd() const { return newRouteNodes.empty() ? nullptr : newRouteNodes.back(); }
  bool IsOnPath(const Node& node) const;

  // Whether the path may go on to this node, over land or by sea.
  bool Offers(const Node& node) const;

  // While locked, the path stays as it is.
  void SetLocked(bool value);

  void AddNode(Object& newNodeObj);
  void RemoveLastNode();
  void ExitBuilding();

  // Enables the controls. The route tutorials overrule the path: they accept one destination, and do not
  // let the player leave.
  void TutorialUpdateButtons();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override { TutorialUpdateButtons(); }
  void OnDisable() override;

  void CrossSeaTowards(Node& coast);
  void OnPathChanged();
  void ShowPathRibbons(bool inUse) const;
  void ShowLabManagement(bool shown);
  const char* InstructionTerm() const;
  Region* EndRegion() const;

  RegionVariable& currentRegion = shared.selectedRegion;
  RouteVariable& reroutingRoute = shared.reroutingRoute;
  BoolVariable& seaRoutesEnabled = shared.seaRoutesEnabled;
  VoidEvent& updateRouteUI = shared.updateRouteUI;
  ObjectEvent& addNodeToRoute = shared.addNodeToRoute;
  BoolEvent& openRegionCanvas = shared.openRegionCanvas;

  View view;
  NodePath newRouteNodes;
  Ref<Region> startingRegion;
  bool canConfirm = false;
  bool locked = false;
};

}  // namespace game
