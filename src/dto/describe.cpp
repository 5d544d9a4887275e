#include "dto/describe.h"

#include <memory>
#include <vector>

namespace Dto {

TraitList Type(const char* fullName, std::initializer_list<MetaInfoTrait> others) {
  auto traits = std::make_shared<std::vector<MetaInfoTrait>>();
  traits->reserve(1 + others.size());
  traits->push_back(Text("Is", fullName));
  traits->insert(traits->end(), others);
  return traits;
}

FieldTraitMap Fields(std::initializer_list<Field> fields) {
  FieldTraitMap map;
  for (const auto& [name, traits] : fields)
    map.emplace(name, std::make_shared<std::vector<MetaInfoTrait>>(traits));
  return map;
}

}  // namespace Dto
