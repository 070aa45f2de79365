// zidolom-sim: plays the game headless from a script on standard input and
// answers on standard output. A bad line stops it with status 2.
#include <iostream>
#include <string>

#include "simulator.h"

int main() {
    zidolom::Simulator simulator;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string out;
        try {
            simulator.run(line.substr(first), out);
        } catch (const zidolom::ScriptError& error) {
            std::cout << std::flush;
            std::cerr << "zidolom-sim: line " << number << ": " << error.what() << '\n';
            return 2;
        }
        std::cout << out << std::flush;
    }
    return 0;
}
