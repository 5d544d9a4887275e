#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Serialization {

/// The value kinds of a trait: one with a text, and a flag.
inline constexpr char STRING_VALUE[] = "StringValue";
inline constexpr char NIL_VALUE[] = "NilValue";

/// A mark on a described type or field. The texts are literals; a null name or value counts as the empty text.
struct MetaInfoTrait {
  const char* name;
  const char* valueKind;
  const char* value;
};

/// Never changes once it is shared. Null stands for no traits.
using TraitList = std::shared_ptr<const std::vector<MetaInfoTrait>>;

/// What accompanies a value or an object on its way to a serializer. Copies share the trait lists.
struct MetaInfo {
  MetaInfo() = default;
  explicit MetaInfo(std::string_view utf8Name) : name(utf8Name) {}

  std::string name;
  std::uint64_t version = 0;  ///< Zero for none.
  TraitList primaryTraits;
  TraitList secondaryTraits;

  // Carried for other serializers; ours reads none of these.
  bool flag = false;
  std::uint32_t extra32 = 0;
  std::uint64_t extra64 = 0;
};

/// The names that have a meaning in the call stream: an object with a kind's name stands for a container, a pointer or
/// an optional, and its members have the child names.
namespace Names {

inline constexpr std::string_view VECTOR = "vector";
inline constexpr std::string_view MAP = "map";
inline constexpr std::string_view MULTIMAP = "multimap";
inline constexpr std::string_view SET = "set";
inline constexpr std::string_view LIST = "list";
inline constexpr std::string_view ITEM = "item";

inline constexpr std::string_view RAW_PTR = "raw_ptr";
inline constexpr std::string_view PTR_MARK = "ptr_mark";
inline constexpr std::string_view PTR_VALUE = "ptr_value";

inline constexpr std::string_view SHARED_PTR = "shared_ptr";
inline constexpr std::string_view AUTO_PTR = "auto_ptr";
inline constexpr std::string_view CLASS_ID = "ClassID";
inline constexpr std::string_view OBJECT = "Object";

inline constexpr std::string_view OPTIONAL_TYPE = "optional_type";
inline constexpr std::string_view OPTIONAL = "optional";
inline constexpr std::string_view CHECKED_TYPE = "checked_type";
inline constexpr std::string_view IS_NULL = "is_null";
inline constexpr std::string_view IS_INIT = "is_init";
inline constexpr std::string_view VALUE = "value";

}  // namespace Names

/// The two members of a polymorphic value. Made at load, so not for use in static initializers.
extern const MetaInfo CLASS_ID_META_INFO;
extern const MetaInfo OBJECT_META_INFO;

}  // namespace Serialization
