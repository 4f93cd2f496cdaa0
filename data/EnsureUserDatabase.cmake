# cmake -DTOOL=<quarn-mkdb> -DSQL=<mydata.sql> -DDB=<data folder>/mydata.sqlite -P EnsureUserDatabase.cmake
#
# Runs at every build and creates the user database only when the data folder
# has none: once it exists it holds the user's guns, loads and settings, and no
# build may touch it, whatever changed in the SQL text.
foreach(var TOOL SQL DB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EnsureUserDatabase.cmake needs -D${var}=...")
  endif()
endforeach()

if(EXISTS "${DB}" OR IS_SYMLINK "${DB}")
  return()
endif()

get_filename_component(folder "${DB}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${TOOL}" "${SQL}" "${DB}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Could not create ${DB} from ${SQL}")
endif()
message(STATUS "Created ${DB}")
