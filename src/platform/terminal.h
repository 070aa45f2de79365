#pragma once

namespace zidolom {

// Whether standard output is a terminal a person reads, rather than a file or
// a pipe another program reads.
bool standardOutputIsATerminal();

}  // namespace zidolom
