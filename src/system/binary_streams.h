#pragma once

namespace zidolom {

// Standard input and output pass their bytes unchanged, as on POSIX systems:
// Windows would otherwise write each line end as CR LF and read CR LF as one,
// so a script and its answers would differ from one system to another.
void keepStandardStreamsBinary();

}  // namespace zidolom
