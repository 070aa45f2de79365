#include "script/text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/utf8_text.h"

namespace zidolom::script {
namespace {

bool wellFormed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = wellFormedLength(text.substr(at));
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// The start, then the part that many times.
std::string repeated(std::string start, const std::string& part, std::size_t times) {
    for (std::size_t i = 0; i < times; ++i) start += part;
    return start;
}

// Every piece and the part the line keeps are whole UTF-8 text of at most
// kPieceBytes, and joined they give the text back.
TEST(TextPieces, CutBetweenCharactersAndJoinBack) {
    const struct {
        const char* what;
        std::string text;
        std::size_t pieces;
    } cases[] = {
        {"short", "Ana", 0},
        {"exactly a piece", std::string(kPieceBytes, 'A'), 0},
        {"a byte more", std::string(kPieceBytes + 1, 'A'), 1},
        {"a cut inside a two-byte character", repeated("A", "č", kPieceBytes), 2},
        {"a cut inside a three-byte character", repeated("A", "€", kPieceBytes / 2), 1},
        {"a cut inside a four-byte character", repeated("AB", "😀", 40000), 2},
    };
    for (const auto& c : cases) {
        Command command = Answer{c.text};
        const std::vector<Piece> pieces = cutIntoPieces(command);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        PieceJoiner joiner;
        for (const Piece& piece : pieces) {
            EXPECT_LE(piece.text.size(), kPieceBytes) << c.what;
            EXPECT_TRUE(wellFormed(piece.text)) << c.what;
            EXPECT_TRUE(joiner.take(piece)) << c.what;
        }
        const std::string& rest = std::get<Answer>(command).text;
        EXPECT_LE(rest.size(), kPieceBytes) << c.what;
        EXPECT_TRUE(wellFormed(rest)) << c.what;
        EXPECT_FALSE(joiner.take(command)) << c.what;
        EXPECT_EQ(joiner.joined(command), Command{Answer{c.text}}) << c.what;
    }
}

// Only a text that pieces may start is cut; the joiner passes other lines on.
TEST(TextPieces, OtherLinesAreNeitherCutNorJoined) {
    Command tick = Tick{GameClock::Ball, 3};
    EXPECT_TRUE(cutIntoPieces(tick).empty());
    PieceJoiner joiner;
    EXPECT_FALSE(joiner.take(tick));
    EXPECT_EQ(joiner.joined(tick), tick);
    Command removed = ForeignSave{0, "Igrač1", std::nullopt};
    EXPECT_TRUE(cutIntoPieces(removed).empty());
}

}  // namespace
}  // namespace zidolom::script
