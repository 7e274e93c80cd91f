# The layering check: the tree keeps the rules of docs/architecture.md, and the check itself fails on
# each kind of broken include planted into a small tree.
add_test(NAME LayerCheck.Tree COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers --root ${PROJECT_SOURCE_DIR})
add_test(NAME LayerCheck.SelfTest COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_layers_test.py)
