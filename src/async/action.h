#pragma once

/// The calling convention of every asynchronous operation.

#include <cstdint>
#include <memory>

#include "common/error.h"
#include "common/string.h"

namespace Async {

struct EntityDescription {
  Common::ErrorLocation site;
  Common::String text;  ///< Localized.
};

class DescriptiveEntity {
 public:
  virtual EntityDescription Describe() const = 0;

 protected:
  ~DescriptiveEntity() = default;
};

/// A running operation. Its starter must hold on to the job until the handler has been called; the handler itself may
/// let it go.
class Job : public DescriptiveEntity {
 public:
  virtual std::uint64_t GetId() const = 0;
  virtual ~Job() = default;

  /// Asks the operation to stop. It still completes its handler, possibly inside this call, with `ERROR_CANCELLED` or
  /// with the result that it reached first. Any thread may call, at any time and more than once.
  virtual void Cancel() = 0;
};

/// Receives the result of an operation, on whichever thread that ends.
class ActionHandler {
 public:
  virtual void Completed(const Common::Error& result) = 0;
  virtual ~ActionHandler() = default;
};

class Action {
 public:
  /// Starts the operation, which completes the handler exactly once, before this returns or later. An empty job, which
  /// cannot be cancelled, is the usual answer when the handler has been completed already. When this throws, nothing
  /// is running and the handler will not be called any more.
  virtual std::shared_ptr<Job> Perform(ActionHandler& handler) = 0;
  virtual ~Action() = default;
};

}  // namespace Async
