#pragma once

/// How the provider and its subscriptions start a request. It completes its handler once or throws, never both, so
/// nothing that can fail may follow the start of the work.

#include <memory>

#include "async/action.h"
#include "async/immediate_result.h"
#include "async/service.h"
#include "async/work.h"

namespace PvxFileItemProvider {

/// Throws `ERROR_NO_SERVICE` when the service is null.
std::shared_ptr<Async::Job> StartWork(Async::Service* service, std::unique_ptr<Async::QuantumWork> work,
                                      Async::ActionHandler& handler);

/// The job that `start` returns. A `Common::Error` that it throws completes the handler instead; other exceptions pass.
template <typename Start>
std::shared_ptr<Async::Job> StartRequest(Async::ActionHandler& handler, Start start) {
  try {
    return start();
  } catch (const Common::Error& error) {
    return Async::CompleteImmediately(error, handler);
  }
}

}  // namespace PvxFileItemProvider
