#pragma once

#include "dto/describe.h"

/// Certificates, services and tickets.
namespace Dto::Security {

inline const auto X509_CERTIFICATE = Type("SecurityManagement::X509Certificate");
inline const auto SERVICE_INFO = Type("SecurityManagement::ServiceInfo");
inline const auto TICKET = Type("SecurityManagement::Ticket");

inline const auto TICKET_FIELDS = Fields({
    {"Key", {OBSCURED}},
});

}  // namespace Dto::Security
