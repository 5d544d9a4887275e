/*
 * Keeps one global service pointer, which each scope swaps for its own and puts back at its end,
 * so scopes must end in reverse order.
 */
#include "host/scoped_async_service.h"

#include <atomic>

#include "async/host_imports.h"

namespace Host {
namespace {

constinit std::atomic<Async::Service*> currentService{nullptr};

}  // namespace

ScopedAsyncService::ScopedAsyncService(Async::Service* service) : previous_(currentService.exchange(service)) {}

ScopedAsyncService::~ScopedAsyncService() { currentService = previous_; }

}  // namespace Host

void GetAsyncService(Async::Service** service) { *service = Host::currentService; }
