/*
 * Finds rows of a level's tables by scanning them for a key.
 */
#include "engine/LevelTables.h"

#include <algorithm>

namespace brindlemark {
namespace {

// The result points into the vector, so it holds only until that vector changes. Among rows with
// the same key, the first wins.
template <class Row, class Key, class Column>
const Row* findRow(const std::vector<Row>& rows, const Key& key, Column column) {
    const auto found = std::ranges::find(rows, key, column);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const LevelTables::Scene* LevelTables::scene(std::string_view label) const {
    return findRow(scenes, label, &Scene::label);
}

const LevelTables::Item* LevelTables::item(int frame) const {
    return findRow(items, frame, &Item::frame);
}

const LevelTables::SceneWideHint* LevelTables::sceneWideHint(std::string_view room) const {
    return findRow(sceneWideHints, room, &SceneWideHint::room);
}

}  // namespace brindlemark
