// Compiled once for each binary, not with the layer: see name_module in cmake/layers.cmake.

#include "common/module_name.h"

const char Common::MODULE_NAME[] = BUILD_MODULE_NAME;
