#pragma once

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Region;

// Something built during play, and saved as an entry of a few lines of text.
class IRuntimeSaveable {
 public:
  virtual ~IRuntimeSaveable() = default;

  virtual void OnSave(std::ostream& writer) const = 0;

  // Reads a whole entry into a fresh copy and puts it in its place in the world. An entry that cannot be
  // rebuilt throws an Error before anything is changed; the caller then destroys the copy.
  virtual void OnLoad(std::istream& reader) = 0;
};

// An entry is a record of lines, and writing and reading both follow the one list of them:
//
//   static void Fields(auto& self, auto line) {
//     line(self.origin);          // a record of lines, in its own order
//     line("Key", self.text);     // "Key:text"
//     line(self.production);      // a number on a line of its own
//     line(self.nodes);           // a line each, to the end of the entry
//   }
class EntryWriter {
 public:
  explicit EntryWriter(std::ostream& writer) : writer(writer) {}

  void operator()(std::string_view key, const std::string& text) const;
  void operator()(float number) const;
  void operator()(const std::vector<std::string>& lines) const;

  template <class Record>
  requires requires(const Record& record, EntryWriter line) { Record::Fields(record, line); }
  void operator()(const Record& record) const { Record::Fields(record, *this); }

 private:
  std::ostream& writer;
};

class EntryReader {
 public:
  explicit EntryReader(std::istream& reader) : reader(reader) {}

  // A line that is missing or has another key gives an empty text.
  void operator()(std::string_view key, std::string& text) const;

  // Takes either decimal separator, since the device's number format may have changed since the save. A line
  // that is missing or holds no number leaves the number as it was.
  void operator()(float& number) const;

  void operator()(std::vector<std::string>& lines) const;

  template <class Record>
  requires requires(Record& record, EntryReader line) { Record::Fields(record, line); }
  void operator()(Record& record) const { Record::Fields(record, *this); }

 private:
  std::istream& reader;
};

// The two lines with which every entry begins, and the regions that they name.
class RuntimeSaveableHelper {
 public:
  struct Header {
    std::string prefabType;
    std::string regionId;

    static void Fields(auto& self, auto line) {
      line(PrefabKey, self.prefabType);
      line(RegionKey, self.regionId);
    }
  };

  static constexpr std::string_view PrefabKey = "PrefabType";
  static constexpr std::string_view RegionKey = "RegionId";

  static void WriteHeader(std::ostream& writer, std::string_view prefabType, std::string_view regionId) {
    Write(writer, Header{std::string(prefabType), std::string(regionId)});
  }

  // A line that is missing or has another key gives an empty text.
  static Header ReadHeader(std::istream& reader) { return Read<Header>(reader); }

  // What follows the header: a record of lines, as the comment above `EntryWriter` shows.
  template <class Record>
  static void Write(std::ostream& writer, const Record& entry) {
    EntryWriter{writer}(entry);
  }

  // Fields whose lines are missing keep the values that `entry` holds.
  template <class Record>
  static Record Read(std::istream& reader, Record entry = {}) {
    EntryReader{reader}(entry);
    return entry;
  }

  // The region that the header names; throws an Error when there is none.
  static Region& RegionOf(const Header& header);

  // The same for a laboratory of either kind: the region must not have one yet.
  static Region& VacantRegionOf(const Header& header);
};

}  // namespace game
