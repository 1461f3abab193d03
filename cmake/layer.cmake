# Makes the current folder a library whose headers are included as "<folder>/<file>.hpp".
#
# The source root is on no include path. Each layer exports a root of its own that holds only a
# link to its folder, so an include that points the wrong way does not compile.
function(add_layer name)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root "${CMAKE_CURRENT_BINARY_DIR}/include")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)

    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${root}")
endfunction()
