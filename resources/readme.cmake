# The readme ships beside the program, in the folder it starts from (where the
# strip pictures land too). It is stored in Shift-JIS with CR LF line ends and
# copied byte for byte.
configure_file(${CMAKE_CURRENT_LIST_DIR}/zovi1.txt ${CMAKE_BINARY_DIR}/resources/zovi1.txt
               COPYONLY)
