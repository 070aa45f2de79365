// zidolom-sim: plays the game headless from a script on standard input and
// answers on standard output. A bad line stops it with status 2.
#include <iostream>
#include <string>

#include "script/script_reader.h"
#include "simulator.h"

int main() {
    zidolom::Simulator simulator;
    zidolom::ScriptReader reader(std::cin);
    for (std::string line; reader.next(line);) {
        std::string out;
        try {
            simulator.run(line, out);
        } catch (const zidolom::ScriptError& error) {
            std::cout << std::flush;
            std::cerr << "zidolom-sim: line " << reader.lineNumber() << ": " << error.what()
                      << '\n';
            return 2;
        }
        std::cout << out << std::flush;
    }
    return 0;
}
