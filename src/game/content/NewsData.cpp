/*
 * Loads the headlines from one JSON file and makes their keys: index 4 gives "NEWS_004".
 */
#include "game/content/NewsData.hpp"

#include "game/content/LoadRecords.hpp"
#include "game/content/RecordKeys.hpp"

namespace game {

NewsData NewsData::Load(const engine::Resources& resources) {
  return LoadRecord<NewsData>(resources, newsDataPath);
}

std::string NewsData::HeadlineKey(int index) {
  return IndexedKey("NEWS_", index);
}

}  // namespace game
