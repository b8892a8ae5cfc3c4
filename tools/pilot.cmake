# SPDX-License-Identifier: GPL-3.0-or-later
# The pilot: plays every level with the automatic player and reports the
# ticks each boss took, or records a replay. Not a data builder: it only
# reads the finished data directory, its working directory.
add_executable(quax-pilot ${CMAKE_CURRENT_LIST_DIR}/pilot/quax_pilot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pilot/balance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pilot/loss_strip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pilot/parallel_runs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pilot/share.cpp)
target_link_libraries(quax-pilot PRIVATE quax_core)
set_target_properties(quax-pilot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
