#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Json.hpp"
#include "engine/services/Resources.hpp"

namespace engine {

using StageAction = std::function<void()>;

// One step of a tutorial. It ends on a tap if it names controls to tap, on a signal if it awaits one, and
// otherwise once its text is read; with no text either, it ends as soon as its actions have run.
// Objects are named by paths such as "Top Bar/Money", each piece of which lies somewhere below the last.
struct Stage {
  std::string name;
  std::vector<StageAction> actions;  // Run as the stage is entered.
  std::string text;                  // A term.
  std::vector<std::string> show;     // Lit, to be looked at.
  std::vector<std::string> allow;    // Lit and in working order, but of no consequence to the stage.
  std::vector<std::string> tap;      // The control to tap, then any others that come to the same.
  std::vector<std::string> clear;    // Left dim, but the card keeps off them, as its text speaks of them.
  std::string aside;                 // Steps aside while the stage shows, to leave its card room.
  std::string await;
  int times = 1;  // How often the awaited signal must come.

  static Stage Doing(std::string name, StageAction action);
  bool AwaitsDeed() const { return !tap.empty() || !await.empty(); }
};

struct Tutorial {
  std::string name;
  std::string heading;  // A term.
  std::string next;     // The tutorial that follows this one, if any.
  std::vector<Stage> stages;
};

// The actions and signals that a game offers to its tutorial files. An action is made from its entry in the
// file, where it finds its argument under "with".
struct TutorialVocabulary {
  std::map<std::string, std::function<StageAction(const core::JsonValue& entry)>> actions;
  std::set<std::string> signals;
};

// Throws an Error that names the file and the place.
Tutorial ParseTutorial(const TextAsset& file, const TutorialVocabulary& vocabulary);
// A file that cannot be read as a tutorial is logged and left out.
std::vector<Tutorial> LoadTutorials(const std::vector<TextAsset>& files,
                                    const TutorialVocabulary& vocabulary);

}  // namespace engine
