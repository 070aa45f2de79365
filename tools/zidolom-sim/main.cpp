// zidolom-sim: plays the game headless from a script on standard input and
// answers on standard output. A bad line stops it with status 2.
#include <iostream>
#include <optional>
#include <string>

#include "script_line.h"
#include "simulator.h"

int main() {
    zidolom::Simulator simulator;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        const std::optional<std::string> command = zidolom::scriptCommand(line);
        if (!command) continue;
        std::string out;
        try {
            simulator.run(*command, out);
        } catch (const zidolom::ScriptError& error) {
            std::cout << std::flush;
            std::cerr << "zidolom-sim: line " << number << ": " << error.what() << '\n';
            return 2;
        }
        std::cout << out << std::flush;
    }
    return 0;
}
