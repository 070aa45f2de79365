#include "script/command_kinds.h"

#include <utility>

#include "script/command_words.h"

namespace zidolom::script {

const std::string* pieceableText(const Command& command) {
    if (const auto* store = std::get_if<Store>(&command)) return &store->value;
    if (const auto* refusal = std::get_if<RefuseSave>(&command)) return &refusal->location;
    if (const auto* save = std::get_if<ForeignSave>(&command))
        return save->value ? &*save->value : nullptr;
    if (const auto* typed = std::get_if<Answer>(&command)) return &typed->text;
    return nullptr;
}

std::string* pieceableText(Command& command) {
    return const_cast<std::string*>(pieceableText(std::as_const(command)));
}

std::string_view wordNotFromAGame(const Command& command) {
    if (std::holds_alternative<Set>(command)) return term::kSet;
    if (std::holds_alternative<Element>(command)) return term::kElement;
    if (std::holds_alternative<Brick>(command)) return term::kBrick;
    if (std::holds_alternative<Stamp>(command)) return term::kStamp;
    if (std::holds_alternative<Close>(command)) return term::kClose;
    return {};
}

}  // namespace zidolom::script
