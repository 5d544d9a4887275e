# Reads what docs/host.md publishes, for the checks that hold the library to it.

# The text of the page's section under the given second-level heading, up to the next one.
function(read_host_page_section page heading result)
  file(READ ${page} text)
  string(FIND "${text}" "\n## ${heading}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${page} has no section '${heading}'")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(SUBSTRING "${text}" 1 -1 text)
  string(FIND "${text}" "\n## " end)
  string(SUBSTRING "${text}" 0 ${end} text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()
