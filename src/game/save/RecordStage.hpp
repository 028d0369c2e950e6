#pragma once

#include <algorithm>

#include "core/Log.hpp"
#include "game/save/SaveStage.hpp"

namespace game {

template <class Record>
struct RecordList {
  std::vector<Record> records;

  static void Fields(auto& self, auto field) { field("records", self.records); }
};

// A stage that keeps one record for each of some components that the scene is built with, and on load offers
// every record to each of them until one takes it.
template <class Target, class Record>
class RecordStage : public SaveStage {
 public:
  // The words in which the stage's log lines differ.
  struct Wording {
    std::string_view origin;
    std::string_view target;
    std::string_view save;
    std::string_view records;
  };

  RecordStage(Object& owner, std::string_view fileName, const Wording& wording)
      : SaveStage(owner, fileName), wording(wording) {}

  bool SaveAll() final {
    RecordList<Record> list;
    for (const Target* target : Targets()) {
      list.records.push_back(RecordOf(*target));
    }
    if (list.records.empty()) {
      return Skip(fmt::format("No {} found to save.", wording.target));
    }
    if (!Write(list)) {
      return false;
    }
    core::LogInfo("[{}] Saved {} {} to {}", wording.origin, list.records.size(), wording.records,
                  path.string());
    return true;
  }

  bool LoadAll() final {
    if (!FileExists()) {
      return Skip(fmt::format("No {} found at {}", wording.save, path.string()));
    }
    auto records = SaveIO::ReadEach<Record>(path, "records");
    if (!records || records->empty()) {
      return Skip(fmt::format("Save parsed but found no {}.", wording.records));
    }
    const std::vector<Target*> targets = Targets();
    if (targets.empty()) {
      return Skip(fmt::format("No {} found to apply loaded state.", wording.target));
    }
    for (std::size_t place = 0; place < records->size(); ++place) {
      if (std::optional<Record>& record = (*records)[place]) {
        HoldWithinRules(*record, fmt::format("{}: records[{}]", path.string(), place));
      }
    }
    const auto applied = std::ranges::count_if(*records, [&](const std::optional<Record>& record) {
      return record && std::ranges::any_of(targets, [&](Target* target) { return Offer(*target, *record); });
    });
    core::LogInfo("[{}] Applied {}/{} {}.", wording.origin, applied, records->size(), wording.records);
    return true;
  }

 protected:
  // Those of `listed` that still exist or, failing any, all in the scene.
  std::vector<Target*> ListedOrFound(const std::vector<Ref<Target>>& listed) const {
    std::vector<Target*> targets(listed.begin(), listed.end());
    std::erase(targets, nullptr);
    return targets.empty() ? Tree().Top().template GetAllBelow<Target>() : targets;
  }

 private:
  virtual std::vector<Target*> Targets() const = 0;
  virtual Record RecordOf(const Target& target) const = 0;
  virtual bool Offer(Target& target, const Record& record) const = 0;

  // Brings what a record holds within what the rules allow; `place` names the record in messages.
  virtual void HoldWithinRules(Record& /*record*/, std::string_view /*place*/) const {}

  bool Skip(std::string_view reason) const {
    core::LogWarning("[{}] {}", wording.origin, reason);
    return false;
  }

  Wording wording;
};

}  // namespace game
