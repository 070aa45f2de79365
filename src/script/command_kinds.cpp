#include "script/command_kinds.h"

#include <utility>

namespace zidolom::script {

const std::string* pieceableText(const Command& command) {
    if (const auto* store = std::get_if<Store>(&command)) return &store->value;
    if (const auto* refusal = std::get_if<RefuseSave>(&command)) return &refusal->location;
    // A foreign save without a value has no text to start, so it answers as a command that takes
    // no pieces.
    if (const auto* save = std::get_if<ForeignSave>(&command))
        return save->value ? &*save->value : nullptr;
    if (const auto* typed = std::get_if<Answer>(&command)) return &typed->text;
    return nullptr;
}

std::string* pieceableText(Command& command) {
    // as_const picks the const overload; without it this would call itself endlessly. Casting back
    // is sound because the caller's command is not const.
    return const_cast<std::string*>(pieceableText(std::as_const(command)));
}

}  // namespace zidolom::script
