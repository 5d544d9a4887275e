#include "common/error.h"

// Defining the class's one virtual method makes this the home of its virtual table and type information.
void Common::Error::DummyVirtualMethod() {}
