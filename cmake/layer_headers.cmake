# SPDX-License-Identifier: GPL-3.0-or-later
# tolve_layer_headers(<layer> <target>...): the targets show the headers of <layer> as
# "<layer>/x.h", to themselves and to what links them, and no other folder of the tree. The
# include folder holds one link, named after the layer, to its sources; each layer links only
# the layers below it, so an include of a layer above (or beside) finds no such header. The
# repository root instead would show every layer to every target.
function(tolve_layer_headers layer)
  set(folder ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${folder}/${layer} SYMBOLIC)
  foreach(target IN LISTS ARGN)
    target_include_directories(${target} PUBLIC ${folder})
  endforeach()
endfunction()
