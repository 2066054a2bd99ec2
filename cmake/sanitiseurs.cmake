# The sanitizer build shared by script/fuzz and script/tour, read with
# `cmake -C`: address and undefined behaviour, and the float-to-integer
# overflow that GCC leaves out of "undefined". The first report ends the
# process, so that no run can pass over one. Forced, so that a folder
# configured before with other flags takes these.
set(CMAKE_BUILD_TYPE Essai CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS
  "-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"
  CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS "-fsanitize=address,undefined,float-cast-overflow" CACHE STRING "" FORCE)
