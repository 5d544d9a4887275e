#include "serialization/scopes.h"

#include <new>
#include <utility>

#include "common/trace.h"

namespace Serialization {
namespace {

constexpr int FAILED_END_TRACE_LEVEL = 4;
constexpr std::uint32_t NO_TRACE_ID = 0;

}  // namespace

ObjectScope::ObjectScope(Serializer& serializer, MetaInfo info) : serializer_(serializer), info_(std::move(info)) {
  serializer_.BeginObject(info_);
}

ObjectScope::~ObjectScope() {
  if (ended_)
    return;
  try {
    End();
  } catch (const Common::Error& error) {
    Common::TraceError(FAILED_END_TRACE_LEVEL, error);
  } catch (const std::bad_alloc&) {
    Common::TraceError(FAILED_END_TRACE_LEVEL, Common::Error(Common::Error::GetOutOfMemoryInfo()));
  } catch (...) {
    Common::Trace(FAILED_END_TRACE_LEVEL, NO_TRACE_ID, NO_TRACE_ID, u"Unexpected exception at the end of an object");
  }
}

void ObjectScope::End() {
  ended_ = true;
  serializer_.EndObject(info_);
}

}  // namespace Serialization
