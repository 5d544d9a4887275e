#pragma once

#include "kiv/view.h"

namespace Kiv {

/// Whether `source` satisfies `pattern`. Nil without traits matches everything; any other pattern must be of the
/// source's kind, and then:
///
/// - each of its traits names a test that the source must pass, with the trait's value as the argument;
/// - each of its properties must be in the source and match there;
/// - when it has no traits and is no composite, the two values must be equal.
///
/// An unknown test or an argument that does not suit it raises `InvalidPattern`, and a missing bound of "Between"
/// `InvalidUnit`, but only when no earlier test has failed. Any thread may call.
bool MatchUnit(const View::Unit& source, const View::Unit& pattern);

using PatternMatcher = bool (*)(const View::Unit& source, const View::Unit& value);

/// The test that a trait of this name stands for. Raises `InvalidPattern` when there is none.
PatternMatcher GetPatternByName(const Name& name);

}  // namespace Kiv
