/*
 * Grows and shrinks a path of nodes that starts at a laboratory. Enabling the layer seeds the
 * path, addNodeToRoute extends it and undo shortens it; each of these ends in OnPathChanged, which
 * brings the selection, ribbons, buttons and instruction into line and raises updateRouteUI for
 * the other views. AddNode and RemoveLastNode settle canConfirm before that call, since the
 * instruction and the confirm button read it.
 */
#include "game/ui/actions/RouteBuilderUI.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/NodeMap.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

struct RouteLesson {
  std::string_view tutorial;
  std::string_view destination;
};

constexpr std::string_view routeLessonOrigin = "Central Africa";
constexpr std::array routeLessons{
    RouteLesson{"Tutorial Route", "Gulf Region"},
    RouteLesson{"Tutorial Reroute 3", "West Africa"},
};

// A region can take a new route if it has neither a laboratory nor an incoming route. A null
// region, which is what a node at sea gives, cannot.
bool AwaitsSupply(const Region* region) {
  return region != nullptr && !region->regionLab && LabGroupRegistrar::GetIncomingRoute(*region) == nullptr;
}

}  // namespace

bool RouteBuilderUI::IsOnPath(const Node& node) const {
  return std::ranges::count(newRouteNodes, &node) > 0;
}

bool RouteBuilderUI::Offers(const Node& node) const {
  const Node* end = PathEnd();
  if (end == nullptr || IsOnPath(node)) {
    return false;
  }
  // A node is offered over a direct link, or between two coasts once sea routes are enabled. Nodes
  // already on the path were turned down above, so a path never loops.
  return node.LeadsTo(*end) ||
         (seaRoutesEnabled.Value() && end->HasSeaConnections() && node.HasSeaConnections());
}

void RouteBuilderUI::SetLocked(bool value) {
  locked = value;
  view.pathControls.SetActive(!value);
}

void RouteBuilderUI::AddNode(Object& newNodeObj) {
  Node& node = *newNodeObj.Get<Node>();
  if (locked || !Offers(node)) {
    return;
  }
  // An offered node without a direct link from the end is reached by sea, so the nodes of the
  // crossing join the path ahead of it.
  if (!PathEnd()->LeadsTo(node)) {
    CrossSeaTowards(node);
  }
  newRouteNodes.push_back(&node);
  canConfirm = AwaitsSupply(EndRegion());
  OnPathChanged();
}

void RouteBuilderUI::RemoveLastNode() {
  if (locked) {
    return;
  }
  // With nothing left to undo, the same button leaves the builder.
  if (Hops(newRouteNodes) == 0) {
    ExitBuilding();
    return;
  }
  // The ribbons are looked up from the path, so they are put out while the last node is still on
  // it. After the pop its connection could no longer be found. Undo takes one node at a time, so
  // it can stop in the middle of a sea crossing.
  ShowPathRibbons(false);
  newRouteNodes.pop_back();

  // Looser than the rule for going forward: only the laboratory's own routes are in the way.
  canConfirm =
      Hops(newRouteNodes) > 0 && EndRegion() != nullptr && !startingRegion->HasRouteToNode(*PathEnd());
  OnPathChanged();
}

void RouteBuilderUI::ExitBuilding() {
  // Selecting the laboratory again makes the clearing that follows a change, even from a path that ends at
  // sea.
  currentRegion.SetSilently(startingRegion);
  openRegionCanvas.Raise(false);
  reroutingRoute.Set(nullptr);
}

void RouteBuilderUI::TutorialUpdateButtons() {
  const auto* lesson = std::ranges::find(routeLessons, runningTutorial(), &RouteLesson::tutorial);
  const bool inLesson = lesson != routeLessons.end();
  const auto endsIn = [end = EndRegion()](std::string_view name) {
    return end != nullptr && end->RegionName() == name;
  };
  // In "Tutorial Route" the player can confirm only at "Gulf Region", whatever canConfirm says,
  // and cannot undo while the path ends in "Central Africa". Update repeats this, as the running
  // tutorial can change without the path changing.
  view.confirmButton.SetInteractable(inLesson ? endsIn(lesson->destination) : canConfirm);
  view.undoButton.SetInteractable(!inLesson || !endsIn(routeLessonOrigin));
  view.exitButton.SetInteractable(!inLesson);
}

void RouteBuilderUI::OnCreate() {
  Listen(addNodeToRoute, &RouteBuilderUI::AddNode);
}

void RouteBuilderUI::OnEnable() {
  const Route* old = reroutingRoute.Value();
  // Read before OnPathChanged, which moves the selection to the end of the path. Rerouting starts
  // from the old route's whole path, a new route from the laboratory's node alone.
  startingRegion = old != nullptr ? old->Origin() : currentRegion.Value().Get();
  newRouteNodes.clear();
  if (old != nullptr) {
    newRouteNodes = old->NodeList();
  } else if (startingRegion) {
    newRouteNodes.push_back(&startingRegion->node);
  }
  SetLocked(false);
  // The path as seeded is either the old route or no route at all, so there is nothing to confirm
  // yet.
  canConfirm = false;
  NodeMap::UnfocusAllConnections();
  ShowLabManagement(false);
  OnPathChanged();
}

void RouteBuilderUI::OnDisable() {
  // Needs the path, so it comes before the clearing.
  ShowPathRibbons(false);
  ShowLabManagement(true);
  newRouteNodes.clear();
}

void RouteBuilderUI::CrossSeaTowards(Node& coast) {
  std::ranges::copy(NodeMap::SeaCrossing(*PathEnd(), coast), std::back_inserter(newRouteNodes));
}

void RouteBuilderUI::OnPathChanged() {
  currentRegion.SetSilently(EndRegion());
  ShowPathRibbons(true);
  view.undoFace.SetActive(Hops(newRouteNodes) > 0);
  view.quitFace.SetActive(Hops(newRouteNodes) == 0);
  view.instruction.SetTerm(InstructionTerm());
  TutorialUpdateButtons();
  updateRouteUI.Raise();
}

void RouteBuilderUI::ShowPathRibbons(bool inUse) const {
  for (ConnectionRibbon* ribbon : NodeMap::GetRouteConnections(newRouteNodes)) {
    ribbon->ShowBuilderUsage(inUse);
    if (inUse) {
      ribbon->SetFocused();
    }
  }
}

void RouteBuilderUI::ShowLabManagement(bool shown) {
  if (labManagementCanvas) {
    labManagementCanvas->SetActive(shown);
  }
}

const char* RouteBuilderUI::InstructionTerm() const {
  if (canConfirm) {
    return "ROUTE_BUILDER_READY";
  }
  if (Hops(newRouteNodes) == 0) {
    return "ROUTE_BUILDER_START";
  }
  // The old route's own destination already counts as supplied, so it is told apart here before
  // the general answer below.
  if (const Route* old = reroutingRoute.Value(); old != nullptr && old->Destination() == EndRegion()) {
    return "ROUTE_BUILDER_REROUTE";
  }
  return EndRegion() != nullptr ? "ROUTE_BUILDER_SUPPLIED" : "ROUTE_BUILDER_AT_SEA";
}

Region* RouteBuilderUI::EndRegion() const {
  return PathEnd() != nullptr ? PathEnd()->GetRegion() : nullptr;
}

}  // namespace game
