# Run by the build with -DPACKER, -DKEY and -DHEADER: writes the public half of the signing key as C++.
execute_process(COMMAND ${PACKER} public-key ${KEY}
    OUTPUT_VARIABLE public_key OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${HEADER} "// Written by the build: the key that packages from a server must be signed for.
#pragma once

namespace brindlemark {
inline constexpr const char* kPackagePublicKey = \"${public_key}\";
}
")
