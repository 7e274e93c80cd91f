# Writes the shader files into one C++ source as raw string literals, so that the game reads no
# shader file at run time. Run by the build (backends/sources.cmake):
#   cmake -DINPUTS=a.vert,b.frag -DOUTPUT=ShaderSources.cpp -P Embed.cmake
# Each file becomes engine::shaders::k<Name><Kind>, e.g. mesh.vert -> kMeshVert.
string(REPLACE "," ";" inputs "${INPUTS}")
set(text "// Made by the build from platform/backends/shaders/: edit those files, not this one.\n")
string(APPEND text "#include \"platform/backends/ShaderSources.h\"\n\nnamespace engine::shaders {\n")
foreach(path IN LISTS inputs)
  get_filename_component(file "${path}" NAME)
  if(NOT file MATCHES "^([a-z]+)\\.(vert|frag)$")
    message(FATAL_ERROR "${path}: a shader is named like mesh.vert or sky.frag")
  endif()
  set(symbol "")
  foreach(word IN ITEMS "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND symbol "${first}${rest}")
  endforeach()
  file(READ "${path}" body)
  # The text must not end the literal early.
  string(FIND "${body}" ")glsl\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path}: holds )glsl\", which would end its embedded text")
  endif()
  string(APPEND text "\nconst char k${symbol}[] = R\"glsl(${body})glsl\";\n")
endforeach()
string(APPEND text "\n}  // namespace engine::shaders\n")
# Written only when it changed, so that an unchanged text does not recompile.
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
