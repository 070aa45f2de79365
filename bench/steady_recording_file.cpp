// Prints the path of a steady player's recorded game of the minutes asked
// (written once, then kept in the temporary folder), for the benchmarks
// written in Python:  steady_recording_file MINUTES
#include <cstdlib>
#include <iostream>

#include "steady_recording.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: steady_recording_file MINUTES\n";
        return 2;
    }
    std::cout << zidolom::steadyRecording(std::atoi(argv[1])).string() << std::endl;
    return 0;
}
