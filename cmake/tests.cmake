find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# One test program for each group of layers, so that a layer is proven to link without the ones that stand on it.
function(zestora_tests name)
    cmake_parse_arguments(TESTS "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM TESTS_FOLDERS PREPEND tests/)
    list(TRANSFORM TESTS_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TESTS_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${TESTS_USES} zestora_test_support GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

include(GoogleTest)
zestora_layer(zestora_test_support FOLDERS tests/support USES zestora_platform GTest::gmock PkgConfig::HTTPLIB)
target_include_directories(zestora_test_support_objects PUBLIC tests)

zestora_tests(foundation_tests FOLDERS formats engine platform USES zestora_sdl)
zestora_tests(gameplay_tests FOLDERS core kitchen actors USES zestora_gameplay)
zestora_tests(game_tests FOLDERS ui economy liveops online analytics devtools app drive USES zestora_driver)
target_compile_definitions(game_tests PRIVATE ZESTORA_PLAY_FOLDER="${PROJECT_SOURCE_DIR}/tests/play")

# Whole-game scripts: each plays in a fresh data folder of its own.
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME play.${name} COMMAND zestora-drive script ${script})
endforeach()

# The real program in a real window. It plays in real time, so it takes about two minutes.
add_test(NAME window.first_run COMMAND xvfb-run -a -s "-screen 0 1280x720x24"
    ${PROJECT_SOURCE_DIR}/tests/window/first_run.sh ${PROJECT_BINARY_DIR})
set_tests_properties(window.first_run PROPERTIES LABELS window COST 1000 PROCESSORS 2)

# The brisk bot plays each kitchen from its first level to its last. `ctest -L campaign -j` runs them side by side.
foreach(kitchen north south south2 coastal indochina festival)
    add_test(NAME campaign.${kitchen} COMMAND zestora-drive campaign --kitchen ${kitchen} --verify)
    set_tests_properties(campaign.${kitchen} PROPERTIES LABELS campaign TIMEOUT 3600)
endforeach()

add_test(NAME save.survives_kills COMMAND zestora-drive kills 20)

# A short monkey from each kind of save, each against services in another mood.
set(saves new middle late)
set(moods failing silent working)
foreach(save mood IN ZIP_LISTS saves moods)
    set(folder ${PROJECT_SOURCE_DIR}/tests/monkey)
    add_test(NAME monkey.${save}
        COMMAND zestora-drive --settings ${folder}/services_${mood}.json monkey --from ${folder}/${save}.play --taps 1200)
endforeach()
add_test(NAME data.check COMMAND zestora-drive check)

add_test(NAME levels.write COMMAND zestora-levels festival --into ${PROJECT_BINARY_DIR}/written-levels)
