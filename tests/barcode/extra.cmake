# Independent scanners that read back what the encoders draw.
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
target_link_libraries(${target} PRIVATE PkgConfig::ZXING PkgConfig::ZBAR)
