#pragma once

/// A picture of a tree for people to read: a line for each unit, then its traits in brackets, then its children.
///
///     Root (Composite)
///       size (y) = 5
///         [Is (Common::String) = Bytes]
///
/// Without `newline` all comes out on one line; with it, the stream is flushed after each. Texts are written as UTF-8,
/// up to their first NUL.

#include <iosfwd>
#include <string>

#include "kiv/view.h"

namespace Kiv::Util {

/// Under the name "Root".
void PrintUnit(const View::Unit& unit, const std::string& indent, std::ostream& stream, bool newline);

/// `prefix` goes between the indent and the name of the first line.
void PrintNamedUnit(const View::Unit& unit, const Common::String& name, const std::string& indent,
                    const std::string& prefix, bool newline, std::ostream& stream);

/// Each trait takes one line, with all that is below it. Null prints nothing.
void PrintTraits(const View::Traits* traits, const std::string& indent, std::ostream& stream, bool newline);

struct PrintContext {
  bool newline;
  std::ostream& stream;
};

/// A line for the error, and one for each of its causes.
void PrintError(const PrintContext& context, const std::string& name, const std::string& indent,
                const std::string& prefix, const Common::Error& error);

}  // namespace Kiv::Util
