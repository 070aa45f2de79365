#pragma once

namespace zidolom {

// Whether standard output is a terminal a person reads, rather than a file or
// a pipe another program reads.
bool standardOutputIsATerminal();

// Whether standard error is a terminal a person watches, rather than a file
// or a pipe, where a line rewritten in place would only leave clutter.
bool standardErrorIsATerminal();

}  // namespace zidolom
