/*
 * Turns JSON files into tutorials whose actions are ready to run. Control goes down from file to
 * tutorial to stage to action, and the game's vocabulary goes with it, so that unknown actions and
 * signals come to light on loading rather than in play. An error at any depth abandons the file it
 * is in, and LoadTutorials goes on to the next.
 */
#include "engine/overlay/Tutorial.hpp"

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "core/Record.hpp"

namespace engine {
namespace {

template <class T>
void ReadIfPresent(const core::JsonValue& json, std::string_view key, T& field) {
  // An absent key leaves the field as it was, so the defaults of the struct hold, such as 1 for
  // times.
  if (const auto member = json.Find(key)) {
    core::ReadJson(*member, field);
  }
}

StageAction ParseAction(const core::JsonValue& entry, const TutorialVocabulary& vocabulary) {
  const auto known = vocabulary.actions.find(entry["do"].AsString());
  if (known == vocabulary.actions.end()) {
    entry["do"].Fail("there is no such action");
  }
  // This calls the maker, not the action: what it returns runs when the stage is entered.
  return known->second(entry);
}

Stage ParseStage(const core::JsonValue& json, const TutorialVocabulary& vocabulary) {
  Stage stage;
  stage.name = json["name"].AsString();
  ReadIfPresent(json, "text", stage.text);
  ReadIfPresent(json, "show", stage.show);
  ReadIfPresent(json, "allow", stage.allow);
  ReadIfPresent(json, "tap", stage.tap);
  ReadIfPresent(json, "clear", stage.clear);
  ReadIfPresent(json, "aside", stage.aside);
  ReadIfPresent(json, "await", stage.await);
  ReadIfPresent(json, "times", stage.times);
  if (!stage.await.empty() && !vocabulary.signals.contains(stage.await)) {
    json["await"].Fail("there is no such signal");
  }
  // Both tap and await must have been read by now, as AwaitsDeed looks at the two of them.
  if (stage.AwaitsDeed() && stage.text.empty()) {
    json.Fail("a stage that waits needs a text");
  }
  if (const auto actions = json.Find("actions")) {
    for (const core::JsonValue& entry : actions->Items()) {
      stage.actions.push_back(ParseAction(entry, vocabulary));
    }
  }
  return stage;
}

}  // namespace

Stage Stage::Doing(std::string name, StageAction action) {
  Stage stage;
  stage.name = std::move(name);
  stage.actions.push_back(std::move(action));
  return stage;
}

Tutorial ParseTutorial(const TextAsset& file, const TutorialVocabulary& vocabulary) {
  const auto json = core::JsonValue::Parse(file.text, file.source);
  Tutorial tutorial;
  tutorial.name = json["name"].AsString();
  tutorial.heading = json["heading"].AsString();
  ReadIfPresent(json, "next", tutorial.next);
  for (const core::JsonValue& stage : json["stages"].Items()) {
    tutorial.stages.push_back(ParseStage(stage, vocabulary));
  }
  return tutorial;
}

std::vector<Tutorial> LoadTutorials(const std::vector<TextAsset>& files,
                                    const TutorialVocabulary& vocabulary) {
  std::vector<Tutorial> tutorials;
  for (const TextAsset& file : files) {
    // The try stands inside the loop, so one bad stage costs its whole tutorial but no other file.
    // Errors of other types pass through to the caller.
    try {
      tutorials.push_back(ParseTutorial(file, vocabulary));
    } catch (const core::Error& failure) {
      core::LogError("{}", failure.what());
    }
  }
  return tutorials;
}

}  // namespace engine
