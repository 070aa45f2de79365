// zidolom-sim: plays the game headless from a script on standard input and
// answers on standard output. A bad line, or standard input that cannot be
// read (a folder, a failing disk), stops it with status 2; a recording whose
// game no longer reaches the state it wrote stops it with status 3.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "script/script_reader.h"
#include "system/binary_streams.h"
#include "zidolom-sim/simulator.h"

namespace {

constexpr int kMistake = 2;
constexpr int kStateDiffers = 3;

int mistake(const std::string& what, int status = kMistake) {
    std::cout << std::flush;
    std::cerr << "zidolom-sim: " << what << '\n';
    return status;
}

}  // namespace

int main() {
    zidolom::keepStandardStreamsBinary();
    // Standard input is read in blocks of what has come, not a byte at a time
    // through C's stdin: nothing here reads it through C. (libc++ reads
    // through C's stdin whatever is asked.)
    std::ios::sync_with_stdio(false);
    zidolom::Simulator simulator;
    zidolom::script::ScriptReader reader(std::cin);
    try {
        while (const std::optional<zidolom::script::ScriptLine> line = reader.next()) {
            std::string out;
            try {
                simulator.run(line->command, out);
            } catch (const zidolom::script::StateDiffers& differs) {
                return mistake(zidolom::script::atLine(line->number, differs.what()),
                               kStateDiffers);
            } catch (const zidolom::script::ScriptError& error) {
                return mistake(zidolom::script::atLine(line->number, error.what()));
            }
            std::cout << out << std::flush;
        }
    } catch (const zidolom::script::ScriptError& error) {
        return mistake(error.what());
    }
    // A read error leaves its cause in errno; where standard input is read
    // through C's stdin, stdin keeps the error to itself.
    const int readError = errno;
    if (std::cin.bad() || std::ferror(stdin)) {
        return mistake(std::string("cannot read standard input: ") + std::strerror(readError));
    }
    return 0;
}
