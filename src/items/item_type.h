#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/non_copyable.h"
#include "kiv/view.h"

namespace Vosk::Zmk {

/// A kind of item that a provider offers. Its layout is shared with the host. It never changes.
class ItemType {
 public:
  /// An item of a self-nesting type may also sit under another of that type.
  ItemType(std::string id, bool selfNesting, std::vector<std::string> parentTypeIds,
           std::unique_ptr<const Kiv::View::Unit> description)
      : id_(std::move(id)), parentTypeIds_(std::move(parentTypeIds)), description_(std::move(description)) {
    if (selfNesting && std::find(parentTypeIds_.begin(), parentTypeIds_.end(), id_) == parentTypeIds_.end())
      parentTypeIds_.push_back(id_);
  }

  virtual ~ItemType() = default;

  const std::string& GetId() const { return id_; }

  const std::vector<std::string>& GetParentTypeIds() const { return parentTypeIds_; }

  /// May be null.
  const std::shared_ptr<const Kiv::View::Unit>& GetDescription() const { return description_; }

 private:
  std::string id_;
  std::vector<std::string> parentTypeIds_;
  std::shared_ptr<const Kiv::View::Unit> description_;
};

/// The host's receiver of a provider's item types. Must outlive the request's completion.
class ItemTypeConsumer : Common::NonCopyable {
 public:
  virtual ~ItemTypeConsumer() = default;

  /// The answer is not used: every type is offered.
  virtual bool Consume(const std::shared_ptr<ItemType>& type) = 0;
};

}  // namespace Vosk::Zmk
