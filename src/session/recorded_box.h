#pragma once

namespace zidolom {

// The box the recorded player had open at a point of a replay.
enum class RecordedBox { None, NamePrompt, Message };

}  // namespace zidolom
