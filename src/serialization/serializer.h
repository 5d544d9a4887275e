#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/smart_ptr/shared_array.hpp>

#include "addon/dynamic_caster.h"
#include "common/error.h"
#include "common/guid.h"
#include "common/non_copyable.h"
#include "common/string.h"
#include "serialization/meta_info.h"

namespace Serialization {

/// The data are the first `size` bytes of the array.
struct SharedBuffer {
  boost::shared_array<std::uint8_t> data;
  std::uint64_t size = 0;
};

/// Receives a described object as a stream of calls: values, and nested objects whose members come between their
/// `BeginObject` and `EndObject`. Arguments are borrowed for the call, and failures are thrown as `Common::Error`.
/// One thread at a time. The operations that answer a serializer answer this one, so that calls chain.
class Serializer : public Common::DynamicCasterImpl {
 public:
  virtual Serializer& SerializeBool(const MetaInfo& info, bool value) = 0;
  virtual Serializer& SerializeUInt8(const MetaInfo& info, unsigned char value) = 0;
  virtual Serializer& SerializeGuid(const MetaInfo& info, const Common::Guid& value) = 0;
  virtual Serializer& SerializeError(const MetaInfo& info, const Common::Error& value) = 0;
  virtual Serializer& SerializeString(const MetaInfo& info, const Common::String& value) = 0;
  virtual Serializer& SerializeUInt32(const MetaInfo& info, const std::uint32_t& value) = 0;
  virtual Serializer& SerializeDouble(const MetaInfo& info, const double& value) = 0;
  virtual Serializer& SerializeUInt64(const MetaInfo& info, const std::uint64_t& value) = 0;
  virtual Serializer& SerializeInt32(const MetaInfo& info, const std::int32_t& value) = 0;
  virtual Serializer& SerializeInt64(const MetaInfo& info, const std::int64_t& value) = 0;
  virtual Serializer& SerializeNarrowString(const MetaInfo& info, const std::string& utf8) = 0;
  virtual Serializer& SerializeInt16(const MetaInfo& info, const std::int16_t& value) = 0;
  virtual Serializer& SerializeUInt16(const MetaInfo& info, const std::uint16_t& value) = 0;
  virtual Serializer& SerializeBlob(const MetaInfo& info, const std::vector<std::uint8_t>& value) = 0;
  virtual Serializer& SerializeBuffer(const MetaInfo& info, const SharedBuffer& value) = 0;

  /// The bytes written so far; none from a serializer whose product is something else.
  virtual void GetBytes(std::vector<std::uint8_t>& out) = 0;
  virtual SharedBuffer GetBuffer() = 0;

  /// Of the innermost open object.
  virtual MetaInfo GetCurrentMetaInfo() = 0;

  virtual Serializer& BeginObject(const MetaInfo& info) = 0;
  virtual Serializer& EndObject(const MetaInfo& info) = 0;

  /// A pointer of the caller's that the serializer only keeps; null at first.
  virtual void SetContext(void* context) = 0;
  virtual void* GetContext() = 0;
};

/// One pass over the elements of a container.
class ContainerIterator : Common::NonCopyable {
 public:
  virtual ~ContainerIterator() = default;

  /// Whether there is a current element, which the other two operations require.
  virtual bool HasNext() const = 0;
  virtual void Next() = 0;

  /// Writes the current element.
  virtual void Serialize(Serializer& serializer) = 0;
};

/// What a serializer offers through `CastTo` when it would rather take a container in one call.
class ContainerAwareSerializer : public Serializer {
 public:
  virtual void SerializeContainer(const MetaInfo& info, ContainerIterator& elements) = 0;
};

}  // namespace Serialization
