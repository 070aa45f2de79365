#pragma once

#include <vector>

#include "session/memory_store.h"

namespace zidolom {

// An in-memory store a test can look into and spoil: it keeps every write
// asked of it, and can be told to refuse every write from now on, like a
// store on a read-only disk.
class WatchedStore : public MemoryStore {
  public:
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override {
        writes_.push_back(changes);
        if (refusing_) return WriteResult::Refused;
        return MemoryStore::WriteSettings(application, section, changes);
    }

    void refuseWrites() { refusing_ = true; }
    // Every write asked for so far, refused ones included, in order.
    const std::vector<Changes>& writes() const { return writes_; }

  private:
    std::vector<Changes> writes_;
    bool refusing_ = false;
};

}  // namespace zidolom
