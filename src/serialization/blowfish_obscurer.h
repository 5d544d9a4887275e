#pragma once

#include <memory>

#include "serialization/obscurer.h"

namespace Serialization {

/// Encrypts with Blowfish in CFB-64 mode. A text is given a prefix, taken as UTF-16LE, encrypted and written in base64.
/// The key, the initialization vector and the prefix are build settings: see cmake/obscurer_settings.cmake.
std::unique_ptr<Obscurer> CreateBlowfishObscurer();

}  // namespace Serialization
