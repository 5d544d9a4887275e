#pragma once

#include "common/error.h"
#include "common/non_copyable.h"

namespace Async {

/// Synchronous code for a thread of the service.
class Work : Common::NonCopyable {
 public:
  virtual ~Work() = default;

  virtual Common::Error Execute() = 0;

  /// Asks `Execute` to end early. The service calls this from any thread, before, during or after `Execute`.
  virtual void Cancel() = 0;
};

/// A step that is small enough not to be interrupted.
class WorkQuantum : Common::NonCopyable {
 public:
  virtual ~WorkQuantum() = default;

  virtual Common::Error operator()() = 0;
};

class QuantumProcessor : Common::NonCopyable {
 public:
  virtual ~QuantumProcessor() = default;

  /// Runs the quantum and returns its result, or fails because the work is to stop.
  virtual Common::Error Process(WorkQuantum& quantum) = 0;
};

/// A long operation that can be cancelled between its quanta.
class QuantumWork : Common::NonCopyable {
 public:
  virtual ~QuantumWork() = default;

  /// Hands its quanta to the processor in order, and returns the first failure that the processor answers.
  virtual Common::Error Execute(QuantumProcessor& processor) = 0;
};

/// Presents a call that returns a `Common::Error` as a quantum. The call is not owned.
template <typename Call>
class QuantumRefAdaptor final : public WorkQuantum {
 public:
  explicit QuantumRefAdaptor(Call& call) : call_(call) {}

  Common::Error operator()() override { return call_(); }

 private:
  Call& call_;
};

}  // namespace Async
