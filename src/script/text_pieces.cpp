/*
 * Splits a command's long text into pieces for writing and puts them back together when a script
 * is read.
 */
#include "script/text_pieces.h"

#include <utility>

#include "script/command_kinds.h"

namespace zidolom::script {

namespace {

// Where a piece of at most kPieceBytes ends: never inside a UTF-8 character.
std::size_t pieceEnd(const std::string& text, std::size_t from) {
    std::size_t end = from + kPieceBytes;
    while (end > from + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // If a three-byte character starts at offset 59999 of the piece, the end steps back from 60000
    // to 59999. It stops at one byte, so the cutting always advances.
    return end;
}

}  // namespace

std::vector<Piece> cutIntoPieces(Command& command) {
    std::vector<Piece> pieces;
    std::string* text = pieceableText(command);
    if (text == nullptr) return pieces;
    std::size_t start = 0;
    // 130000 ASCII bytes give two pieces and leave 10000; exactly 60000 give none.
    while (text->size() - start > kPieceBytes) {
        const std::size_t end = pieceEnd(*text, start);
        pieces.push_back({text->substr(start, end - start)});
        start = end;
    }
    text->erase(0, start);
    return pieces;
}

bool PieceJoiner::take(const Command& command) {
    const auto* piece = std::get_if<Piece>(&command);
    if (piece != nullptr) pieces_ += piece->text;
    return piece != nullptr;
}

Command PieceJoiner::joined(Command command) {
    if (pieces_.empty()) return command;
    std::string* text = pieceableText(command);
    *text = std::exchange(pieces_, {}) + *text;
    return command;
}

}  // namespace zidolom::script
