// The record of one level, shared with the shell, and the fields that are kept in it.
#pragma once

#include <vector>

#include "engine/Components.h"
#include "engine/state/RecordField.h"

namespace brindlemark {

class LevelRecord {
public:
    explicit LevelRecord(HostLink& shell) : shell_(shell) {}

    Map data() const { return data_; }
    /// Whether there is a game to continue.
    bool hasProgress() const { return data_.has("saved"); }
    /// Every entry to a scene marks the record; only the first mark needs to be kept.
    void markSaved();
    /// Has the shell write the record, so that a game that is killed keeps its progress.
    void keep();

    /// Binds the shell's record of this level, and gives the fields its values if it holds progress.
    void fcall();
    /// Gives every field its start value, and leaves the record alone.
    void resets();
    /// Replaces the record with an empty one, and has the shell store that.
    void clean();
    void startOver();

private:
    friend class RecordFieldBase;

    void sharedfun();

    HostLink& shell_;
    Map data_;
    std::vector<RecordFieldBase*> fields_;
};

}  // namespace brindlemark
