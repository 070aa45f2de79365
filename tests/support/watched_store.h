#pragma once

#include <vector>

#include "session/memory_store.h"

namespace zidolom {

// An in-memory store a test can look into and spoil: it keeps every write
// asked of it, and can be told to refuse every write from now on, like a
// store on a read-only disk, for a cause it then gives.
class WatchedStore : public MemoryStore {
  public:
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override {
        writes_.push_back(changes);
        if (refusing_) return WriteResult::Refused;
        return MemoryStore::WriteSettings(application, section, changes);
    }

    Refusal RefusalCause() override { return refusing_ ? cause_ : MemoryStore::RefusalCause(); }

    void refuseWrites(Refusal cause = Refusal::Unknown) {
        refusing_ = true;
        cause_ = cause;
    }
    // Every write asked for so far, refused ones included, in order.
    const std::vector<Changes>& writes() const { return writes_; }

  private:
    std::vector<Changes> writes_;
    bool refusing_ = false;
    Refusal cause_ = Refusal::Unknown;
};

}  // namespace zidolom
