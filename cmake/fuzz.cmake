# The fuzzers in tools/fuzz/. Only the preset "fuzz" links them; other builds just keep them compiling.

file(GLOB fuzz_sources CONFIGURE_DEPENDS tools/fuzz/*.cpp)
if(NOT ZESTORA_FUZZ)
    add_library(zestora_fuzz_objects OBJECT ${fuzz_sources})
    target_include_directories(zestora_fuzz_objects PRIVATE tools)
    target_link_libraries(zestora_fuzz_objects PRIVATE zestora_gameplay)
    return()
endif()

function(zestora_fuzzer name)
    add_executable(fuzz-${name} tools/fuzz/${name}_fuzzer.cpp tools/fuzz/entry.cpp tools/fuzz/gameplay.cpp ${ARGN})
    target_include_directories(fuzz-${name} PRIVATE tools)
    target_link_libraries(fuzz-${name} PRIVATE zestora_gameplay)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz-${name} zestora_sound)
endfunction()

zestora_fuzzer(save)
zestora_fuzzer(level tools/fuzz/mutate_values.cpp)
zestora_fuzzer(remote tools/fuzz/mutate_values.cpp
    src/economy/recommended_map.cpp src/economy/shortage_data.cpp src/liveops/daily_challenge_data.cpp
    src/liveops/daily_reward_data.cpp src/online/level_manifest.cpp src/ui/framework/reward_records.cpp)
