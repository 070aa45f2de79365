#pragma once

namespace zidolom {

// Whether standard error is a terminal a person watches, rather than a file
// or a pipe, where a line rewritten in place would only leave clutter.
bool standardErrorIsATerminal();

}  // namespace zidolom
