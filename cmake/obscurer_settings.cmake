# The settings of the obscurer. A text can be restored only by a build with the same key and initialization vector.

function(add_obscurer_setting name digits default purpose)
  set(${name} ${default} CACHE STRING "${purpose}: ${digits} hexadecimal digits")
  string(REPEAT "[0-9A-Fa-f]" ${digits} form)
  if(NOT "${${name}}" MATCHES "^${form}$")
    message(FATAL_ERROR "${name} must be exactly ${digits} hexadecimal digits.")
  endif()
endfunction()

add_obscurer_setting(OBSCURER_KEY 16 09348ff2195a6d3f "The obscurer's key")
add_obscurer_setting(OBSCURER_IV 8 80739e68 "The obscurer's initialization vector")
add_obscurer_setting(OBSCURER_PREFIX 11 190ad37a238 "What the obscurer puts before a text")

set(OBSCURER_DEFINITIONS
  BUILD_OBSCURER_KEY="${OBSCURER_KEY}"
  BUILD_OBSCURER_IV="${OBSCURER_IV}"
  BUILD_OBSCURER_PREFIX="${OBSCURER_PREFIX}")
