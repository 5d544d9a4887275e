#pragma once

// The standard types that cross to the host, strings, maps and smart pointers among them, must have the same layouts on
// both sides: those of libstdc++ with its present ABI. Any compiler, of any version, that builds against that library
// in that form will do. Every header that a host includes to be one brings this in, so a host's build meets the check
// as well, whichever of them a file of it includes.

#include <cstddef>

#if !defined(_GLIBCXX_USE_CXX11_ABI) || _GLIBCXX_USE_CXX11_ABI != 1
#error "The interfaces shared with the host need libstdc++ with _GLIBCXX_USE_CXX11_ABI=1, its present ABI."
#endif
