#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

// Something that reads outside input. It may refuse an input, but whatever it lets escape is a finding.
class Target {
 public:
  virtual ~Target() = default;

  // Sound inputs for the fuzzer to start from.
  virtual std::vector<std::string> Samples() = 0;
  virtual void Read(std::string_view input) = 0;
};

// One file of a saved game, with the others intact, through Continue and some play.
std::unique_ptr<Target> SaveFileTarget(std::string_view fileName);

// A text as every kind of content record.
std::unique_ptr<Target> RecordTarget();

// A text as every kind of table, imported and exported again.
std::unique_ptr<Target> TableTarget();

}  // namespace soak
