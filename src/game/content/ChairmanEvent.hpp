#pragma once

#include <string>
#include <vector>

#include "game/content/TitledRecord.hpp"

namespace game {

class Region;
struct EventResponse;

// A story put to the player in a dialog, with the responses on offer.
class ChairmanEvent : public TitledRecord {
 public:
  // What a response's effect acts on.
  enum class Parameter {
    NONE,
    MONEY,
    LOYALTY,
    CONTROL,
    SEVERITY_POLICE,
    SEVERITY_CARTEL,
    AFFINITY_MOBSTER,
    AFFINITY_SCHEMER,
    AFFINITY_SUBTERFUGE,
    PERSONALITY_MOBSTER,
    PERSONALITY_SCHEMER,
    PERSONALITY_SUBTERFUGE,
    DESTROY_ROUTE,
    DESTROY_LAB,
    PRODUCTION,
    DEMAND,
    PASSIVE_EFFECT,
  };

  // Which of a region's severities the event is measured against; GENERAL takes the mean of the two.
  enum class EventNature { POLICE, CARTEL, GENERAL };

  enum class EventPersonality { ANY, CAPITALIST, SCHEMER, SUBTERFUGE };

  ChairmanEvent() = default;

  std::string event_title;  // As authored. Follow-up links and the tutorial find the event by it.
  std::string event_desc;
  std::string img_path;  // The foreground picture set; empty keeps the picture on show.
  std::string background_path;
  EventNature nature = EventNature::GENERAL;
  EventPersonality personality = EventPersonality::ANY;
  float minSeverity = 0;
  std::vector<EventResponse> responses;

  std::string textAssetPath;
  engine::Ref<Region> targetRegion;  // Set by whoever raises the event.

  static void Fields(auto& self, auto field) {
    field("event_title", self.event_title);
    field("event_desc", self.event_desc);
    field("img_path", self.img_path);
    field("background_path", self.background_path);
    field("nature", self.nature);
    field("personality", self.personality);
    field("minSeverity", self.minSeverity);
    field("responses", self.responses);
  }

  virtual bool IsChained() const { return false; }
  virtual bool IsDated() const { return false; }

  bool HasEffect(Parameter parameter) const;
  bool RequiresLab() const { return HasEffect(Parameter::DESTROY_LAB) || HasEffect(Parameter::PRODUCTION); }
  bool RequiresRoute() const { return HasEffect(Parameter::DESTROY_ROUTE); }

  std::string BaseLocID() const override;

  // Options are numbered from 1.
  std::string ResponseKey(int option) const;
  std::string GetLocalizedResponseDesc(const engine::Terms& terms, int option) const;
};

// One change that a response makes. For PASSIVE_EFFECT the value is an index into the passive effects.
struct ResponseEffect {
  ChairmanEvent::Parameter parameter = ChairmanEvent::Parameter::NONE;
  float value = 0;

  static void Fields(auto& self, auto field) {
    field("parameter", self.parameter);
    field("value", self.value);
  }
};

// One answer to an event. Its effects are applied in order.
struct EventResponse {
  std::string response_desc;
  std::vector<ResponseEffect> effects;

  static void Fields(auto& self, auto field) {
    field("response_desc", self.response_desc);
    field("effects", self.effects);
  }

  bool HasEffect(ChairmanEvent::Parameter parameter) const;
};

}  // namespace game
