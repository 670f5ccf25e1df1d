# Real image fixtures (Qt writes the pixels, exiftool the tags).
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/image_fixtures.cpp)
