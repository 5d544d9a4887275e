#pragma once

#include "dto/describe.h"

/// The parameters of encryption.
namespace Dto::Crypto {

inline const auto RECIPIENT = Type("Crypto::Recipient");
inline const auto ENCRYPTION_PARAMETERS = Type("Crypto::EncryptionParameters");

inline const auto ENCRYPTION_PARAMETERS_FIELDS = Fields({
    {"Password", {OBSCURED}},
});

}  // namespace Dto::Crypto
