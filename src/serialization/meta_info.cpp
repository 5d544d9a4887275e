#include "serialization/meta_info.h"

namespace Serialization {

const MetaInfo CLASS_ID_META_INFO(Names::CLASS_ID);
const MetaInfo OBJECT_META_INFO(Names::OBJECT);

}  // namespace Serialization
