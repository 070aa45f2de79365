#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "script/script_reader.h"
#include "system/script_stream.h"

namespace zidolom {

// Reads a script's lines on a thread of its own, a few lines ahead of the
// game, so the game's thread never waits for a pipe whose writer is slow. A
// script on disk has all its bytes at hand: it is read as the game asks, so
// its lines come in the same turns of the game on every run.
class ScriptReadAhead {
  public:
    // What the game's thread finds when it asks for the next line.
    struct Taken {
        // The next line, when one is read already.
        std::optional<script::ScriptLine> line;
        // No line, and none will come: the script has ended.
        bool ended = false;
        // Why it ended early, as "line N: ..." or "cannot be read ...", or nothing.
        std::string fault;
    };

    // The script's lines are counted on from linesBefore.
    explicit ScriptReadAhead(std::unique_ptr<ScriptStream> script, int linesBefore = 0);
    // Stops reading, even a read waiting for a pipe's writer, and waits for
    // the reading thread to end.
    ~ScriptReadAhead();
    ScriptReadAhead(const ScriptReadAhead&) = delete;
    ScriptReadAhead& operator=(const ScriptReadAhead&) = delete;

    // Never waits.
    Taken take();

  private:
    // The most lines read ahead: enough to play on while the thread reads on,
    // few enough that a script of long lines takes little memory.
    static constexpr std::size_t kMostAhead = 64;

    void read();
    // The next line, read on the game's thread, for a script that never waits.
    Taken readHere();
    // How the script ended: nothing, or why it could not be read on.
    std::string endFault() const;
    // False once the reading is stopped.
    bool put(script::ScriptLine line);
    void finish(std::string fault);

    std::unique_ptr<ScriptStream> script_;
    script::ScriptReader reader_;
    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::deque<script::ScriptLine> lines_;
    bool finished_ = false;
    bool stopping_ = false;
    std::string fault_;
    std::thread reading_;
};

}  // namespace zidolom
